// Beast must see <utility> before its own headers under C++20.
#include <utility>

#include "engine/net/socket_io.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <nlohmann/json.hpp>

#include <chrono>
#include <deque>
#include <map>
#include <vector>

#include "engine/core/log.h"
#include "engine/net/url_escape.h"

namespace engine {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using json = nlohmann::json;
using SteadyClock = std::chrono::steady_clock;

namespace {

struct Address {
    bool secure = false;
    std::string host, port, path;
};

bool ParseAddress(const std::string& url, Address& out) {
    auto sep = url.find("://");
    if (sep == std::string::npos) return false;
    std::string scheme = url.substr(0, sep);
    if (scheme == "ws" || scheme == "http")
        out.secure = false;
    else if (scheme == "wss" || scheme == "https")
        out.secure = true;
    else
        return false;
    std::string rest = url.substr(sep + 3);
    auto slash = rest.find('/');
    std::string authority = rest.substr(0, slash);
    out.path = slash == std::string::npos ? "/socket.io/" : rest.substr(slash);
    if (out.path == "/") out.path = "/socket.io/";
    auto colon = authority.rfind(':');
    // The last colon starts a port only when no bracket closes after it, so the colons inside a
    // bare "[::1]" are left in the host and the default port is used.
    if (colon != std::string::npos && authority.find(']', colon) == std::string::npos) {
        out.host = authority.substr(0, colon);
        out.port = authority.substr(colon + 1);
    } else {
        out.host = authority;
        out.port = out.secure ? "443" : "80";
    }
    return !out.host.empty() && !out.port.empty();
}

// The deepest nesting of arrays and objects in a JSON text, counted before parsing it.
int NestingDepth(std::string_view text) {
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

// One WebSocket connection; plain or over TLS.
class Session : public std::enable_shared_from_this<Session> {
public:
    // Receives what happens on the connection, through calls made from the io_context handlers.
    // The session holds it by raw pointer, so an owner has to call Close() or Detach() before it
    // goes away.
    struct Owner {
        virtual ~Owner() = default;
        virtual void OnOpen() = 0;
        virtual void OnMessage(std::string text) = 0;
        virtual void OnClosed(std::string why) = 0;
    };
    virtual ~Session() = default;
    virtual void Start() = 0;
    virtual void Send(std::string text) = 0;
    // Handlers already queued still run after this; each one checks detached() first and returns
    // without touching the connection state or the owner.
    virtual void Close() = 0;
    // Stops telling the owner anything.
    void Detach() { m_owner = nullptr; }

protected:
    explicit Session(Owner& owner) : m_owner(&owner) {}
    void Opened() {
        if (m_owner) m_owner->OnOpen();
    }
    void Message(std::string text) {
        if (m_owner) m_owner->OnMessage(std::move(text));
    }
    void Closed(std::string why) {
        // The pointer is cleared before the call, so OnClosed runs at most once, and an owner that
        // closes or releases this session from inside it hears nothing more.
        if (auto* o = std::exchange(m_owner, nullptr)) o->OnClosed(std::move(why));
    }
    bool detached() const { return m_owner == nullptr; }

private:
    Owner* m_owner;
};

// Stream is a plain tcp_stream or an ssl_stream around one. The steps run in a chain: resolve,
// connect, TLS handshake if there is one, WebSocket handshake, then reading. Every handler holds a
// shared_ptr to the session, so it outlives the owner's release of it until the last pending
// operation has ended.
template <class Stream>
class WsSession final : public Session {
public:
    template <class... A>
    WsSession(Owner& owner, asio::io_context& io, Address address, std::string target,
              double connectTimeout, size_t readLimit, A&&... streamArgs)
        : Session(owner),
          m_resolver(io),
          m_ws(std::forward<A>(streamArgs)...),
          m_address(std::move(address)),
          m_target(std::move(target)),
          m_connectTimeout(connectTimeout) {
        // A message longer than this makes the read fail and so ends the connection, unlike the
        // owner's smaller packet limit, which costs only the one packet.
        m_ws.read_message_max(readLimit);
    }

    void Start() override {
        auto self = std::static_pointer_cast<WsSession>(shared_from_this());
        m_resolver.async_resolve(
            m_address.host, m_address.port,
            [self](beast::error_code ec, tcp::resolver::results_type results) {
                if (self->detached()) return;
                if (ec) return self->Closed("could not resolve " + self->m_address.host);
                auto& layer = beast::get_lowest_layer(self->m_ws);
                // The timer is set on the lowest layer once the name is resolved, and keeps
                // running through the TLS handshake until Upgrade() turns it off. A limit of 0.5
                // seconds becomes 500 milliseconds.
                layer.expires_after(
                    std::chrono::milliseconds(static_cast<int64_t>(self->m_connectTimeout * 1000)));
                layer.async_connect(results, [self](beast::error_code ec2, const tcp::endpoint&) {
                    if (self->detached()) return;
                    if (ec2) return self->Closed("could not connect: " + ec2.message());
                    self->Secure();
                });
            });
    }

    void Send(std::string text) override {
        m_writes.push_back(std::move(text));
        // A size of 1 means that nothing was queued before this text, so no write is under way.
        // Otherwise the running write's handler picks it up, because only one write may be
        // outstanding on the stream. Texts given before the handshake is done wait for its
        // handler.
        if (m_writes.size() == 1 && m_open) WriteNext();
    }

    // The owner is detached first, so closing from this side never comes back as OnClosed.
    void Close() override {
        Detach();
        if (m_open) {
            m_open = false;
            // Only this handler is sure to keep the session alive while the closing handshake
            // runs, as the owner usually drops its own pointer right after the call.
            auto self = shared_from_this();
            m_ws.async_close(websocket::close_code::normal, [self](beast::error_code) {});
        } else {
            // With no WebSocket up there is nobody to say goodbye to; closing the socket ends a
            // pending connect or handshake. The error is ignored, since the socket may not be open
            // yet.
            beast::error_code ec;
            beast::get_lowest_layer(m_ws).socket().close(ec);
        }
    }

private:
    void Secure() {
        auto self = std::static_pointer_cast<WsSession>(shared_from_this());
        if constexpr (std::is_same_v<Stream, beast::ssl_stream<beast::tcp_stream>>) {
            auto* ssl = m_ws.next_layer().native_handle();
            // The server name has to be set before the handshake, as it travels in the first TLS
            // message; a server with several hosts picks its certificate by it.
            if (!SSL_set_tlsext_host_name(ssl, m_address.host.c_str()))
                return Closed("could not set the TLS server name");
            m_ws.next_layer().set_verify_mode(asio::ssl::verify_peer);
            // Checking the chain alone would accept a valid certificate issued for some other
            // host; this also ties it to the host that was asked for.
            m_ws.next_layer().set_verify_callback(
                asio::ssl::host_name_verification(m_address.host));
            m_ws.next_layer().async_handshake(
                asio::ssl::stream_base::client, [self](beast::error_code ec) {
                    if (self->detached()) return;
                    if (ec) return self->Closed("TLS handshake failed: " + ec.message());
                    self->Upgrade();
                });
        } else {
            Upgrade();
        }
    }

    void Upgrade() {
        auto self = std::static_pointer_cast<WsSession>(shared_from_this());
        // The WebSocket stream has timeouts of its own, and the timer left from connecting would
        // otherwise cut a healthy connection. The suggested client settings limit the handshake
        // but not idle time, so a silent server is noticed by the heartbeat check in Impl::Tick().
        beast::get_lowest_layer(m_ws).expires_never();
        m_ws.set_option(websocket::stream_base::timeout::suggested(beast::role_type::client));
        m_ws.text(true);
        m_ws.async_handshake(
            m_address.host + ":" + m_address.port, m_target, [self](beast::error_code ec) {
                if (self->detached()) return;
                if (ec) return self->Closed("WebSocket handshake failed: " + ec.message());
                self->m_open = true;
                self->Opened();
                self->Read();
                // No write is under way at this point, because the owner's OnOpen sends nothing.
                // Starting the queue here relies on that, as Send() would begin a write of its own
                // now that m_open is set.
                if (!self->m_writes.empty()) self->WriteNext();
            });
    }

    void Read() {
        auto self = std::static_pointer_cast<WsSession>(shared_from_this());
        m_ws.async_read(m_buffer, [self](beast::error_code ec, size_t) {
            if (self->detached()) return;
            if (ec) {
                self->m_open = false;
                return self->Closed(ec == websocket::error::closed ? "closed by the server"
                                                                   : ec.message());
            }
            // The text is copied out before the buffer is emptied, and the buffer is emptied
            // before the owner is called, so the next read starts with a clean one.
            std::string text = beast::buffers_to_string(self->m_buffer.data());
            self->m_buffer.consume(self->m_buffer.size());
            self->Message(std::move(text));
            // The owner may have closed the session while handling the message; then no further
            // read is started.
            if (!self->detached()) self->Read();
        });
    }

    void WriteNext() {
        auto self = std::static_pointer_cast<WsSession>(shared_from_this());
        // The buffer only refers to the string, so the text stays at the front of the queue until
        // its write has ended. Adding to the back of a deque does not move it.
        m_ws.async_write(asio::buffer(m_writes.front()), [self](beast::error_code ec, size_t) {
            if (self->detached()) return;
            if (ec) {
                self->m_open = false;
                return self->Closed("write failed: " + ec.message());
            }
            self->m_writes.pop_front();
            if (!self->m_writes.empty()) self->WriteNext();
        });
    }

    tcp::resolver m_resolver;
    websocket::stream<Stream> m_ws;
    beast::flat_buffer m_buffer;
    std::deque<std::string> m_writes;
    Address m_address;
    std::string m_target;
    double m_connectTimeout;
    bool m_open = false;
};

}  // namespace

// Holds the protocol state of one client across many connections. Tick() drives all of it: network
// handlers, listeners, acks and retries run inside it on the calling thread, so nothing here is
// locked.
struct SocketIoClient::Impl final : Session::Owner {
    // Idle until Connect() and after Disconnect(). Opening lasts until the WebSocket is up,
    // Handshaking until the server accepts the namespace, and Connected until a loss. Waiting is
    // the pause before the next attempt, which leads back to Opening.
    enum class State { Idle, Opening, Handshaking, Connected, Waiting };

    struct ListenerEntry {
        ListenerId id;
        std::string event;
        Listener fn;
        bool once;
    };
    struct Held {
        std::string event;
        json args;
        int64_t ackId;  // -1 when none
    };

    // Declared first so that it is destroyed last: the session's sockets and any handlers still
    // queued refer to it.
    asio::io_context io;
    asio::ssl::context tls{asio::ssl::context::tls_client};
    SocketIoClient& client;
    SocketIoOptions options;
    Address address;
    std::shared_ptr<Session> session;
    std::vector<std::pair<std::string, std::string>> query;
    std::vector<ListenerEntry> listeners;
    ListenerId nextListener = 1;
    std::deque<Held> held;
    std::map<int64_t, Ack> acks;
    // An ack of a held event is in acks but not here, so it survives a failed attempt and is still
    // waiting when its event is finally sent.
    std::vector<int64_t> sentAcks;  // ids whose packets went out on this connection
    int64_t nextAck = 0;
    State state = State::Idle;
    std::string sid;
    bool everConnected = false;
    // Set by the first failed attempt and cleared once connected, so a long outage logs one line.
    bool quietFailures = false;
    int attempts = 0;
    double pingInterval = 25, pingTimeout = 20;  // seconds, from the server's open packet
    SteadyClock::time_point lastHeard, retryAt;

    Impl(SocketIoClient& c, SocketIoOptions o) : client(c), options(std::move(o)) {
        tls.set_default_verify_paths();
        if (!options.caFile.empty()) tls.load_verify_file(options.caFile);
        tls.set_verify_mode(asio::ssl::verify_peer);
    }

    ~Impl() override { Drop(); }

    void Drop() {
        if (session) {
            session->Close();
            session.reset();
        }
    }

    // Built anew for each connection. With the default path and one parameter a=b it gives
    // "/socket.io/?EIO=4&transport=websocket&a=b".
    std::string Target() const {
        std::string t = address.path + "?EIO=4&transport=websocket";
        for (auto& [k, v] : query) t += "&" + EscapeUrlComponent(k) + "=" + EscapeUrlComponent(v);
        return t;
    }

    void Open() {
        state = State::Opening;
        // Beast's own limit only guards the memory; packets above ours are dropped one by one.
        size_t hardLimit = options.maxPacketBytes * 16;
        if (address.secure) {
            session = std::make_shared<WsSession<beast::ssl_stream<beast::tcp_stream>>>(
                *this, io, address, Target(), options.connectTimeout, hardLimit, io, tls);
        } else {
            session = std::make_shared<WsSession<beast::tcp_stream>>(
                *this, io, address, Target(), options.connectTimeout, hardLimit, io);
        }
        // Start() only queues work; its outcome arrives through OnOpen or OnClosed in a later
        // poll.
        session->Start();
    }

    // Doubles the base delay once per earlier attempt and then caps it. With the defaults of 1 and
    // 5 seconds the waits are 1, 2, 4, 5, 5 and so on: the fourth doubles up to 8 and is cut to 5.
    // The count returns to zero on a successful connection.
    void ScheduleRetry() {
        double delay = options.reconnectDelay;
        for (int i = 0; i < attempts && delay < options.reconnectDelayMax; ++i) delay *= 2;
        delay = std::min(delay, options.reconnectDelayMax);
        ++attempts;
        retryAt = SteadyClock::now() + std::chrono::duration_cast<SteadyClock::duration>(
                                           std::chrono::duration<double>(delay));
        state = State::Waiting;
    }

    // The connection is gone: pending acks learn it, and a new one is tried later.
    void Lost(const std::string& why) {
        // Has to be read before ScheduleRetry() changes the state.
        bool wasConnected = state == State::Connected;
        Drop();
        sid.clear();
        // The acks are moved out and the retry is set before any of them runs, so a callback that
        // calls Emit() or Disconnect() finds the state already settled. An Emit() made from one is
        // held for the next connection.
        std::vector<Ack> orphans;
        for (int64_t id : sentAcks) {
            auto it = acks.find(id);
            if (it == acks.end()) continue;
            orphans.push_back(std::move(it->second));
            acks.erase(it);
        }
        sentAcks.clear();
        ScheduleRetry();
        if (wasConnected) log::Info("socket session to {} lost: {}", options.url, why);
        for (auto& ack : orphans) Call([&] { ack(std::nullopt); });
        if (wasConnected) client.disconnected.Raise(why);
    }

    // Keeps one listener's exception from stopping the others or escaping into the frame loop.
    // Only types derived from std::exception are caught.
    template <class F>
    void Call(F&& f) {
        try {
            f();
        } catch (const std::exception& e) {
            log::Error("socket session listener failed: {}", e.what());
        }
    }

    void SendRaw(std::string text) {
        if (session) session->Send(std::move(text));
    }

    // Arguments are spliced in after the event name: "move" with [1,2] and ack 7 is sent as
    // 427["move",1,2], and with the single value 5 and no ack as 42["move",5]. To send an array as
    // one argument, the caller wraps it in another array.
    void SendEvent(const Held& h) {
        json packet = json::array();
        packet.push_back(h.event);
        if (h.args.is_array())
            for (auto& a : h.args) packet.push_back(a);
        else
            packet.push_back(h.args);
        std::string text = "42";
        if (h.ackId >= 0) {
            text += std::to_string(h.ackId);
            sentAcks.push_back(h.ackId);
        }
        SendRaw(text + packet.dump());
    }

    void OnOpen() override {
        state = State::Handshaking;
        lastHeard = SteadyClock::now();
    }

    void OnClosed(std::string why) override {
        // Lost() overwrites the state, so whether this was a failed attempt is worked out before
        // it is called. A failed attempt raises failed here; the loss of a working connection
        // raises disconnected inside Lost().
        if (state == State::Idle) return;
        // One line for a run of failed attempts, not one each.
        if (state != State::Connected && !quietFailures) {
            log::Info("socket session to {}: {}", options.url, why);
            quietFailures = true;
        }
        const bool attempt = state != State::Connected;
        Lost(why);
        if (attempt) client.failed.Raise(why);
    }

    // Only logs; unlike the overload without arguments it leaves the connection alone.
    void Drop(std::string_view what, std::string_view text) {
        log::Warning("socket session: {} packet dropped ({} bytes)", what, text.size());
    }

    void OnMessage(std::string text) override {
        // Any message counts as a sign of life, even one that is dropped just below.
        lastHeard = SteadyClock::now();
        if (text.size() > options.maxPacketBytes) return Drop("an oversized", text);
        if (text.empty()) return Drop("an empty", text);
        // The views passed on from here point into text and are good only for the length of this
        // call.
        std::string_view body = std::string_view(text).substr(1);
        // The first character is the engine.io packet type. A '2' is the server's ping and gets
        // "3" back at once; type '4' carries a socket.io packet, whose own type comes next.
        switch (text[0]) {
            case '0': return OnEngineOpen(body);
            case '1': return Lost("closed by the server");
            case '2': return SendRaw("3");
            case '3':
            case '6': return;
            case '4': return OnSocketPacket(body, text);
            default: return Drop("an unknown", text);
        }
    }

    // Depth is checked first, so a too deeply nested packet is never built as a JSON value. The
    // parser is told not to throw; bad text comes back as a discarded value.
    bool ParseJson(std::string_view body, const std::string& text, json& out) {
        if (NestingDepth(body) > options.maxDepth) {
            Drop("a too deeply nested", text);
            return false;
        }
        out = json::parse(body, nullptr, false);
        if (out.is_discarded()) {
            Drop("a malformed", text);
            return false;
        }
        return true;
    }

    void OnEngineOpen(std::string_view body) {
        json open;
        if (!ParseJson(body, std::string(body), open) || !open.is_object()) return;
        // The server gives milliseconds, so 25000 becomes 25. A missing or non-numeric value
        // leaves the earlier one in place.
        if (open.contains("pingInterval") && open["pingInterval"].is_number())
            pingInterval = open["pingInterval"].get<double>() / 1000;
        if (open.contains("pingTimeout") && open["pingTimeout"].is_number())
            pingTimeout = open["pingTimeout"].get<double>() / 1000;
        // Asks to join the main namespace. The state stays Handshaking until the server's answer
        // arrives as a type '0' packet in OnSocketPacket().
        SendRaw("40");
    }

    // Takes the packet apart from the left: type, optional namespace with a comma, optional ack
    // id, then JSON. For 4212["hi",1] the type is '2', the id 12 and the rest ["hi",1].
    void OnSocketPacket(std::string_view p, const std::string& text) {
        if (p.empty()) return Drop("an empty", text);
        char type = p[0];
        p.remove_prefix(1);
        // Only the main namespace is used; a packet for another one is not ours.
        if (!p.empty() && p[0] == '/') {
            auto comma = p.find(',');
            if (comma == std::string_view::npos) return Drop("a malformed", text);
            if (p.substr(0, comma) != "/") return Drop("another namespace's", text);
            p.remove_prefix(comma + 1);
        }
        int64_t id = -1;
        size_t digits = 0;
        // Stopping at 15 digits keeps std::stoll well inside 64 bits, so a long run of digits
        // cannot make it throw.
        while (digits < p.size() && digits < 15 &&
               std::isdigit(static_cast<unsigned char>(p[digits])))
            ++digits;
        if (digits > 0) {
            id = std::stoll(std::string(p.substr(0, digits)));
            p.remove_prefix(digits);
        }
        switch (type) {
            case '0': {
                json payload;
                if (!p.empty() && !ParseJson(p, text, payload)) return;
                sid = payload.is_object() && payload.contains("sid") && payload["sid"].is_string()
                          ? payload["sid"].get<std::string>()
                          : "";
                bool again = everConnected;
                everConnected = true;
                quietFailures = false;
                state = State::Connected;
                attempts = 0;
                // Held events go out before connected is raised, so whatever its listeners emit
                // comes after them and the order of the sends is kept.
                while (!held.empty() && state == State::Connected) {
                    SendEvent(held.front());
                    held.pop_front();
                }
                client.connected.Raise(again);
                return;
            }
            case '1': return Lost("disconnected by the server");
            case '2': {
                json args;
                if (!ParseJson(p, text, args)) return;
                if (!args.is_array() || args.empty() || !args[0].is_string())
                    return Drop("a malformed event", text);
                std::string event = args[0].get<std::string>();
                // The name is taken off, so listeners see only the arguments.
                args.erase(args.begin());
                Dispatch(event, args);
                // A server that asked for an acknowledgement gets an empty one after the listeners
                // have run. If one of them disconnected, there is no session and SendRaw() does
                // nothing.
                if (id >= 0) SendRaw("43" + std::to_string(id) + "[]");
                return;
            }
            case '3': {
                json args;
                if (id < 0 || !ParseJson(p, text, args) || !args.is_array())
                    return Drop("a malformed ack", text);
                auto it = acks.find(id);
                if (it == acks.end()) return Drop("an unexpected ack", text);
                // The entry leaves both tables before the callback runs, so it can run only once,
                // and an Emit() from inside it may change the map freely.
                Ack ack = std::move(it->second);
                acks.erase(it);
                std::erase(sentAcks, id);
                Call([&] { ack(std::move(args)); });
                return;
            }
            case '4':
                log::Warning("socket session to {} refused: {}", options.url,
                             std::string(p.substr(0, 200)));
                // A refusal is treated like any lost connection, so another attempt follows after
                // the usual delay.
                Lost("connection refused by the server");
                client.failed.Raise("connection refused by the server");
                return;
            default: return Drop("an unsupported", text);
        }
    }

    void Dispatch(const std::string& event, const json& args) {
        // A snapshot, so that a listener may attach or detach others.
        std::vector<ListenerEntry> matching;
        for (auto& l : listeners)
            if (l.event == event) matching.push_back(l);
        // One-time listeners are removed before any listener runs, so an event dispatched from
        // inside one cannot reach them again. A listener taken off during the dispatch still gets
        // this event if the snapshot holds it.
        std::erase_if(listeners,
                      [&](const ListenerEntry& l) { return l.event == event && l.once; });
        for (auto& l : matching) Call([&] { l.fn(args); });
    }

    void Tick() {
        // Runs only the handlers that are ready and does not wait. Once the context runs out of
        // work it counts as stopped, and without a restart later polls would run nothing.
        io.poll();
        if (io.stopped()) io.restart();
        auto now = SteadyClock::now();
        if (state == State::Waiting && now >= retryAt) {
            Open();
        } else if ((state == State::Handshaking || state == State::Connected) &&
                   now - lastHeard > std::chrono::duration<double>(pingInterval + pingTimeout)) {
            Lost("the heartbeat stopped");
        }
    }
};

SocketIoClient::SocketIoClient(Engine& engine, SocketIoOptions options)
    : m_engine(engine), m_impl(std::make_unique<Impl>(*this, std::move(options))) {
    // Checked before anything is registered with the engine, so throwing here leaves no callback
    // behind that points to this object.
    if (!ParseAddress(m_impl->options.url, m_impl->address))
        throw std::invalid_argument("not a socket session address: " + m_impl->options.url);
    m_system = engine.AddSystem(Phase::Input, 10, "socket session", [this] { Poll(); });
    m_quit = engine.applicationQuit.Connect([this] { Disconnect(); });
}

SocketIoClient::~SocketIoClient() {
    // Both callbacks capture this and have to go first. The session is then closed by Impl's
    // destructor, without raising disconnected.
    m_engine.RemoveSystem(m_system);
    m_engine.applicationQuit.Disconnect(m_quit);
}

void SocketIoClient::Connect() {
    // Does nothing while waiting for a retry either, so it cannot shorten the delay.
    if (m_impl->state != Impl::State::Idle) return;
    m_impl->attempts = 0;
    m_impl->Open();
}

void SocketIoClient::Disconnect() {
    bool wasConnected = m_impl->state == Impl::State::Connected;
    if (wasConnected) m_impl->SendRaw("41");
    // Idle is what keeps Tick() from reconnecting, so this also calls off a pending retry. The
    // signal comes last, when a listener may already call Connect() again.
    m_impl->state = Impl::State::Idle;
    m_impl->Drop();
    m_impl->sid.clear();
    if (wasConnected) disconnected.Raise("closed by the client");
}

bool SocketIoClient::isConnected() const { return m_impl->state == Impl::State::Connected; }
const std::string& SocketIoClient::socketId() const { return m_impl->sid; }

void SocketIoClient::SetQuery(std::string key, std::string value) {
    for (auto& [k, v] : m_impl->query)
        if (k == key) {
            v = std::move(value);
            return;
        }
    m_impl->query.emplace_back(std::move(key), std::move(value));
}

SocketIoClient::ListenerId SocketIoClient::On(std::string event, Listener listener) {
    ListenerId id = m_impl->nextListener++;
    m_impl->listeners.push_back({id, std::move(event), std::move(listener), false});
    return id;
}

SocketIoClient::ListenerId SocketIoClient::Once(std::string event, Listener listener) {
    ListenerId id = m_impl->nextListener++;
    m_impl->listeners.push_back({id, std::move(event), std::move(listener), true});
    return id;
}

// An id that is unknown or already removed is ignored. Ids start at 1 and are not reused, so 0 can
// stand for no listener.
void SocketIoClient::Off(ListenerId id) {
    std::erase_if(m_impl->listeners, [id](const Impl::ListenerEntry& l) { return l.id == id; });
}

void SocketIoClient::Emit(const std::string& event, const json& args, Ack ack) {
    Impl::Held h{event, args, -1};
    if (ack) {
        h.ackId = m_impl->nextAck++;
        m_impl->acks.emplace(h.ackId, std::move(ack));
    }
    if (isConnected()) return m_impl->SendEvent(h);
    if (m_impl->held.size() >= m_impl->options.maxHeldSends) {
        log::Warning("socket session: more than {} sends held, the oldest dropped",
                     m_impl->options.maxHeldSends);
        Impl::Held oldest = std::move(m_impl->held.front());
        m_impl->held.pop_front();
        // An event without an ack has id -1, which is never a key because ids count up from 0. A
        // dropped event's ack is called with no value, so its caller does not wait for a reply
        // that cannot come.
        if (auto it = m_impl->acks.find(oldest.ackId); it != m_impl->acks.end()) {
            Ack dropped = std::move(it->second);
            m_impl->acks.erase(it);
            m_impl->Call([&] { dropped(std::nullopt); });
        }
    }
    m_impl->held.push_back(std::move(h));
}

void SocketIoClient::Poll() { m_impl->Tick(); }

}  // namespace engine
