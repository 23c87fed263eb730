#pragma once

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Tests {

/// A tiny HTTP server for tests on 127.0.0.1 with an ephemeral port, so nothing a test
/// starts reaches outside the machine. Each path answers as scripted; an unscripted
/// path answers 404. Slow answers are held until Release instead of racing a clock.
class LocalHttpServer {
public:
    struct Reply {
        int status = 200;
        std::string body;
        /// Answers only once Release is called (or the server stops).
        bool held = false;
        /// Closes the connection without a word.
        bool close = false;
        /// Waits this long before answering (the server stopping cuts it short).
        double delaySeconds = 0;
    };

    LocalHttpServer();
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    /// How `path` answers from now on.
    void Script(const std::string& path, Reply reply);
    /// Lets every held answer go, now and from now on.
    void Release();

    std::string Url(const std::string& path) const;
    int Port() const { return _port; }
    /// Requests read so far, all or for one path.
    int RequestCount() const;
    int RequestCount(const std::string& path) const;
    /// Blocks until `count` requests have been read or `limitSeconds` have passed (a
    /// safety net for a broken run, not a measure); true when they came.
    bool WaitForRequests(int count, double limitSeconds = 60) const;

    /// A world-time answer body carrying `unixtime`.
    static std::string UnixTimeBody(long long unixtime);

private:
    void Serve();
    void Answer(int client);
    Reply ReplyFor(const std::string& path) const;

    int _listener = -1;
    int _port = 0;
    mutable std::mutex _mutex;
    mutable std::condition_variable _changed;
    std::map<std::string, Reply> _script;
    std::map<std::string, int> _requests;
    int _requestCount = 0;
    bool _released = false;
    bool _stopping = false;
    std::atomic<bool> _stop{false};
    std::thread _thread;
    std::vector<std::thread> _clients;  // owned by the serving thread until the end
};

}  // namespace Tests
