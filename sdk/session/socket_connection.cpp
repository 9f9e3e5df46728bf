/*
 * Wraps one Socket.IO client: Start builds it from the address, certificates and headers, then
 * opens it if autoConnect is set. Each socket signal runs the virtual hook first and the
 * subscribers' callbacks second, so with the default hooks a subscriber sees isConnected already
 * updated. Handlers and messages are dropped until Start has built the client, so registration has
 * to come after it, while headers may be set earlier.
 */
#include "sdk/session/socket_connection.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace Tavrin {

void SocketConnection::OnCreate() { world().DontDestroyOnLoad(gameObject()); }

void SocketConnection::Start() {
    Setup();
    if (autoConnect) Connect();
}

void SocketConnection::OnDestroy() {
    // The connection ends with the component.
    if (m_socket) m_socket->Disconnect();
}

void SocketConnection::Setup() {
    engine::SocketIoOptions options;
    options.url = serverAddress;
    options.caFile = caFile;
    m_socket = std::make_unique<engine::SocketIoClient>(engine::Engine::Current(), options);
    for (const auto& [key, value] : m_headers) m_socket->SetQuery(key, value);
    m_socket->connected.Connect(this, [this](bool again) {
        if (again)
            OnReconnect();
        else
            OnServerConnect();
        // Entries made by On have an empty onConnection and are skipped here.
        for (auto s : m_subscriptions)
            if (s.onConnection) s.onConnection(ConnectionEvents::Connected);
    });
    m_socket->disconnected.Connect(this, [this](const std::string&) {
        OnServerDisconnect();
        for (auto s : m_subscriptions)
            if (s.onConnection) s.onConnection(ConnectionEvents::Disconnected);
    });
    // A failed attempt is the socket's error; reconnecting is left to the socket itself.
    m_socket->failed.Connect(this, [this](const std::string&) {
        OnError();
        for (auto s : m_subscriptions)
            if (s.onConnection) s.onConnection(ConnectionEvents::Error);
    });
}

void SocketConnection::Connect() {
    // A call before Start leaves the flag unset, so a later call can still open the connection.
    if (connect || !m_socket) return;
    connect = true;
    m_socket->Connect();
}

void SocketConnection::Disconnect() {
    if (m_socket) m_socket->Disconnect();
    isConnected = false;
}

void SocketConnection::SetHeader(const std::string& key, const std::string& value) {
    m_headers[key] = value;
    if (m_socket) m_socket->SetQuery(key, value);
}

void SocketConnection::OnServerConnect() {
    // The socket id is known only once connected, so it joins the query here and not in Setup.
    if (m_socket) SetHeader("session", m_socket->socketId());
    isConnected = true;
}

void SocketConnection::OnConnection(const void* target,
                                    std::function<void(ConnectionEvents)> handler) {
    if (!target || !m_socket) return;
    m_subscriptions.push_back({target, 0, std::move(handler)});
}

void SocketConnection::UnRegister(const void* target) {
    std::erase_if(m_subscriptions, [&](const Subscription& s) {
        if (s.target != target) return false;
        // Event handlers are also held by the socket; erasing only the entry would leave them
        // running.
        if (s.listener && m_socket) m_socket->Off(s.listener);
        return true;
    });
}

size_t SocketConnection::handlerCount(const void* target) const {
    return std::count_if(m_subscriptions.begin(), m_subscriptions.end(),
                         [&](const Subscription& s) { return s.target == target; });
}

void SocketConnection::Send(const std::string& eventName, const nlohmann::json& value) {
    if (!m_socket) return;
    // Emit gets the argument list, so a record {"a":1} goes out as [{"a":1}].
    m_socket->Emit(eventName, nlohmann::json::array({value}));
}

}  // namespace Tavrin
