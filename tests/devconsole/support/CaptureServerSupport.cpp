/*
 * A small HTTP server on the loopback interface that records requests and answers them with queued
 * or default replies. The constructor listens and starts a thread, in which Serve takes one
 * connection at a time and Handle reads a single request, stores it and replies. The recorded
 * requests and queued answers are shared with the test's thread under one mutex. Form parts are
 * cut out of the stored body when asked for, so they need a body that was kept.
 */
#include "devconsole/support/CaptureServerSupport.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <stdexcept>

namespace SupportTests {
namespace {

// Header names and the "chunked" value are compared without regard to case, as HTTP requires.
bool SameName(const std::string& a, const std::string& b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return std::tolower(x) == std::tolower(y); });
}

/// The parts' names and contents of a form body, in order.
std::vector<std::pair<std::string, std::string>> Parts(const CapturedRequest& request) {
    std::vector<std::pair<std::string, std::string>> parts;
    const auto type = request.Header("Content-Type");
    const auto mark = type.find("boundary=");
    if (mark == std::string::npos) return parts;
    // 9 is the length of "boundary=". In the body each boundary is preceded by two more dashes.
    const std::string delimiter = "--" + type.substr(mark + 9);
    std::size_t at = request.Body.find(delimiter);
    while (at != std::string::npos) {
        at += delimiter.size();
        // Two dashes right after the delimiter mark the end of the form.
        if (request.Body.compare(at, 2, "--") == 0) break;
        const auto headEnd = request.Body.find("\r\n\r\n", at);
        const auto next = request.Body.find("\r\n" + delimiter, headEnd);
        // One check after both searches is enough: if the head has no end, the second search
        // starts at npos and finds nothing either.
        if (headEnd == std::string::npos || next == std::string::npos) break;
        const auto head = request.Body.substr(at, headEnd - at);
        const auto nameAt = head.find("name=\"");
        const auto name = head.substr(nameAt + 6, head.find('"', nameAt + 6) - nameAt - 6);
        // The content starts after the 4 characters of the blank line and stops before the line
        // break that belongs to the next delimiter, so it comes out byte for byte.
        parts.emplace_back(name, request.Body.substr(headEnd + 4, next - headEnd - 4));
        // Skips that line break, so that at stands on the delimiter again, as the top of the loop
        // expects.
        at = next + 2;
    }
    return parts;
}

bool ReadSome(int connection, std::string& into) {
    char buffer[4096];
    auto count = ::recv(connection, buffer, sizeof buffer, 0);
    // Zero means the client closed its side and a negative count is an error. Callers treat both
    // as the end of the request.
    if (count <= 0) return false;
    into.append(buffer, static_cast<std::size_t>(count));
    return true;
}

}  // namespace

std::string CapturedRequest::Header(const std::string& name) const {
    // The first match wins, and a missing header gives the same empty text as an empty one.
    for (const auto& [key, value] : Headers)
        if (SameName(key, name)) return value;
    return {};
}

std::vector<std::string> CapturedRequest::PartNames() const {
    std::vector<std::string> names;
    for (auto& [name, content] : Parts(*this)) names.push_back(name);
    return names;
}

std::string CapturedRequest::Part(const std::string& name) const {
    for (auto& [key, content] : Parts(*this))
        if (key == name) return content;
    return {};
}

CaptureServer::CaptureServer(bool keepBodies) : _keepBodies(keepBodies) {
    _listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The port stays zero, so the system picks a free one and servers can run side by side.
    // getsockname then reads back the port that BaseUrl needs.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (_listener < 0 || ::bind(_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(_listener, 16) != 0 || ::getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &size) != 0)
        throw std::runtime_error("The capture server cannot listen.");
    _port = ntohs(address.sin_port);
    // Started last, once the socket and the port are ready for the thread to use.
    _thread = std::thread([this] { Serve(); });
}

CaptureServer::~CaptureServer() {
    // The flag must be set before the join, or the thread would never end. The socket is closed
    // after the join because the thread polls it until then.
    _stop = true;
    _thread.join();
    ::close(_listener);
}

std::string CaptureServer::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(_port) + "/support/"; }

void CaptureServer::QueueAnswer(int status, std::string body) {
    std::lock_guard lock(_mutex);
    _answers.emplace_back(status, std::move(body));
}

std::vector<CapturedRequest> CaptureServer::Requests() const {
    // Returns a copy made under the lock, so the test can read it while the server goes on
    // recording.
    std::lock_guard lock(_mutex);
    return _requests;
}

void CaptureServer::Serve() {
    while (!_stop) {
        pollfd waiting{_listener, POLLIN, 0};
        // The wait ends after 20 milliseconds even without a client, so the stop flag is noticed
        // soon.
        if (::poll(&waiting, 1, 20) <= 0) continue;
        int connection = ::accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) continue;
        Handle(connection);
        ::close(connection);
    }
}

void CaptureServer::Handle(int connection) {
    std::string data;
    std::size_t headEnd;
    while ((headEnd = data.find("\r\n\r\n")) == std::string::npos)
        if (!ReadSome(connection, data)) return;
    CapturedRequest request;
    const auto head = data.substr(0, headEnd);
    // A read may run past the blank line, and those bytes already belong to the body.
    std::string rest = data.substr(headEnd + 4);
    auto lineEnd = head.find("\r\n");
    const auto requestLine = head.substr(0, lineEnd);
    request.Method = requestLine.substr(0, requestLine.find(' '));
    // For "POST /a HTTP/1.1" the method has 4 characters, so the target starts at 5 and ends
    // before the last space, giving "/a".
    request.Target = requestLine.substr(request.Method.size() + 1, requestLine.rfind(' ') - request.Method.size() - 1);
    // lineEnd stands on the line break before the next header. The last header has no break after
    // it, which makes next npos and ends the loop.
    while (lineEnd != std::string::npos && lineEnd < head.size()) {
        const auto next = head.find("\r\n", lineEnd + 2);
        const auto line = head.substr(lineEnd + 2, (next == std::string::npos ? head.size() : next) - lineEnd - 2);
        const auto colon = line.find(':');
        if (colon != std::string::npos) {
            auto value = line.substr(colon + 1);
            value.erase(0, value.find_first_not_of(' '));
            request.Headers.emplace_back(line.substr(0, colon), value);
        }
        lineEnd = next;
    }
    if (SameName(request.Header("Transfer-Encoding"), "chunked")) {
        // Waits for the closing chunk of size zero. An empty body consists of that chunk alone,
        // hence the second test.
        while (rest.find("\r\n0\r\n\r\n") == std::string::npos && !rest.starts_with("0\r\n\r\n"))
            if (!ReadSome(connection, rest)) return;
        for (std::size_t at = 0;;) {
            const auto sizeEnd = rest.find("\r\n", at);
            // Chunk sizes are hexadecimal. For "5\r\nhello\r\n0\r\n\r\n" sizeEnd is 1, the data
            // starts at 3, and the next size is read at 1 + 2 + 5 + 2 = 10.
            const auto size = std::stoul(rest.substr(at, sizeEnd - at), nullptr, 16);
            if (size == 0) break;
            request.Body += rest.substr(sizeEnd + 2, size);
            at = sizeEnd + 2 + size + 2;
        }
        request.BodyBytes = request.Body.size();
    } else {
        const auto lengthText = request.Header("Content-Length");
        const std::size_t length = lengthText.empty() ? 0 : std::stoul(lengthText);
        // Bytes are counted even when the body is not kept, so a large upload can be measured
        // without holding it in memory.
        request.BodyBytes = rest.size();
        if (_keepBodies) request.Body = rest;
        while (request.BodyBytes < length) {
            std::string piece;
            if (!ReadSome(connection, piece)) return;
            request.BodyBytes += piece.size();
            if (_keepBodies) request.Body += piece;
        }
    }
    std::pair<int, std::string> answer{200, R"({"Id":"fb-1","Timestamp":1700000000})"};
    {
        std::lock_guard lock(_mutex);
        // Recorded before the reply goes out, so a client that has its answer can rely on finding
        // the request in Requests.
        _requests.push_back(std::move(request));
        // Queued answers are used up in the order they were added, one per request, and after that
        // the default applies again.
        if (!_answers.empty()) {
            answer = std::move(_answers.front());
            _answers.pop_front();
        }
    }
    // The stated length and "Connection: close" tell the client where the reply ends and that the
    // connection takes no second request. MSG_NOSIGNAL keeps a client that has already gone from
    // ending the test process with a signal.
    const auto reply = "HTTP/1.1 " + std::to_string(answer.first) + " Answer\r\nContent-Type: application/json\r\nContent-Length: " +
                       std::to_string(answer.second.size()) + "\r\nConnection: close\r\n\r\n" + answer.second;
    (void)::send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
}

}  // namespace SupportTests
