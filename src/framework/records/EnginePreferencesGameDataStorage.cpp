/*
 * Maps each record to one string preference, written from the record's own ToJson and handed back
 * as raw text for the base class's Load to parse.
 */
#include "framework/records/EnginePreferencesGameDataStorage.h"

#include "platform/storage/PlayerPrefs.h"

namespace Wendax {

std::optional<std::string> EnginePreferencesGameDataStorage::LoadText(const std::string& identifier) {
    // Tells an absent key, which loads as no record, from a stored empty string.
    if (!Platform::PlayerPrefs::HasKey(identifier)) return std::nullopt;
    return Platform::PlayerPrefs::GetString(identifier);
}

void EnginePreferencesGameDataStorage::Save(const std::string& identifier, const IGameData& data) {
    Platform::PlayerPrefs::SetString(identifier, data.ToJson());
}

bool EnginePreferencesGameDataStorage::Remove(const std::string& identifier) {
    if (!Platform::PlayerPrefs::HasKey(identifier)) return false;
    Platform::PlayerPrefs::DeleteKey(identifier);
    return true;
}

}  // namespace Wendax
