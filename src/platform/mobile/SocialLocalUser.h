#pragma once
// Headless stand-in for the engine's social local user (the player as the engine's social
// interface knows them).
#include <functional>
#include <string>

namespace Platform::Mobile {

/// Like the device: the answer to Authenticate arrives later on the main thread (step 2 of the
/// next frame), never inside the call. What it answers is set by tests; calls are counted.
/// Main thread only.
class SocialLocalUser {
public:
    using AuthenticateCallback = std::function<void(bool success)>;

    static void Authenticate(AuthenticateCallback callback);
    /// Set by an Authenticate that answered success.
    static bool Authenticated();
    /// The user's id while authenticated, else empty.
    static std::string Id();

    // Test controls. Default: sign-in succeeds, the user's id is "social-user-1".
    static void SetAuthenticateResult(bool success);
    static void SetUserId(std::string id);
    /// While held, answers wait until ReleaseHeldAnswers.
    static void SetHoldAnswers(bool hold);
    static void ReleaseHeldAnswers();

    static int AuthenticateCount();
    /// Back to the default, signed out, nothing asked; held answers are dropped.
    static void Reset();
};

}  // namespace Platform::Mobile
