/*
 * Runs a real server on a loopback port over a temporary content folder and checks what HTTP
 * clients get back. The fixture fills the folder, points the server at it and only then starts it;
 * each test sends requests and compares statuses and bodies with what was written to disk. Faults
 * are set on the running server through Content(), before the request they should affect. Where an
 * answer is meant to block, the request runs on a second thread, so the test thread stays free to
 * observe it and then release it or stop the server.
 */
#include "server/ContentEndpoint.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <future>
#include <thread>

#include "server/LocalServer.h"

namespace {

using namespace std::chrono_literals;
using Server::ContentFault;

// An upper limit for waits on another thread, not an expected duration: a wait ends as soon as its
// event happens.
constexpr auto HangGuard = 60'000ms;

class ContentEndpointTest : public ::testing::Test {
protected:
    void SetUp() override {
        static std::atomic<int> counter{0};
        // The process id keeps parallel test processes apart and the counter keeps tests within
        // one process apart, giving names that end in, say, 4242-0 and 4242-1.
        _dir = std::filesystem::temp_directory_path() /
               ("content-endpoint-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(_dir / "bundles");
        // Each temporary stream closes at the end of its statement, so the files are complete
        // before the server starts.
        std::ofstream(_dir / "catalog.json") << R"({"Version": 1})";
        std::ofstream(_dir / "catalog.hash") << std::string(64, 'a') << "\n";
        // The pattern repeats every 251 bytes, which does not line up with power-of-two blocks:
        // offset 4096 holds 80, not 0. A block sent twice or out of place therefore shows up in
        // the body comparison.
        for (int i = 0; i < 300'000; ++i) _bundle += static_cast<char>(i % 251);
        std::ofstream(_dir / "bundles" / "Music.bundle", std::ios::binary) << _bundle;
        _server.Content().SetContentDir(_dir);
        _server.Start();
    }
    void TearDown() override {
        // Also runs after tests that have already stopped the server, so Stop must accept a second
        // call. It comes before the folder is deleted.
        _server.Stop();
        std::filesystem::remove_all(_dir);
    }
    // Call only once the server has started, because the port is read from it here.
    httplib::Client Client() {
        httplib::Client client("127.0.0.1", _server.Port());
        client.set_read_timeout(60, 0);
        return client;
    }

    std::filesystem::path _dir;
    std::string _bundle;
    Server::LocalServer _server;
};

TEST_F(ContentEndpointTest, ServesTheCatalogueItsHashAndBundlesWithTheirLength) {
    struct Case {
        const char* path;
        std::string body;
        const char* type;
    };
    // Both platform segments are answered from the same folder. The hash body is 65 bytes, 64
    // characters and a newline, so the newline counts in the length.
    const Case cases[] = {
        {"/cdn/android/catalog.json", R"({"Version": 1})", "application/json"},
        {"/cdn/ios/catalog.hash", std::string(64, 'a') + "\n", "text/plain"},
        {"/cdn/android/bundles/Music.bundle", _bundle, "application/octet-stream"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        auto response = Client().Get(c.path);
        ASSERT_TRUE(response);
        EXPECT_EQ(200, response->status);
        EXPECT_EQ(c.body, response->body);
        EXPECT_EQ(std::to_string(c.body.size()), response->get_header_value("Content-Length"));
        EXPECT_EQ(c.type, response->get_header_value("Content-Type"));
    }
}

TEST_F(ContentEndpointTest, OnlyTheContentFilesAreServedAndOnlyByPlainNames) {
    std::ofstream(_dir / "secret.txt") << "secret";
    // Links: out of the content folder (a file and a folder) and to a file inside it.
    const auto outside = std::filesystem::path(_dir.string() + "-outside.txt");
    std::ofstream(outside) << "outside";
    std::filesystem::create_symlink(outside, _dir / "bundles" / "Out.bundle");
    std::filesystem::create_symlink(_dir.parent_path(), _dir / "bundles" / "Up.bundle");
    std::filesystem::create_symlink(_dir / "bundles" / "Music.bundle", _dir / "bundles" / "Alias.bundle");
    struct Case {
        const char* path;
        int status;
    };
    // A name with a slash or a leading dot gets 400; a plain name that leads to nothing servable
    // gets 404. %2F is an encoded slash, so ..%2Fsecret.txt means ../secret.txt, a file that does
    // exist. A link is judged by its target: Alias.bundle stays inside the folder and is served.
    const Case cases[] = {
        {"/cdn/android/bundles/Rooms.bundle", 404},
        {"/cdn/android/secret.txt", 404},
        {"/cdn/android/bundles/..%2Fsecret.txt", 400},
        {"/cdn/android/bundles/.hidden", 400},
        {"/cdn/..%2F..%2Fetc/catalog.json", 400},
        {"/cdn/android/bundles/sub/Music.bundle", 400},
        {"/cdn/android/bundles/Out.bundle", 404},
        {"/cdn/android/bundles/Up.bundle", 404},
        {"/cdn/android/bundles/Alias.bundle", 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        auto response = Client().Get(c.path);
        ASSERT_TRUE(response);
        EXPECT_EQ(c.status, response->status);
    }
    _server.Content().SetContentDir({});
    EXPECT_EQ(404, Client().Get("/cdn/android/catalog.json")->status) << "no content folder";
    std::filesystem::remove(outside);
}

TEST_F(ContentEndpointTest, FaultModesMisbehaveAsAsked) {
    // The count covers requests for this file only: the catalogue request in between does not use
    // up one of the two failures.
    _server.Content().SetFault("Music.bundle", {ContentFault::Kind::Fail, 2});
    EXPECT_EQ(500, Client().Get("/cdn/android/bundles/Music.bundle")->status);
    EXPECT_EQ(200, Client().Get("/cdn/android/catalog.json")->status) << "other files are served";
    EXPECT_EQ(500, Client().Get("/cdn/android/bundles/Music.bundle")->status);
    EXPECT_EQ(200, Client().Get("/cdn/android/bundles/Music.bundle")->status) << "after two failures";

    _server.Content().SetFault("", {ContentFault::Kind::NotFound});
    EXPECT_EQ(404, Client().Get("/cdn/android/catalog.hash")->status);
    _server.Content().ClearFaults();

    _server.Content().SetFault("Music.bundle", {ContentFault::Kind::Slow, 1, 1'000'000});
    // Only the content is checked, not how long the transfer takes.
    auto slow = Client().Get("/cdn/android/bundles/Music.bundle");
    ASSERT_TRUE(slow);
    EXPECT_EQ(_bundle, slow->body) << "slowly, but whole";
}

TEST_F(ContentEndpointTest, AStalledAnswerSendsItsFirstBytesAndEndsWhenTheServerStops) {
    _server.Content().SetFault("Music.bundle", {ContentFault::Kind::Stall, 1, 0, 1000});
    std::promise<std::size_t> firstBytes;
    auto received = std::make_shared<std::size_t>(0);
    // The future's destructor waits for the thread, so it is declared after the promise and
    // counter that the lambda refers to.
    auto pending = std::async(std::launch::async, [&] {
        bool told = false;
        return Client().Get("/cdn/android/bundles/Music.bundle", [&](const char*, std::size_t length) {
            *received += length;
            // The body may arrive in several pieces, so the total is tested, and the flag matters
            // because setting a promise twice throws.
            if (*received >= 1000 && !told) {
                told = true;
                firstBytes.set_value(*received);
            }
            return true;
        });
    });
    auto first = firstBytes.get_future();
    ASSERT_EQ(std::future_status::ready, first.wait_for(HangGuard));
    EXPECT_EQ(1000u, first.get());
    // The transfer is still open here; stopping the server is what lets the get below return.
    _server.Stop();
    auto response = pending.get();
    EXPECT_FALSE(response) << "the answer was cut off";
    // Safe to read without a lock, since get has already waited for the writing thread to finish.
    EXPECT_EQ(1000u, *received);
}

}  // namespace

namespace {

TEST_F(ContentEndpointTest, AHeldFileIsAnsweredWholeOnceReleasedAndWithA503WhenTheServerStops) {
    _server.Content().SetFault("Music.bundle", {ContentFault::Kind::Hold});
    auto held = std::async(std::launch::async, [&] { return Client().Get("/cdn/android/bundles/Music.bundle"); });
    const auto until = std::chrono::steady_clock::now() + HangGuard;
    // The request arrives on another thread, so poll until the server reports it as held;
    // otherwise the checks below could run before it got there.
    while (_server.Content().HeldRequests("Music.bundle") == 0 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(1ms);
    ASSERT_EQ(1u, _server.Content().HeldRequests("Music.bundle"));
    EXPECT_EQ(200, Client().Get("/cdn/android/catalog.json")->status) << "other files are served meanwhile";
    EXPECT_EQ(std::future_status::timeout, held.wait_for(50ms)) << "nothing is answered while it is held";
    _server.Content().ReleaseHeld("Music.bundle");
    ASSERT_EQ(std::future_status::ready, held.wait_for(HangGuard));
    auto answer = held.get();
    ASSERT_TRUE(answer);
    EXPECT_EQ(200, answer->status);
    EXPECT_EQ(_bundle, answer->body);
    EXPECT_EQ(0u, _server.Content().HeldRequests("Music.bundle"));
    EXPECT_EQ(200, Client().Get("/cdn/android/bundles/Music.bundle")->status) << "the hold is lifted";

    _server.Content().SetFault("", {ContentFault::Kind::Hold});
    auto stopped = std::async(std::launch::async, [&] { return Client().Get("/cdn/android/catalog.hash"); });
    // Reuses the deadline computed above, so both polling loops share one 60-second budget.
    while (_server.Content().HeldRequests("catalog.hash") == 0 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(1ms);
    ASSERT_EQ(1u, _server.Content().HeldRequests("catalog.hash"));
    _server.Stop();
    ASSERT_EQ(std::future_status::ready, stopped.wait_for(HangGuard));
    auto refused = stopped.get();
    ASSERT_TRUE(refused);
    // Unlike the stalled answer, nothing had been sent yet, so the client gets a complete response
    // with a status instead of a broken transfer.
    EXPECT_EQ(503, refused->status);
}

}  // namespace
