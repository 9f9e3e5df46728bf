// The session with the maker's session server: it opens a user session with the stored access
// token, reports play time and actions when the game goes to the background, stores user
// properties, asks for leaderboards, ranks and users, and raises the server's replies and rank
// notices. It is also a sink of analytics events. It exists only when a session server is
// configured.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "sdk/core/pref/base_pref.h"
#include "sdk/logger/i_logger.h"
#include "sdk/session/messages.h"
#include "sdk/session/socket_connection.h"

namespace Tavrin {

class RemotePref;

class ServerLogger final : public SocketConnection, public ILogger {
public:
    using KeyValues = std::vector<std::pair<std::string, std::string>>;
    using Texts = std::optional<std::vector<std::string>>;

    static inline engine::Ref<ServerLogger> Instance;

    std::vector<int> sessionActions;
    float sessionTime = 0;  // seconds of game time since the component started
    std::optional<std::string> sessionId;
    int appVersion = 1;
    int appId = 1;
    Texts userProperties;
    std::vector<EventCache> listEventLogOffline;

    engine::Signal<const com::tavrin::sdk::message::SCLeaderBoard&> OnLeaderBoard;
    engine::Signal<const com::tavrin::sdk::message::SCMyRank&> OnMyRank;
    engine::Signal<const com::tavrin::sdk::message::SCRangeBoard&> OnRangeBoard;
    engine::Signal<const com::tavrin::sdk::message::SCRankNotify&> OnRankNotify;
    engine::Signal<const com::tavrin::sdk::message::SCUpdateRank&> OnUpdateRank;
    engine::Signal<const com::tavrin::sdk::message::SCUserInfo&> OnUserInfo;

    // The object "ServerLogger" with this component, for the server configured.
    static void Create(const std::string& serverAddress, const std::string& caFile);
    static void Init();
    // The version code; throws std::invalid_argument on a version text that does not fit.
    static int GetAppVersion();

    void AddGameSession(const std::vector<int>& actions);
    void Log(std::string_view eventName, const LogParams& parameters) override;
    void LogAdRevenue(std::string_view source, double revenue, std::string_view currencyCode,
                      const LogParams& otherParameters) override;
    void UpdateProperty(const KeyValues& keyValues) { UpdateProperty(std::nullopt, keyValues); }
    void UpdateProperty(Texts properties, const KeyValues& keyValues);
    void GetLeaderBoard(int leaderBoardId, int from, int to, Texts properties);
    void GetMyRank(int leaderBoardId, int above, int below, Texts properties);
    void FetchRank(int leaderBoardId, std::optional<std::string> userId);
    void GetRangeBoard(int leaderBoardId, double startScore, bool startScoreInclusive,
                       double endScore, bool endScoreInclusive, int offset, int count,
                       Texts properties);
    void GetUserInfo(std::optional<std::string> userId, Texts properties);

    void OnInitSession(const com::tavrin::sdk::message::SCInitSession& reply);
    void OnGameSession(const com::tavrin::sdk::message::SCGameSession& reply);
    void SendGameSession();

    RemotePref& remotePref();

    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnPause(bool paused) override;
    void OnFocus(bool focused) override;
    void OnDestroy() override;

protected:
    void OnServerConnect() override;
    void OnReconnect() override;

private:
    void SendInitSession();
    std::unique_ptr<Core::Pref::PrefRecords> m_records;
};

}  // namespace Tavrin
