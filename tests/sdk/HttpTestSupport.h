#pragma once
// A minimal HTTP server on 127.0.0.1 for the SDK's network tests: every request gets the same
// configured answer, and each request's head and body is recorded.
#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace SdkTests {

class TinyHttpServer {
public:
    TinyHttpServer(int status, std::string body);
    ~TinyHttpServer();
    TinyHttpServer(const TinyHttpServer&) = delete;
    TinyHttpServer& operator=(const TinyHttpServer&) = delete;

    /// "http://127.0.0.1:<port>"
    std::string Url() const;
    /// Each request as received: head, blank line, body.
    std::vector<std::string> Requests() const;

private:
    void Serve();
    void Answer(int client);

    int _status;
    std::string _body;
    int _socket = -1;
    int _port = 0;
    std::atomic<bool> _stopping{false};
    mutable std::mutex _mutex;
    std::vector<std::string> _requests;
    std::thread _thread;
};

}  // namespace SdkTests
