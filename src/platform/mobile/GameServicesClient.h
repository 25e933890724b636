#pragma once
// Headless stand-in for the platform's game-services client (player sign-in and server access).
#include <functional>
#include <string>
#include <vector>

#include "platform/mobile/SignInStatus.h"

namespace Platform::Mobile {

/// Answers like the device client does: callbacks arrive later on the main thread (step 2 of the
/// next frame), never inside the call that asked. What the client answers is set by tests; every
/// request is counted so tests can see what the game asked for. Main thread only.
class GameServicesClient {
public:
    using SignInCallback = std::function<void(SignInStatus)>;
    using ServerCodeCallback = std::function<void(const std::string&)>;

    static void Activate();
    /// Silent sign-in: restores a previous session without any user interface.
    static void Authenticate(SignInCallback callback);
    /// Interactive sign-in: the platform's sign-in screen.
    static void ManuallyAuthenticate(SignInCallback callback);
    /// Signed in by a sign-in that reported Success.
    static bool IsAuthenticated();
    static std::string GetUserId();
    static std::string GetUserDisplayName();
    /// Asks for a one-time code the game's backend exchanges for the player's identity. Each code
    /// is new: "gsc1." + the signed-in player's id in hexadecimal + "." + a random 128-bit nonce in
    /// hexadecimal, which the backend accepts once; empty while nobody is signed in.
    static void RequestServerSideAccess(bool forceRefreshToken, ServerCodeCallback callback);

    // Test controls. Defaults: no previous session (silent sign-in reports Canceled), the sign-in
    // screen succeeds, the player is "player-1" / "Player One", server codes as described above.
    static void SetSilentSignInStatus(SignInStatus status);
    static void SetInteractiveSignInStatus(SignInStatus status);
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

    /// Back to the defaults, signed out, nothing asked yet; held answers are dropped.
    static void Reset();
};

}  // namespace Platform::Mobile
