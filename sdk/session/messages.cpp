/*
 * Turns the protocol records into JSON and back, and reads typed values out of a user's text
 * properties. Each record has one field list, which Write walks to fill an object and Read walks
 * to look up the same names, so the two directions cannot drift apart. PutOne and TakeOne handle a
 * single field and treat optionals apart from plain values. The public to_json and from_json pairs
 * only forward to Write and Read, and nested records come back through them.
 */
#include "sdk/session/messages.h"

#include <algorithm>
#include <charconv>

#include "engine/device/app_info.h"
#include "engine/device/time_zone.h"

namespace com::tavrin::sdk::message {

namespace {

// One list of fields a record: Each(record, f) calls f(name, field) in declaration order, and
// both directions of the JSON form walk it.
template <class R, class F>
requires std::is_same_v<std::remove_const_t<R>, UserInfo>
void Each(R& r, F&& f) {
    // The quoted names are the keys on the wire, so renaming a C++ member must leave them alone. A
    // member without a line here is silently neither written nor read.
    f("id", r.id);
    f("rank", r.rank);
    f("country", r.country);
    f("properties", r.properties);
}
// The constraint picks the list by record type. Write passes a const record and Read a mutable
// one, hence remove_const_t. New lists must stand above Write and Read, since argument-dependent
// lookup does not search the unnamed namespace.
template <class R, class F>
requires std::is_same_v<std::remove_const_t<R>, CSInitSession>
void Each(R& r, F&& f) {
    f("accessToken", r.accessToken);
    f("platform", r.platform);
    f("version", r.version);
    f("timeZone", r.timeZone);
    f("advertId", r.advertId);
    f("remoteConfigId", r.remoteConfigId);
    f("launchCount", r.launchCount);
    f("packageName", r.packageName);
    f("appId", r.appId);
    f("properties", r.properties);
}
template <class R, class F>
requires std::is_same_v<std::remove_const_t<R>, CSGameSession>
void Each(R& r, F&& f) {
    f("sessionTime", r.sessionTime);
    f("launchCount", r.launchCount);
    f("sessionId", r.sessionId);
    // A plain vector, so it is written as an array even when empty, whereas an empty optional list
    // is written as null.
    f("actions", r.actions);
}
template <class R, class F>
requires std::is_same_v<std::remove_const_t<R>, CSUpdateProperty>
void Each(R& r, F&& f) {
    f("keyValues", r.keyValues);
    f("properties", r.properties);
}
template <class R, class F>
requires std::is_same_v<std::remove_const_t<R>, CSLeaderBoard>
void Each(R& r, F&& f) {
    f("leaderBoardId", r.leaderBoardId);
    f("from", r.from);
    f("to", r.to);
    f("properties", r.properties);
}
template <class R, class F>
requires std::is_same_v<std::remove_const_t<R>, CSMyRank>
void Each(R& r, F&& f) {
    f("leaderBoardId", r.leaderBoardId);
    f("above", r.above);
    f("below", r.below);
    f("properties", r.properties);
}
template <class R, class F>
requires std::is_same_v<std::remove_const_t<R>, CSFetchRank>
void Each(R& r, F&& f) {
    f("leaderBoardId", r.leaderBoardId);
    f("userId", r.userId);
}
template <class R, class F>
requires std::is_same_v<std::remove_const_t<R>, CSRangeBoard>
void Each(R& r, F&& f) {
    f("leaderBoardId", r.leaderBoardId);
    f("startScore", r.startScore);
    f("startScoreInclusive", r.startScoreInclusive);
    f("endScore", r.endScore);
    f("endScoreInclusive", r.endScoreInclusive);
    f("offset", r.offset);
    f("count", r.count);
    f("properties", r.properties);
}
template <class R, class F>
requires std::is_same_v<std::remove_const_t<R>, CSUserInfo>
void Each(R& r, F&& f) {
    f("userId", r.userId);
    f("properties", r.properties);
}
template <class R, class F>
requires std::is_same_v<std::remove_const_t<R>, SCInitSession>
void Each(R& r, F&& f) {
    f("accessToken", r.accessToken);
    f("userInfo", r.userInfo);
}
template <class R, class F>
requires std::is_same_v<std::remove_const_t<R>, SCGameSession>
void Each(R& r, F&& f) { f("id", r.id); }
// One list serves both records because their fields have the same names; a field added to just one
// of them needs the lists split.
template <class R, class F>
requires(std::is_same_v<std::remove_const_t<R>, SCLeaderBoard> ||
         std::is_same_v<std::remove_const_t<R>, SCMyRank>) void Each(R& r, F&& f) {
    f("userInfos", r.userInfos);
    f("leaderBoardId", r.leaderBoardId);
}
template <class R, class F>
requires std::is_same_v<std::remove_const_t<R>, SCRangeBoard>
void Each(R& r, F&& f) {
    f("userInfos", r.userInfos);
    f("leaderBoardId", r.leaderBoardId);
    f("offset", r.offset);
    f("count", r.count);
}
template <class R, class F>
requires std::is_same_v<std::remove_const_t<R>, SCRankNotify>
void Each(R& r, F&& f) {
    f("rankBelowFrom", r.rankBelowFrom);
    f("rankBelowTo", r.rankBelowTo);
    f("below", r.below);
    f("above", r.above);
    f("rankAboveFrom", r.rankAboveFrom);
    f("rankAboveTo", r.rankAboveTo);
    f("leaderBoardId", r.leaderBoardId);
}
template <class R, class F>
requires std::is_same_v<std::remove_const_t<R>, SCUpdateRank>
void Each(R& r, F&& f) {
    f("id", r.id);
    f("rank", r.rank);
    f("total", r.total);
    f("leaderBoardId", r.leaderBoardId);
}
template <class R, class F>
requires std::is_same_v<std::remove_const_t<R>, SCUserInfo>
void Each(R& r, F&& f) {
    f("userInfo", r.userInfo);
    f("userId", r.userId);
}

// Plain values go through the library's conversion, which finds the to_json of a nested record by
// its namespace.
template <class T>
void PutOne(nlohmann::json& out, const T& v) {
    out = v;
}
// Overload resolution prefers this more specialised form for optionals. Writing null instead of
// skipping keeps the key in the object.
template <class T>
void PutOne(nlohmann::json& out, const std::optional<T>& v) {
    if (v)
        PutOne(out, *v);
    else
        out = nullptr;
}

template <class T>
void TakeOne(const nlohmann::json& in, T& v) {
    in.get_to(v);
}
template <class T>
void TakeOne(const nlohmann::json& in, std::optional<T>& v) {
    // An explicit null empties the field, even one that held a value before the read.
    if (in.is_null()) return v.reset();
    // Filling a local first means a throw during conversion leaves the caller's optional as it
    // was.
    T value{};
    TakeOne(in, value);
    v = std::move(value);
}

template <class R>
void Write(nlohmann::json& j, const R& r) {
    // Starting from an empty object drops whatever j held. This JSON type sorts its keys, so the
    // text comes out in alphabetical order, not in the order of the field list.
    j = nlohmann::json::object();
    Each(r, [&](const char* name, const auto& field) { PutOne(j[name], field); });
}

template <class R>
void Read(const nlohmann::json& j, R& r) {
    // Without this check an array or a number would pass as a record with every field missing,
    // because find on a non-object returns end.
    if (!j.is_object()) throw nlohmann::json::type_error::create(302, "not an object", &j);
    // Fields are set in list order, so when one throws, those before it are already changed and
    // those after it are not.
    Each(r, [&](const char* name, auto& field) {
        auto it = j.find(name);
        // A missing field is left untouched: a fresh record keeps its initial value, a reused one
        // keeps its old value.
        if (it == j.end()) return;
        // A null scalar keeps its zero value, as a missing one does.
        if (it->is_null() && !requires { field.reset(); }) return;
        TakeOne(*it, field);
    });
}

// Accepts the text only if the number uses all of it: for int, "12" gives 12, while "12a", "1.5",
// " 12" and "+12" give none. A number out of range, such as "99999999999" for a 32-bit int, also
// gives none. The result does not depend on the locale.
template <class T>
std::optional<T> ParseWhole(const std::string& text) {
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

// Only these two fields come from the device; the sender fills the rest before sending.
CSInitSession::CSInitSession()
    : timeZone(engine::TimeZoneName()), packageName(std::string(engine::AppId())) {}

// A key stored with an empty text counts as present, so the empty text is returned and not def.
std::string UserInfo::GetProperty(const std::string& key, std::string def) const {
    auto it = properties.find(key);
    return it == properties.end() ? def : it->second;
}
// With def 5, a stored "7" gives 7, and a stored "7.0" gives 5 because parsing stops at the point.
int UserInfo::GetIntProperty(const std::string& key, int def) const {
    auto it = properties.find(key);
    return it == properties.end() ? def : ParseWhole<int>(it->second).value_or(def);
}
float UserInfo::GetFloatProperty(const std::string& key, float def) const {
    auto it = properties.find(key);
    return it == properties.end() ? def : ParseWhole<float>(it->second).value_or(def);
}
double UserInfo::GetDoubleProperty(const std::string& key, double def) const {
    auto it = properties.find(key);
    return it == properties.end() ? def : ParseWhole<double>(it->second).value_or(def);
}
// Only the two words count: "TRUE" gives true, but "1", "yes" or "true " with a trailing space
// give def.
bool UserInfo::GetBooleanProperty(const std::string& key, bool def) const {
    auto it = properties.find(key);
    if (it == properties.end()) return def;
    std::string lower = it->second;
    std::transform(lower.begin(), lower.end(), lower.begin(), ::tolower);
    if (lower == "true") return true;
    if (lower == "false") return false;
    return def;
}

// These overloads must be in the records' own namespace, where the JSON library looks them up.
// That is how a reply holding a UserInfo, or a vector of them, reaches this pair.
void to_json(nlohmann::json& j, const UserInfo& v) { Write(j, v); }
void from_json(const nlohmann::json& j, UserInfo& v) { Read(j, v); }
void to_json(nlohmann::json& j, const CSInitSession& v) { Write(j, v); }
void from_json(const nlohmann::json& j, CSInitSession& v) { Read(j, v); }
void to_json(nlohmann::json& j, const CSGameSession& v) { Write(j, v); }
void from_json(const nlohmann::json& j, CSGameSession& v) { Read(j, v); }
void to_json(nlohmann::json& j, const CSUpdateProperty& v) { Write(j, v); }
void from_json(const nlohmann::json& j, CSUpdateProperty& v) { Read(j, v); }
void to_json(nlohmann::json& j, const CSLeaderBoard& v) { Write(j, v); }
void from_json(const nlohmann::json& j, CSLeaderBoard& v) { Read(j, v); }
void to_json(nlohmann::json& j, const CSMyRank& v) { Write(j, v); }
void from_json(const nlohmann::json& j, CSMyRank& v) { Read(j, v); }
void to_json(nlohmann::json& j, const CSFetchRank& v) { Write(j, v); }
void from_json(const nlohmann::json& j, CSFetchRank& v) { Read(j, v); }
void to_json(nlohmann::json& j, const CSRangeBoard& v) { Write(j, v); }
void from_json(const nlohmann::json& j, CSRangeBoard& v) { Read(j, v); }
void to_json(nlohmann::json& j, const CSUserInfo& v) { Write(j, v); }
void from_json(const nlohmann::json& j, CSUserInfo& v) { Read(j, v); }
void to_json(nlohmann::json& j, const SCInitSession& v) { Write(j, v); }
// A null or missing userInfo leaves the optional empty; an object is read through the UserInfo
// pair above.
void from_json(const nlohmann::json& j, SCInitSession& v) { Read(j, v); }
void to_json(nlohmann::json& j, const SCGameSession& v) { Write(j, v); }
void from_json(const nlohmann::json& j, SCGameSession& v) { Read(j, v); }
void to_json(nlohmann::json& j, const SCLeaderBoard& v) { Write(j, v); }
void from_json(const nlohmann::json& j, SCLeaderBoard& v) { Read(j, v); }
void to_json(nlohmann::json& j, const SCMyRank& v) { Write(j, v); }
void from_json(const nlohmann::json& j, SCMyRank& v) { Read(j, v); }
void to_json(nlohmann::json& j, const SCRangeBoard& v) { Write(j, v); }
void from_json(const nlohmann::json& j, SCRangeBoard& v) { Read(j, v); }
void to_json(nlohmann::json& j, const SCRankNotify& v) { Write(j, v); }
void from_json(const nlohmann::json& j, SCRankNotify& v) { Read(j, v); }
void to_json(nlohmann::json& j, const SCUpdateRank& v) { Write(j, v); }
void from_json(const nlohmann::json& j, SCUpdateRank& v) { Read(j, v); }
void to_json(nlohmann::json& j, const SCUserInfo& v) { Write(j, v); }
// As for the other records, a reply that is not an object throws before any field is touched.
void from_json(const nlohmann::json& j, SCUserInfo& v) { Read(j, v); }

}  // namespace com::tavrin::sdk::message
