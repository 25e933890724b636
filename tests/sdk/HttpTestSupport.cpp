/*
 * Answers HTTP requests on a loopback port from one background thread, one connection at a time.
 * The constructor binds and listens before it starts the thread, so a client can connect as soon
 * as the object exists. The thread accepts a connection, reads the request, records it under the
 * mutex and sends the fixed answer.
 */
#include "HttpTestSupport.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace SdkTests {
namespace {

const char* Reason(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 404:
            return "Not Found";
        case 500:
            return "Internal Server Error";
        default:
            return "Status";
    }
}

std::size_t ContentLength(const std::string& head) {
    for (const char* name : {"Content-Length:", "content-length:"}) {
        auto at = head.find(name);
        // 15 is the length of both spellings, colon included; strtoul skips the space and stops at
        // the line end.
        if (at != std::string::npos) return static_cast<std::size_t>(std::strtoul(head.c_str() + at + 15, nullptr, 10));
    }
    return 0;
}

}  // namespace

TinyHttpServer::TinyHttpServer(int status, std::string body) : _status(status), _body(std::move(body)) {
    _socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port; getsockname below reads back which one.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (_socket < 0 || ::bind(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(_socket, 8) != 0 || ::getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("cannot listen on 127.0.0.1");
    _port = ntohs(address.sin_port);
    _thread = std::thread([this] { Serve(); });
}

TinyHttpServer::~TinyHttpServer() {
    // The thread sees the flag after its current poll or answer. The socket is closed only after
    // the join, so the thread never polls a closed descriptor.
    _stopping = true;
    _thread.join();
    ::close(_socket);
}

std::string TinyHttpServer::Url() const { return "http://127.0.0.1:" + std::to_string(_port); }

std::vector<std::string> TinyHttpServer::Requests() const {
    std::lock_guard lock(_mutex);
    return _requests;
}

void TinyHttpServer::Serve() {
    // Polls so the destructor can stop it without another connection.
    while (!_stopping) {
        pollfd waiting{_socket, POLLIN, 0};
        if (::poll(&waiting, 1, 20) <= 0) continue;
        int client = ::accept(_socket, nullptr, nullptr);
        if (client < 0) continue;
        Answer(client);
        ::close(client);
    }
}

void TinyHttpServer::Answer(int client) {
    std::string request;
    char buffer[4096];
    for (;;) {
        auto headEnd = request.find("\r\n\r\n");
        // With the head ending at offset 40 and a Content-Length of 5, the request is complete at
        // 40 + 4 + 5 = 49 bytes.
        if (headEnd != std::string::npos && request.size() >= headEnd + 4 + ContentLength(request.substr(0, headEnd)))
            break;
        auto received = ::recv(client, buffer, sizeof buffer, 0);
        if (received <= 0) break;
        request.append(buffer, static_cast<std::size_t>(received));
    }
    {
        // Recorded before the answer goes out, so a client that has its answer also finds its
        // request in Requests().
        std::lock_guard lock(_mutex);
        _requests.push_back(request);
    }
    std::string answer = "HTTP/1.1 " + std::to_string(_status) + " " + Reason(_status) +
                         "\r\nContent-Type: text/plain\r\nContent-Length: " + std::to_string(_body.size()) +
                         "\r\nConnection: close\r\n\r\n" + _body;
    ::send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
    // A graceful close: the client reads the whole answer before it sees the end.
    ::shutdown(client, SHUT_WR);
    // Reads on until the client closes or is silent for a second: closing with unread input can
    // reset the connection and lose the answer.
    pollfd reading{client, POLLIN, 0};
    while (::poll(&reading, 1, 1000) > 0 && ::recv(client, buffer, sizeof buffer, 0) > 0) {
    }
}

}  // namespace SdkTests
