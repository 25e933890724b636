#pragma once
// The settings hub's block "_cloudSaveSettings": cloud save. Members not declared here stay in
// its document, and remote configuration joins into it (see OpenRecord).
#include <cstdint>

#include "state/OpenRecord.h"

namespace Game {

/// Upload triggers (flags).
enum class CloudSaveTriggers : std::int32_t { None = 0, Timer = 1 };

class CloudSaveSettings : public OpenRecord<CloudSaveSettings> {
public:
    static void Describe(Platform::Members<CloudSaveSettings>& m);

    /// The cloud-save feature is on: the settings button shows, the service starts enabled for
    /// new or active players and the first sync runs.
    bool IsEnabled() const { return _isEnabled; }
    CloudSaveTriggers Triggers() const { return static_cast<CloudSaveTriggers>(_triggers); }
    /// `trigger` and Triggers share a flag.
    bool IsTriggerEnabled(CloudSaveTriggers trigger) const { return (_triggers & static_cast<std::int32_t>(trigger)) != 0; }
    /// The completed level from which cloud saving switches itself on, and up to which a first
    /// sync without cloud data switches it off; negative: never on by itself.
    std::int32_t AutoLoginAfterLevel() const { return _autoLoginAfterLevel; }
    /// Seconds taken off the cloud save's time before it is compared with the local one; 0 or
    /// less: none.
    std::int32_t SyncDeltaSeconds() const { return _syncDeltaSeconds; }
    /// Minutes between periodic uploads.
    std::int32_t Timer() const { return _timer; }

    bool _isEnabled = false;
    std::int32_t _triggers = 0;
    std::int32_t _autoLoginAfterLevel = 10;
    std::int32_t _syncDeltaSeconds = 0;
    std::int32_t _timer = 15;
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::CloudSaveSettings);
