#pragma once
// A bare HTTP server on 127.0.0.1 for the support service's tests: it keeps each request as it
// came over the wire (or, for large bodies, only counts its bytes) and answers what the test set.
#include <atomic>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace SupportTests {

struct CapturedRequest {
    std::string Method;
    std::string Target;
    std::vector<std::pair<std::string, std::string>> Headers;
    /// The body, chunks joined; empty when the server only counts.
    std::string Body;
    std::size_t BodyBytes = 0;
    std::string Header(const std::string& name) const;
    /// The names of the form's parts in the order they came.
    std::vector<std::string> PartNames() const;
    /// The content of the part of that name ("" when none).
    std::string Part(const std::string& name) const;
};

class CaptureServer {
public:
    /// With `keepBodies` false, bodies are read a few kilobytes at a time and dropped.
    explicit CaptureServer(bool keepBodies = true);
    ~CaptureServer();

    /// "http://127.0.0.1:<port>/support/"
    std::string BaseUrl() const;
    /// The answers of the next requests, in order; past them, 200 {"Id":"fb-1","Timestamp":1700000000}.
    void QueueAnswer(int status, std::string body);
    std::vector<CapturedRequest> Requests() const;

private:
    void Serve();
    void Handle(int connection);

    int _listener = -1;
    int _port = 0;
    bool _keepBodies;
    std::atomic<bool> _stop{false};
    mutable std::mutex _mutex;
    std::vector<CapturedRequest> _requests;
    std::deque<std::pair<int, std::string>> _answers;
    std::thread _thread;
};

}  // namespace SupportTests
