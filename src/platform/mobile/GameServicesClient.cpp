/*
 * Answers sign-in and server-access requests from one shared state that tests can adjust. The
 * player's key is found lazily, from the device identifier or a kept file, and the player's id is
 * a digest of it. Sign-in answers and codes pass through Answer, which posts them to the
 * dispatcher or queues them while answers are held. A code request goes over HTTP only when no
 * code has been set, the player is signed in and a server is known. Requests under way are owned
 * by the state, so Reset drops them along with everything else.
 */
#include "platform/mobile/GameServicesClient.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <unistd.h>

#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/core/Application.h"
#include "platform/core/AsciiText.h"
#include "platform/core/ProcessState.h"
#include "platform/core/SecureRandom.h"
#include "platform/device/SystemInfo.h"
#include "platform/http/HttpClient.h"
#include "platform/runtime/Dispatcher.h"
#include "platform/storage/FilePermissions.h"
#include "platform/storage/FileSystem.h"

namespace Platform::Mobile {
namespace {

// Member defaults are the client's defaults, since Reset assigns a freshly built value. The
// optional members tell "not set yet" from "set to empty".
struct ClientState {
    std::string server;
    SignInStatus silentStatus = SignInStatus::Canceled;
    SignInStatus interactiveStatus = SignInStatus::Success;
    /// The device's player until a test sets one.
    std::optional<std::string> playerKey;
    std::optional<std::string> playerId;
    std::string playerName = "Player One";
    std::optional<std::string> serverCode;
    bool authenticated = false;
    bool hold = false;
    // Answers in the order they were made, waiting for ReleaseHeldAnswers.
    std::vector<std::function<void()>> held;
    int activations = 0;
    int silentSignIns = 0;
    int interactiveSignIns = 0;
    std::vector<bool> serverAccessRequests;
    /// Requests to the service under way; dropped (and so unanswered) by Reset.
    std::vector<std::shared_ptr<Task<Http::HttpResponse>>> requests;
};

ClientState& State() {
    static ClientState state;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Platform,
                                                          [] { GameServicesClient::Reset(); });
    return state;
}

// Hex of the first bytes of the digest, two digits for each byte, so 16 gives 32 digits. Empty
// when hashing fails or more bytes are asked for than the digest has.
std::string Sha256Hex(const std::string& input, std::size_t bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(input.data(), input.size(), digest, &length, EVP_sha256(), nullptr) != 1 || length < bytes) return {};
    return AsciiText::Hex(std::string_view(reinterpret_cast<const char*>(digest), bytes));
}

// A device without an identifier makes its key once and keeps it beside its other data; one
// that cannot keep it plays with a key for this run only.
std::string KeptKey() {
    const std::string folder = Application::PersistentDataPath();
    if (folder.empty()) return SecureRandom::HexText(32);
    const std::string path = FileSystem::Combine(folder, GameServicesClient::KeyFileName);
    try {
        if (FileSystem::FileExists(path)) {
            auto bytes = FileSystem::ReadAllBytes(path);
            std::string key(bytes.begin(), bytes.end());
            // 32 random bytes make 64 lower-case digits. Anything else, such as a truncated file,
            // is not used and is replaced by a new key below.
            if (key.size() == 64 && key.find_first_not_of("0123456789abcdef") == std::string::npos) return key;
        }
        std::string key = SecureRandom::HexText(32);
        // Written as a whole, so that an interrupted start does not leave half a key, which would
        // change the player at the next one.
        FileSystem::WriteAllBytesAtomic(path, std::span(reinterpret_cast<const std::uint8_t*>(key.data()), key.size()),
                                        FilePermissions::OwnerOnly);
        return key;
    } catch (const std::exception&) {
        return SecureRandom::HexText(32);
    }
}

// Derived from the device's identifier, so that the player is the device's whatever data
// folder the game runs with, as an account signed in on a phone outlives a reinstall.
const std::string& PlayerKey() {
    // Worked out once and then cached, so a key that could not be saved still stays the same until
    // Reset. The reference points into the shared state and must not be kept past a Reset or
    // SetPlayerKey.
    auto& state = State();
    if (!state.playerKey) {
        const std::string device = SystemInfo::DeviceUniqueIdentifier();
        state.playerKey = device == SystemInfo::UnsupportedIdentifier ? KeptKey()
                                                                      : Sha256Hex("game-services key\n" + device, 32);
    }
    return *state.playerKey;
}

const std::string& PlayerId() {
    auto& state = State();
    // SetPlayer can fill this in first, in which case the key is not consulted for the id.
    if (!state.playerId) state.playerId = GameServicesClient::PlayerIdOf(PlayerKey());
    return *state.playerId;
}

void Answer(std::function<void()> answer) {
    auto& state = State();
    // Holding is decided when the answer is made, so answers already posted are not caught by a
    // later hold.
    if (state.hold)
        state.held.push_back(std::move(answer));
    else
        Dispatcher::Post(std::move(answer));
}

void SignIn(SignInStatus status, GameServicesClient::SignInCallback callback) {
    // The status is fixed at the time of the call, so changing the test setting afterwards does
    // not alter an answer under way.
    Answer([status, callback = std::move(callback)] {
        // The session is decided when the answer arrives, as on the device.
        if (status == SignInStatus::Success) State().authenticated = true;
        if (callback) callback(status);
    });
}

// The service's answer, or none for anything else: a code is a short printable text.
std::string CodeOf(const Http::HttpResponse& response) {
    if (!response.IsSuccess()) return {};
    // Parsing without exceptions gives a discarded value for malformed text, which then fails the
    // is_object check.
    auto answer = nlohmann::json::parse(response.Body, nullptr, false);
    if (!answer.is_object() || !answer.contains("code") || !answer["code"].is_string()) return {};
    auto code = answer["code"].get<std::string>();
    if (code.size() > 4096 || code.find_first_of(" \t\r\n") != std::string::npos) return {};
    return code;
}

}  // namespace

std::string ToString(SignInStatus status) {
    switch (status) {
        case SignInStatus::Success: return "Success";
        case SignInStatus::InternalError: return "InternalError";
        case SignInStatus::Canceled: return "Canceled";
    }
    // A value outside the enum, made by a cast, prints as its number.
    return std::to_string(static_cast<std::int32_t>(status));
}

// Trailing slashes are removed because CodePath starts with one, and joining the two would
// otherwise double it.
void GameServicesClient::SetServer(std::string baseUrl) {
    while (!baseUrl.empty() && baseUrl.back() == '/') baseUrl.pop_back();
    State().server = std::move(baseUrl);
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

// Signed out is checked first, so asking too early neither creates a key nor writes its file.
std::string GameServicesClient::GetUserId() { return State().authenticated ? PlayerId() : std::string(); }

std::string GameServicesClient::GetUserDisplayName() {
    return State().authenticated ? State().playerName : std::string();
}

void GameServicesClient::RequestServerSideAccess(bool forceRefreshToken, ServerCodeCallback callback) {
    auto& state = State();
    // Recorded for tests only; the flag does not change the request that is sent.
    state.serverAccessRequests.push_back(forceRefreshToken);
    auto deliver = [callback = std::move(callback)](std::string code) {
        Answer([callback, code = std::move(code)] {
            if (callback) callback(code);
        });
    };
    // A code set by a test wins even when nobody is signed in. In the other cases value_or gives
    // an empty text, delivered later like any other answer.
    if (state.serverCode || !state.authenticated || state.server.empty()) {
        deliver(state.serverCode.value_or(""));
        return;
    }
    Http::HttpRequest request;
    request.Method = Http::HttpMethod::Post;
    request.Url = state.server + CodePath;
    request.ContentType = "application/json";
    request.Body = nlohmann::json{{"player_key", PlayerKey()}}.dump();
    request.MaxBodyBytes = 64 * 1024;
    auto sending = std::make_shared<Task<Http::HttpResponse>>(Http::HttpClient::SendAsync(std::move(request)));
    // Listed before the completion handler is attached, so the request has an owner once this
    // function returns, and the handler finds it to remove.
    state.requests.push_back(sending);
    // A strong pointer here would make the task own itself through its own handler. With a weak
    // one, lock fails once Reset has emptied the list, and the callback is not called.
    sending->OnCompleted([weak = std::weak_ptr(sending), deliver = std::move(deliver)] {
        auto request = weak.lock();
        if (!request) return;
        // The local pointer keeps the task alive after this, so its result can still be read
        // below.
        std::erase(State().requests, request);
        // Success is checked before Result is read; a failed request answers an empty code.
        deliver(request->IsCompletedSuccessfully() ? CodeOf(request->Result()) : std::string());
    });
}

std::string GameServicesClient::PlayerIdOf(const std::string& key) {
    // The text before the key differs from the one used in PlayerKey, so the two digests serve
    // separate purposes. The id is 1 + 32 = 33 characters long.
    return "g" + Sha256Hex("game-services player\n" + key, 16);
}

void GameServicesClient::SetSilentSignInStatus(SignInStatus status) { State().silentStatus = status; }

void GameServicesClient::SetInteractiveSignInStatus(SignInStatus status) { State().interactiveStatus = status; }

void GameServicesClient::SetPlayerKey(std::string key) {
    // The id must be computed before the key is moved from. Setting both keeps a previously cached
    // id from outliving its key.
    State().playerId = PlayerIdOf(key);
    State().playerKey = std::move(key);
}

void GameServicesClient::SetPlayer(std::string id, std::string displayName) {
    // The key is left alone, so code requests still present the device's key or the one set
    // earlier.
    State().playerId = std::move(id);
    State().playerName = std::move(displayName);
}

void GameServicesClient::SetServerCode(std::string code) { State().serverCode = std::move(code); }

void GameServicesClient::SetHoldAnswers(bool hold) { State().hold = hold; }

void GameServicesClient::ReleaseHeldAnswers() {
    // The list is taken out before posting, so an answer held later starts a new one. The hold
    // itself stays on, and released answers are posted directly instead of being queued again.
    auto held = std::move(State().held);
    State().held.clear();
    for (auto& answer : held) Dispatcher::Post(std::move(answer));
}

int GameServicesClient::ActivationCount() { return State().activations; }

int GameServicesClient::SilentSignInCount() { return State().silentSignIns; }

int GameServicesClient::InteractiveSignInCount() { return State().interactiveSignIns; }

std::vector<bool> GameServicesClient::ServerAccessRequests() { return State().serverAccessRequests; }

// Assigning a new state also clears the cached key and id, so the next use derives them again.
void GameServicesClient::Reset() { State() = ClientState(); }

}  // namespace Platform::Mobile
