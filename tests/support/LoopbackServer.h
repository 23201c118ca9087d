#pragma once
// A web server on 127.0.0.1 at a port of the system's choosing, answering on its own threads for
// one test, and a port where nothing listens.
#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace engine_tests {

// A test's own answer: status and body at path, after a delay in seconds of real time; or, when a
// handler is given, whatever it answers (path is then httplib's pattern, captures in req.matches).
struct LoopbackRoute {
    std::string path;
    int status = 200;
    std::string body;
    double delay = 0;
    httplib::Server::Handler handler = nullptr;
};

class LoopbackServer {
public:
    static constexpr size_t kBigBody = 100 * 1024;  // bytes, over the default reply cap
    static constexpr double kSlowReply = 3;         // seconds before /slow answers

    explicit LoopbackServer(const std::vector<LoopbackRoute>& routes = {}) {
        for (const LoopbackRoute& r : routes)
            if (r.handler) {
                server_.Get(r.path, r.handler);
            } else {
                server_.Get(r.path, [this, r](const httplib::Request&, httplib::Response& res) {
                    Nap(r.delay);
                    res.status = r.status;
                    res.set_content(r.body, "application/json");
                });
            }
        server_.Get("/ok", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("hello", "text/plain");
        });
        server_.Get("/status500", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("broken", "text/plain");
        });
        server_.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(kBigBody, 'x'), "text/plain");
        });
        server_.Get("/bigchunked", [](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("text/plain", [](size_t offset, httplib::DataSink& sink) {
                if (offset >= kBigBody) {
                    sink.done();
                    return true;
                }
                std::string chunk(4096, 'x');
                return sink.write(chunk.data(), chunk.size());
            });
        });
        server_.Get("/redirect",
                    [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/ok"); });
        server_.Get("/toftp", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("ftp://127.0.0.1/file");
        });
        server_.Get("/loop",
                    [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/loop"); });
        server_.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            Nap(kSlowReply);
            res.set_content("late", "text/plain");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // stop() does nothing to a server not yet running, so wait until it is.
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    ~LoopbackServer() {
        stopping_ = true;
        server_.stop();
        thread_.join();
    }

    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

private:
    // Sleeps, but wakes early when the server stops so a test never waits for a slow reply to end.
    void Nap(double seconds) {
        auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!stopping_ && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }

    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    std::atomic<bool> stopping_{false};
};

// A port bound on 127.0.0.1 but not listening: connections to it are refused while this lives.
class RefusedPort {
public:
    RefusedPort() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof a;
        if (fd_ >= 0 && ::bind(fd_, reinterpret_cast<sockaddr*>(&a), size) == 0 &&
            ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &size) == 0)
            port_ = ntohs(a.sin_port);
    }
    ~RefusedPort() {
        if (fd_ >= 0) ::close(fd_);
    }
    RefusedPort(const RefusedPort&) = delete;
    RefusedPort& operator=(const RefusedPort&) = delete;

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

private:
    int fd_ = -1;
    int port_ = 0;
};

}  // namespace engine_tests
