/*
 * Runs GET requests on one curl multi handle, driven by a system that polls once per frame. Get()
 * queues a Transfer and Begin() hands it to curl or fails it on the spot; either way it stays in
 * the list until a later Poll(). There orphans and cancelled requests are dealt with first, curl
 * moves the rest on and OnBody() collects bytes, Finish() or Fail() settles the response, and
 * Deliver() runs the completion. A Transfer is thus settled once curl is done with it, but its
 * handle reads as pending until delivery.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <utility>

#include "engine/net/Reachability.h"
#include "engine/runtime/Log.h"

namespace engine {

// Must keep its address while curl holds it: the write callback, the private pointer and
// errorBuffer all point in here. The list therefore owns transfers through unique_ptr and may
// reallocate freely.
struct HttpClient::Transfer {
    Ref<Object> owner;
    HttpCompletion done;
    std::shared_ptr<detail::HttpRequestState> state = std::make_shared<detail::HttpRequestState>();
    long startFrame = 0;
    CURL* easy = nullptr;  // null once finished
    HttpResponse response;
    // The curl side is over and response is settled; state->finished is the later mark, set when
    // the completion is due or dropped.
    bool finished = false;

    size_t maxBytes = 0, received = 0;
    bool tooLarge = false;
    std::string bodyFile;
    std::FILE* file = nullptr;
    bool fileMade = false;  // so a failure removes only a file of ours
    bool fileFailed = false;
    char errorBuffer[CURL_ERROR_SIZE] = {};
};

namespace {

void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
            Log::Error("HttpClient: libcurl did not start");
    });
}

bool HasWebScheme(const std::string& url) {
    auto starts = [&](std::string_view scheme) {
        if (url.size() < scheme.size()) return false;
        for (size_t i = 0; i < scheme.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
        return true;
    };
    return starts("http://") || starts("https://");
}

HttpError KindOf(CURLcode code) {
    switch (code) {
        case CURLE_OK:
            return HttpError::None;
        case CURLE_OPERATION_TIMEDOUT:
            return HttpError::TimedOut;
        case CURLE_COULDNT_CONNECT:
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
            return HttpError::Unreachable;
        case CURLE_UNSUPPORTED_PROTOCOL:
        case CURLE_URL_MALFORMAT:
            return HttpError::BadAddress;
        default:
            return HttpError::Failed;
    }
}

}  // namespace

// Counts every byte against the cap; returning less than was given makes curl stop the transfer.
size_t HttpClient::OnBody(char* data, size_t size, size_t count, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    size_t bytes = size * count;
    // Reaching the cap exactly is allowed: with a cap of 100 and 90 received, 10 more bytes pass
    // and 11 stop the transfer. The flag matters because curl reports the stop only as a write
    // error.
    if (t.received + bytes > t.maxBytes) {
        t.tooLarge = true;
        return 0;
    }
    t.received += bytes;
    t.state->received = t.received;
    if (!t.file) {
        t.response.body.append(data, bytes);
    } else if (std::fwrite(data, 1, bytes, t.file) != bytes) {
        t.fileFailed = true;
        return 0;
    }
    return bytes;
}

HttpClient::HttpClient(Runtime& runtime) : runtime_(runtime) {
    InitCurlOnce();
    multi_ = curl_multi_init();
    if (!multi_) Log::Error("HttpClient: no curl multi handle; every request will fail");
    system_ = runtime_.AddSystem(Phase::MainThreadQueue, [this] { Poll(); });
}

HttpClient::~HttpClient() {
    // Polling ends first, then every open transfer leaves the multi handle before that is cleaned
    // up. No completion runs from here.
    runtime_.RemoveSystem(system_);
    for (auto& t : transfers_)
        if (!t->finished) Fail(*t, HttpError::Cancelled, "cancelled");
    transfers_.clear();
    if (multi_) curl_multi_cleanup(multi_);
}

HttpRequest HttpClient::Get(Ref<Object> owner, const std::string& url, const HttpOptions& options,
                            HttpCompletion done) {
    if (!owner) {
        // The query part is cut off, so its parameters stay out of the log.
        Log::Error("HttpClient: a request for ", url.substr(0, url.find('?')),
                   " needs a live owner; not made");
        return {};
    }
    auto t = std::make_unique<Transfer>();
    t->owner = std::move(owner);
    t->done = std::move(done);
    t->startFrame = runtime_.timing().frame;
    t->maxBytes = options.maxBytes;
    t->bodyFile = options.bodyFile;
    HttpRequest handle(t->state);
    Transfer& ref = *t;
    // Listed before Begin(), so that a request failing at once is still delivered by a later
    // Poll(); ref stays good because only the pointer moves.
    transfers_.push_back(std::move(t));
    Begin(ref, url, options);
    return handle;
}

// Sets the transfer going, or fails it at once (reported at a later frame all the same).
void HttpClient::Begin(Transfer& t, const std::string& url, const HttpOptions& options) {
    if (!HasWebScheme(url))
        return Fail(t, HttpError::BadAddress,
                    url.empty() ? "no address" : "only http and https addresses are allowed");
    if (!t.bodyFile.empty()) {
        t.file = std::fopen(t.bodyFile.c_str(), "wb");
        t.fileMade = t.file != nullptr;
        if (!t.file) return Fail(t, HttpError::Failed, "cannot write " + t.bodyFile);
    }
    t.easy = curl_easy_init();
    if (!t.easy || !multi_) return Fail(t, HttpError::Failed, "libcurl cannot make a request");
    CURL* e = t.easy;
    curl_easy_setopt(e, CURLOPT_URL, url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect to another scheme ends in curl's unsupported-protocol code, which KindOf() turns
    // into BadAddress.
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, long(kMaxRedirects));
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    // Keeps curl from using signals for time-outs, which would be unsafe with other threads
    // running.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorBuffer);
    // curl takes 0 as no time-out at all; every request here has one, from 1 ms to a day.
    const double ms = options.timeout > 0 ? std::min(options.timeout * 1000, 864e5) : 1;
    // The cast drops fractions, so 0.0004 s becomes 0.4 ms and then 0; the lower bound lifts it
    // back to 1.
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, std::max(1L, long(ms)));
    // Lets curl refuse a reply whose announced length is over the cap; OnBody() catches one that
    // announces none.
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(options.maxBytes));
    if (options.stallSeconds > 0) {  // under 1 byte a second for that long
        curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, 1L);
        // Rounded to whole seconds and at least 1, since 0 would switch the check off: 0.3 gives
        // 1, 2.6 gives 3.
        curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, std::max(1L, std::lround(options.stallSeconds)));
    }
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
    // A proxy cannot reach this machine's own loopback.
    if (Reachability::IsLoopback(url)) curl_easy_setopt(e, CURLOPT_NOPROXY, "*");
    if (curl_multi_add_handle(multi_, e) != CURLM_OK)
        Fail(t, HttpError::Failed, "libcurl cannot make a request");
}

// Lets go of the curl handle; the response stays for the completion.
void HttpClient::Release(Transfer& t) {
    if (t.easy) {
        // curl wants an easy handle out of its multi handle before cleanup. Nulling the pointer
        // makes a second Release() harmless.
        curl_multi_remove_handle(multi_, t.easy);
        curl_easy_cleanup(std::exchange(t.easy, nullptr));
    }
    t.finished = true;
}

// Also works on a transfer that already ended well: the body is cleared and the completed file
// removed, as a late cancel needs. The curl handle goes before the file closes, so nothing can
// write to a closed file.
void HttpClient::Fail(Transfer& t, HttpError error, std::string text) {
    t.response.error = error;
    t.response.errorText = std::move(text);
    t.response.body.clear();
    Release(t);
    if (t.file) std::fclose(std::exchange(t.file, nullptr));
    if (t.fileMade) {
        std::error_code ec;
        std::filesystem::remove(t.bodyFile, ec);  // a part of a body is no body
    }
}

void HttpClient::Finish(Transfer& t, int curlCode) {
    auto code = CURLcode(curlCode);
    long status = 0;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    t.response.status = int(status);
    // Our own flags come before curl's code, because a stop made by OnBody() would otherwise read
    // as a plain Failed.
    if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
        return Fail(t, HttpError::TooLarge, "reply over " + std::to_string(t.maxBytes) + " bytes");
    if (t.fileFailed) return Fail(t, HttpError::Failed, "cannot write " + t.bodyFile);
    if (code != CURLE_OK)
        return Fail(t, KindOf(code), t.errorBuffer[0] ? t.errorBuffer : curl_easy_strerror(code));
    // Closing flushes the last buffered bytes, so a full disk may show only here. The pointer is
    // nulled first, which keeps Fail() from closing it again.
    if (t.file && std::fclose(std::exchange(t.file, nullptr)) != 0)
        return Fail(t, HttpError::Failed, "cannot write " + t.bodyFile);
    Release(t);
}

void HttpClient::Poll() {
    DropOrphans();
    if (multi_ && !transfers_.empty()) {
        int running = 0;
        if (curl_multi_perform(multi_, &running) == CURLM_OK) ReadFinished();
    }
    // Runs even without a multi handle, so requests that failed in Begin() still get their
    // completion.
    Deliver();
}

// Requests whose owner went stop silently, their body file removed; cancelled ones end as such, even
// when their reply is in.
void HttpClient::DropOrphans() {
    for (auto& t : transfers_) {
        if (!t->owner) {
            // Orphans are marked finished and erased below; a cancelled request with a live owner
            // stays listed for Deliver().
            t->done = nullptr;
            Fail(*t, HttpError::Cancelled, "cancelled");
            t->state->finished = true;
        } else {
            HonourCancel(*t);
        }
    }
    std::erase_if(transfers_, [](const auto& t) { return t->state->finished; });
}

void HttpClient::HonourCancel(Transfer& t) {
    // Called twice in a poll, so a transfer already ended as Cancelled is left alone.
    if (t.state->cancelAsked && t.response.error != HttpError::Cancelled)
        Fail(t, HttpError::Cancelled, "cancelled");
}

void HttpClient::ReadFinished() {
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        Transfer* t = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
        // The result is copied into the call before Finish() removes the handle, after which curl
        // no longer guarantees msg.
        if (t) Finish(*t, msg->data.result);
    }
}

// Completions of requests started before this frame; each may start or cancel others.
void HttpClient::Deliver() {
    const long frame = runtime_.timing().frame;
    std::vector<std::unique_ptr<Transfer>> due;
    // Due transfers leave the list before any completion runs, because a completion may call Get()
    // and grow transfers_. One started in frame 7 is due in frame 8 at the earliest.
    for (auto& t : transfers_)
        if (t->finished && t->startFrame < frame) due.push_back(std::move(t));
    std::erase(transfers_, nullptr);
    for (auto& t : due) {
        HonourCancel(*t);  // an earlier completion may have cancelled this one
        // Set before the call, so inside its own completion the handle is no longer pending and
        // Cancel() does nothing.
        t->state->finished = true;
        // The owner is tested again, since an earlier completion may have destroyed it.
        if (t->owner && t->done) t->done(t->response);
    }
}

}  // namespace engine
