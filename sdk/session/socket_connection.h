// A component that holds a socket session with a server: the connection (opened when the
// component starts, kept across scene loads), typed handlers registered per listener, and
// records sent under their event names. Replies that do not read into their record are logged
// and dropped.
#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/net/socket_io.h"
#include "engine/scene/component.h"
#include "sdk/log/log_value.h"

namespace Tavrin {

enum class ConnectionEvents { Connected = 0, Disconnected = 1, Error = 2 };

// A record kept to be logged again later.
struct EventCache {
    EventCache(std::string eventName, LogParams parameters)
        : eventName(std::move(eventName)), parameters(std::move(parameters)) {}
    std::string eventName;
    LogParams parameters;
};

class SocketConnection : public engine::Component {
public:
    std::string serverAddress = "http://127.0.0.1:8888/socket.io/";
    std::string caFile;  // trust these certificates instead of the system's
    bool autoConnect = true;
    bool connect = false;  // the connection has been opened once
    bool quitting = false;
    bool isConnected = false;

    // Opens the connection once; later calls do nothing.
    void Connect();
    void Disconnect();
    bool IsConnected() const { return isConnected; }
    engine::SocketIoClient* SocketManager() const { return m_socket.get(); }

    // An extra query parameter of the connection address, from the next (re)connection on.
    void SetHeader(const std::string& key, const std::string& value);
    const std::map<std::string, std::string>& headers() const { return m_headers; }

    // Calls handler with each event of T's name read into a T, until target is unregistered.
    template <class T>
    void On(const void* target, std::function<void(const T&)> handler);
    // Calls handler on each connect and disconnect of the socket, and on each failed attempt
    // to connect (Error).
    void OnConnection(const void* target, std::function<void(ConnectionEvents)> handler);
    // Removes every handler of the target.
    void UnRegister(const void* target);
    size_t handlerCount(const void* target) const;

    // Sends the record under its event name.
    template <class T>
    void Send(const T& message) {
        Send(std::string(T::kEvent), nlohmann::json(message));
    }
    void Send(const std::string& eventName, const nlohmann::json& value);

    void OnCreate() override;
    void Start() override;
    void OnQuit() override { quitting = true; }
    void OnDestroy() override;

protected:
    virtual void OnServerConnect();
    virtual void OnError() {}
    virtual void OnServerDisconnect() { isConnected = false; }
    virtual void OnReconnect() { isConnected = true; }

private:
    struct Subscription {
        const void* target;
        engine::SocketIoClient::ListenerId listener = 0;  // 0: a connection handler
        std::function<void(ConnectionEvents)> onConnection;
    };
    void Setup();

    std::unique_ptr<engine::SocketIoClient> m_socket;
    std::map<std::string, std::string> m_headers;
    std::vector<Subscription> m_subscriptions;
};

template <class T>
void SocketConnection::On(const void* target, std::function<void(const T&)> handler) {
    if (!target || !m_socket) return;
    auto id = m_socket->On(std::string(T::kEvent), [handler](const nlohmann::json& args) {
        try {
            T record{};
            from_json(args.is_array() && !args.empty() ? args[0] : args, record);
            handler(record);
        } catch (const nlohmann::json::exception& e) {
            engine::log::Warning("session: a '{}' reply does not read ({}); dropped", T::kEvent,
                                 e.what());
        }
    });
    m_subscriptions.push_back({target, id, {}});
}

}  // namespace Tavrin
