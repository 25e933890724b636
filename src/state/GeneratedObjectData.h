#pragma once
// The save of one generated scene object (a box's node): where it hangs, what it is, and its
// placement.
#include <cstdint>
#include <string>

#include "platform/data/RecordCodec.h"
#include "state/PlacementArray.h"

namespace Game {

/// Elements "p" (parent object path), "n" (name), "g" (library guid), "Data" (PlacementArray)
/// and "CustomData"; older documents use "Parent", "Name" and "Guid".
class GeneratedObjectData {
public:
    const std::string& ParentPath() const { return _parent; }
    /// The parent's object path (its id in the level).
    void SetParentPath(std::string path) { _parent = std::move(path); }
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Guid() const { return _guid; }
    /// The library object's guid string.
    void SetGuid(std::string guid) { _guid = std::move(guid); }
    std::int32_t CustomData() const { return _customData; }
    void SetCustomData(std::int32_t value) { _customData = value; }
    const PlacementArray& Placement() const { return _data; }
    PlacementArray& Placement() { return _data; }
    /// The rotation, angles made positive.
    void SetRotation(Platform::Quaternion rotation) { _data.SetRotation(rotation); }

    static void Describe(Platform::Members<GeneratedObjectData>& m);

private:
    std::string _parent;
    std::string _name;
    std::string _guid;
    PlacementArray _data;
    std::int32_t _customData = 0;
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::GeneratedObjectData);
