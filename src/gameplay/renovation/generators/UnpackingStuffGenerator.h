#pragma once
// The item chooser of an unpacking room: which library items the player unpacks, where each one
// belongs (shelf and cells, on top of another item, inside a container item) and which box holds
// it. It runs once per level scene; the places it planned stay in memory for the boxes'
// developer completion, while the level save keeps only each box's items.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "decor/StuffLibrary.h"
#include "game/input/DragContracts.h"
#include "platform/scene/ObjectRef.h"
#include "state/DecorTypes.h"
#include "state/UnpackingSettings.h"

namespace Platform {
class Component;
class GameObject;
class Transform;
}  // namespace Platform

namespace Game {

class Box;
class ContainerShelf;
class GridShelf;
class LineShelf;
class PointShelf;
class Stuff;

/// Where one placed item belongs; exactly one of Shelf, StackableStuffSceneID and
/// ContainerStuffSceneID is set.
struct StuffGeneratedSnap {
    std::string StuffSceneID;
    std::optional<std::string> StackableStuffSceneID;
    std::optional<std::string> ContainerStuffSceneID;
    /// The cells on a grid shelf; the one-cell area on other kinds; zero for stacked and contained items.
    CellsArea Area{};
    /// The shelf component (a grid, point, line or container shelf), or none.
    Platform::ObjectRef<Platform::Component> Shelf;
    bool IsSpecialGroup = false;
};

/// The shelves one furniture category offers (Floor and Wall: the room's own).
struct ShelfsGroup {
    RedecorCategoryType Type = RedecorCategoryType::None;
    std::vector<GridShelf*> Shelfs;
    std::vector<PointShelf*> PointShelfs;
    std::vector<LineShelf*> LineShelfs;
    std::vector<ContainerShelf*> ContainerShelfs;

    /// The shelves under a placeholder's loaded model: grid shelves that count for generation and
    /// are neither wall nor floor, and every point, line and container shelf; active ones only.
    void FindShelfs(Platform::GameObject& model);
    void StartAddingStuff();
    /// Frees what generation reserved on every shelf of the group.
    void StopAddingStuff();
    void CopyShelfsFrom(const ShelfsGroup& other);
};

/// An open place on top of a placed item.
struct StackableMeshSlot {
    std::string StackableSceneID;
    std::int32_t AvailableStack = 0;
    std::vector<std::int64_t> StackableMeshes;
    std::vector<StackableID> StackableIds;
};

/// An open place inside a placed container item.
struct ContainerMeshSlot {
    std::string ContainerSceneID;
    std::vector<std::int64_t> AllowedMeshes;
};

/// A plain object, one per level; main thread. Draws on the shared random generator.
class UnpackingStuffGenerator {
public:
    using StuffPtr = std::shared_ptr<StuffLibraryObject>;
    /// Map from category to group, in insertion order; Floor and Wall first.
    using GroupsMap = std::vector<std::pair<RedecorCategoryType, ShelfsGroup>>;
    /// Makes an item's object under a box's content node; null when the item cannot be made.
    using ItemFactory = std::function<Platform::GameObject*(const StuffLibraryObject& item, const std::string& name, Platform::Transform* parent)>;

    static constexpr std::int32_t MaxStackSize = 4;
    static constexpr std::int32_t InitialMaxStuffCount = 40;

    /// Over the level's root object and its scene name (the room type and size); the item library
    /// and the unpacking settings are the game's unless given.
    UnpackingStuffGenerator(Platform::GameObject& levelRoot, const std::string& sceneName, StuffLibrary* library = nullptr,
                            const UnpackingSettings* settings = nullptr);

    /// The whole generation for these boxes (at least one, each with a content node).
    void GenerateStuffAndFillBoxes(const std::vector<Box*>& boxes);

    /// At least one placement record and one generated item object.
    bool ContainsSnaps() const { return !_generatedStuffSnaps.empty() && !_generatedStuff.empty(); }
    /// The record of the item's object name says it came from a special or extra group.
    bool IsSpecialGroupStuff(const Stuff& stuff) const;
    /// Puts each listed item where its record planned it; the matched items leave the list.
    void SnapStuffToGeneratedPosition(std::vector<Stuff*>& items);

    /// "{index}_{guid}".
    static std::string GetStuffSceneName(std::int32_t index, const StuffLibraryObject& item);

    void AppendToLog(const std::string& text) { _stuffLog += text; }
    void AppendLineToErrorLog(const std::string& text) { _errorLog += text + "\n"; }
    const std::string& StuffLog() const { return _stuffLog; }

    // --- the result ---
    const std::vector<StuffPtr>& ChoosenStuff() const { return _choosenStuff; }
    const std::vector<StuffGeneratedSnap>& GeneratedStuffSnaps() const { return _generatedStuffSnaps; }
    std::vector<Stuff*> GeneratedStuff() const;
    std::int32_t SpecialContainerStuffCount() const { return _specialContainerStuffCount; }
    std::int32_t MaxStuffCount() const { return _maxStuffCount; }
    RoomType GetRoomType() const { return _roomType; }

    /// How the item objects are made (the library's, by default).
    ItemFactory CreateItem;

    // --- the steps, each also callable alone ---
    void ChooseStuffForRoomContainers();
    GroupsMap CollectShelfGroupsByCategories();
    void ChooseStuff(GroupsMap& groups);
    bool TryAddStuff(const StuffPtr& item, const std::vector<ShelfsGroup*>& groups, bool special);
    void AddMaximumPossibleRandomStuff(GroupsMap& groups, const std::vector<StuffLibraryGroup*>& randomGroups);
    void FillBoxes(const std::vector<Box*>& boxes);
    /// r drawn from 0 to sum inclusive; the first item whose running weight reaches r, else the last.
    static std::size_t GetRandomStuffWithWeight(const std::vector<StuffPtr>& list, std::int32_t sum);
    /// Dormant: r in [0, sum); the first group whose running weight exceeds r, else the last.
    static StuffLibraryGroup* GetRandomGroup(const std::vector<StuffLibraryGroup*>& groups, std::int32_t sum);
    /// Dormant: moves the shelves of `from` into `to`'s group and drops `from`.
    static void RemapCategoryType(RedecorCategoryType from, RedecorCategoryType to, GroupsMap& groups);
    /// The box index each filled item went to, in item order (room-container items included).
    const std::vector<std::int32_t>& BoxOfItem() const { return _boxOfItem; }

private:
    bool AddStuffForRoomContainer(const StuffPtr& item);
    bool AddStuffToContainer(const StuffPtr& item, bool special);
    bool AddStuffToStack(const StuffPtr& item, bool special);
    void AddStuffToShelf(const StuffPtr& item, Platform::Component& shelf, CellsArea area, bool special);
    /// Appends the item as the next chosen one and returns its object name.
    std::string Choose(const StuffPtr& item);
    void AddStuffToBox(std::size_t index, Box& box, std::int32_t boxIndex);
    std::int32_t FillPercent(RedecorCategoryType category) const;
    bool AtLimit() const { return static_cast<std::int32_t>(_choosenStuff.size()) >= _maxStuffCount; }
    Stuff* FindGenerated(const std::string& name) const;

    Platform::ObjectRef<Platform::GameObject> _root;
    RoomType _roomType = RoomType::Unknown;
    RoomSize _roomSize = RoomSize::Small;
    StuffLibrary* _library = nullptr;
    UnpackingSettings _settings;
    std::vector<StuffPtr> _choosenStuff;
    std::unordered_set<const StuffLibraryObject*> _usedUniqueStuff;
    std::vector<StuffGeneratedSnap> _generatedStuffSnaps;
    std::int32_t _maxStuffCount = InitialMaxStuffCount;
    std::int32_t _specialContainerStuffCount = 0;
    std::vector<StackableMeshSlot> _stackableMeshSlots;
    std::vector<ContainerMeshSlot> _containerMeshSlots;
    std::string _stuffLog;
    std::string _errorLog;
    std::vector<GridShelf*> _toRemoveShelfs;
    std::vector<Platform::ObjectRef<Platform::Component>> _generatedStuff;
    std::vector<std::int32_t> _boxOfItem;
};

/// Random helpers over a source of doubles in [0, 1).
class RandomExtensions {
public:
    /// Dormant: a normal draw by the Box–Muller transform; a first draw of 0 is drawn again (the
    /// logarithm of 0 has no value).
    static double NextGaussian(const std::function<double()>& nextDouble, double mean, double sigma);
};

}  // namespace Game
