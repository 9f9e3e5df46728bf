// A socket.io client (protocol 5 over engine.io 4, WebSocket transport, ws and wss), polled by
// the frame loop: the transfers run in the background and every listener, acknowledgement and
// signal runs on the main thread during the poll.
//
// It answers the server's heartbeat, drops a connection whose heartbeat stops and reconnects
// with a growing delay. Events sent while no connection is up are held and sent, in order, once
// one is. A packet that is malformed, larger than the limit or nested too deeply is logged and
// dropped; the connection goes on.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/signal.h"
#include "engine/scene/frame_loop.h"

namespace engine {

struct SocketIoOptions {
    std::string url;     // ws://, wss://, http:// or https://host[:port][/path]; the path defaults
                         // to /socket.io/
    std::string caFile;  // trust these certificates instead of the system's
    double reconnectDelay = 1;        // seconds before the first attempt; doubled each time
    double reconnectDelayMax = 5;     // seconds
    double connectTimeout = 10;       // seconds for the TCP connection and the TLS handshake
    size_t maxPacketBytes = 1 << 20;  // a longer packet is dropped
    int maxDepth = 32;                // a packet nested deeper than this is dropped
    size_t maxHeldSends = 256;        // sends held while disconnected; the oldest go first
};

class SocketIoClient {
public:
    using ListenerId = uint64_t;
    // The event's arguments, as a JSON array (the event name not included).
    using Listener = std::function<void(const nlohmann::json& args)>;
    // The reply's arguments; none when the connection went down before the reply came.
    using Ack = std::function<void(std::optional<nlohmann::json> args)>;

    SocketIoClient(Engine& engine, SocketIoOptions options);
    ~SocketIoClient();
    SocketIoClient(const SocketIoClient&) = delete;
    SocketIoClient& operator=(const SocketIoClient&) = delete;

    // Opens the connection, and keeps it open until Disconnect(). A second call does nothing.
    void Connect();
    // Closes the connection and stops reconnecting; held sends stay held.
    void Disconnect();
    bool isConnected() const;
    // The namespace session id the server gave; empty while disconnected.
    const std::string& socketId() const;
    // An extra query parameter of the address, used from the next connection on.
    void SetQuery(std::string key, std::string value);

    ListenerId On(std::string event, Listener listener);
    // A listener that is detached after the first event it is given.
    ListenerId Once(std::string event, Listener listener);
    void Off(ListenerId id);

    // Sends an event with the given arguments (a JSON array, or one value sent as the only
    // argument). With an ack, the server's reply is passed to it once.
    void Emit(const std::string& event, const nlohmann::json& args, Ack ack = {});

    // Moves the connection on; the frame loop calls it.
    void Poll();

    Signal<bool> connected;            // true when the connection came back after a loss
    Signal<std::string> disconnected;  // why
    Signal<std::string> failed;        // an attempt to connect came to nothing, and why

private:
    struct Impl;
    Engine& m_engine;
    std::unique_ptr<Impl> m_impl;
    int m_system = 0;
    ConnectionId m_quit = 0;
};

}  // namespace engine
