#pragma once
// The storage migration that moves a cloud save of the older layout (named by its save id in
// "Game Saves") into a slot of the current one, then deletes the old objects. Nothing in the game
// configures it.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/cloudsave/IStorageMigration.h"
#include "backend/cloudsave/LegacySaveHeader.h"
#include "backend/publisher/StorageRecords.h"

namespace Galvora {

/// Main thread; the decoding runs on a worker.
class Transform_SaveWithGuid_To_SaveInSlot final : public IStorageMigration {
public:
    static constexpr const char* MigrationId = "Transform_SaveWithGuid_To_SaveInSlot";
    static constexpr const char* OldStorageCollection = "Game Saves";
    static constexpr const char* NewStorageCollection = "game_saves";
    using Declarations = std::vector<ApiStorageDeclaration>;
    using ClientPtr = std::shared_ptr<IGalvoraServicesClient>;

    /// `saveSlot` receives the migrated save.
    explicit Transform_SaveWithGuid_To_SaveInSlot(std::int32_t saveSlot) : _saveSlot(saveSlot) {}

    const std::string& Id() const override;
    /// Lists every storage object of the user, moves the latest legacy save (unless the current
    /// layout already holds one), then deletes the old objects in the background. A listing,
    /// read, decode or upload failure fails it and leaves the old objects; a legacy save that is
    /// missing or broken is logged and counts as done.
    Platform::Task<void> DoMigrationAsync(ClientPtr client, LoggerPtr logger,
                                          Platform::CancellationToken cancellationToken) override;

    /// The steps, each of the signed-in user's storage.
    static Platform::Task<Declarations> ListStorageObjectsAsync(ClientPtr client, Platform::CancellationToken ct);
    Platform::Task<void> RepackLegacySaveAsync(ClientPtr client, Declarations declarations, LoggerPtr logger,
                                               Platform::CancellationToken ct) const;
    /// The legacy header created last (the first listed of equal ones); null for none, also when
    /// its object vanished since the listing.
    static Platform::Task<std::shared_ptr<LegacySaveHeader>> GetLastLegacySaveHeaderAsync(ClientPtr client,
                                                                                          Declarations declarations,
                                                                                          Platform::CancellationToken ct);
    /// The save text, or none when blocks are missing, repeated or the compression is unknown.
    static Platform::Task<std::optional<std::string>> GetLegacySaveDataAsync(ClientPtr client, LegacySaveHeader header,
                                                                            Platform::CancellationToken ct);
    /// One Base64 text of gzip bytes to the UTF-8 text inside (a leading byte-order mark
    /// dropped), on a worker; a token already cancelled prevents the start.
    static Platform::Task<std::string> DecodeGzBase64Async(std::string data, Platform::CancellationToken ct);
    /// The declarations' keys in "Game Saves" deleted in one request (none sent for none); a
    /// failure is logged.
    static Platform::Task<void> DeleteLegacySaveObjectsAsync(ClientPtr client, Declarations declarations, LoggerPtr logger,
                                                             Platform::CancellationToken ct);

private:
    std::int32_t _saveSlot;
};

}  // namespace Galvora
