#pragma once
// The game's use of the cloud save service: its configuration with the game's sync and upload
// functions, the start once the game layer is up, and switching itself on after a level.
#include <cstdint>

#include "backend/SyncGameSaveResult.h"
#include "platform/runtime/Cancellation.h"
#include "platform/runtime/Task.h"

namespace Galvora {
struct CloudSaveServiceConfig;
class ICloudSaveClient;
}  // namespace Galvora

namespace Game {

class CloudSavesHelper {
public:
    /// Every save lives in this slot.
    static constexpr std::int32_t CloudSaveSlot = 1;

    /// The cloud save module's configuration action: enabled as the backend settings say (the
    /// backend client's settings are the one source, so the client's start-up sign-in and the
    /// service never disagree about cloud save), no automatic sync before the game layer exists,
    /// an upload after a sync that asks for one, the game's two functions, and the engine
    /// console for the service's errors.
    static void Configure(Galvora::CloudSaveServiceConfig& config);
    /// Called by the game controller once the game layer is up after the launch, when the service
    /// is ready: reports the service state "init" and turns automatic synchronisation on.
    static void Run();
    /// After the result screen of a completed level closed, with that level's number: when the
    /// service is ready and off, the feature is on, the player neither changed nor activated cloud
    /// saves and a threshold of 0 or more is reached, cloud saves are switched on (trigger
    /// "AfterLevel").
    /// Returns whether it tried.
    static bool TryEnableAfterLevelCompleted(std::int32_t level);

private:
    /// The slot's header decides: none NoData, no metadata InvalidData, else the local save is
    /// kept (the choice between two saves comes with the save selection screen).
    static Platform::Task<Galvora::SyncGameSaveResult> SyncGameSaveFunc(Galvora::ICloudSaveClient& client,
                                                                       Platform::CancellationToken cancellationToken);
    /// The current record with its metadata to the slot; the record's CloudSaveTime takes the
    /// upload's time once it is stored.
    static Platform::Task<void> UploadGameSaveFunc(Galvora::ICloudSaveClient& client,
                                                   Platform::CancellationToken cancellationToken);
};

}  // namespace Game
