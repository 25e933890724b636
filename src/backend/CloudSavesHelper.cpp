/*
 * Connects the game's save record to the cloud save service. Configure hands the service two
 * coroutines, one that compares the cloud save with the local record and one that uploads; Run
 * then turns automatic sync on. A sync reads the header first, may ask the player, and downloads
 * the full save just when the cloud side is chosen. Outcomes land in flags on GameSaveData, which
 * decide whether the service starts enabled at the next configuration. Two event subscriptions sit
 * in a static state that the registered process reset clears.
 */
#include "backend/CloudSavesHelper.h"

#include <charconv>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/AppHost.h"
#include "app/EngineCancellationTokenSource.h"
#include "app/ServiceSingleton.h"
#include "app/TaskExtensions.h"
#include "app/storage/IDataProviderMutable.h"
#include "backend/CloudSaveGameLinks.h"
#include "backend/CloudSaveService.h"
#include "backend/CloudSaveServiceConfig.h"
#include "backend/client/BackendClient.h"
#include "backend/connection/BackendServiceUtils.h"
#include "framework/EngineConsoleLogger.h"
#include "framework/records/BuildInfo.h"
#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "platform/core/ProcessState.h"
#include "platform/data/DateTime.h"
#include "platform/data/RecordSerializer.h"
#include "platform/runtime/Awaitables.h"
#include "sdk/ZentrikLogger.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/signin/IGameSocialService.h"
#include "state/GameSaveData.h"
#include "state/GameSaveMetadata.h"
#include "state/GameSettings.h"

namespace Game {

namespace {

using Galvora::CloudSaveService;
using Galvora::SyncGameSaveResult;
using Wendax::Analytics::AnalyticsHelper;

constexpr float HintSeconds = 1.0f;
constexpr float SplashPostDelay = 0.2f;
// A tick is 100 ns, so a minute is 60 * 10,000,000 ticks. ShouldShowSaveSelectionScreen cuts times
// down to whole minutes with it.
constexpr std::int64_t TicksPerMinute = 600'000'000;

// Holds the subscriptions beyond the static methods that create them; assigning a new one replaces
// the one held here.
struct HelperState {
    Platform::Subscription uploadCompleted;
    Platform::Subscription firstSync;
};

// Built on the first call, so it does not depend on the order in which static objects of other
// source files are initialised.
HelperState& State() {
    static HelperState state;
    return state;
}

const Platform::ProcessStateRegistration g_reset(Platform::ProcessLayer::Backend, [] { State() = {}; });

// Looks the settings up on each call. Before GameSettings exists the default-constructed settings
// answer, so callers get a valid reference and need no null check.
const CloudSaveSettings& Settings() {
    static const CloudSaveSettings defaults;
    const auto* hub = GameSettings::NullableInstance();
    return hub ? hub->CloudSaveSettings() : defaults;
}

void TrackState(const std::string& stage, std::optional<std::string> message) {
    AnalyticsHelper::TrackCloudSaveServiceState(stage, std::move(message));
}

std::string TriggerMessage(CloudSaveEnableTrigger trigger) { return std::string("Trigger: ") + CloudSaveEnableTriggerName(trigger); }

// Throws when no layer is linked, because the sync path cannot go on without its screen and
// splash. CheckGameVersion reads the link itself, since its alert may be left out.
ICloudSaveGameLayer& GameLayer() {
    auto* layer = CloudSaveGameLinks::GameLayer();
    if (!layer) throw Platform::InvalidOperationException("There is no game layer to apply a cloud save to.");
    return *layer;
}

// For the sync and upload paths, which need a record. Methods that merely set flags test
// GameSaveData::Instance() themselves and skip the write. Do not hold the reference across
// ReplaceLocalSave, which puts another record in its place.
GameSaveData& CurrentRecord() {
    auto* save = GameSaveData::Instance();
    if (!save) throw Platform::InvalidOperationException("There is no player save.");
    return *save;
}

// The mutable interface is asked for at run time. dynamic_cast yields null for a null pointer as
// well as for a wrong type, and both end in the exception.
Vornis::Storage::IDataProviderMutable<GameSaveData>& SaveProvider() {
    auto* provider = dynamic_cast<Vornis::Storage::IDataProviderMutable<GameSaveData>*>(Wendax::WenGameSaveData::DataProvider().get());
    if (!provider) throw Platform::InvalidOperationException("The player save's provider cannot take another record.");
    return *provider;
}

/// The record held by the player-save provider, written to its file at once.
void ReplaceLocalSave(std::unique_ptr<GameSaveData> record) {
    // Looked up first, so a provider of the wrong type throws before the held record or the file
    // changes.
    auto& provider = SaveProvider();
    provider.SetData(std::move(record));
    provider.Save();
}

// Turns the downloaded text into a record ready to replace the local one. The caller runs it
// before the game is torn down, so an exception here leaves the running game as it is.
std::unique_ptr<GameSaveData> ParseCloudSave(const std::string& json, const GameSaveMetadata& metadata) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(json.data());
    auto record = Platform::RecordSerializer::FromBytes<GameSaveData>({bytes, json.size()}, Platform::DataFormat::Text);
    if (!record) throw Platform::FormatException("The cloud save holds no record.");
    record->OnAfterLoad();
    // Set after OnAfterLoad and over whatever the downloaded flags say: taking the cloud save
    // means that cloud saving is on and the first sync is over.
    record->IsCloudSaveActivated = true;
    record->IsCloudSaveFirstSyncRequired = false;
    // The time comes from the header, because UploadGameSaveFunc stamps the record after its
    // upload has ended, so the uploaded body still carries an earlier time. With the header's time
    // the next comparison sees equal times.
    record->CloudSaveTime = metadata.CloudSaveTime;
    return record;
}

/// Up to four dot-separated numbers; absent parts -1.
std::vector<std::int32_t> ParseVersion(const std::string& text) {
    std::vector<std::int32_t> parts;
    std::size_t start = 0;
    while (true) {
        const auto dot = text.find('.', start);
        const auto part = text.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        std::int32_t value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // Rejects what from_chars alone would let through: "3b" stops before the end, "-2" is a
        // valid number but would mix with the -1 filler, and a fifth part finds four already
        // stored. The empty test covers "1..2" and a trailing dot; a number too large for 32 bits
        // comes back as an error.
        if (part.empty() || error != std::errc() || end != part.data() + part.size() || value < 0 || parts.size() == 4)
            throw Platform::FormatException("The version '" + text + "' cannot be read.");
        parts.push_back(value);
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    // A lone number is refused: "7" throws, while "1.12" becomes {1, 12, -1, -1}. The fixed length
    // of four lets CheckGameVersion index the parts without a bounds test.
    if (parts.size() < 2) throw Platform::FormatException("The version '" + text + "' cannot be read.");
    while (parts.size() < 4) parts.push_back(-1);
    return parts;
}

// The local side carries the present moment and not save.CloudSaveTime, which is the time of the
// last upload. The last value tells the two summaries apart.
CloudSaveSummary LocalSummary(GameSaveData& save) {
    return {save.LevelNumber, save.ProgressData.Level, save.GetBucks(), save.GetGems(), Platform::DateTime::UtcNow(), false};
}

// Filled from the header's metadata alone, so the choice can be shown before the save itself is
// downloaded.
CloudSaveSummary CloudSummary(const GameSaveMetadata& metadata) {
    return {metadata.Level, metadata.PlayerLevel, metadata.Money, metadata.Gems, metadata.CloudSaveTime, true};
}

// Both parameters are taken by value, so the coroutine owns them after EnableCloudSaves has
// returned. If the awaited task throws, the callback is skipped and the exception stays in the
// returned task, which Detach hands to the exception logger.
Platform::Task<void> CallBack(Platform::Task<bool> enabling, std::function<void(bool)> callback) {
    const bool result = co_await std::move(enabling);
    if (callback) callback(result);
}

Platform::Task<void> CallBack(Platform::Task<void> disabling, std::function<void()> callback) {
    co_await std::move(disabling);
    if (callback) callback();
}

void Detach(const Platform::Task<void>& task) { (void)Vornis::Threading::TaskExtensions::ApplyEngineExceptionLogger(task, false); }

}  // namespace

// The names go into analytics and log texts, so renaming one changes what is reported. The return
// after the switch serves a value outside the enumerators, which a cast from an integer can give.
const char* CloudSaveEnableTriggerName(CloudSaveEnableTrigger trigger) {
    switch (trigger) {
        case CloudSaveEnableTrigger::Manual: return "Manual";
        case CloudSaveEnableTrigger::Debug: return "Debug";
        case CloudSaveEnableTrigger::AfterLevel: return "AfterLevel";
    }
    return "Unknown";
}

// A record still waiting for its first sync counts as enabled, because that sync runs through the
// service. Without a record the answer is false.
bool CloudSavesHelper::ShouldEnableService() {
    const auto* save = GameSaveData::Instance();
    return Settings().IsEnabled() && save && (save->IsCloudSaveActivated || save->IsCloudSaveFirstSyncRequired);
}

void CloudSavesHelper::Configure(Galvora::CloudSaveServiceConfig& config) {
    using Wendax::Loggers::LogLevel;
    const auto& settings = Settings();
    // Read once here; later changes go through the service's SetEnabled, as in
    // EnableCloudSavesAsync and OnFirstSyncBeforeUpload.
    config.Enabled = ShouldEnableService();
    config.AutosyncEnabled = false;
    config.AutouploadAfterSync = true;
    config.AutouploadEnabled = settings.IsTriggerEnabled(CloudSaveTriggers::Timer);
    config.AutouploadPeriod = Platform::TimeSpan::FromMinutes(settings.Timer());
    config.SyncGameSaveFunc = &CloudSavesHelper::SyncGameSaveFunc;
    config.UploadGameSaveFunc = &CloudSavesHelper::UploadGameSaveFunc;
    config.Loggers.push_back(std::make_shared<Wendax::Loggers::EngineConsoleLogger>(LogLevel::Error));
    config.Loggers.push_back(std::make_shared<ZentrikSdk::ZentrikLogger>("cloud_save", LogLevel::Error));
    State().uploadCompleted = CloudSaveService::Instance().UploadGameSaveCompleted().Subscribe(
        [](bool success, std::exception_ptr error) { AnalyticsHelper::TrackCloudSaveUploadResult(success, error); });
}

void CloudSavesHelper::Run() {
    auto& service = CloudSaveService::Instance();
    TrackState("init", std::nullopt);
    const auto* save = GameSaveData::Instance();
    // Subscribed before autosync goes on, since a sync could otherwise finish with nobody
    // listening and the first-sync flag would stay set.
    if (save && save->IsCloudSaveFirstSyncRequired)
        State().firstSync = service.BeforeUploadAfterSync().Subscribe(&CloudSavesHelper::OnFirstSyncBeforeUpload);
    service.SetAutosyncEnabled(true);
}

// Tests in order of cost: header, metadata, version, comparison, question, download.
// OnFirstSyncBeforeUpload acts on such a result, so the difference between NoData, InvalidData and
// Failed matters: the first two can switch the service off, the last leaves the first sync
// pending.
Platform::Task<SyncGameSaveResult> CloudSavesHelper::SyncGameSaveFunc(Galvora::ICloudSaveClient& client,
                                                                      Platform::CancellationToken cancellationToken) {
    auto reading = client.GetCloudSaveHeaderAsync<GameSaveMetadata>(CloudSaveSlot, cancellationToken);
    auto header = co_await std::move(reading);
    if (!header) {
        Platform::Console::Log("Cloud save: no save in the cloud yet.");
        co_return SyncGameSaveResult::NoData;
    }
    if (!header->Metadata()) {
        Platform::Console::Log("Cloud save: the cloud save's header has no metadata.");
        co_return SyncGameSaveResult::InvalidData;
    }
    // Copied, because it is used across several suspension points. AskForSaveAsync takes it by
    // reference, and this frame keeps it alive while that call is awaited.
    const GameSaveMetadata metadata = *header->Metadata();
    Platform::Console::Log("Cloud save: the cloud holds a save of level " + std::to_string(metadata.Level) + " (" +
                           metadata.GameVersion + ").");
    if (!CheckGameVersion(metadata.GameVersion)) co_return SyncGameSaveResult::InvalidData;
    auto& record = CurrentRecord();
    // KeepLocalSave means that nobody was asked; ApplyLocalSave further down means that the player
    // chose the local side.
    if (!ShouldShowSaveSelectionScreen(record, metadata)) {
        Platform::Console::Log("Cloud save: the local save is kept.");
        co_return SyncGameSaveResult::KeepLocalSave;
    }
    auto asking = AskForSaveAsync(record, metadata, cancellationToken);
    const bool cloudChosen = co_await std::move(asking);
    if (!cloudChosen) {
        Platform::Console::Log("Cloud save: the player keeps the local save.");
        co_return SyncGameSaveResult::ApplyLocalSave;
    }
    Platform::Console::Log("Cloud save: the player takes the cloud save.");
    // From here on record must not be used: applying swaps it for the downloaded one.
    auto applying = ApplyCloudSaveAsync(client, CloudSaveSlot, metadata, cancellationToken);
    co_return co_await std::move(applying);
}

// Turns the screen's callback into an awaitable answer by looking once a frame. A choice already
// stored wins over a cancelled token, because the loop tests it first.
Platform::Task<bool> CloudSavesHelper::AskForSaveAsync(GameSaveData& local, const GameSaveMetadata& remote,
                                                       Platform::CancellationToken cancellationToken) {
    // Nested optionals give three states: outer empty, no answer yet; outer set and inner empty,
    // the screen has no choice to give; both set, true for the cloud. Shared with the callback,
    // which may still hold it after a cancellation has ended this coroutine.
    auto choice = std::make_shared<std::optional<std::optional<bool>>>();
    auto selection = GameLayer().ShowSaveSelection(LocalSummary(local), CloudSummary(remote),
                                                   [choice](std::optional<bool> cloud) { *choice = cloud; });
    while (!*choice) {
        if (cancellationToken.IsCancellationRequested()) {
            // Nobody waits for this screen any more: a reconnect opens its own.
            if (selection) selection->Cancel();
            cancellationToken.ThrowIfCancellationRequested();
        }
        co_await Platform::NextFrame();
    }
    // An empty answer assigned in the callback still fills the outer optional, so the loop ends
    // and the missing choice is noticed here.
    if (!**choice) throw Platform::InvalidOperationException("The save selection screen could not be shown.");
    // One star for the shared pointer and one for each optional.
    co_return ***choice;
}

bool CloudSavesHelper::CheckGameVersion(const std::string& version) {
    // A save without a version counts as usable and skips the parser, which would throw on empty
    // text.
    if (version.empty()) return true;
    const std::string text = version.front() == 'v' ? version.substr(1) : version;
    // Parsed before the build is looked up, so malformed text throws even when the build has no
    // version.
    const auto remote = ParseVersion(text);
    const auto build = Wendax::BuildInfo::Version();
    if (!build) return true;
    const std::int32_t local[] = {build->Major(), build->Minor(), build->Build()};
    for (int i = 0; i < 3; ++i) {
        if (remote[i] < local[i]) return true;
        if (remote[i] > local[i]) {
            Platform::Console::Log("Cloud save: the cloud save comes from the newer version " + text + ".");
            if (auto* layer = CloudSaveGameLinks::GameLayer()) layer->ShowCloudSaveAlert(text);
            return false;
        }
    }
    return true;
}

bool CloudSavesHelper::ShouldShowSaveSelectionScreen(GameSaveData& local, const GameSaveMetadata& remote) {
    // Two lines of saves cannot be ordered by time, so the player is asked whatever the times are.
    if (local.CloudSaveInstanceId() != remote.CloudSaveInstanceId) return true;
    auto localTime = local.CloudSaveTime.ToUniversalTime();
    auto cloudTime = remote.CloudSaveTime;
    const auto delta = Settings().SyncDeltaSeconds();
    // Local 10:05:50 against cloud 10:06:10 compares 10:05 with 10:06 and asks the player. With a
    // delta of 30 the cloud time becomes 10:05:40, falls in the same minute, and the local save is
    // kept.
    if (delta > 0) cloudTime = cloudTime.AddSeconds(-delta);
    const auto wholeMinutes = [](const Platform::DateTime& time) {
        return Platform::DateTime(time.Ticks() - time.Ticks() % TicksPerMinute, time.Kind());
    };
    return wholeMinutes(localTime) < wholeMinutes(cloudTime);
}

// Works in two stages. Until the download has been parsed the game is untouched, and an error ends
// in a hint and Failed. Once the tear-down has begun, an error first brings the old state back and
// is then thrown on to the caller. metadata is taken by value so that the coroutine frame owns its
// copy.
Platform::Task<SyncGameSaveResult> CloudSavesHelper::ApplyCloudSaveAsync(Galvora::ICloudSaveClient& client, std::int32_t slot,
                                                                         GameSaveMetadata metadata,
                                                                         Platform::CancellationToken cancellationToken) {
    auto& layer = GameLayer();
    auto showing = layer.ShowSplashAsync(0.0f, SplashPostDelay);
    co_await std::move(showing);

    std::string json;
    // co_await is not allowed inside a catch handler, so the handlers here store the exception and
    // the awaiting clean-up follows after the block. A failed stage leaves the method, so the
    // variable is empty when the next stage begins.
    std::exception_ptr failure;
    try {
        auto downloading = client.DownloadCloudSaveAsync(slot, cancellationToken);
        json = co_await std::move(downloading);
    } catch (const std::exception&) {
        failure = std::current_exception();
    }
    if (failure) {
        AnalyticsHelper::TrackCloudSaveApplyingResult(false, failure);
        // Reachability is asked after the failure and picks the wording alone; the result is
        // Failed either way.
        if (Galvora::BackendServiceUtils::IsInternetReachable())
            layer.ShowHint("Failed to download save", "failed_download_save_key", HintSeconds);
        else
            layer.ShowHint("No internet connection", "no_internet_connection_key", HintSeconds);
        auto hiding = layer.HideSplashAsync(0.0f, SplashPostDelay);
        co_await std::move(hiding);
        co_return SyncGameSaveResult::Failed;
    }

    std::unique_ptr<GameSaveData> cloudSave;
    try {
        cloudSave = ParseCloudSave(json, metadata);
    } catch (const std::exception&) {
        failure = std::current_exception();
    }
    if (failure) {
        AnalyticsHelper::TrackCloudSaveApplyingResult(false, failure);
        layer.ShowHint("Something went wrong", "something_went_wrong_key", HintSeconds);
        auto hiding = layer.HideSplashAsync(0.0f, SplashPostDelay);
        co_await std::move(hiding);
        co_return SyncGameSaveResult::Failed;
    }

    // The old record, so that a failure after the tear-down gives the player the game back.
    const std::string previous = Platform::RecordSerializer::ToJson(CurrentRecord());
    // Tells the recovery whether the record was swapped. If DeinitGameAsync throws it is still
    // false, and the old record is in place already.
    bool replaced = false;
    try {
        auto deiniting = layer.DeinitGameAsync(cancellationToken);
        co_await std::move(deiniting);
        // Swapped between tear-down and build, so that InitGameAsync starts from the new record.
        ReplaceLocalSave(std::move(cloudSave));
        replaced = true;
        auto initing = layer.InitGameAsync(cancellationToken);
        co_await std::move(initing);
    } catch (const std::exception&) {
        failure = std::current_exception();
    }
    if (failure) {
        // The caller gets the latest error: this one, or the one that broke the recovery itself.
        // Analytics receives the first failure in both cases.
        std::exception_ptr raised = failure;
        try {
            if (replaced) {
                const auto* bytes = reinterpret_cast<const std::uint8_t*>(previous.data());
                auto old = Platform::RecordSerializer::FromBytes<GameSaveData>({bytes, previous.size()}, Platform::DataFormat::Text);
                if (old) old->OnAfterLoad();
                ReplaceLocalSave(std::move(old));
            }
            Platform::Console::LogError("Cloud save: applying failed (" + Platform::ErrorMessage(failure) +
                                        "); the local save is back.");
            // A failed tear-down can leave the layer standing, and it is then not built a second
            // time.
            if (!layer.IsGameLayerBuilt()) {
                // The global token is used because cancellationToken may itself be the cause of
                // the failure and would stop the rebuild too.
                auto rebuilding = layer.InitGameAsync(Vornis::Threading::EngineCancellationTokenSource::GlobalToken());
                co_await std::move(rebuilding);
            }
        } catch (const std::exception&) {
            raised = std::current_exception();
        }
        AnalyticsHelper::TrackCloudSaveApplyingResult(false, failure);
        layer.ShowHint("Something went wrong", "something_went_wrong_key", HintSeconds);
        auto hiding = layer.HideSplashAsync(0.0f, SplashPostDelay);
        co_await std::move(hiding);
        std::rethrow_exception(raised);
    }
    auto hiding = layer.HideSplashAsync(0.0f, SplashPostDelay);
    co_await std::move(hiding);
    AnalyticsHelper::TrackCloudSaveApplyingResult(true, nullptr);
    Platform::Console::Log("Cloud save: the cloud save of level " + std::to_string(metadata.Level) + " is applied.");
    co_return SyncGameSaveResult::ApplyCloudSave;
}

// The time is taken before the transfer and copied to the record after it. A failed upload throws
// past that copy, so the record keeps the time of its last good upload.
Platform::Task<void> CloudSavesHelper::UploadGameSaveFunc(Galvora::ICloudSaveClient& client,
                                                          Platform::CancellationToken cancellationToken) {
    auto& save = CurrentRecord();
    auto metadata = GameSaveMetadata::Create(save);
    metadata.CloudSaveTime = Platform::DateTime::UtcNow();
    auto uploading = client.UploadCloudSaveAsync(CloudSaveSlot, Galvora::CloudSaveValue::Of(save),
                                                 Galvora::CloudSaveValue::Of(metadata), cancellationToken);
    co_await std::move(uploading);
    // The record may have been replaced meanwhile; only the one uploaded takes the time.
    if (GameSaveData::Instance() == &save) save.CloudSaveTime = metadata.CloudSaveTime;
    Platform::Console::Log("Cloud save: the save of level " + std::to_string(metadata.Level) + " is uploaded.");
}

// Settles the first sync. With a record present, a result other than Failed ends the subscription
// and clears the flag; Failed leaves both, so the next sync is reported here again.
void CloudSavesHelper::OnFirstSyncBeforeUpload(SyncGameSaveResult result) {
    // After an applied cloud save this is already the new record.
    auto* save = GameSaveData::Instance();
    if (!save) return;
    if (result == SyncGameSaveResult::Failed) {
        TrackState("first_sync", std::string("Failed to do a first sync. Will try again later."));
        return;
    }
    State().firstSync.Reset();
    save->IsCloudSaveFirstSyncRequired = false;
    auto& service = CloudSaveService::Instance();
    switch (result) {
        case SyncGameSaveResult::KeepLocalSave:
        case SyncGameSaveResult::ApplyLocalSave:
        case SyncGameSaveResult::ApplyCloudSave:
            save->IsCloudSaveActivated = true;
            // Counts as the player's own decision, so TryEnableAfterLevelCompleted leaves the
            // setting alone from now on.
            save->IsCloudSaveChangedManually = true;
            TrackState("first_sync", std::string("User already has a cloud save."));
            return;
        case SyncGameSaveResult::NoData:
            // Past the threshold the service stays on. With a threshold of 10, level 11 returns
            // here and level 10 switches the service off. IsCloudSaveChangedManually is not set,
            // so TryEnableAfterLevelCompleted can still switch it on later.
            if (save->LevelNumber > Settings().AutoLoginAfterLevel()) return;
            save->IsCloudSaveActivated = false;
            service.SetEnabled(false);
            Platform::Console::Log("Cloud save: no cloud save yet; cloud saving stays off until level " +
                                   std::to_string(Settings().AutoLoginAfterLevel()) + ".");
            TrackState("first_sync", std::string("User has no a cloud save. Disable service."));
            return;
        case SyncGameSaveResult::InvalidData:
            service.SetEnabled(false);
            TrackState("first_sync", std::string("Failed to sync or broken cloud save. Disable service."));
            return;
        default: return;
    }
}

// The game-service sign-in is an attempt whose result is dropped; the backend login decides.
// Without internet it returns before touching the record or the service, whereas a failed login
// writes false to the active flag and turns the service off.
Platform::Task<bool> CloudSavesHelper::EnableCloudSavesAsync(CloudSaveEnableTrigger trigger, Platform::CancellationToken cancellationToken) {
    if (!Galvora::BackendServiceUtils::IsInternetReachable()) {
        TrackState("enable", std::string("Network unreachable."));
        co_return false;
    }
    auto authenticating = TryAuthenticateGameSocialAsync(cancellationToken);
    (void)co_await std::move(authenticating);
    auto login = TryBackendLoginAsync();
    const bool success = co_await std::move(login);
    // Looked up after the awaits, as the record may have been replaced in the meantime.
    if (auto* save = GameSaveData::Instance()) {
        if (success) {
            save->IsCloudSaveFirstSyncRequired = false;
            if (trigger == CloudSaveEnableTrigger::Manual) save->IsCloudSaveChangedManually = true;
        }
        save->IsCloudSaveActivated = success;
    }
    CloudSaveService::Instance().SetEnabled(success);
    Platform::Console::Log(std::string("Cloud save: switching on (") + CloudSaveEnableTriggerName(trigger) + ") " +
                           (success ? "succeeded." : "failed."));
    TrackState("enable", TriggerMessage(trigger));
    co_return success;
}

// Nothing is awaited; co_return makes it a coroutine, so that CallBack can take its task as it
// does for enabling. The manual mark keeps TryEnableAfterLevelCompleted from switching cloud
// saving on again.
Platform::Task<void> CloudSavesHelper::DisableCloudSavesAsync(CloudSaveEnableTrigger trigger, Platform::CancellationToken) {
    CloudSaveService::Instance().SetEnabled(false);
    if (auto* save = GameSaveData::Instance()) {
        save->IsCloudSaveActivated = false;
        if (trigger == CloudSaveEnableTrigger::Manual) save->IsCloudSaveChangedManually = true;
    }
    Platform::Console::Log(std::string("Cloud save: switched off (") + CloudSaveEnableTriggerName(trigger) + ").");
    TrackState("disable", TriggerMessage(trigger));
    co_return;
}

void CloudSavesHelper::EnableCloudSaves(CloudSaveEnableTrigger trigger, std::function<void(bool)> callback) {
    Detach(CallBack(EnableCloudSavesAsync(trigger, Vornis::Threading::EngineCancellationTokenSource::GlobalToken()), std::move(callback)));
}

void CloudSavesHelper::DisableCloudSaves(CloudSaveEnableTrigger trigger, std::function<void()> callback) {
    Detach(CallBack(DisableCloudSavesAsync(trigger, Vornis::Threading::EngineCancellationTokenSource::GlobalToken()), std::move(callback)));
}

Platform::Task<bool> CloudSavesHelper::TryAuthenticateGameSocialAsync(Platform::CancellationToken cancellationToken) {
    // The singleton is asked for once an application host exists; without a host the sign-in
    // counts as unavailable.
    auto* service = Vornis::AppHost::Instance() ? Vornis::ServiceNullableSingleton<Wendax::IGameSocialService>::Instance() : nullptr;
    if (!service || !service->IsEnabled()) co_return false;
    if (service->IsAuthenticated()) co_return true;
    try {
        auto authenticating = service->AuthenticateAsync(cancellationToken);
        co_await std::move(authenticating);
    } catch (const std::exception& error) {
        Platform::Console::Log(std::string("Cloud save: the game-service sign-in failed: ") + error.what());
        co_return false;
    }
    // The state is read again, because an await that ended without an exception does not by itself
    // prove a sign-in.
    co_return service->IsAuthenticated();
}

// Success means that LoginAsync ended without an exception. A missing client gives false as well,
// so the caller has one failure value to deal with.
Platform::Task<bool> CloudSavesHelper::TryBackendLoginAsync() {
    auto* client = Galvora::BackendClient::Instance();
    if (!client) co_return false;
    try {
        auto login = client->LoginAsync();
        co_await std::move(login);
    } catch (const std::exception& error) {
        Platform::Console::Log(std::string("Cloud save: the backend sign-in failed: ") + error.what());
        co_return false;
    }
    co_return true;
}

Platform::Task<void> CloudSavesHelper::UploadGameSaveAsync(std::int32_t delay, Platform::CancellationToken cancellationToken) {
    if (delay > 0) co_await Platform::Delay(Platform::TimeSpan::FromMilliseconds(delay), cancellationToken);
    auto& service = CloudSaveService::Instance();
    // Asked after the delay, so it judges the state at the moment of uploading.
    if (!service.CanUpload()) co_return;
    auto uploading = service.TryUploadGameSaveAsync(cancellationToken);
    (void)co_await std::move(uploading);
}

Platform::Task<void> CloudSavesHelper::DeleteAllCloudSavesAsync(Platform::CancellationToken cancellationToken) {
    try {
        auto deleting = CloudSaveService::Instance().DeleteAllCloudSavesAsync(cancellationToken);
        co_await std::move(deleting);
    } catch (const std::exception& error) {
        Platform::Console::LogError(std::string("Failed to remove all game saves.\n") + error.what());
    }
}

// True says that switching on was started, not that it succeeded; the work runs detached.
bool CloudSavesHelper::TryEnableAfterLevelCompleted(std::int32_t level) {
    auto& service = CloudSaveService::Instance();
    auto* save = GameSaveData::Instance();
    if (!service.IsReady() || !save) return false;
    const auto& cloud = Settings();
    if (!cloud.IsEnabled() || save->IsCloudSaveChangedManually || save->IsCloudSaveActivated || service.Enabled()) return false;
    // A negative threshold turns the automatic enabling off. With a threshold of 10, level 9
    // returns here and level 10 goes on.
    if (cloud.AutoLoginAfterLevel() < 0 || level < cloud.AutoLoginAfterLevel()) return false;
    Platform::Console::Log("Cloud save: switching on after level " + std::to_string(level) + ".");
    EnableCloudSaves(CloudSaveEnableTrigger::AfterLevel);
    return true;
}

}  // namespace Game
