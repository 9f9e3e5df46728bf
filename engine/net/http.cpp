#include "engine/net/http.h"

#include <curl/curl.h>

#include <chrono>
#include <map>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "engine/core/log.h"

namespace engine {

namespace {

using SteadyClock = std::chrono::steady_clock;

void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
            throw std::runtime_error("libcurl could not start");
    });
}

std::string Scheme(const std::string& url) {
    auto colon = url.find(':');
    if (colon == std::string::npos) return {};
    std::string s = url.substr(0, colon);
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

struct Http::Impl {
    struct Transfer {
        RequestId id = 0;
        HttpRequest request;
        Callback done;
        CURL* easy = nullptr;
        std::string url;  // of the present hop
        std::string body;
        bool tooLarge = false;
        int redirects = 0;
        ObjectHandle owner;
        bool bound = false;      // to the owner: cancelled once it is gone
        std::string startError;  // why it could not start; delivered in the next poll
        SteadyClock::time_point deadline;
    };

    CURLM* multi = nullptr;
    std::map<RequestId, std::unique_ptr<Transfer>> transfers;
    RequestId nextId = 1;

    static size_t Write(char* data, size_t size, size_t count, void* user) {
        auto& t = *static_cast<Transfer*>(user);
        size_t n = size * count;
        if (t.body.size() + n > t.request.maxBodyBytes) {
            t.tooLarge = true;
            return 0;  // ends the transfer with a write error
        }
        t.body.append(data, n);
        return n;
    }

    // Starts the present hop of a transfer; false with the error set when it can't.
    bool StartHop(Transfer& t, std::string& error) {
        auto left = std::chrono::duration<double>(t.deadline - SteadyClock::now()).count();
        if (left <= 0) {
            error = "timed out";
            return false;
        }
        CURL* e = curl_easy_init();
        if (!e) {
            error = "no transfer handle";
            return false;
        }
        t.easy = e;
        t.body.clear();
        curl_easy_setopt(e, CURLOPT_URL, t.url.c_str());
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!t.request.caFile.empty())
            curl_easy_setopt(e, CURLOPT_CAINFO, t.request.caFile.c_str());
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(left * 1000)));
        curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS,
                         static_cast<long>(t.request.connectTimeoutSeconds * 1000));
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Write);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
        curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
        curl_easy_setopt(e, CURLOPT_USERAGENT, "lastround");
        if (curl_multi_add_handle(multi, e) != CURLM_OK) {
            error = "could not start the transfer";
            Release(t);
            return false;
        }
        return true;
    }

    void Release(Transfer& t) {
        if (!t.easy) return;
        curl_multi_remove_handle(multi, t.easy);
        curl_easy_cleanup(t.easy);
        t.easy = nullptr;
    }

    // The outcome of a finished hop: true when the transfer goes on to a redirect.
    bool Finish(Transfer& t, CURLcode code, HttpResponse& out) {
        long status = 0;
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
        const char* location = nullptr;
        curl_easy_getinfo(t.easy, CURLINFO_REDIRECT_URL, &location);
        std::string next = location ? location : "";
        out.status = static_cast<int>(status);
        out.url = t.url;
        out.redirects = t.redirects;
        if (code != CURLE_OK) {
            out.error = t.tooLarge
                            ? fmt::format("reply larger than {} bytes", t.request.maxBodyBytes)
                            : curl_easy_strerror(code);
            Release(t);
            return false;
        }
        Release(t);
        if (status >= 300 && status < 400 && !next.empty()) {
            std::string scheme = Scheme(next);
            if (scheme != "http" && scheme != "https") {
                out.error = "redirect to a scheme other than http or https refused";
            } else if (Scheme(t.url) == "https" && scheme == "http") {
                out.error = "redirect from https to http refused";
            } else if (t.redirects >= kMaxRedirects) {
                out.error = fmt::format("more than {} redirects", kMaxRedirects);
            } else {
                ++t.redirects;
                t.url = next;
                if (StartHop(t, out.error)) return true;
            }
            return false;
        }
        out.body = std::move(t.body);
        return false;
    }
};

Http::Http(Engine& engine) : m_engine(engine), m_impl(std::make_unique<Impl>()) {
    GlobalInit();
    m_impl->multi = curl_multi_init();
    if (!m_impl->multi) throw std::runtime_error("libcurl could not make a transfer set");
    m_system = engine.AddSystem(Phase::Input, 0, "http", [this] { Poll(); });
    m_quit = engine.applicationQuit.Connect([this] { CancelAll(); });
}

Http::~Http() {
    m_engine.RemoveSystem(m_system);
    m_engine.applicationQuit.Disconnect(m_quit);
    CancelAll();
    curl_multi_cleanup(m_impl->multi);
}

Http::RequestId Http::Get(HttpRequest request, Callback done) {
    return Get(std::move(request), nullptr, std::move(done));
}

Http::RequestId Http::Get(HttpRequest request, const Object* owner, Callback done) {
    auto t = std::make_unique<Impl::Transfer>();
    if (owner) {
        t->owner = owner->handle();
        t->bound = true;
    }
    t->id = m_impl->nextId++;
    t->url = request.url;
    t->deadline = SteadyClock::now() + std::chrono::duration_cast<SteadyClock::duration>(
                                           std::chrono::duration<double>(request.timeoutSeconds));
    t->request = std::move(request);
    t->done = std::move(done);
    std::string error;
    std::string scheme = Scheme(t->url);
    if (scheme != "http" && scheme != "https") error = "only http and https addresses are fetched";
    if (error.empty()) m_impl->StartHop(*t, error);
    // A failure to start is delivered like any other result: in the next poll, never inside Get.
    if (!error.empty()) t->startError = error;
    RequestId id = t->id;
    m_impl->transfers.emplace(id, std::move(t));
    return id;
}

void Http::Cancel(RequestId id) {
    auto it = m_impl->transfers.find(id);
    if (it == m_impl->transfers.end()) return;
    m_impl->Release(*it->second);
    m_impl->transfers.erase(it);
}

void Http::CancelAll() {
    for (auto& [id, t] : m_impl->transfers) m_impl->Release(*t);
    m_impl->transfers.clear();
}

size_t Http::inFlight() const { return m_impl->transfers.size(); }

void Http::Poll() {
    std::erase_if(m_impl->transfers, [this](auto& entry) {
        Impl::Transfer& t = *entry.second;
        if (!t.bound || Object::Resolve(t.owner)) return false;
        m_impl->Release(t);
        return true;
    });
    if (m_impl->transfers.empty()) return;
    int running = 0;
    curl_multi_perform(m_impl->multi, &running);

    std::vector<std::pair<Callback, HttpResponse>> finished;
    // Requests that could not even start.
    for (auto it = m_impl->transfers.begin(); it != m_impl->transfers.end();) {
        if (!it->second->startError.empty()) {
            HttpResponse r;
            r.error = it->second->startError;
            r.url = it->second->url;
            finished.emplace_back(std::move(it->second->done), std::move(r));
            it = m_impl->transfers.erase(it);
        } else {
            ++it;
        }
    }
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(m_impl->multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        Impl::Transfer* t = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
        if (!t) continue;
        HttpResponse r;
        if (m_impl->Finish(*t, msg->data.result, r)) continue;
        finished.emplace_back(std::move(t->done), std::move(r));
        m_impl->transfers.erase(t->id);
    }
    // Callbacks last, so that one may start or cancel requests.
    for (auto& [done, response] : finished) {
        if (!done) continue;
        try {
            done(response);
        } catch (const std::exception& e) {
            log::Error("HTTP callback for {} failed: {}", response.url, e.what());
        }
    }
}

}  // namespace engine
