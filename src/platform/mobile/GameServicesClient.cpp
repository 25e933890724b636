#include "platform/mobile/GameServicesClient.h"

#include <optional>

#include "platform/core/AsciiText.h"
#include "platform/core/ProcessState.h"
#include "platform/core/SecureRandom.h"
#include "platform/runtime/Dispatcher.h"

namespace Platform::Mobile {
namespace {

struct ClientState {
    SignInStatus silentStatus = SignInStatus::Canceled;
    SignInStatus interactiveStatus = SignInStatus::Success;
    std::string playerId = "player-1";
    std::string playerName = "Player One";
    std::optional<std::string> serverCode;
    bool authenticated = false;
    bool hold = false;
    std::vector<std::function<void()>> held;
    int activations = 0;
    int silentSignIns = 0;
    int interactiveSignIns = 0;
    std::vector<bool> serverAccessRequests;
};

ClientState& State() {
    static ClientState state;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Platform,
                                                          [] { GameServicesClient::Reset(); });
    return state;
}

// The backend's exchange of a code stands in for asking the platform who the code belongs to.
std::string NewServerCode() {
    auto& state = State();
    if (state.serverCode) return *state.serverCode;
    if (!state.authenticated || state.playerId.empty()) return {};
    return "gsc1." + Platform::AsciiText::Hex(state.playerId) + "." + Platform::SecureRandom::HexText(16);
}

void Answer(std::function<void()> answer) {
    auto& state = State();
    if (state.hold)
        state.held.push_back(std::move(answer));
    else
        Dispatcher::Post(std::move(answer));
}

void SignIn(SignInStatus status, GameServicesClient::SignInCallback callback) {
    Answer([status, callback = std::move(callback)] {
        // The session is decided when the answer arrives, as on the device.
        if (status == SignInStatus::Success) State().authenticated = true;
        if (callback) callback(status);
    });
}

}  // namespace

std::string ToString(SignInStatus status) {
    switch (status) {
        case SignInStatus::Success: return "Success";
        case SignInStatus::InternalError: return "InternalError";
        case SignInStatus::Canceled: return "Canceled";
    }
    return std::to_string(static_cast<std::int32_t>(status));
}

void GameServicesClient::Activate() { ++State().activations; }

void GameServicesClient::Authenticate(SignInCallback callback) {
    ++State().silentSignIns;
    SignIn(State().silentStatus, std::move(callback));
}

void GameServicesClient::ManuallyAuthenticate(SignInCallback callback) {
    ++State().interactiveSignIns;
    SignIn(State().interactiveStatus, std::move(callback));
}

bool GameServicesClient::IsAuthenticated() { return State().authenticated; }

std::string GameServicesClient::GetUserId() { return State().authenticated ? State().playerId : std::string(); }

std::string GameServicesClient::GetUserDisplayName() {
    return State().authenticated ? State().playerName : std::string();
}

void GameServicesClient::RequestServerSideAccess(bool forceRefreshToken, ServerCodeCallback callback) {
    State().serverAccessRequests.push_back(forceRefreshToken);
    Answer([code = NewServerCode(), callback = std::move(callback)] {
        if (callback) callback(code);
    });
}

void GameServicesClient::SetSilentSignInStatus(SignInStatus status) { State().silentStatus = status; }

void GameServicesClient::SetInteractiveSignInStatus(SignInStatus status) { State().interactiveStatus = status; }

void GameServicesClient::SetPlayer(std::string id, std::string displayName) {
    State().playerId = std::move(id);
    State().playerName = std::move(displayName);
}

void GameServicesClient::SetServerCode(std::string code) { State().serverCode = std::move(code); }

void GameServicesClient::SetHoldAnswers(bool hold) { State().hold = hold; }

void GameServicesClient::ReleaseHeldAnswers() {
    auto held = std::move(State().held);
    State().held.clear();
    for (auto& answer : held) Dispatcher::Post(std::move(answer));
}

int GameServicesClient::ActivationCount() { return State().activations; }

int GameServicesClient::SilentSignInCount() { return State().silentSignIns; }

int GameServicesClient::InteractiveSignInCount() { return State().interactiveSignIns; }

std::vector<bool> GameServicesClient::ServerAccessRequests() { return State().serverAccessRequests; }

void GameServicesClient::Reset() { State() = ClientState(); }

}  // namespace Platform::Mobile
