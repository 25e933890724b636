#pragma once
// The local server in-process with a scripted route for the publisher's requests: each request is
// kept as it arrived and answered by the next scripted answer (the last one repeats), an answer
// may be held until the test ends. A library client of that server, and a signed-in session.
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Errors.h"
#include "platform/gamebackend/ApiErrors.h"
#include "platform/gamebackend/Client.h"
#include "platform/runtime/Task.h"
#include "server/LocalServer.h"
#include "support/FrameLoopFixture.h"

namespace PublisherTests {

/// Where the scripted route answers, for every method.
inline constexpr const char* ProbePath = "/api/K/v1/probe";

struct ScriptedAnswer {
    int Status = 200;
    std::string Body;
    std::vector<std::pair<std::string, std::string>> Headers;
    /// Kept unanswered until the test ends.
    bool Hold = false;
};

struct ReceivedRequest {
    std::string Method;
    std::string Path;
    /// The raw query after '?'; empty without one.
    std::string Query;
    /// As sent (names as the client wrote them).
    std::vector<std::pair<std::string, std::string>> Headers;
    /// Inflated by the server when it came gzip-compressed.
    std::string Body;

    /// The first header of that name (any case), or none.
    std::optional<std::string> Header(const std::string& name) const;
};

class PublisherServerTest : public TestSupport::FrameLoopTest {
protected:
    static constexpr const char* ServerKey = "publisher-test-key";

    PublisherServerTest();
    ~PublisherServerTest() override;

    /// Answers to give, in order; the last one answers every later request.
    void Script(std::vector<ScriptedAnswer> answers);
    std::vector<ReceivedRequest> Received() const;

    /// A client of the server with no retries of its own unless a test sets them.
    std::shared_ptr<Platform::GameBackend::Client> MakeClient(bool autoRefresh = false);
    std::shared_ptr<Platform::GameBackend::Session> SignIn(Platform::GameBackend::Client& client);
    /// Moves the device's clock and the server's together.
    void AdvanceClocks(std::chrono::seconds delta);

    /// Lets every request in flight get its answer, then runs the frame that resumes its awaiter.
    void Settle();
    /// Frames without moving the clock until the task has completed; fails at the hang guard.
    template <class T>
    void Await(const Platform::Task<T>& task) {
        if (!PumpUntil([&] { return task.IsCompleted(); })) throw std::runtime_error("no answer within the hang guard");
    }
    template <class T>
    T Result(Platform::Task<T>& task) {
        Await(task);
        if (auto error = task.Error()) std::rethrow_exception(error);
        return task.Result();
    }
    /// The failure the task ended with; null when it succeeded.
    template <class T>
    std::exception_ptr FailureOf(Platform::Task<T>& task) {
        Await(task);
        return task.Error();
    }

    Server::LocalServer& LocalServer() { return *_server; }
    std::string BaseUrl() const { return _server->BaseUrl(); }

private:
    void Answer(const httplib::Request& request, httplib::Response& response);

    mutable std::mutex _mutex;
    std::condition_variable _released;
    bool _release = false;
    std::deque<ScriptedAnswer> _script;
    std::vector<ReceivedRequest> _received;
    std::unique_ptr<Server::LocalServer> _server;
};

/// The API error the failure is; a test failure (and status 0) for anything else.
Platform::GameBackend::ApiResponseException ApiErrorOf(const std::exception_ptr& failure);

}  // namespace PublisherTests
