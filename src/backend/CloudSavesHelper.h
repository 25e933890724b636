#pragma once
// The game's side of cloud saving: the service's configuration with the game's sync and upload
// functions, the start once the game layer is up, the choice between the local and the cloud
// save, applying a cloud save, and switching cloud saving on and off. Every save lives in slot 1.
#include <cstdint>
#include <functional>
#include <string>

#include "backend/SyncGameSaveResult.h"
#include "platform/runtime/Cancellation.h"
#include "platform/runtime/Task.h"

namespace Galvora {
struct CloudSaveServiceConfig;
class ICloudSaveClient;
}  // namespace Galvora

namespace Game {

class GameSaveData;
struct GameSaveMetadata;

/// Analytics texts use the value's name.
enum class CloudSaveEnableTrigger : std::int32_t { Manual = 0, Debug = 1, AfterLevel = 2 };
const char* CloudSaveEnableTriggerName(CloudSaveEnableTrigger trigger);

/// Main thread.
class CloudSavesHelper {
public:
    static constexpr std::int32_t CloudSaveSlot = 1;

    /// The cloud save module's configuration action: enabled as ShouldEnableService says, no
    /// automatic sync before the game layer exists (Run), an upload after a sync that asks for
    /// one, the periodic upload when the settings' triggers hold Timer (every Timer minutes),
    /// the game's two functions, an engine console and a "cloud_save" analytics logger at Error,
    /// and the upload results to analytics.
    static void Configure(Galvora::CloudSaveServiceConfig& config);
    /// The feature is on and the record is active or awaits its first sync.
    static bool ShouldEnableService();
    /// Called by the game controller once the game layer is up after the launch, when the service
    /// is ready: reports "init", watches the first sync while one is required, and turns
    /// automatic synchronisation on.
    static void Run();
    /// After the result screen of a completed level closed, with that level's number: when the
    /// service is ready and off, the feature is on, the player neither changed nor activated cloud
    /// saves and a threshold of 0 or more is reached, cloud saves are switched on (AfterLevel).
    /// Returns whether it started that.
    static bool TryEnableAfterLevelCompleted(std::int32_t level);

    /// Signs in (game service, then backend) and switches cloud saving on; false without internet
    /// or when the backend sign-in fails, nothing changed then.
    static Platform::Task<bool> EnableCloudSavesAsync(CloudSaveEnableTrigger trigger, Platform::CancellationToken cancellationToken);
    /// Switches cloud saving off; the backend stays signed in.
    static Platform::Task<void> DisableCloudSavesAsync(CloudSaveEnableTrigger trigger, Platform::CancellationToken cancellationToken);
    /// The same without waiting (the play-mode token), `callback` when they end.
    static void EnableCloudSaves(CloudSaveEnableTrigger trigger, std::function<void(bool)> callback = {});
    static void DisableCloudSaves(CloudSaveEnableTrigger trigger, std::function<void()> callback = {});
    /// After `delay` ms when positive, the service's upload when it can upload.
    static Platform::Task<void> UploadGameSaveAsync(std::int32_t delay, Platform::CancellationToken cancellationToken);
    /// Every cloud save deleted; an error is logged and swallowed.
    static Platform::Task<void> DeleteAllCloudSavesAsync(Platform::CancellationToken cancellationToken);

    /// A cloud save of `version` ("v" + up to four numbers) may be used by this build: not newer
    /// by major, minor and build number. Otherwise the cloud-save alert opens and it is refused.
    /// A text that is not a version fails with FormatException.
    static bool CheckGameVersion(const std::string& version);
    /// The cloud save belongs to another line of saves, or (same line) its time, less the
    /// settings' delta, falls in a later whole minute than the record's last upload.
    static bool ShouldShowSaveSelectionScreen(GameSaveData& local, const GameSaveMetadata& remote);

private:
    static Platform::Task<Galvora::SyncGameSaveResult> SyncGameSaveFunc(Galvora::ICloudSaveClient& client,
                                                                       Platform::CancellationToken cancellationToken);
    static Platform::Task<void> UploadGameSaveFunc(Galvora::ICloudSaveClient& client, Platform::CancellationToken cancellationToken);
    static void OnFirstSyncBeforeUpload(Galvora::SyncGameSaveResult result);
    static Platform::Task<Galvora::SyncGameSaveResult> ApplyCloudSaveAsync(Galvora::ICloudSaveClient& client, std::int32_t slot,
                                                                          GameSaveMetadata metadata,
                                                                          Platform::CancellationToken cancellationToken);
    /// The player's choice; true = the cloud save. A cancelled token closes the screen.
    static Platform::Task<bool> AskForSaveAsync(GameSaveData& local, const GameSaveMetadata& remote,
                                                Platform::CancellationToken cancellationToken);
    static Platform::Task<bool> TryAuthenticateGameSocialAsync(Platform::CancellationToken cancellationToken);
    static Platform::Task<bool> TryBackendLoginAsync();
};

}  // namespace Game
