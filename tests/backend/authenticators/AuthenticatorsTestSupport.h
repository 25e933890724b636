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
#include "platform/mobile/GameServicesClient.h"

namespace AuthenticatorTests {

/// The key a device keeps for its game-services player, the player's id as the service gives it
/// (masked as log lines show it), and a device id.
inline const std::string PlayerKey = "5e1f0c9a7b3d2e4f6a8b0c1d2e3f4a5b6c7d8e9f0a1b2c3d4e5f6a7b8c9d0e1f";
inline const std::string Player = Platform::Mobile::GameServicesClient::PlayerIdOf(PlayerKey);
inline const std::string MaskedPlayer = "****" + Player.substr(Player.size() - 4);
inline const std::string Device = "3f2b8c1e-9d4a-4e7b-a1c6-70867728950e";

class AuthenticatorTest : public GameBackendTests::GameBackendTest {
protected:
    AuthenticatorTest();

    /// Runs a host with the game-service sign-in, whose start-up signs the player in or not.
    void StartGameService(bool signedIn);
    /// The account of a session, as the server has it now.
    std::shared_ptr<const Platform::GameBackend::ApiAccount> AccountOf(const Galvora::BackendSessionPtr& session);
    /// A code the game service issues for any player (each one new).
    std::string ServerCodeFor(const std::string& player);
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
