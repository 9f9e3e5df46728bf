// The session client's stored record: the token and user the server gave at session start, and
// how often the session logger has started on this device.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "sdk/core/pref/base_pref.h"

namespace Tavrin {

class RemotePref : public Core::Pref::BasePref<RemotePref> {
public:
    static constexpr std::string_view kPrefName = "remote_pref";

    std::optional<std::string> AccessToken;
    int LaunchCount = 0;
    // The user object of the session start reply, as the server sent it; null until then.
    nlohmann::ordered_json UserInfo;
    int RemoteConfigId = 0;
};

// Members in this order and by these names; absent values are null. Reading keeps the defaults
// of members the text lacks and throws nlohmann::json::exception on a member of the wrong type.
void to_json(nlohmann::ordered_json& json, const RemotePref& pref);
void from_json(const nlohmann::ordered_json& json, RemotePref& pref);

}  // namespace Tavrin
