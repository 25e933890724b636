#pragma once
// The local server in-process with a scripted route for the publisher's requests: each request is
// kept as it arrived and answered by the next scripted answer (the last one repeats), an answer
// may be held until the test ends. Records read with the publisher's settings.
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

#include "backend/publisher/BackendApiUtils.h"
#include "platform/gamebackend/ApiErrors.h"
#include "platform/gamebackend/Client.h"
#include "platform/gamebackend/GameBackendTestSupport.h"
#include "platform/runtime/Task.h"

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

/// The game backend of the local server with the scripted route on the publisher's path.
class PublisherServerTest : public GameBackendTests::GameBackendTest {
protected:
    PublisherServerTest();
    ~PublisherServerTest() override;

    /// Answers to give, in order; the last one answers every later request.
    void Script(std::vector<ScriptedAnswer> answers);
    std::vector<ReceivedRequest> Received() const;

    /// A client of the server without gzip and with no retries of its own unless a test sets them.
    std::shared_ptr<Platform::GameBackend::Client> MakeClient(bool autoRefresh = false) {
        return GameBackendTest::MakeClient(false, autoRefresh);
    }
    std::shared_ptr<Platform::GameBackend::Session> SignIn(Platform::GameBackend::Client& client) {
        return SignInDevice(client, "publisher-test-device");
    }
    /// Moves the device's clock and the server's together.
    void AdvanceClocks(std::chrono::seconds delta);

    /// Lets every request in flight get its answer, then runs the frame that resumes its awaiter.
    void Settle();
    /// The failure the task ended with; null when it succeeded.
    template <class T>
    std::exception_ptr FailureOf(Platform::Task<T>& task) {
        Await(task);
        return task.Error();
    }

    std::string BaseUrl() { return LocalServer().BaseUrl(); }

private:
    void Answer(const httplib::Request& request, httplib::Response& response);

    mutable std::mutex _mutex;
    std::condition_variable _released;
    bool _release = false;
    std::deque<ScriptedAnswer> _script;
    std::vector<ReceivedRequest> _received;
};

/// A record read from JSON with the publisher's settings; throws when the text holds none.
template <class T>
T ReadRecord(const char* json) {
    auto record = Galvora::BackendApiUtils::DeserializeObject<T>(json);
    if (!record) throw std::runtime_error("no record");
    return std::move(*record);
}

}  // namespace PublisherTests
