#include "sdk/common/event_manager.h"

#include <algorithm>
#include <stdexcept>

namespace TavrinCommon {

std::map<std::string, std::vector<std::pair<const void*, EventManager::Handler>>>&
EventManager::Listeners() {
    static std::map<std::string, std::vector<std::pair<const void*, Handler>>> s_all;
    return s_all;
}

void EventManager::AddEvent(const std::string& eventName, const void* parent, Handler handler) {
    auto& list = Listeners()[eventName];
    if (std::any_of(list.begin(), list.end(), [&](const auto& l) { return l.first == parent; }))
        throw std::logic_error("the listener already answers the event " + eventName);
    list.emplace_back(parent, std::move(handler));
}

void EventManager::RemoveEvent(const std::string& eventName, const void* parent) {
    auto it = Listeners().find(eventName);
    if (it == Listeners().end()) return;
    std::erase_if(it->second, [&](const auto& l) { return l.first == parent; });
}

void EventManager::PushEvent(const std::string& eventName, const BaseEvent& event) {
    auto it = Listeners().find(eventName);
    if (it == Listeners().end()) return;
    const auto snapshot = it->second;
    for (const auto& [listener, handler] : snapshot) handler(event);
}

size_t EventManager::listenerCount(const std::string& eventName) {
    auto it = Listeners().find(eventName);
    return it == Listeners().end() ? 0 : it->second.size();
}

void EventMonoBehaviour::LoadEvents() {
    for (auto& [name, handler] : Events()) {
        EventManager::AddEvent(name, this, std::move(handler));
        m_eventDicInThis.push_back(name);
    }
}

void EventMonoBehaviour::ClearEvents() {
    for (const std::string& name : m_eventDicInThis) EventManager::RemoveEvent(name, this);
    m_eventDicInThis.clear();
}

}  // namespace TavrinCommon
