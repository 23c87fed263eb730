/*
 * Serves scripted HTTP answers on a loopback socket. One thread accepts connections and gives each
 * its own thread, which reads the request headers, counts the request, looks up the reply for its
 * path and sends it. The script, counters and flags for release and stopping share one mutex, and
 * one condition variable wakes both delayed answers and callers waiting for requests. A separate
 * atomic flag ends the polling loops, which run without the mutex.
 */
#include "tests/support/LocalHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace Tests {

namespace {

// send may take only part of the text, hence the loop. MSG_NOSIGNAL keeps a client that has hung
// up from killing the process with SIGPIPE; the error just ends the sending.
void SendAll(int fd, const std::string& text) {
    size_t sent = 0;
    while (sent < text.size()) {
        const ssize_t n = ::send(fd, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;
        sent += static_cast<size_t>(n);
    }
}

const char* Reason(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 404:
            return "Not Found";
        case 500:
            return "Internal Server Error";
        case 503:
            return "Service Unavailable";
        default:
            return "Status";
    }
}

std::string Response(int status, const std::string& body) {
    return "HTTP/1.1 " + std::to_string(status) + " " + Reason(status) +
           "\r\nContent-Type: application/json\r\nConnection: close\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\n\r\n" + body;
}

}  // namespace

LocalHttpServer::LocalHttpServer() {
    _listener = ::socket(AF_INET, SOCK_STREAM, 0);
    if (_listener < 0) throw std::runtime_error("test server: no socket");
    int yes = 1;
    ::setsockopt(_listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port, which getsockname reads back below.
    addr.sin_port = 0;
    if (::bind(_listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(_listener, 16) != 0) {
        ::close(_listener);
        throw std::runtime_error("test server: cannot listen on 127.0.0.1");
    }
    socklen_t len = sizeof addr;
    ::getsockname(_listener, reinterpret_cast<sockaddr*>(&addr), &len);
    _port = ntohs(addr.sin_port);
    // Started last, because Serve relies on the listener being ready.
    _thread = std::thread([this] { Serve(); });
}

LocalHttpServer::~LocalHttpServer() {
    {
        // Set under the mutex, so a waiter cannot test its condition, miss the change and then
        // sleep through the notification.
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _stop = true;
    _changed.notify_all();
    if (_thread.joinable()) _thread.join();
    // The serving thread appends to _clients, so it has to be joined before this walk.
    for (auto& client : _clients) client.join();
    ::close(_listener);
}

void LocalHttpServer::Script(const std::string& path, Reply reply) {
    std::lock_guard lock(_mutex);
    _script[path] = std::move(reply);
}

void LocalHttpServer::Release() {
    {
        std::lock_guard lock(_mutex);
        _released = true;
    }
    _changed.notify_all();
}

std::string LocalHttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(_port) + path;
}

int LocalHttpServer::RequestCount() const {
    std::lock_guard lock(_mutex);
    return _requestCount;
}

int LocalHttpServer::RequestCount(const std::string& path) const {
    std::lock_guard lock(_mutex);
    const auto it = _requests.find(path);
    return it == _requests.end() ? 0 : it->second;
}

bool LocalHttpServer::WaitForRequests(int count, double limitSeconds) const {
    std::unique_lock lock(_mutex);
    // Stopping also ends the wait, so the count is tested again, still under the lock, to decide
    // the result.
    return _changed.wait_for(lock, std::chrono::duration<double>(limitSeconds), [&] {
        return _requestCount >= count || _stopping;
    }) && _requestCount >= count;
}

std::string LocalHttpServer::UnixTimeBody(long long unixtime) {
    return "{\"abbreviation\":\"UTC\",\"unixtime\":" + std::to_string(unixtime) + ",\"utc_offset\":\"+00:00\"}";
}

// The caller must hold _mutex; taking it here would deadlock, as Answer already has it. The reply
// is returned as a copy and stays usable after unlocking.
LocalHttpServer::Reply LocalHttpServer::ReplyFor(const std::string& path) const {
    const auto it = _script.find(path);
    if (it != _script.end()) return it->second;
    Reply missing;
    missing.status = 404;
    return missing;
}

void LocalHttpServer::Serve() {
    while (!_stop) {
        pollfd p{_listener, POLLIN, 0};
        // The 50 ms timeout bounds how long a stop goes unnoticed; a blocking accept could hold up
        // the destructor's join.
        if (::poll(&p, 1, 50) <= 0) continue;
        const int client = ::accept(_listener, nullptr, nullptr);
        if (client < 0) continue;
        // One thread per connection, so a held answer does not hold up the next request.
        _clients.emplace_back([this, client] {
            Answer(client);
            ::close(client);
        });
    }
}

void LocalHttpServer::Answer(int client) {
    std::string request;
    char buffer[1024];
    // Reads up to the blank line that ends the headers, or about 16 KB. The whole text is searched
    // each time because that line may arrive split across reads.
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 16384) {
        pollfd p{client, POLLIN, 0};
        const int ready = ::poll(&p, 1, 50);
        if (_stop) return;
        if (ready <= 0) continue;
        const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
        if (n <= 0) return;
        request.append(buffer, static_cast<size_t>(n));
    }
    // "GET /a HTTP/1.1" has spaces at 3 and 6, so the path is the two characters from 4, "/a". A
    // query string stays part of it.
    const auto start = request.find(' ');
    const auto end = start == std::string::npos ? start : request.find(' ', start + 1);
    const std::string path = end == std::string::npos ? "" : request.substr(start + 1, end - start - 1);

    Reply reply;
    {
        std::unique_lock lock(_mutex);
        ++_requestCount;
        ++_requests[path];
        reply = ReplyFor(path);
        // Announced before any hold or delay, so WaitForRequests can see a request whose answer is
        // still pending.
        _changed.notify_all();
        if (reply.held) _changed.wait(lock, [&] { return _released || _stopping; });
        if (reply.delaySeconds > 0)
            _changed.wait_for(lock, std::chrono::duration<double>(reply.delaySeconds), [&] { return _stopping; });
    }
    // Past the locked block, so a slow client does not block the others while its answer is sent.
    if (reply.close) return;
    SendAll(client, Response(reply.status, reply.body));
}

}  // namespace Tests
