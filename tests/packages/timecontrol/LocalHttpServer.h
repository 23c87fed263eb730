#pragma once

#include <atomic>
#include <string>
#include <thread>

namespace timecontrol_test {

/// A tiny HTTP server on 127.0.0.1 with an ephemeral port; the answer depends on the path:
/// "/good", "/missing" (no "unixtime"), "/nonjson", "/slow" (answers after seconds),
/// "/error" (status 500), "/empty" (status 200, no body).
class LocalHttpServer {
public:
    static constexpr long long GoodUnixTime = 1767052800;

    LocalHttpServer();
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    std::string Url(const std::string& path) const;
    int RequestCount() const { return _requests.load(); }

private:
    void Serve();
    void Answer(int client);

    int _listener = -1;
    int _port = 0;
    std::atomic<bool> _stop{false};
    std::atomic<int> _requests{0};
    std::thread _thread;
};

}  // namespace timecontrol_test
