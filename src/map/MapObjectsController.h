#pragma once
// The city map's model. Until the map is built there are no map objects: none is completed,
// unlocking or reconstructing changes nothing and a sync has no deadline to re-check.
#include "economy/IMapObjects.h"
#include "services/time/ITimedControllers.h"

namespace Game {

class MapSettings;
class RenovationMapData;

/// The economy's view is made without a record before the game layer exists; each build of the
/// layer makes one over the save's "MapData" record and the "_mapSettings" block. Main thread.
class MapObjectsController final : public IMapObjects, public Wendax::ITimedController {
public:
    MapObjectsController() = default;
    MapObjectsController(RenovationMapData& data, const MapSettings& settings) : _data(&data), _settings(&settings) {}

    bool IsObjectCompleted(const std::string&) const override;
    void TryUnlockObject(const std::string&) override;
    void TryCompleteObjectReconstruction(const std::string&) override;

    /// With `interrupt`, cancels the pending delay and re-evaluates the deadlines (none yet).
    void Sync(bool interrupt) override;
    /// Cancels the pending delay.
    void Dispose() { _disposed = true; }
    bool IsDisposed() const { return _disposed; }

    RenovationMapData* Data() const { return _data; }
    const MapSettings* Settings() const { return _settings; }

private:
    RenovationMapData* _data = nullptr;
    const MapSettings* _settings = nullptr;
    bool _disposed = false;
};

}  // namespace Game
