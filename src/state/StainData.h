#pragma once
// The save of one generated stain.
#include <cstdint>
#include <string>

#include "platform/data/RecordCodec.h"
#include "state/PlacementArray.h"

namespace Game {

/// Elements "n" (object name), "g" (library guid), "Orientaion" (the stain's orientation) and
/// "Data" (PlacementArray); older documents use "Name" and "Guid".
class StainData {
public:
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Guid() const { return _guid; }
    void SetGuid(std::string guid) { _guid = std::move(guid); }
    std::int32_t Orientation() const { return _orientation; }
    void SetOrientation(std::int32_t value) { _orientation = value; }
    const PlacementArray& Placement() const { return _data; }
    PlacementArray& Placement() { return _data; }

    static void Describe(Platform::Members<StainData>& m);

private:
    std::string _name;
    std::string _guid;
    std::int32_t _orientation = 0;
    PlacementArray _data;
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::StainData);
