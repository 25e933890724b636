#pragma once
// Game data records as JSON text under one player-preference key each.
#include "framework/records/IGameDataStorage.h"

namespace Wendax {

/// The key is the identifier. Saving does not write the preference store to disk.
class EnginePreferencesGameDataStorage : public IGameDataStorage {
public:
    std::optional<std::string> LoadText(const std::string& identifier) override;
    void Save(const std::string& identifier, const IGameData& data) override;
    bool Remove(const std::string& identifier) override;
};

}  // namespace Wendax
