// The analytics service: events with named parameters, and the remote values that tune the game
// without a new build.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Parameters in the order they were given.
using EventParameters = std::vector<std::pair<std::string, nlohmann::json>>;

class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void LogEvent(std::string_view name, const EventParameters& parameters) = 0;

    // Fetches the remote values and makes them the active ones; done(true) when they are.
    virtual void FetchRemoteValues(std::function<void(bool ok)> done) = 0;
    // The active value of the key as text (a JSON text for anything but a string); none when the
    // key has no value.
    virtual std::optional<std::string> RemoteValue(std::string_view key) const = 0;
};

}  // namespace engine
