/*
 * Imitates a sign-in by packing each Authenticate call into an answer that is either posted to the
 * dispatcher or kept in a held list until released. The signed-in flag changes when a successful
 * answer runs, not when Authenticate is called, so Id stays empty until then.
 */
#include "platform/mobile/SocialLocalUser.h"

#include <utility>
#include <vector>

#include "platform/core/ProcessState.h"
#include "platform/runtime/Dispatcher.h"

namespace Platform::Mobile {
namespace {

struct UserState {
    bool result = true;
    bool authenticated = false;
    std::string id = "social-user-1";
    bool hold = false;
    int authenticateCount = 0;
    std::vector<std::function<void()>> held;
};

UserState& State() {
    static UserState state;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Platform,
                                                          [] { SocialLocalUser::Reset(); });
    return state;
}

}  // namespace

void SocialLocalUser::Authenticate(AuthenticateCallback callback) {
    auto& state = State();
    ++state.authenticateCount;
    // The result is copied at call time, so a later SetAuthenticateResult affects later calls and
    // not this one. The flag is set before the callback, which therefore already sees the user
    // signed in; a failed answer leaves an earlier sign-in standing.
    auto answer = [success = state.result, callback = std::move(callback)] {
        if (success) State().authenticated = true;
        if (callback) callback(success);
    };
    if (state.hold)
        state.held.push_back(std::move(answer));
    else
        Dispatcher::Post(std::move(answer));
}

bool SocialLocalUser::Authenticated() { return State().authenticated; }
std::string SocialLocalUser::Id() { return State().authenticated ? State().id : std::string(); }
void SocialLocalUser::SetAuthenticateResult(bool success) { State().result = success; }
void SocialLocalUser::SetUserId(std::string id) { State().id = std::move(id); }
void SocialLocalUser::SetHoldAnswers(bool hold) { State().hold = hold; }

void SocialLocalUser::ReleaseHeldAnswers() {
    // The list is emptied before posting, so no answer is posted twice. The hold flag stays as it
    // was: if still set, new answers are held again.
    auto held = std::exchange(State().held, {});
    for (auto& answer : held) Dispatcher::Post(std::move(answer));
}

int SocialLocalUser::AuthenticateCount() { return State().authenticateCount; }
void SocialLocalUser::Reset() { State() = UserState(); }

}  // namespace Platform::Mobile
