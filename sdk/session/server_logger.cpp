/*
 * Runs the session with the server over the socket connection. Each connect or reconnect sends an
 * init request built from the stored record, and the reply's token and user are saved for the next
 * one. While the game runs, time and actions add up and are reported when it pauses or loses
 * focus. Rank and user requests return nothing: their replies arrive as socket events and are
 * passed on through the events raised in Start. Create must come before Init, which needs a live
 * instance.
 */
#include "sdk/session/server_logger.h"

#include <stdexcept>

#include "engine/core/time.h"
#include "engine/device/device.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/services/attribution.h"
#include "sdk/app_utils.h"
#include "sdk/remote_pref.h"
#include "sdk/tavrin_config.h"
#include "sdk/tavrin_sdk.h"

namespace Tavrin {

using namespace com::tavrin::sdk::message;

void ServerLogger::Create(const std::string& serverAddress, const std::string& caFile) {
    auto& world = engine::World::Current();
    engine::GameObject& object = world.CreateObject("ServerLogger");
    auto& logger = object.AddComponent<ServerLogger>();
    // Set after AddComponent returns, so code that runs inside that call does not see them yet.
    logger.serverAddress = serverAddress;
    logger.caFile = caFile;
}

// Does nothing without an instance; the version is then not even parsed. With one, a malformed
// version name throws after appId is set and leaves appVersion unchanged.
void ServerLogger::Init() {
    engine::log::Debug("Init ServerLogger");
    if (ServerLogger* logger = Instance.Get()) {
        logger->appId = -1;
        logger->appVersion = GetAppVersion();
    }
}

int ServerLogger::GetAppVersion() {
    // Without a loaded configuration the built-in default version name is parsed.
    const TavrinConfig* config = TavrinConfig::CONFIG();
    auto code = AppUtils::ParseVersionCode(
        config ? config->appVersionName : TavrinConfig{}.appVersionName, TavrinSdk::abTestId);
    if (!code)
        throw std::invalid_argument(
            "Version Code format invalid. You murst use format: 1.1, 1.2, 1.3, ...");
    return *code;
}

// Opens the records at first use and keeps them, so the record key is read once and a
// configuration loaded later does not change it.
RemotePref& ServerLogger::remotePref() {
    if (!m_records) {
        const TavrinConfig* config = TavrinConfig::CONFIG();
        m_records = std::make_unique<Core::Pref::PrefRecords>(
            engine::Device::Current().preferences(),
            config ? config->recordKey : TavrinConfig{}.recordKey);
    }
    return m_records->Instance<RemotePref>();
}

void ServerLogger::OnCreate() {
    SocketConnection::OnCreate();
    Instance = this;
}

void ServerLogger::Start() {
    // Handlers are registered with this as owner, which is what lets OnDestroy remove them
    // together.
    SocketConnection::Start();
    On<SCInitSession>(this, [this](const SCInitSession& r) { OnInitSession(r); });
    On<SCGameSession>(this, [this](const SCGameSession& r) { OnGameSession(r); });
    On<SCLeaderBoard>(this, [this](const SCLeaderBoard& r) {
        // Listeners run before the reply is logged, here and in the handlers below.
        OnLeaderBoard.Raise(r);
        engine::log::Debug("ReceiveLeaderBoard: {}", nlohmann::json(r).dump());
    });
    On<SCMyRank>(this, [this](const SCMyRank& r) {
        OnMyRank.Raise(r);
        engine::log::Debug("ReceiveMyRank: {}", nlohmann::json(r).dump());
    });
    On<SCRankNotify>(this, [this](const SCRankNotify& r) {
        OnRankNotify.Raise(r);
        engine::log::Debug("ReceiveRankNotify: {}", nlohmann::json(r).dump());
    });
    On<SCUpdateRank>(this, [this](const SCUpdateRank& r) {
        OnUpdateRank.Raise(r);
        engine::log::Debug("ReceiveUpdateRank: {}", nlohmann::json(r).dump());
    });
    On<SCRangeBoard>(this, [this](const SCRangeBoard& r) {
        OnRangeBoard.Raise(r);
        engine::log::Debug("ReceiveRangeBoard: {}", nlohmann::json(r).dump());
    });
    On<SCUserInfo>(this, [this](const SCUserInfo& r) {
        OnUserInfo.Raise(r);
        engine::log::Debug("ReceiveUserInfo: {}", nlohmann::json(r).dump());
    });
    RemotePref& pref = remotePref();
    // Counts once per start and saves at once, so the count survives the process being killed.
    ++pref.LaunchCount;
    pref.Save();
}

void ServerLogger::OnDestroy() {
    SocketConnection::OnDestroy();
    // The handlers capture this, so they must not outlive the component.
    UnRegister(this);
}

void ServerLogger::OnServerConnect() {
    SocketConnection::OnServerConnect();
    SendInitSession();
}

// A reconnect opens the session anew with the current stored token.
void ServerLogger::OnReconnect() {
    SocketConnection::OnReconnect();
    SendInitSession();
}

void ServerLogger::SendInitSession() {
    RemotePref& pref = remotePref();
    CSInitSession init;
    init.appId = appId;
    init.accessToken = pref.AccessToken;
    init.properties = userProperties;
    init.platform = 4;
    init.version = appVersion;
    init.launchCount = pref.LaunchCount;
    init.remoteConfigId = pref.RemoteConfigId;
    engine::Attribution* attribution = TavrinSdk::services().attribution;
    // Without an attribution service the request goes out at once and advertId stays null.
    if (!attribution) return Send(init);
    // The id may arrive after this component is gone; the reference then yields null and nothing
    // is sent. The captured copy of init keeps the token and launch count from the time of the
    // request.
    engine::Ref<ServerLogger> self(this);
    attribution->RequestDeviceId([self, init](const std::string& id) mutable {
        if (ServerLogger* logger = self.Get()) {
            init.advertId = id;
            logger->Send(init);
        }
    });
}

void ServerLogger::OnInitSession(const SCInitSession& reply) {
    RemotePref& pref = remotePref();
    // Assigned even when none, so a reply without a token clears the stored one.
    pref.AccessToken = reply.accessToken;
    // The record converts only to plain JSON, so it passes through that type on its way to the
    // ordered one.
    pref.UserInfo = reply.userInfo ? nlohmann::ordered_json(nlohmann::json(*reply.userInfo))
                                   : nlohmann::ordered_json();
    pref.Save();
    // The access token is a credential: it stays out of the log.
    nlohmann::json shown = reply;
    shown.erase("accessToken");
    engine::log::Debug("OnInitSession: {}", shown.dump());
}

void ServerLogger::Update() { sessionTime += engine::Time::deltaTime(); }

void ServerLogger::OnPause(bool paused) {
    if (paused) SendGameSession();
}

// Losing focus and pausing can both happen on one trip to the background, which sends two reports.
void ServerLogger::OnFocus(bool focused) {
    if (!focused) SendGameSession();
}

// Time and actions are not reset here, so reports carry running totals: 30 seconds played, a
// report, then 20 more give 30 and then 50.
void ServerLogger::SendGameSession() {
    CSGameSession session;
    session.sessionId = sessionId;
    session.actions = sessionActions;
    session.sessionTime = sessionTime;
    session.launchCount = remotePref().LaunchCount;
    Send(session);
}

void ServerLogger::OnGameSession(const SCGameSession& reply) {
    engine::log::Debug("ServerLogger: OnGameSession, sessionId={}", reply.id.value_or(""));
    // Later reports carry this id.
    sessionId = reply.id;
    for (const EventCache& cached : listEventLogOffline) Log(cached.eventName, cached.parameters);
}

void ServerLogger::AddGameSession(const std::vector<int>& actions) {
    sessionActions.insert(sessionActions.end(), actions.begin(), actions.end());
}

void ServerLogger::Log(std::string_view eventName, const LogParams& parameters) {
    // An event without parameters is dropped, as is one logged while there is no socket manager.
    if (parameters.empty() || !SocketManager()) return;
    nlohmann::json map = nlohmann::json::object();
    for (const auto& [key, value] : MergeKeys(parameters)) map[key] = value.Text();
    // Written last, so it replaces a parameter that is itself named "event".
    map["event"] = std::string(eventName);
    Send(std::string(Events::LOG), map);
}

// The three fixed pairs mean the list is never empty, so Log does not drop the event for lack of
// parameters.
void ServerLogger::LogAdRevenue(std::string_view source, double revenue,
                                std::string_view currencyCode, const LogParams& otherParameters) {
    LogParams pairs{{"source", std::string(source)},
                    {"revenue", revenue},
                    {"currency", std::string(currencyCode)}};
    pairs.insert(pairs.end(), otherParameters.begin(), otherParameters.end());
    Log("ad_revenue", pairs);
}

void ServerLogger::UpdateProperty(Texts properties, const KeyValues& keyValues) {
    // Properties alone do not cause a send.
    if (keyValues.empty()) return;
    CSUpdateProperty update;
    // A repeated key keeps its last value.
    for (const auto& [key, value] : keyValues) update.keyValues[key] = value;
    update.properties = std::move(properties);
    Send(update);
}

// The answer comes through OnLeaderBoard.
void ServerLogger::GetLeaderBoard(int leaderBoardId, int from, int to, Texts properties) {
    Send(CSLeaderBoard{leaderBoardId, from, to, std::move(properties)});
}

void ServerLogger::GetMyRank(int leaderBoardId, int above, int below, Texts properties) {
    Send(CSMyRank{leaderBoardId, above, below, std::move(properties)});
}

// Start registers no handler for an event of this name.
void ServerLogger::FetchRank(int leaderBoardId, std::optional<std::string> userId) {
    Send(CSFetchRank{leaderBoardId, std::move(userId)});
}

void ServerLogger::GetRangeBoard(int leaderBoardId, double startScore, bool startScoreInclusive,
                                 double endScore, bool endScoreInclusive, int offset, int count,
                                 Texts properties) {
    Send(CSRangeBoard{leaderBoardId, startScore, startScoreInclusive, endScore, endScoreInclusive,
                      offset, count, std::move(properties)});
}

// The answer comes through OnUserInfo, whichever user was asked for.
void ServerLogger::GetUserInfo(std::optional<std::string> userId, Texts properties) {
    Send(CSUserInfo{std::move(userId), std::move(properties)});
}

}  // namespace Tavrin
