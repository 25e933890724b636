#pragma once
// The local server's game backend in-process on a free port, and clients of the game-backend
// library pointed at it, for the library's tests and those of the code built on it.
#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/Errors.h"
#include "platform/gamebackend/ApiErrors.h"
#include "platform/gamebackend/Client.h"
#include "platform/runtime/Task.h"
#include "server/LocalServer.h"
#include "support/FrameLoopFixture.h"
#include "support/TemporaryFolder.h"

namespace GameBackendTests {

inline constexpr const char* ServerKey = "test-server-key";
inline constexpr std::chrono::seconds AuthTokenLifetime{3600};
inline constexpr std::chrono::seconds RefreshTokenLifetime{7200};

/// A frame loop and a server whose data folder is the test's own; the server's clock stands
/// at the device clock's manual time, so expiry reads the same on both.
class GameBackendTest : public TestSupport::FrameLoopTest {
protected:
    /// `addRoutes` adds a test's own routes to the server before it starts (and again after a
    /// restart).
    explicit GameBackendTest(std::function<void(httplib::Server&)> addRoutes = {});
    ~GameBackendTest() override;

    /// A client of the server, with the adapter's gzip switched as asked and no retries unless
    /// a test sets them.
    std::shared_ptr<Platform::GameBackend::Client> MakeClient(bool gzip = true, bool autoRefresh = false);

    /// Frames without moving the clock until the task has completed (the answer comes from the
    /// server's thread); fails the test at the hang guard.
    template <class T>
    void Await(const Platform::Task<T>& task) {
        if (!PumpUntil([&] { return task.IsCompleted(); })) throw std::runtime_error("no answer within the hang guard");
    }
    template <class T>
    T Result(Platform::Task<T>& task) {
        Await(task);
        if (task.IsFaulted()) std::rethrow_exception(task.Error());
        return task.Result();
    }
    /// The failure the task ended with, rethrown for EXPECT_THROW and its kin.
    template <class T>
    void Rethrow(Platform::Task<T>& task) {
        Await(task);
        if (auto error = task.Error()) std::rethrow_exception(error);
    }
    /// The server's refusal the task ended with; a test failure (and an empty error) for anything else.
    template <class T>
    Platform::GameBackend::ApiResponseException ApiErrorOf(Platform::Task<T>& task) {
        Await(task);
        return ApiErrorOf(task.Error());
    }
    /// The same of a failure (null: the call succeeded).
    static Platform::GameBackend::ApiResponseException ApiErrorOf(const std::exception_ptr& failure);
    /// Signs in with a device id (creating the account) and waits for the session.
    std::shared_ptr<Platform::GameBackend::Session> SignInDevice(Platform::GameBackend::Client& client,
                                                                 const std::string& deviceId);

    Server::LocalServer& LocalServer() { return *_server; }
    Server::AccountsEndpoint& Accounts() { return _server->Accounts(); }
    /// Stops the server and starts a new one on the same data folder and port.
    void RestartServer();

private:
    Server::LocalServerOptions Options(int port) const;
    void Start();

    std::function<void(httplib::Server&)> _addRoutes;
    TestSupport::TemporaryFolder _folder{"game-backend-"};
    std::unique_ptr<Server::LocalServer> _server;
};

}  // namespace GameBackendTests
