#pragma once
// A fixture for the sign-in methods: the game backend in-process, a client of it, an in-memory
// session record, a logger that keeps lines, and the game-service sign-in with or without a
// signed-in player.
#include <memory>
#include <string>
#include <vector>

#include "app/IAppHost.h"
#include "backend/connection/BackendClientData.h"
#include "backend/connection/IBackendAuthenticator.h"
#include "framework/RecordingLogger.h"
#include "platform/gamebackend/GameBackendTestSupport.h"

namespace AuthenticatorTests {

/// Ids as the game-services stand-in and a device would give them.
inline const std::string Player = "player-1";
inline const std::string Device = "3f2b8c1e-9d4a-4e7b-a1c6-70867728950e";

class AuthenticatorTest : public GameBackendTests::GameBackendTest {
protected:
    AuthenticatorTest();

    /// Runs a host with the game-service sign-in, whose start-up signs the player in or not.
    void StartGameService(bool signedIn);
    /// The account of a session, as the server has it now.
    std::shared_ptr<const Platform::GameBackend::ApiAccount> AccountOf(const Galvora::BackendSessionPtr& session);
    /// A server code for any player, as the stand-in writes them (a nonce of its own each call).
    static std::string ServerCodeFor(const std::string& player);
    /// The logged lines, in order.
    std::vector<std::string> Lines() const { return logger->Messages(); }
    /// Requests the server answered on a path so far.
    std::size_t Requests(const std::string& path) { return LocalServer().Journal().EntriesFor(path).size(); }

    Galvora::BackendClientPtr client = MakeClient();
    std::shared_ptr<Galvora::BackendClientData> data = std::make_shared<Galvora::BackendClientData>();
    std::shared_ptr<TestSupport::RecordingLogger> logger = std::make_shared<TestSupport::RecordingLogger>();
    std::shared_ptr<Vornis::IAppHost> host;
};

}  // namespace AuthenticatorTests
