// The common layer's bus of named events. A component that derives from EventMonoBehaviour lists
// its handlers, each with the event name it answers, and they are added when it is created and
// removed when it is destroyed. A push calls the listeners of its name, in the order they were
// added, on the list as it stood when the push began; a handler that throws ends the push and
// the exception reaches the pusher.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/component.h"

namespace TavrinCommon {

// An event record; its name is the one its class declares.
struct BaseEvent {
    explicit BaseEvent(std::string name = {}, bool log = false)
        : messageName(std::move(name)), log(log) {}
    virtual ~BaseEvent() = default;
    std::string messageName;
    bool log = false;  // kept, not used
};

class EventManager {
public:
    static constexpr std::string_view TAG = "EventManager";
    using Handler = std::function<void(const BaseEvent&)>;

    static void Init() {}
    // Throws std::logic_error when the listener already has a handler for the name.
    static void AddEvent(const std::string& eventName, const void* parent, Handler handler);
    static void RemoveEvent(const std::string& eventName, const void* parent);
    static void PushEvent(const BaseEvent& event) { PushEvent(event.messageName, event); }
    static void PushEvent(const std::string& eventName, const BaseEvent& event);
    static size_t listenerCount(const std::string& eventName);

private:
    static std::map<std::string, std::vector<std::pair<const void*, Handler>>>& Listeners();
};

class EventMonoBehaviour : public engine::Component {
public:
    using Handlers = std::vector<std::pair<std::string, EventManager::Handler>>;

    void OnCreate() override { LoadEvents(); }
    void OnDestroy() override { ClearEvents(); }
    void LoadEvents();
    void ClearEvents();
    void PushEvent(const BaseEvent& event) { EventManager::PushEvent(event); }

protected:
    // The handlers of this component, each with its event name.
    virtual Handlers Events() { return {}; }

private:
    std::vector<std::string> m_eventDicInThis;
};

}  // namespace TavrinCommon
