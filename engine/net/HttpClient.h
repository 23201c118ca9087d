#pragma once
// HTTP(S) GET requests through libcurl, polled on the main thread without waiting: each frame's
// main-thread-queue phase moves every transfer on and runs the completions of those that ended.
//
// A request belongs to an owner object: when the owner is destroyed the transfer stops, its body
// file (if any) goes, and its completion never runs. A completion never runs inside the call that
// starts its request, only in the queue phase of a later frame. Time-outs are in real time,
// whatever the game's clock does. Redirects stay on http and https, five at the most; TLS
// certificates and host names are verified.
#include <memory>
#include <string>
#include <vector>

#include "engine/net/Http.h"
#include "engine/net/HttpRequest.h"
#include "engine/runtime/Object.h"
#include "engine/runtime/Runtime.h"

namespace engine {

class HttpClient : public RuntimeService {
public:
    static constexpr int kMaxRedirects = 5;

    explicit HttpClient(Runtime& runtime);
    ~HttpClient() override;
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    static HttpClient& Current() { return Runtime::Current().Service<HttpClient>(); }

    // Starts a GET of url (http or https only). A request without a live owner is not made (an
    // error line, an empty handle, no completion).
    HttpRequest Get(Ref<Object> owner, const std::string& url, const HttpOptions& options,
                    HttpCompletion done);

    // Requests whose completion has not run yet.
    int pendingCount() const { return int(transfers_.size()); }

private:
    struct Transfer;

    void Poll();
    void DropOrphans();
    void ReadFinished();
    void Deliver();
    // Ends a transfer in flight with what curl reported.
    void Finish(Transfer& t, int curlCode);
    void Fail(Transfer& t, HttpError error, std::string text);
    void Release(Transfer& t);
    void HonourCancel(Transfer& t);
    void Begin(Transfer& t, const std::string& url, const HttpOptions& options);
    static size_t OnBody(char* data, size_t size, size_t count, void* user);

    Runtime& runtime_;
    int system_ = 0;
    void* multi_ = nullptr;  // CURLM*
    std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace engine
