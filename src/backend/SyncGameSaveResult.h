#pragma once
// The game's answer to one synchronisation of its save with the cloud.
#include <cstdint>
#include <string>

namespace Galvora {

/// What each answer makes the cloud save service do: uploads are allowed afterwards after all
/// but Failed (which keeps what the connection's earlier syncs decided) and InvalidData; the
/// local save is uploaded at once after NoData and ApplyLocalSave.
enum class SyncGameSaveResult : std::int32_t {
    Failed = 0,
    NoData = 1,
    InvalidData = 2,
    KeepLocalSave = 3,
    ApplyLocalSave = 4,
    ApplyCloudSave = 5,
};

/// The member's name ("ApplyCloudSave"), or the number for a value outside the enumeration.
inline std::string ToString(SyncGameSaveResult result) {
    switch (result) {
        case SyncGameSaveResult::Failed: return "Failed";
        case SyncGameSaveResult::NoData: return "NoData";
        case SyncGameSaveResult::InvalidData: return "InvalidData";
        case SyncGameSaveResult::KeepLocalSave: return "KeepLocalSave";
        case SyncGameSaveResult::ApplyLocalSave: return "ApplyLocalSave";
        case SyncGameSaveResult::ApplyCloudSave: return "ApplyCloudSave";
    }
    return std::to_string(static_cast<std::int32_t>(result));
}

}  // namespace Galvora
