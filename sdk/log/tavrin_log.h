// The client of the log server. Every analytics event becomes one GET whose path names the app,
// the device and the event and whose query carries the event's typed pairs. It opens a session
// when created, queues what comes before the session (in memory), retries failed requests and
// stops for good when the server says so. It lives on a scene object "TavrinLog" that survives
// scene loads; with no server configured it sends nothing and keeps nothing.
#pragma once

#include <nlohmann/json.hpp>

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "sdk/log/log_value.h"

namespace Tavrin {

struct UrlEntry {
    UrlEntry(std::string url, int retryCount) : url(std::move(url)), retryCount(retryCount) {}
    std::string url;  // the whole request address
    int retryCount = 0;
};

struct Response {
    Response() = default;
    Response(int status, std::string message) : status(status), message(std::move(message)) {}
    int status = 0;
    std::string message;
};

struct SessionStartResponse : Response {
    static constexpr int STATUS_OK = 0;
    static constexpr int STATUS_REDIRECT = 1;
    static constexpr int STATUS_DISABLE_LOG = 2;
    std::string sessionId;
    std::string baseUrl;
};

// The stored values of the client, as the server sent them.
struct GetPropertiesResponse : Response {
    nlohmann::json clientData;
};

class TavrinLog final : public engine::Component {
public:
    static constexpr std::string_view CLIENT_ID = "TavrinSdk.Log.clientId";
    static constexpr int SESSION_START_RETRY_TIME = 30;  // seconds of game time
    static constexpr int MAX_LOG_RETRIES = 5;
    static constexpr int LOG_RETRY_TIME = 5;  // seconds of game time
    static constexpr std::string_view CHARS = "abcdefghijklmnopqrstuvwxyz0123456789";
    static constexpr int CLIENT_ID_LENGTH = 24;
    static constexpr int kMaxRedirects = 5;     // session redirects in a row
    static constexpr size_t kMaxPending = 512;  // queued events; the oldest go first
    static constexpr size_t kMaxReplyBytes = 64 * 1024;
    static constexpr int kMaxReplyDepth = 8;
    static constexpr double kRequestTimeout = 20;  // seconds: a hanging server is a failure

    static inline engine::Ref<TavrinLog> Instance;

    std::string baseUrl;  // root of every request; a session redirect replaces it
    std::optional<std::string> sessionId;
    std::string clientId;
    std::string appToken = "zint";  // "zint" also turns on the verbose lines
    int appVersion = 1;
    int platform = 0;
    bool autoStart = true;
    bool processPending = false;
    bool disableLog = false;
    std::deque<UrlEntry> pendingRequests;  // oldest first

    // Creates the client on its own object.
    static void Init();
    // Sends or queues one event; dropped once logging is disabled or with no server.
    static void Log(std::string_view eventName, const LogParams& keyValues);
    static void SetProperties(const LogParams& keyValues);
    // done gets the reply, or none when the request failed; not called when keys is empty.
    static void GetProperties(std::function<void(const GetPropertiesResponse*)> done,
                              const std::vector<std::string>& keys);

    void SessionStart();
    static std::string NewClientId();
    static int GetAppVersion();

    // baseUrl/path?query, the keys in the order they first appear with their last values,
    // escaped, and the values typed.
    std::string Url(std::string_view path, const LogParams& pairs) const;
    bool verbose() const { return appToken == "zint"; }

    void OnCreate() override;
    void Update() override;

private:
    using Reply = std::optional<nlohmann::json>;
    void Request(const std::string& url, std::function<void(const Reply&)> done);
    void LogEvent(std::string_view eventName, const LogParams& keyValues);
    void Enqueue(UrlEntry entry, bool atFront);
    void ProcessQueue();
    void OnSessionReply(const Reply& reply);
    void Disable();
    bool off() const { return baseUrl.empty(); }

    std::string m_rootUrl;  // as configured, before any redirect
    int m_redirects = 0;    // in a row, in the present session start
    std::optional<float> m_sessionRetryIn, m_queueRetryIn;  // seconds of game time
    bool m_sessionInFlight = false;
};

}  // namespace Tavrin
