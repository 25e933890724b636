#pragma once
// Headless stand-in for the platform's game-services client (player sign-in and server access).
#include <functional>
#include <string>
#include <vector>

#include "platform/mobile/SignInStatus.h"

namespace Platform::Mobile {

/// Answers like the device client does: callbacks arrive later on the main thread (step 2 of the
/// next frame at the soonest), never inside the call that asked. The device's player is its own:
/// a key kept for it, derived from the device's identifier (SystemInfo; a device without one
/// makes a random key at its first start and keeps it in its data folder, owner-only), and the
/// player's id is the key's digest, as the game service (the local server) reckons it. What
/// the client answers may be changed by tests; every request is counted so tests can see what
/// the game asked for. Main thread only.
class GameServicesClient {
public:
    using SignInCallback = std::function<void(SignInStatus)>;
    using ServerCodeCallback = std::function<void(const std::string&)>;
    /// Where the game service issues codes, below its address.
    static constexpr const char* CodePath = "/gameservices/v1/code";
    /// The key's file in the data folder of a device without an identifier.
    static constexpr const char* KeyFileName = "game-services.key";

    /// The game service's address ("http://host:port"); empty: none, and server-access requests
    /// then answer no code. The composition root sets it.
    static void SetServer(std::string baseUrl);

    static void Activate();
    /// Silent sign-in: restores a previous session without any user interface.
    static void Authenticate(SignInCallback callback);
    /// Interactive sign-in: the platform's sign-in screen.
    static void ManuallyAuthenticate(SignInCallback callback);
    /// Signed in by a sign-in that reported Success.
    static bool IsAuthenticated();
    static std::string GetUserId();
    static std::string GetUserDisplayName();
    /// Asks the game service for a one-time code the game's backend exchanges for the player's
    /// identity: the service issues it for the player whose key the device shows, and the
    /// backend accepts it once. Empty while nobody is signed in, without a service, or when the
    /// service does not answer with one.
    static void RequestServerSideAccess(bool forceRefreshToken, ServerCodeCallback callback);

    /// The id the game service gives the player of `key`: "g" and the first 32 hexadecimal
    /// digits of SHA-256 over "game-services player\n" + the key.
    static std::string PlayerIdOf(const std::string& key);

    // Test controls. Defaults: no previous session (silent sign-in reports Canceled), the sign-in
    // screen succeeds, the device's own player, named "Player One", codes from the service.
    static void SetSilentSignInStatus(SignInStatus status);
    static void SetInteractiveSignInStatus(SignInStatus status);
    /// The player of this key (64 hexadecimal digits, as a device makes them).
    static void SetPlayerKey(std::string key);
    /// A player the service knows nothing of: its id and name are reported, but the service
    /// issues codes for the key's player only (tests without a service).
    static void SetPlayer(std::string id, std::string displayName);
    /// Every later request answers this code (empty: none), until Reset.
    static void SetServerCode(std::string code);
    /// While held, answers wait until ReleaseHeldAnswers (a player who takes their time).
    static void SetHoldAnswers(bool hold);
    static void ReleaseHeldAnswers();

    // What was asked.
    static int ActivationCount();
    static int SilentSignInCount();
    static int InteractiveSignInCount();
    /// The forceRefreshToken flag of each server-access request, oldest first.
    static std::vector<bool> ServerAccessRequests();

    /// Back to the defaults, signed out, nothing asked yet, no service; held answers are dropped.
    static void Reset();
};

}  // namespace Platform::Mobile
