/*
 * Converts the stored session record to and from ordered JSON, naming each member by hand so that
 * the text keeps one order and older texts with fewer members still load.
 */
#include "sdk/remote_pref.h"

namespace Tavrin {

void to_json(nlohmann::ordered_json& json, const RemotePref& pref) {
    json = nlohmann::ordered_json::object();
    json["AccessToken"] = pref.AccessToken ? nlohmann::ordered_json(*pref.AccessToken) : nullptr;
    json["LaunchCount"] = pref.LaunchCount;
    json["UserInfo"] = pref.UserInfo;
    json["RemoteConfigId"] = pref.RemoteConfigId;
}

// Members are assigned one by one, so a throw leaves the earlier ones already changed.
void from_json(const nlohmann::ordered_json& json, RemotePref& pref) {
    if (auto it = json.find("AccessToken"); it != json.end())
        pref.AccessToken =
            it->is_null() ? std::nullopt : std::optional<std::string>(it->get<std::string>());
    if (auto it = json.find("LaunchCount"); it != json.end()) pref.LaunchCount = it->get<int>();
    if (auto it = json.find("UserInfo"); it != json.end()) {
        // The field takes any JSON value, so the kind must be checked here.
        if (!it->is_null() && !it->is_object())
            throw nlohmann::json::type_error::create(302, "UserInfo is not an object", &*it);
        pref.UserInfo = *it;
    }
    if (auto it = json.find("RemoteConfigId"); it != json.end())
        pref.RemoteConfigId = it->get<int>();
}

}  // namespace Tavrin
