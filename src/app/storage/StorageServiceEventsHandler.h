#pragma once
// The scene component that tells the storage service when to save.
#include <cstdint>

#include "platform/core/Event.h"
#include "platform/core/Type.h"
#include "platform/scene/Component.h"

namespace Vornis::Storage {

/// Raises SaveAll when the application goes to the background and when the component is
/// destroyed (the host object goes, the application quits), at most once per frame; and Autosave
/// after every AutosaveSeconds of play (unscaled time while the application is in the foreground).
class StorageServiceEventsHandler : public Platform::Component {
public:
    static constexpr double AutosaveSeconds = 30.0;

    Platform::Event<>& SaveAll() { return _saveAll; }
    Platform::Event<>& Autosave() { return _autosave; }
    /// The frame of the last raise; -1 before the first.
    std::int32_t LastSaveFrame() const { return _lastSaveFrame; }

protected:
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    void RaiseSaveAll();

    std::int32_t _lastSaveFrame = -1;
    double _playSinceAutosave = 0;
    Platform::Event<> _saveAll;
    Platform::Event<> _autosave;
};

}  // namespace Vornis::Storage

PLATFORM_TYPE_NAME(Vornis::Storage::StorageServiceEventsHandler, "Vornis.Storage.StorageServiceEventsHandler")
