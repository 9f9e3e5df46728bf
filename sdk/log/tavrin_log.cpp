/*
 * Turns events into GET requests to a log server and keeps them in a memory queue while there is
 * no session or after a send has failed. Creation loads or draws the client id, reads the
 * configuration and starts a session; a successful session reply stores the session id and starts
 * draining the queue. The queue has one request under way at a time, and its reply decides whether
 * the next entry goes out or the same one waits for a retry. The per-frame update counts down the
 * two retry timers.
 */
#include "sdk/log/tavrin_log.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/device/device.h"
#include "engine/net/http.h"
#include "engine/net/url_escape.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "sdk/app_utils.h"
#include "sdk/json_limits.h"
#include "sdk/tavrin_config.h"
#include "sdk/tavrin_sdk.h"

namespace Tavrin {

namespace {

using engine::EscapeUrlComponent;

// A reply object read into the fields given; missing ones keep their zero value. Throws on a
// field of the wrong type.
Response ReadResponse(const nlohmann::json& j) {
    Response r;
    // A reply without a status, or with a null one, reads as 0, which is STATUS_OK.
    if (auto it = j.find("status"); it != j.end() && !it->is_null()) r.status = it->get<int>();
    if (auto it = j.find("message"); it != j.end() && !it->is_null())
        r.message = it->get<std::string>();
    return r;
}

SessionStartResponse ReadSessionStart(const nlohmann::json& j) {
    SessionStartResponse r;
    static_cast<Response&>(r) = ReadResponse(j);
    if (auto it = j.find("sessionId"); it != j.end() && !it->is_null())
        r.sessionId = it->get<std::string>();
    if (auto it = j.find("baseUrl"); it != j.end() && !it->is_null())
        r.baseUrl = it->get<std::string>();
    return r;
}

bool StartsWith(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

}  // namespace

void TavrinLog::Init() {
    auto& world = engine::World::Current();
    engine::GameObject& object = world.CreateObject("TavrinLog");
    world.DontDestroyOnLoad(object);
    object.AddComponent<TavrinLog>();
}

std::string TavrinLog::NewClientId() {
    std::string id;
    for (int i = 0; i < CLIENT_ID_LENGTH; ++i)
        id += CHARS[engine::Random::Shared().NextBelow(CHARS.size())];
    return id;
}

// With no configuration the version name of a default-built one is parsed; a name that does not
// parse gives version 1.
int TavrinLog::GetAppVersion() {
    const TavrinConfig* config = TavrinConfig::CONFIG();
    return AppUtils::ParseVersionCode(
               config ? config->appVersionName : TavrinConfig{}.appVersionName, TavrinSdk::abTestId)
        .value_or(1);
}

void TavrinLog::OnCreate() {
    Instance = this;
    platform = 4;
    auto& prefs = engine::Device::Current().preferences();
    clientId = prefs.GetString(CLIENT_ID);
    // A new id is drawn only when the preferences hold none, so the server keeps seeing the same
    // client.
    if (clientId.empty()) {
        clientId = NewClientId();
        prefs.SetString(std::string(CLIENT_ID), clientId);
    }
    if (const TavrinConfig* config = TavrinConfig::CONFIG()) {
        appToken = config->appToken;
        m_rootUrl = baseUrl = config->logServer;
    }
    while (!baseUrl.empty() && baseUrl.back() == '/') baseUrl.pop_back();
    m_rootUrl = baseUrl;
    appVersion = GetAppVersion();
    if (off()) engine::log::Debug("Tavrin log: no log server configured; nothing is sent");
    // Comes last because the session address is built from the token, client id, version and
    // platform set above.
    if (autoStart) SessionStart();
}

void TavrinLog::Update() {
    const float dt = engine::Time::deltaTime();
    // An empty timer is idle. With 0.5 left and a frame of 0.6 seconds it falls to -0.1 and fires;
    // it is cleared before the call so that a new failure can arm it again.
    if (m_sessionRetryIn && (*m_sessionRetryIn -= dt) <= 0) {
        m_sessionRetryIn.reset();
        SessionStart();
    }
    if (m_queueRetryIn && (*m_queueRetryIn -= dt) <= 0) {
        m_queueRetryIn.reset();
        ProcessQueue();
    }
}

std::string TavrinLog::Url(std::string_view path, const LogParams& pairs) const {
    std::string url = baseUrl + "/" + std::string(path);
    LogParams merged = MergeKeys(pairs);
    for (size_t i = 0; i < merged.size(); ++i) {
        // The int pairs a=1, b=2 give ?a=_i1&b=_i2, and an empty list adds no question mark.
        url += i == 0 ? '?' : '&';
        url += EscapeUrlComponent(merged[i].first) + "=" + merged[i].second.QueryText();
    }
    return url;
}

// Calls done with the parsed object, or with nothing when the transfer failed or the body is not a
// JSON object within the size and depth limits. Callers thus have a single failure case to handle.
void TavrinLog::Request(const std::string& url, std::function<void(const Reply&)> done) {
    if (verbose()) engine::log::Debug("Tavrin log: {}", url);
    engine::HttpRequest request;
    request.url = url;
    request.timeoutSeconds = kRequestTimeout;
    request.maxBodyBytes = kMaxReplyBytes;
    if (const TavrinConfig* config = TavrinConfig::CONFIG()) request.caFile = config->caFile;
    auto& http = engine::Engine::Current().Module<engine::Http>();
    http.Get(
        std::move(request), this, [this, done = std::move(done)](const engine::HttpResponse& r) {
            if (!r.ok()) {
                engine::log::Debug("Tavrin log: request failed ({}; status {})", r.error, r.status);
                return done(std::nullopt);
            }
            if (verbose()) engine::log::Debug("Tavrin log reply: {}", r.body);
            auto json = ParseLimited(r.body, kMaxReplyBytes, kMaxReplyDepth);
            if (!json || !json->is_object()) {
                engine::log::Warning(
                    "Tavrin log: the server's reply is not a JSON object; dropped");
                return done(std::nullopt);
            }
            done(std::move(json));
        });
}

void TavrinLog::SessionStart() {
    if (sessionId || off() || disableLog || m_sessionInFlight) return;
    m_sessionInFlight = true;
    std::string url = baseUrl + "/session_start/" + EscapeUrlComponent(appToken) + "/" +
                      EscapeUrlComponent(clientId) + "?version=_i" + std::to_string(appVersion) +
                      "&platform=_i" + std::to_string(platform);
    Request(url, [this](const Reply& reply) {
        // Cleared before the reply is handled, because a redirect calls SessionStart again from
        // there and the flag would turn it away.
        m_sessionInFlight = false;
        OnSessionReply(reply);
    });
}

void TavrinLog::OnSessionReply(const Reply& reply) {
    // Every failed session start ends here. The redirect count goes back to 0, so the next attempt
    // has its full allowance.
    auto retryLater = [this] {
        m_redirects = 0;
        m_sessionRetryIn = static_cast<float>(SESSION_START_RETRY_TIME);
    };
    if (!reply) return retryLater();
    SessionStartResponse r;
    try {
        r = ReadSessionStart(*reply);
    } catch (const nlohmann::json::exception& e) {
        engine::log::Warning("Tavrin log: the session reply is malformed ({}); dropped", e.what());
        return retryLater();
    }
    if (r.status == SessionStartResponse::STATUS_DISABLE_LOG) return Disable();
    if (r.status == SessionStartResponse::STATUS_REDIRECT) {
        const bool secure = StartsWith(baseUrl, "https://");
        const bool http = StartsWith(r.baseUrl, "http://"),
                   https = StartsWith(r.baseUrl, "https://");
        // The new address must be http or https, and a client on https does not go down to http:
        // from https to http is refused, from http to https is followed.
        if ((!http && !https) || (secure && !https)) {
            engine::log::Warning("Tavrin log: redirect to '{}' refused; session start failed",
                                 r.baseUrl.substr(0, 200));
            return retryLater();
        }
        // Counted before the comparison, so five redirects in a row are followed and the sixth
        // fails the attempt.
        if (++m_redirects > kMaxRedirects) {
            engine::log::Warning(
                "Tavrin log: more than {} redirects in a row; session start "
                "failed",
                kMaxRedirects);
            // The other failures keep the address reached so far; only this one sends the next
            // attempt back to the configured root.
            baseUrl = m_rootUrl;
            return retryLater();
        }
        // The scheme check above guarantees that the address is not empty, and the colon of the
        // scheme stops the trimming at the latest.
        baseUrl = r.baseUrl;
        while (baseUrl.back() == '/') baseUrl.pop_back();
        return SessionStart();
    }
    // An OK status with an empty session id does not count as a session and falls through to the
    // retry.
    if (r.status == SessionStartResponse::STATUS_OK && !r.sessionId.empty()) {
        m_redirects = 0;
        sessionId = r.sessionId;
        if (verbose()) engine::log::Debug("sessionId: {}", *sessionId);
        return ProcessQueue();
    }
    retryLater();
}

void TavrinLog::Disable() {
    disableLog = true;
    pendingRequests.clear();
    engine::log::Debug("Tavrin log disabled");
}

void TavrinLog::Log(std::string_view eventName, const LogParams& keyValues) {
    if (TavrinLog* log = Instance.Get()) log->LogEvent(eventName, keyValues);
}

void TavrinLog::LogEvent(std::string_view eventName, const LogParams& keyValues) {
    if (disableLog || off()) return;
    std::string url = Url("log/" + EscapeUrlComponent(appToken) + "/" +
                              EscapeUrlComponent(clientId) + "/" + EscapeUrlComponent(eventName),
                          keyValues);
    if (!sessionId) {
        if (verbose()) engine::log::Debug("add queue: {}", url);
        return Enqueue(UrlEntry(std::move(url), 0), false);
    }
    // The url is captured by copy because a failed send has to queue the same address again.
    Request(url, [this, url](const Reply& reply) {
        if (!reply) {
            // The direct send already counts as one try, so the entry starts at 1, where one
            // queued before the session starts at 0. Either way an event gets at most six sends.
            Enqueue(UrlEntry(url, 1), false);
            return ProcessQueue();
        }
        try {
            if (ReadResponse(*reply).status == SessionStartResponse::STATUS_DISABLE_LOG) Disable();
        } catch (const nlohmann::json::exception& e) {
            engine::log::Warning("Tavrin log: the reply is malformed ({}); dropped", e.what());
        }
    });
}

void TavrinLog::SetProperties(const LogParams& keyValues) {
    TavrinLog* log = Instance.Get();
    if (!log || log->disableLog || log->off()) return;
    std::string url = log->Url(
        "set/" + EscapeUrlComponent(log->appToken) + "/" + EscapeUrlComponent(log->clientId),
        keyValues);
    if (!log->sessionId) return log->Enqueue(UrlEntry(std::move(url), 0), false);
    log->Request(url, [log, url](const Reply& reply) {
        if (reply) return;
        log->Enqueue(UrlEntry(url, 1), false);
        log->ProcessQueue();
    });
}

void TavrinLog::GetProperties(std::function<void(const GetPropertiesResponse*)> done,
                              const std::vector<std::string>& keys) {
    TavrinLog* log = Instance.Get();
    // Without a session nothing is sent; done is called at once, before this method returns, with
    // status 1 and a message.
    if (!log || !log->sessionId) {
        GetPropertiesResponse r;
        r.status = 1;
        r.message = "Session null. Call Start first";
        if (done) done(&r);
        return;
    }
    if (keys.empty()) {
        if (log->verbose()) engine::log::Debug("Empty keys. Ignore request!");
        return;
    }
    std::string url = log->Url(
        "get/" + EscapeUrlComponent(log->appToken) + "/" + EscapeUrlComponent(log->clientId),
        {{"keys", keys}});
    log->Request(url, [done = std::move(done)](const Reply& reply) {
        if (!done) return;
        if (!reply) return done(nullptr);
        try {
            GetPropertiesResponse r;
            static_cast<Response&>(r) = ReadResponse(*reply);
            if (auto it = reply->find("clientData"); it != reply->end()) r.clientData = *it;
            // The pointer is to a local object, so done may use it only during the call and must
            // copy what it wants to keep.
            done(&r);
        } catch (const nlohmann::json::exception& e) {
            engine::log::Warning("Tavrin log: the reply is malformed ({}); dropped", e.what());
            done(nullptr);
        }
    });
}

void TavrinLog::Enqueue(UrlEntry entry, bool atFront) {
    // Holds the queue at 512 entries: at the limit the front entry is dropped before the new one
    // goes in.
    if (pendingRequests.size() >= kMaxPending) pendingRequests.pop_front();
    if (atFront)
        pendingRequests.push_front(std::move(entry));
    else
        pendingRequests.push_back(std::move(entry));
}

void TavrinLog::ProcessQueue() {
    // One queued request at a time: a call made while a reply is awaited does nothing, since that
    // reply carries the draining on.
    if (processPending || disableLog) return;
    if (verbose()) engine::log::Debug("queue: {}", pendingRequests.size());
    if (pendingRequests.empty()) return;
    UrlEntry entry = std::move(pendingRequests.front());
    pendingRequests.pop_front();
    processPending = true;
    // Copied first, because the entry is moved into the callback within the same call that needs
    // the address.
    std::string url = entry.url;
    Request(url, [this, entry = std::move(entry)](const Reply& reply) mutable {
        processPending = false;
        // Any JSON object counts as delivered, whatever its status, and the next entry follows at
        // once.
        if (reply) return ProcessQueue();
        if (++entry.retryCount <= MAX_LOG_RETRIES) {
            // Back to the front, so that the retried entry keeps its place ahead of younger ones.
            Enqueue(std::move(entry), true);
            m_queueRetryIn = static_cast<float>(LOG_RETRY_TIME);
            return;
        }
        if (verbose()) engine::log::Debug("discard log: {}", entry.url);
        ProcessQueue();
    });
}

}  // namespace Tavrin
