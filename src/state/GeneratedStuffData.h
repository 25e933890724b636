#pragma once
// The save of one item generated into a box: its guid, the prefix of its object's name and its
// placement.
#include <string>

#include "platform/data/RecordCodec.h"
#include "platform/math/Quaternion.h"
#include "state/SavedTransform.h"

namespace Game {

/// Elements "g" (always), "px" (when not empty), "p", "r", "s"/"u" as in StuffData; older
/// documents have "Guid", "Prefix" and "f".
class GeneratedStuffData {
public:
    const std::string& Guid() const { return _guid; }
    void SetGuid(std::string guid) { _guid = std::move(guid); }
    const std::string& Prefix() const { return _prefix; }
    void SetPrefix(std::string prefix) { _prefix = std::move(prefix); }
    /// The name the item object gets: prefix followed by guid.
    std::string Name() const { return _prefix + _guid; }

    /// The object's name with every occurrence of the guid removed. A name without the guid logs
    /// "Prefix is empty for <name>, guid = <guid>" as an error and leaves the prefix empty.
    void SetPrefixFromObjectName(const std::string& objectName);
    /// World position, rotation (angles made positive) and local scale of the item.
    void SetPlacement(Platform::Vector3 position, Platform::Quaternion rotation, Platform::Vector3 scale);
    const SavedTransform& Placement() const { return _transform; }
    SavedTransform& Placement() { return _transform; }

    static void Describe(Platform::Members<GeneratedStuffData>& m);

private:
    std::string _guid;
    std::string _prefix;
    SavedTransform _transform;
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::GeneratedStuffData);
