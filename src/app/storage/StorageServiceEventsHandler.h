#pragma once
// The scene component that tells the storage service when to save.
#include <cstdint>

#include "platform/core/Event.h"
#include "platform/core/Type.h"
#include "platform/scene/Component.h"

namespace Vornis::Storage {

/// Raises SaveAll when the application goes to the background and when the component is
/// destroyed (the host object goes, the application quits), at most once per frame.
class StorageServiceEventsHandler : public Platform::Component {
public:
    Platform::Event<>& SaveAll() { return _saveAll; }
    /// The frame of the last raise; -1 before the first.
    std::int32_t LastSaveFrame() const { return _lastSaveFrame; }

protected:
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    void RaiseSaveAll();

    std::int32_t _lastSaveFrame = -1;
    Platform::Event<> _saveAll;
};

}  // namespace Vornis::Storage

PLATFORM_TYPE_NAME(Vornis::Storage::StorageServiceEventsHandler, "Vornis.Storage.StorageServiceEventsHandler")
