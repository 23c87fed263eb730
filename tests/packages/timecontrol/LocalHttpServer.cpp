/*
 * Serves canned replies over loopback so a real HTTP client can be tested without a network. The
 * constructor opens the listener and starts one thread; that thread accepts a connection, reads
 * the request headers, answers by path and closes, one client at a time. The stop flag and request
 * counter are atomic because the test's thread and the server's thread share them.
 */
#include "LocalHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <vector>

namespace timecontrol_test {

namespace {

// send may take only part of the text, so the loop goes on from what was sent. MSG_NOSIGNAL turns
// a client that has hung up into an error return instead of a SIGPIPE that would end the test
// process; the rest of the reply is then dropped.
void SendAll(int fd, const std::string& text) {
    size_t sent = 0;
    while (sent < text.size()) {
        const ssize_t n = ::send(fd, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;
        sent += static_cast<size_t>(n);
    }
}

std::string Response(int status, const std::string& reason, const std::string& body) {
    return "HTTP/1.1 " + std::to_string(status) + " " + reason +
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
    // Port 0 lets the system pick a free port, so parallel runs do not collide. The number chosen
    // is read back below, in network byte order.
    addr.sin_port = 0;
    if (::bind(_listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(_listener, 16) != 0)
        throw std::runtime_error("test server: cannot listen");
    socklen_t len = sizeof addr;
    ::getsockname(_listener, reinterpret_cast<sockaddr*>(&addr), &len);
    _port = ntohs(addr.sin_port);
    // Started last, once the listener is ready for Serve to use. A client may connect before the
    // thread runs, as the system queues it.
    _thread = std::thread([this] { Serve(); });
}

LocalHttpServer::~LocalHttpServer() {
    // The flag must be set before the join, or Serve would never leave its loop. The listener is
    // closed after the join, so the thread never polls a closed descriptor.
    _stop = true;
    if (_thread.joinable()) _thread.join();
    ::close(_listener);
}

std::string LocalHttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(_port) + path;
}

void LocalHttpServer::Serve() {
    while (!_stop) {
        pollfd p{_listener, POLLIN, 0};
        // The 50 ms limit lets the loop look at the stop flag even when nobody connects.
        if (::poll(&p, 1, 50) <= 0) continue;
        const int client = ::accept(_listener, nullptr, nullptr);
        if (client < 0) continue;
        Answer(client);
        ::close(client);
    }
}

void LocalHttpServer::Answer(int client) {
    std::string request;
    char buffer[1024];
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 16384) {
        pollfd p{client, POLLIN, 0};
        // A client that stays silent for 2 s gets no answer and is not counted as a request.
        if (::poll(&p, 1, 2000) <= 0) return;
        const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
        if (n <= 0) return;
        request.append(buffer, static_cast<size_t>(n));
    }
    ++_requests;
    const auto start = request.find(' ');
    const auto end = request.find(' ', start + 1);
    // For "GET /good HTTP/1.1" the spaces are at 3 and 9, so five characters from position 4 are
    // taken: "/good".
    const std::string path = start == std::string::npos ? "" : request.substr(start + 1, end - start - 1);

    if (path == "/good") {
        SendAll(client, Response(200, "OK",
                                 "{\"abbreviation\":\"UTC\",\"unixtime\":" + std::to_string(GoodUnixTime) +
                                     ",\"utc_offset\":\"+00:00\"}"));
    } else if (path == "/missing") {
        SendAll(client, Response(200, "OK", "{\"abbreviation\":\"UTC\",\"utc_offset\":\"+00:00\"}"));
    } else if (path == "/nonjson") {
        SendAll(client, Response(200, "OK", "<html>captive portal</html>"));
    } else if (path == "/slow") {
        // Longer than any client time-out in the tests; stops early when the server closes.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!_stop && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        SendAll(client, Response(200, "OK", "{\"unixtime\":" + std::to_string(GoodUnixTime) + "}"));
    } else if (path == "/error") {
        // The body holds a valid time, so only the status tells the client to reject it.
        SendAll(client, Response(500, "Internal Server Error", "{\"unixtime\":" + std::to_string(GoodUnixTime) + "}"));
    } else if (path == "/empty") {
        SendAll(client, Response(200, "OK", ""));
    } else {
        SendAll(client, Response(404, "Not Found", ""));
    }
}

}  // namespace timecontrol_test
