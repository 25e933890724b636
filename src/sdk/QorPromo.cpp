/*
 * Asks the configured server for promo lines, keeps their videos in the persistent data folder,
 * plays them in turn on a given video player and opens the advertised page on a click. Init, run
 * as a done step of ZTManager, creates a persistent object and starts the chain of request,
 * parsing, filtering, clearing the cache and downloading. Show advances the current line, and
 * Click acts on that same line. Lines, position and flags live in one process-wide state, while
 * the object supplies the cancellation token that ends the asynchronous work with it.
 */
#include "sdk/QorPromo.h"

#include <algorithm>
#include <random>
#include <string_view>

#include "app/TaskExtensions.h"
#include "platform/core/Application.h"
#include "platform/core/AsciiText.h"
#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "platform/core/ProcessState.h"
#include "platform/device/ApplicationInfo.h"
#include "platform/device/SystemInfo.h"
#include "platform/device/UrlLauncher.h"
#include "platform/http/HttpClient.h"
#include "platform/media/VideoPlayer.h"
#include "platform/runtime/Awaitables.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/FileSystem.h"
#include "sdk/FileSystemService.h"
#include "sdk/NetworkService.h"
#include "sdk/ZTBridgeManager.h"
#include "sdk/ZTManager.h"
#include "sdk/Zentrik.h"
#include "sdk/ZentrikAppSettings.h"
#include "sdk/ZentrikDebug.h"

namespace ZentrikSdk {
namespace {

using Platform::CancellationToken;
using Platform::Task;
using Platform::Http::HttpClient;

constexpr const char* Extension = ".mp4";
constexpr const char* ClickIdCharacters = "0123456789qwertyuiopasdfghjklzxcvbnmQWERTYUIOPASDFGHJKLZXCVBNM";
constexpr int ClickIdLength = 10;
constexpr int MaxNextLineSteps = 100;

/// Not the game's seeded generator: the promo's draws must not move the game's sequence.
int Draw(int minInclusive, int maxExclusive) {
    static std::mt19937 generator{std::random_device{}()};
    // The distribution includes both ends, hence the minus one: Draw(0, 62) gives 0 to 61.
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(generator);
}

std::string PersistentPath(const std::string& name) { return Platform::Application::PersistentDataPath() + "/" + name; }

// One shape for text and byte requests; a text request leaves bytes unset, and a non-empty error
// means failure.
struct Reply {
    std::string text;
    std::optional<std::vector<std::uint8_t>> bytes;
    std::string error;
};

/// The network service's answer, checked once a frame until it is there.
Task<Reply> Await(Platform::TaskCompletionSource<Reply> source, CancellationToken token) {
    // Polling resumes the caller from the frame loop, whichever thread the service used for its
    // callback.
    auto reply = source.GetTask();
    while (!reply.IsCompleted()) co_await Platform::NextFrame(token);
    co_return reply.Result();
}

Task<Reply> PostText(const std::string& url, int timeout, const std::string& body, CancellationToken token) {
    Platform::TaskCompletionSource<Reply> source;
    // The callback holds its own copy of the source, since this function has returned long before
    // the answer arrives.
    NetworkService::Post(url, timeout, body, [source](const std::string& text, const std::string& error) mutable {
        source.TrySetResult(Reply{text, std::nullopt, error});
    });
    return Await(source, token);
}

Task<Reply> GetText(const std::string& url, int timeout, CancellationToken token) {
    Platform::TaskCompletionSource<Reply> source;
    NetworkService::GetAsString(url, timeout, [source](const std::string& text, const std::string& error) mutable {
        source.TrySetResult(Reply{text, std::nullopt, error});
    });
    return Await(source, token);
}

Task<Reply> GetBytes(const std::string& url, int timeout, std::int64_t maxBytes, CancellationToken token) {
    Platform::TaskCompletionSource<Reply> source;
    NetworkService::GetAsByteArray(
        url, timeout,
        [source](const std::optional<std::vector<std::uint8_t>>& bytes, const std::string& error) mutable {
            source.TrySetResult(Reply{{}, bytes, error});
        },
        maxBytes);
    return Await(source, token);
}

/// The address as the log shows it: the device's ids sign it in elsewhere, so they are left out.
std::string Redacted(std::string url) {
    // The names include the leading "&", so they match only parameters after the first; GetUrl
    // puts the bundle first for its part. "&idfa=ab12&lang=en" becomes "&idfa=***&lang=en".
    for (const std::string_view name : {"&idfa=", "&device_id="}) {
        const auto start = url.find(name);
        if (start == std::string::npos) continue;
        const auto value = start + name.size();
        // Without a following "&" the count becomes huge, and replace then cuts to the end of the
        // text, which is right for a last parameter.
        url.replace(value, url.find('&', value) - value, "***");
    }
    return url;
}

bool FileExists(const std::string& name) { return FileSystemService(name).IsFileExist(); }

/// Only web and store pages: the address comes from the server.
bool IsOpenableUrl(const std::string& url) {
    // The comparison is case-sensitive, so a scheme in capitals is refused as well.
    return url.starts_with("https://") || url.starts_with("http://") || url.starts_with(QorPromo::StorePageUrl);
}

}  // namespace

struct QorPromo::StaticState {
    Platform::ObjectRef<QorPromo> _instance;
    bool _wasInitialized = false;
    bool _isInitialized = false;
    bool _isClickProcessing = false;
    bool _availableForTests = false;
    std::string _skadData;
    // -1 means that no line was chosen yet. Show and Click test for it, and the first step of
    // NextLine turns it into 0.
    int _currentLine = -1;
    std::vector<QorPromoResponseLine> _lines;
    std::vector<std::string> _cachedExternalIds;
};

QorPromo::StaticState& QorPromo::State() {
    static StaticState state;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Sdk, [] { state = StaticState(); });
    return state;
}

bool QorPromo::WasInitialized() { return State()._wasInitialized; }
bool QorPromo::IsInitialized() { return State()._isInitialized; }
const std::vector<QorPromoResponseLine>& QorPromo::Lines() { return State()._lines; }
int QorPromo::CurrentLine() { return State()._currentLine; }

void QorPromo::InstallInZTManager() { ZTManager::Instance().AddDoneStep(&QorPromo::Init); }

void QorPromo::SetAvailableForTests(bool available) { State()._availableForTests = available; }

// Follows only the flag of SetAvailableForTests, which is false at the start and after a reset;
// until it is set, Show does nothing.
bool QorPromo::IsAvailable() { return State()._availableForTests; }

Platform::CancellationToken QorPromo::Token() {
    if (auto* promo = State()._instance.Get()) return promo->_routines.Token();
    // Without a live object the token is already cancelled, so work started too late is not left
    // running with nothing to stop it.
    Platform::CancellationTokenSource gone;
    gone.Cancel();
    return gone.Token();
}

void QorPromo::OnDestroy() { _routines.Cancel(); }

void QorPromo::Init() {
    auto& state = State();
    if (state._wasInitialized) {
        ZentrikDebug::Log("[CrossPromo Engine] init was started earlier.");
        return;
    }
    // Set before any work, so a second call is turned away even while the first request is still
    // under way. A failed request is not repeated by calling Init again.
    state._wasInitialized = true;
    auto& object = Platform::GameObject::Create(ObjectName, Platform::SceneManager::PersistentScene());
    // Has to be stored before Token() is called, which would otherwise hand out a cancelled token.
    state._instance = &object.AddComponent<QorPromo>();
    Vornis::Threading::TaskExtensions::Forget(InitRoutine(Token()));
}

Task<void> QorPromo::InitRoutine(CancellationToken token) {
    RemoveCachedCreatives(true, "");
    const auto url = GetUrl();
    if (url.empty()) {
        ZentrikDebug::Log("[CrossPromo Engine] no promo server is configured.");
        co_return;
    }
    ZentrikDebug::Log("Getting cross promo config from " + Redacted(url));
    // The body lists the creatives already on the device. The same call fills _cachedExternalIds,
    // which UpdateCachedCreatives needs once the answer is there.
    auto request = PostText(url, ConfigTimeoutSeconds, GetCachedExternalIds(), token);
    auto reply = co_await request;
    // On a failed or empty answer the cached files stay, and IsInitialized remains false.
    if (!reply.error.empty() || reply.text.empty()) co_return;
    Zentrik::trackEvent("cross_config");
    auto processing = ProcessingCrossPromoResponse(std::move(reply.text), token);
    co_await processing;
    // Reached after the last download attempt, and also when the answer could not be parsed: it
    // tells that the pass is over, not that a line can be shown.
    State()._isInitialized = true;
}

std::string QorPromo::GetUrl() {
    auto host = ZentrikAppSettings::Current().PromoEndpoint;
    while (!host.empty() && host.back() == '/') host.pop_back();
    // An empty address is the sign for InitRoutine to stop without a request.
    if (host.empty()) return {};
    const auto info = Zentrik::runtimeInfo();
    const auto escape = [](const std::string& value) { return HttpClient::EscapeUrl(value); };
    // Texts are escaped because a "&" or a space in a device name would break the query; the
    // numbers need no escaping. The "_" value is a nine-digit draw from 100000000 to 899999999, so
    // repeated requests hardly ever share an address.
    return host + Path + "?bundle=" + escape(Platform::ApplicationInfo::PackageId()) + "&os=android" +
           "&idfa=" + escape(info.idfa) + "&device_id=" + escape(info.idfv) + "&lang=" + escape(info.language) +
           "&zentrik=" + std::to_string(ZTManager::Version) + "&_=" + std::to_string(Draw(100000000, 900000000)) +
           "&memory=" + std::to_string(Platform::SystemInfo::SystemMemorySize()) +
           "&device_os=" + escape(Platform::SystemInfo::OperatingSystem()) + "&device_name=" + escape(info.deviceModel);
}

Task<void> QorPromo::ProcessingCrossPromoResponse(std::string body, CancellationToken token) {
    auto& state = State();
    try {
        auto response = Platform::RecordSerializer::FromJson<QorPromoResponse>(body);
        // A null answer counts as an empty list. If parsing throws, this assignment is not reached
        // and the earlier lines stay.
        state._lines = response ? std::move(response->lines) : std::vector<QorPromoResponseLine>();
    } catch (...) {
        HandleError("[CrossPromo] Error parsing response. Message: " + Platform::ErrorMessage(std::current_exception()) +
                    ", Data Size: " + std::to_string(body.size()));
        co_return;
    }
    // The order matters: names are checked before they become paths, files no longer wanted go
    // next, and the lines are then marked from what is left, so that only missing creatives are
    // downloaded.
    DropUnsafeLines();
    UpdateCachedCreatives();
    CheckAppInstalledAndCachedCreatives();
    auto downloads = DownloadCrossPromoCreatives(token);
    co_await downloads;
}

bool QorPromo::IsPlainNamePart(const std::string& externalId) {
    // Two dots are refused anywhere, so "a..b" fails too, while a single dot as in "a.b" passes.
    if (externalId.empty() || externalId.size() > 128 || externalId.find("..") != std::string::npos) return false;
    return std::none_of(externalId.begin(), externalId.end(), [](char c) {
        // Where char is signed, the bytes of non-ASCII letters are negative and would wrongly
        // count as control characters.
        const auto byte = static_cast<unsigned char>(c);
        return c == '/' || c == '\\' || byte < 0x20 || byte == 0x7f;
    });
}

// The file name of a creative comes from the server: a line whose id could leave the data folder
// (or name no file) is dropped before any file is looked at.
void QorPromo::DropUnsafeLines() {
    auto& lines = State()._lines;
    std::erase_if(lines, [](const QorPromoResponseLine& line) {
        if (IsPlainNamePart(line.external_id)) return false;
        // The id is made printable first, as it may hold the very control characters it was
        // refused for.
        HandleError("[CrossPromo] Skipping a line whose external_id is not a plain file name: '" +
                        Platform::AsciiText::Printable(line.external_id) + "'",
                    Platform::AsciiText::Printable(line.app_title));
        return true;
    });
}

std::string QorPromo::GetCachedExternalIds() {
    auto& ids = State()._cachedExternalIds;
    // The list outlives the call, so it is rebuilt from the folder each time and not added to.
    ids.clear();
    try {
        for (const auto& name : Platform::FileSystem::ListFolder(Platform::Application::PersistentDataPath())) {
            const std::string_view view = name;
            // The 4 is the length of ".mp4". The size must be greater than prefix and extension
            // together, so a file with nothing between them is skipped, and the subtraction below
            // cannot wrap around.
            if (view.size() > std::string_view(LocalPrefix).size() + 4 && view.starts_with(LocalPrefix) && view.ends_with(Extension))
                ids.emplace_back(view.substr(std::string_view(LocalPrefix).size(),
                                             view.size() - std::string_view(LocalPrefix).size() - 4));
        }
    } catch (...) {
        HandleError("[CrossPromo Engine]: Listing cached creatives exception " + Platform::ErrorMessage(std::current_exception()));
    }
    // With nothing cached the body is empty and not "[]".
    return ids.empty() ? std::string() : Platform::RecordSerializer::ToJson(ids);
}

void QorPromo::UpdateCachedCreatives() {
    auto& state = State();
    for (const auto& id : state._cachedExternalIds) {
        // Compares the ids found before the request with the lines that passed the name check. An
        // answer without lines therefore clears all the creatives that were listed.
        const bool named = std::any_of(state._lines.begin(), state._lines.end(),
                                       [&](const QorPromoResponseLine& line) { return line.external_id == id; });
        if (!named) RemoveCachedCreatives(false, id);
    }
}

void QorPromo::RemoveCachedCreatives(bool checkPreviousSaving, const std::string& externalId) {
    try {
        const auto folder = Platform::Application::PersistentDataPath();
        // Two modes: with true, the files with the old prefix are deleted and the id is ignored;
        // with false, just the one creative of the given id.
        if (checkPreviousSaving) {
            for (const auto& name : Platform::FileSystem::ListFolder(folder))
                if (name.starts_with(OldLocalPrefix)) Platform::FileSystem::DeleteFile(PersistentPath(name));
            return;
        }
        const auto path = PersistentPath(LocalPrefix + externalId + Extension);
        if (Platform::FileSystem::FileExists(path)) Platform::FileSystem::DeleteFile(path);
    } catch (...) {
        const auto error = std::current_exception();
        // A file that cannot be deleted is reported and goes no further, so the start of the promo
        // carries on.
        HandleError("[CrossPromo Engine]: Removing creatives from cache exception " + Platform::ErrorMessage(error) + ", " +
                    ZTUtils::StackTraceOf(error));
    }
}

void QorPromo::CheckAppInstalledAndCachedCreatives() {
    for (auto& line : State()._lines) {
        // An empty scheme is not looked up. An installed app takes precedence: its line is not
        // marked as loaded even if the creative is on the device.
        if (!line.app_scheme.empty() && ZTBridgeManager::Instance().IsAppInstalled(line.app_scheme)) {
            line._wasInstalled = true;
            Zentrik::trackEvent("cross_installed", line.app_title, line.external_id);
        } else if (FileExists(line.GetLocalName())) {
            line._wasLoaded = true;
            Zentrik::trackEvent("cross_cached", line.app_title, line.external_id);
        }
    }
}

// By index: the lines are the process's, and a later answer could replace them meanwhile.
Task<void> QorPromo::DownloadCrossPromoCreatives(CancellationToken token) {
    for (std::size_t index = 0; index < State()._lines.size(); ++index) {
        {
            // The reference ends with this block, before the co_await below, as the vector may
            // have been replaced by then.
            auto& line = State()._lines[index];
            if (line._wasInstalled || FileExists(line.GetLocalName())) continue;
        }
        // A copy, because the address is still needed for the error text after the wait.
        const auto url = State()._lines[index].creative_url;
        auto download = GetBytes(url, CreativeTimeoutSeconds, MaxCreativeBytes, token);
        auto reply = co_await download;
        // The list may have become shorter during the wait, so the index is checked again before
        // it is used.
        if (index >= State()._lines.size()) co_return;
        auto& line = State()._lines[index];
        // One failed or empty creative does not stop the others; they are fetched one after
        // another, not at once.
        if (!reply.error.empty() || !reply.bytes || reply.bytes->empty()) continue;
        try {
            FileSystemService(line.GetLocalName()).SaveFile(*reply.bytes);
        } catch (...) {
            HandleError("[CrossPromo] Error saving file. Line: " + url +
                        ", Exception: " + Platform::ErrorMessage(std::current_exception()));
            continue;
        }
        // Set only after the file was saved, so a line whose saving threw is not marked as loaded.
        line._wasLoaded = true;
        Zentrik::trackEvent("cross_downloaded", line.app_title, line.external_id);
    }
}

void QorPromo::NextLine() {
    auto& state = State();
    if (state._lines.empty()) return;
    // The bound ends the search when no line is ready, which would otherwise go round forever.
    for (int step = 0; step < MaxNextLineSteps; ++step) {
        // Wraps around: with three lines, position 2 is followed by 0. A single ready line is
        // found again after one full round.
        state._currentLine = (state._currentLine + 1) % static_cast<int>(state._lines.size());
        if (state._lines[static_cast<std::size_t>(state._currentLine)].IsReady()) return;
    }
}

void QorPromo::Show(Platform::VideoPlayer& videoPlayer) {
    if (!IsAvailable()) return;
    auto& state = State();
    try {
        NextLine();
        // Still -1 when there has been no line at all, and then there is nothing to play.
        if (state._currentLine < 0) return;
        auto& line = state._lines[static_cast<std::size_t>(state._currentLine)];
        if (videoPlayer.IsPlaying()) videoPlayer.Stop();
        videoPlayer.url = PersistentPath(line.GetLocalName());
        videoPlayer.Play();
        // A newly shown line accepts a click at once, even if the routine of an earlier click has
        // not finished.
        state._isClickProcessing = false;
        Zentrik::trackEvent("cross_show", line.app_title, line.external_id);
        if (line.hasCatalog) ZTBridgeManager::Instance().TrackQorCatalogueOffer("crosspromo");
        Vornis::Threading::TaskExtensions::Forget(TrackImpression(line.impression_url, Token()));
    } catch (...) {
        HandleError(ZTUtils::DescribeError("[CrossPromo] Show. Message: ", std::current_exception()));
    }
}

// The address is taken by value: the routine outlives the call in Show, and the line it came from
// may be gone by then. The answer's text is not used, only its error is logged.
Task<void> QorPromo::TrackImpression(std::string url, CancellationToken token) {
    auto request = GetText(url, ImpressionTimeoutSeconds, token);
    auto reply = co_await request;
    if (!reply.error.empty()) ZentrikDebug::Log("[CrossPromo Engine]: TrackImpression NetworkError: " + reply.error);
    if (!State()._skadData.empty()) ZentrikDebug::Log("[CrossPromo Engine]: " + State()._skadData);
}

void QorPromo::Click() {
    auto& state = State();
    // The flag lets one click through at a time, so quick repeated taps do not open the page
    // several times.
    if (state._isClickProcessing || state._lines.empty() || state._currentLine < 0) return;
    state._isClickProcessing = true;
    // A copy, as ClickRoutine goes on across frames in which the lines may change.
    const auto line = state._lines[static_cast<std::size_t>(state._currentLine)];
    Zentrik::trackEvent("cross_click", line.app_title, line.external_id);
    if (line.hasCatalog) {
        ZTBridgeManager::Instance().ShowQorCatalogue("crosspromo", line.catalogParams);
        // The catalogue takes the place of the click request and the page, so the flag is released
        // here and not in ClickRoutine.
        state._isClickProcessing = false;
        return;
    }
    auto clickId = GenerateClickId();
    // The same id goes out with this event and in the click address, which lets the two be
    // matched.
    Zentrik::trackEvent("cross_click_id", clickId, line.external_id);
    Vornis::Threading::TaskExtensions::Forget(ClickRoutine(line, std::move(clickId), Token()));
}

Task<void> QorPromo::ClickRoutine(QorPromoResponseLine line, std::string clickId, CancellationToken token) {
    Platform::Http::HttpRequest request;
    // Appended with "&", so click_url must already have a query of its own.
    request.Url = line.click_url + "&click_id=" + clickId;
    // A redirect in the answer is not followed here; the page to open is chosen below from the
    // line alone.
    request.FollowRedirects = false;
    // Only the end of the request is awaited and its result is not read, so a click the server did
    // not accept still opens the page.
    auto click = HttpClient::SendAsync(std::move(request), token);
    while (!click.IsCompleted()) co_await Platform::NextFrame(token);
    const auto target = !line.result_url.empty() ? line.result_url : StorePageUrl + line.app_store_id;
    if (IsOpenableUrl(target))
        Platform::UrlLauncher::OpenURL(target);
    else
        HandleError("[CrossPromo] Not opening an address that is no web or store page: '" +
                    Platform::AsciiText::Printable(target) + "'", line.external_id);
    // Released last, so taps during the request are ignored.
    State()._isClickProcessing = false;
}

std::string QorPromo::GenerateClickId() {
    const std::string_view characters = ClickIdCharacters;
    std::string id;
    // Ten independent draws from 62 characters; a character may occur more than once.
    for (int i = 0; i < ClickIdLength; ++i) id += characters[static_cast<std::size_t>(Draw(0, static_cast<int>(characters.size())))];
    return id;
}

void QorPromo::HandleError(const std::string& errorMessage, const std::string& extra) {
    // Errors go both to the console and out as an event, so the message must not contain anything
    // that should stay on the device.
    Platform::Console::LogError(errorMessage);
    Zentrik::trackEvent("zt_engine_exception", errorMessage, extra);
}

}  // namespace ZentrikSdk
