// HTTP GET for the game, as an engine module: requests run in the background of the frame loop
// (polled once a frame, never blocking it), and their results arrive on the main thread in that
// poll. Certificates are always verified. Redirects are followed by hand, at most five in a row,
// only to http or https addresses and never from https down to http. Requests in flight when the
// game quits are cancelled, so a hanging server never holds the quit.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/scene/frame_loop.h"

namespace engine {

struct HttpRequest {
    std::string url;
    double timeoutSeconds = 20;  // for the whole request, redirects included
    double connectTimeoutSeconds = 10;
    size_t maxBodyBytes = 1 << 20;  // a longer reply fails
    std::string caFile;             // trust these certificates instead of the system's
};

struct HttpResponse {
    int status = 0;  // of the last reply; 0 when none came
    std::string body;
    std::string url;    // the address that answered, after redirects
    std::string error;  // empty when the request went through
    int redirects = 0;
    // A reply came, with a success status.
    bool ok() const { return error.empty() && status >= 200 && status < 300; }
};

class Http final : public EngineModule {
public:
    static constexpr int kMaxRedirects = 5;
    using RequestId = uint64_t;
    using Callback = std::function<void(const HttpResponse&)>;

    explicit Http(Engine& engine);
    ~Http() override;

    // Starts a GET; the callback runs once, in a later frame, unless the request is cancelled.
    RequestId Get(HttpRequest request, Callback done);
    // The same, bound to an owner: once the owner is gone the request is cancelled.
    RequestId Get(HttpRequest request, const Object* owner, Callback done);
    // The callback of a cancelled request never runs.
    void Cancel(RequestId id);
    void CancelAll();
    size_t inFlight() const;

    // Moves the transfers on and delivers what has finished; the frame loop calls it.
    void Poll();

private:
    struct Impl;
    Engine& m_engine;
    std::unique_ptr<Impl> m_impl;
    int m_system = 0;
    ConnectionId m_quit = 0;
};

}  // namespace engine
