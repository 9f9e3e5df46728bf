// The records of the session protocol: requests (CS...), replies and notices (SC...), their event
// names and the user record. Each travels as the one argument of a socket event named by the
// record's kEvent; on the wire it is a JSON object with every field, a missing value as null.
// Reading a reply keeps the zero value of a field it lacks and throws nlohmann::json::exception
// on a field of the wrong type.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace com::tavrin::sdk::message {

namespace Events {
// A request and its reply can share one name, as here; the direction tells them apart.
inline constexpr std::string_view INIT_SESSION = "init_session";
// No record carries this name: ServerLogger::Log builds the object itself from the event's
// parameters.
inline constexpr std::string_view LOG = "log";
inline constexpr std::string_view GAME_SESSION = "game_session";
inline constexpr std::string_view UPDATE_PROPERTY = "update_property";
inline constexpr std::string_view LEADER_BOARD = "leader_board";
inline constexpr std::string_view MY_RANK = "my_rank";
// Used by a request only; no reply record here has this name.
inline constexpr std::string_view FETCH_RANK = "fetch_rank";
// This name and the next belong to SC records only, so no request record matches them.
inline constexpr std::string_view RANK_NOTIFY = "rank_notify";
inline constexpr std::string_view UPDATE_RANK = "update_rank";
inline constexpr std::string_view RANGE_BOARD = "range_board";
inline constexpr std::string_view USER_INFO = "user_info";
}  // namespace Events

using Text = std::optional<std::string>;  // none is JSON null
using Texts = std::optional<std::vector<std::string>>;

// A user as the server describes it. Properties are stored as texts, and the typed getters parse
// them at each call, so a text that does not fit the asked type yields the caller's default
// instead of an exception.
class UserInfo {
public:
    Text id;
    int rank = 0;
    Text country;
    // Not optional, so a null on the wire reads as an empty map.
    std::map<std::string, std::string> properties;

    // Returns the text as stored, without parsing.
    std::string GetProperty(const std::string& key, std::string def) const;
    // The stored text parsed whole as the type; def when absent or when it does not parse.
    int GetIntProperty(const std::string& key, int def) const;
    // The decimal sign is a point whatever the device's locale: "1.5" parses, "1,5" gives def.
    float GetFloatProperty(const std::string& key, float def) const;
    double GetDoubleProperty(const std::string& key, double def) const;
    // "true" or "false" in any case.
    bool GetBooleanProperty(const std::string& key, bool def) const;
    // The stored text read as JSON into T; def when absent or unreadable.
    template <class T>
    T GetObjectProperty(const std::string& key, T def) const {
        auto it = properties.find(key);
        if (it == properties.end()) return def;
        // The last argument turns parse exceptions off; malformed text then comes back as a
        // discarded value, tested next.
        auto j = nlohmann::json::parse(it->second, nullptr, false);
        if (j.is_discarded()) return def;
        // Well-formed JSON can still have the wrong shape for T: a stored "[1]" read as int throws
        // here and gives def. A stored "3.7" read as int converts to 3, where GetIntProperty would
        // return def.
        try {
            return j.get<T>();
        } catch (const nlohmann::json::exception&) {
            return def;
        }
    }
};

// Opens a session. The constructor keeps this from being an aggregate, so fields are assigned by
// name, unlike the requests that are built with braces.
struct CSInitSession {
    static constexpr std::string_view kEvent = Events::INIT_SESSION;
    CSInitSession();  // the device's time zone and the application id
    // None is sent as null, as when no token has been stored yet.
    Text accessToken;
    int platform = 0;
    int version = 0;
    Text timeZone;
    Text advertId;
    int remoteConfigId = 0;
    int launchCount = 0;
    Text packageName;
    int appId = 0;
    // None and an empty list differ on the wire: null against [].
    Texts properties;
};

// A report on the running session.
struct CSGameSession {
    static constexpr std::string_view kEvent = Events::GAME_SESSION;
    float sessionTime = 0;  // seconds
    int launchCount = 0;
    // Taken from the last SCGameSession reply.
    Text sessionId;
    std::vector<int> actions;
};

// The map holds one value per key, so a single update cannot carry two values for the same
// property.
struct CSUpdateProperty {
    static constexpr std::string_view kEvent = Events::UPDATE_PROPERTY;
    std::map<std::string, std::string> keyValues;
    Texts properties;
};

// An aggregate that ServerLogger builds by position: swapping the equally typed from and to would
// still compile and send them reversed.
struct CSLeaderBoard {
    static constexpr std::string_view kEvent = Events::LEADER_BOARD;
    int leaderBoardId = 0;
    int from = 0;
    int to = 0;
    Texts properties;
};

// Also built by position, so above must stay before below.
struct CSMyRank {
    static constexpr std::string_view kEvent = Events::MY_RANK;
    int leaderBoardId = 0;
    int above = 0;
    int below = 0;
    Texts properties;
};

struct CSFetchRank {
    static constexpr std::string_view kEvent = Events::FETCH_RANK;
    int leaderBoardId = 0;
    Text userId;
};

// Built by position from eight values. The numbers and flags convert into each other or share
// types, so a changed member order may go unnoticed by the compiler.
struct CSRangeBoard {
    static constexpr std::string_view kEvent = Events::RANGE_BOARD;
    int leaderBoardId = 0;
    double startScore = 0;
    bool startScoreInclusive = false;
    double endScore = 0;
    bool endScoreInclusive = false;
    int offset = 0;
    int count = 0;
    Texts properties;
};

struct CSUserInfo {
    static constexpr std::string_view kEvent = Events::USER_INFO;
    Text userId;  // none: the own user
    Texts properties;
};

// Both fields may be missing from the reply, so readers must test them before use.
struct SCInitSession {
    static constexpr std::string_view kEvent = Events::INIT_SESSION;
    Text accessToken;
    std::optional<UserInfo> userInfo;
};

struct SCGameSession {
    static constexpr std::string_view kEvent = Events::GAME_SESSION;
    Text id;
};

struct SCLeaderBoard {
    static constexpr std::string_view kEvent = Events::LEADER_BOARD;
    // Optional, so a null list stays distinct from an empty one.
    std::optional<std::vector<UserInfo>> userInfos;
    int leaderBoardId = 0;
};

// Has the fields of SCLeaderBoard but stays a type of its own, because kEvent ties each type to
// its event.
struct SCMyRank {
    static constexpr std::string_view kEvent = Events::MY_RANK;
    std::optional<std::vector<UserInfo>> userInfos;
    int leaderBoardId = 0;
};

struct SCRangeBoard {
    static constexpr std::string_view kEvent = Events::RANGE_BOARD;
    std::optional<std::vector<UserInfo>> userInfos;
    int leaderBoardId = 0;
    int offset = 0;
    int count = 0;
};

// Ranks are 64-bit here, while UserInfo::rank is an int, so copying between them can narrow.
struct SCRankNotify {
    static constexpr std::string_view kEvent = Events::RANK_NOTIFY;
    int64_t rankBelowFrom = 0;
    int64_t rankBelowTo = 0;
    // Either neighbour can be none; test before reading.
    std::optional<UserInfo> below;
    std::optional<UserInfo> above;
    int64_t rankAboveFrom = 0;
    int64_t rankAboveTo = 0;
    int leaderBoardId = 0;
};

struct SCUpdateRank {
    static constexpr std::string_view kEvent = Events::UPDATE_RANK;
    Text id;
    // 64-bit, as in SCRankNotify.
    int64_t rank = 0;
    int64_t total = 0;
    int leaderBoardId = 0;
};

struct SCUserInfo {
    static constexpr std::string_view kEvent = Events::USER_INFO;
    std::optional<UserInfo> userInfo;
    Text userId;
};

// Both directions exist for every record, requests included, so a request can also be read back
// from its JSON. A new record needs its pair declared here and a field list in the source file.
void to_json(nlohmann::json& j, const UserInfo& v);
void from_json(const nlohmann::json& j, UserInfo& v);
void to_json(nlohmann::json& j, const CSInitSession& v);
void from_json(const nlohmann::json& j, CSInitSession& v);
void to_json(nlohmann::json& j, const CSGameSession& v);
void from_json(const nlohmann::json& j, CSGameSession& v);
void to_json(nlohmann::json& j, const CSUpdateProperty& v);
void from_json(const nlohmann::json& j, CSUpdateProperty& v);
void to_json(nlohmann::json& j, const CSLeaderBoard& v);
void from_json(const nlohmann::json& j, CSLeaderBoard& v);
void to_json(nlohmann::json& j, const CSMyRank& v);
void from_json(const nlohmann::json& j, CSMyRank& v);
void to_json(nlohmann::json& j, const CSFetchRank& v);
void from_json(const nlohmann::json& j, CSFetchRank& v);
void to_json(nlohmann::json& j, const CSRangeBoard& v);
void from_json(const nlohmann::json& j, CSRangeBoard& v);
void to_json(nlohmann::json& j, const CSUserInfo& v);
void from_json(const nlohmann::json& j, CSUserInfo& v);
void to_json(nlohmann::json& j, const SCInitSession& v);
void from_json(const nlohmann::json& j, SCInitSession& v);
void to_json(nlohmann::json& j, const SCGameSession& v);
void from_json(const nlohmann::json& j, SCGameSession& v);
void to_json(nlohmann::json& j, const SCLeaderBoard& v);
void from_json(const nlohmann::json& j, SCLeaderBoard& v);
void to_json(nlohmann::json& j, const SCMyRank& v);
void from_json(const nlohmann::json& j, SCMyRank& v);
void to_json(nlohmann::json& j, const SCRangeBoard& v);
void from_json(const nlohmann::json& j, SCRangeBoard& v);
void to_json(nlohmann::json& j, const SCRankNotify& v);
void from_json(const nlohmann::json& j, SCRankNotify& v);
void to_json(nlohmann::json& j, const SCUpdateRank& v);
void from_json(const nlohmann::json& j, SCUpdateRank& v);
void to_json(nlohmann::json& j, const SCUserInfo& v);
void from_json(const nlohmann::json& j, SCUserInfo& v);

}  // namespace com::tavrin::sdk::message

namespace Tavrin {
using com::tavrin::sdk::message::SCLeaderBoard;
using com::tavrin::sdk::message::SCMyRank;
using com::tavrin::sdk::message::SCUserInfo;
using com::tavrin::sdk::message::UserInfo;
}  // namespace Tavrin
