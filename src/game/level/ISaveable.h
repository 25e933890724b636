#pragma once
// The contract of scene objects that keep their own record in the level save.
#include <cstdint>
#include <optional>
#include <string>

namespace Platform {
class Transform;
}

namespace Game {

/// Loading priorities in use: lower loads first, so items find their shelves and furniture
/// restored, and packing boxes find their items placed.
namespace SaveableLoadingPriority {
/// Boxes, walls, floors, furniture placeholders, old furniture, stains, dirty windows.
inline constexpr std::int32_t Environment = 0;
/// Placeable items.
inline constexpr std::int32_t Stuff = 100;
/// Packing and hidden-object boxes.
inline constexpr std::int32_t PackBoxes = 101;
}  // namespace SaveableLoadingPriority

/// Where a saveable writes its record: the play record's map and the key in it.
struct SaveDataKey {
    std::string Map;
    std::int32_t Hash = 0;
};

/// A scene object with a record in the level save. The object writes its record itself whenever
/// its state changes; the level only asks it to load. Main thread.
class ISaveable {
public:
    virtual ~ISaveable() = default;

    virtual Platform::Transform& Transform() const = 0;
    virtual std::int32_t LoadingPriority() const = 0;
    virtual void SaveToSaveData() = 0;
    /// Restores the object from its record; must accept a save without one (a fresh level).
    virtual void LoadFromSaveData() = 0;
    /// Runs once the object's whole priority group has loaded.
    virtual void AfterEverythingIsLoadedFromSave() = 0;
    /// The record's key, for the check that no two objects share one; none when not known.
    virtual std::optional<SaveDataKey> SaveDataRecordKey() const { return std::nullopt; }
};

}  // namespace Game
