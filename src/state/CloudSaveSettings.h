#pragma once
// The settings hub's block "_cloudSaveSettings": cloud save. Members not declared here stay in
// its document, and remote configuration joins into it (see OpenRecord).
#include <cstdint>

#include "state/OpenRecord.h"

namespace Game {

class CloudSaveSettings : public OpenRecord<CloudSaveSettings> {
public:
    static void Describe(Platform::Members<CloudSaveSettings>& m);

    /// The cloud-save feature is on.
    bool IsEnabled() const { return _isEnabled; }
    /// The completed level from which cloud saving switches itself on; negative: never.
    std::int32_t AutoLoginAfterLevel() const { return _autoLoginAfterLevel; }

    bool _isEnabled = false;
    std::int32_t _autoLoginAfterLevel = 10;
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::CloudSaveSettings);
