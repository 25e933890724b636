/*
 * Puts a scripted HTTP route into the local test server and keeps a copy of each request that
 * reaches it. The constructor registers one handler for five verbs on ProbePath; the server runs
 * Answer while the test calls Script and Received, so the script, the log and the release flag
 * share one mutex. A held answer waits on the condition variable until destruction, which releases
 * it, waits for the HTTP client to go idle and only then stops the server.
 */
#include "PublisherTestSupport.h"

#include <httplib.h>

#include "platform/core/AsciiText.h"
#include "platform/core/Clock.h"
#include "platform/gamebackend/ApiErrors.h"
#include "platform/gamebackend/HttpAdapter.h"
#include "platform/http/HttpClient.h"

namespace PublisherTests {

std::optional<std::string> ReceivedRequest::Header(const std::string& name) const {
    for (const auto& [key, value] : Headers)
        if (Platform::AsciiText::EqualsIgnoreCase(key, name)) return value;
    return std::nullopt;
}

PublisherServerTest::PublisherServerTest()
    : GameBackendTest([this](httplib::Server& http) {
          auto answer = [this](const httplib::Request& request, httplib::Response& response) { Answer(request, response); };
          http.Get(ProbePath, answer);
          http.Post(ProbePath, answer);
          http.Put(ProbePath, answer);
          http.Patch(ProbePath, answer);
          http.Delete(ProbePath, answer);
      }) {}

PublisherServerTest::~PublisherServerTest() {
    {
        std::lock_guard lock(_mutex);
        _release = true;
    }
    _released.notify_all();
    // The route reads this object's members: no handler may run once they are gone.
    Platform::Http::HttpClient::WaitIdle();
    LocalServer().Stop();
}

void PublisherServerTest::Answer(const httplib::Request& request, httplib::Response& response) {
    ScriptedAnswer answer;
    {
        std::unique_lock lock(_mutex);
        ReceivedRequest received{request.method, request.path, {}, {}, request.body};
        // The raw query comes from request.target: for /a?x=1 the mark is at 2 and Query becomes
        // x=1.
        if (auto mark = request.target.find('?'); mark != std::string::npos) received.Query = request.target.substr(mark + 1);
        for (const auto& [name, value] : request.headers) received.Headers.emplace_back(name, value);
        _received.push_back(std::move(received));
        if (!_script.empty()) {
            answer = _script.front();
            // With answers A and B a third request gets B again; an empty script leaves the
            // default, a 200 with no body.
            if (_script.size() > 1) _script.pop_front();
        }
        // The wait gives up the mutex, so Script, Received and other requests go on while an
        // answer is held.
        if (answer.Hold) _released.wait_for(lock, TestSupport::HangGuard, [this] { return _release; });
    }
    response.status = answer.Status;
    for (const auto& [name, value] : answer.Headers) response.set_header(name, value);
    if (!answer.Body.empty()) response.set_content(answer.Body, "application/json");
}

void PublisherServerTest::Script(std::vector<ScriptedAnswer> answers) {
    std::lock_guard lock(_mutex);
    _script.assign(answers.begin(), answers.end());
}

std::vector<ReceivedRequest> PublisherServerTest::Received() const {
    std::lock_guard lock(_mutex);
    return _received;
}

void PublisherServerTest::AdvanceClocks(std::chrono::seconds delta) {
    Platform::Clock::SetDeviceUtcTicks(Platform::Clock::UtcNowTicks() + delta.count() * Platform::TimeSpan::TicksPerSecond);
    LocalServer().Clock().Advance(delta);
}

void PublisherServerTest::Settle() {
    Platform::Http::HttpClient::WaitIdle();
    Loop().RunFrame(Platform::TimeSpan::Zero());
}

}  // namespace PublisherTests
