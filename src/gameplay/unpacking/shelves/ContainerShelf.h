#pragma once
// A shelf of fixed slots without a cell grid: each slot is a child object whose mesh shows which
// item goes there (a door's key hole is one). Quality groups of slots judge whether the items in
// them stand on valid places; an effect can play once enough slots are filled.
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "decor/StuffLibrary.h"
#include "gameplay/customisation/RenovationPlaceholder.h"
#include "gameplay/unpacking/items/Stuff.h"
#include "gameplay/unpacking/shelves/AbstractShelf.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/core/Event.h"
#include "platform/math/Bounds.h"
#include "platform/physics/Collider.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "state/HashedString.h"

namespace Game {

/// Scene component; main thread.
class ContainerShelf : public AbstractShelf {
public:
    /// One slot; its index is its place in `contents`.
    struct Content {
        HashedString meshNameHash;
        /// The slot object (its world position and rotation are where an item goes).
        Platform::ObjectRef<Platform::GameObject> transfrom;
        Platform::ObjectRef<Stuff> currentStuff;
        std::shared_ptr<StuffLibraryObject> currentStuffLib;
        bool IsStuffPositionValid = true;
        std::int64_t _materialsHashCode = -1;

        bool IsFree() const { return !currentStuff.Get() && !currentStuffLib; }
        /// The combination code of the slot object's materials, cached on first read.
        std::int64_t MaterialsHash();
        /// Same mesh id and, with `checkScale`, world scales within 0.01.
        bool IsValidForStuff(const Stuff& stuff, bool checkScale) const;
        bool IsValidForStuff(const StuffLibraryObject& stuffLib) const;
        /// The slot mesh's bounds (its renderer switched on for the read).
        Platform::Bounds GetBounds() const;
    };

    struct QualityGroup {
        enum class Type : std::int32_t { SameMesh = 0, SameMaterial = 1, ExactPlaces = 2, SameNamePrefix = 3 };
        /// The slot objects of the group, in group order.
        std::vector<Platform::ObjectRef<Platform::GameObject>> transforms;
        Type type = Type::SameMesh;
        /// Valid only as a whole: every slot filled with the winning key.
        bool AllGroupValidationMode = false;
    };

    Platform::ObjectRef<Platform::ParticleSystem> FX;
    /// Filled slots that play the effect; negative: every slot (set when created).
    std::int32_t StuffCountToPlayFx = -1;
    /// A slot whose filling plays the effect; -1: none.
    std::int32_t StuffIdxToPlayFx = -1;
    bool AllowUserChoice = false;
    bool RespectContentScale = false;
    bool UserCanDragContent = false;
    Platform::ObjectRef<RenovationPlaceholder> AdaptPositionBy;
    bool DisableOverlappedShelfs = false;
    std::vector<Content> contents;
    std::vector<HashedString> allowMeshes;
    std::vector<StackableID> allowStackableIds;
    std::vector<QualityGroup> qualtyGroups;
    Platform::Event<Stuff&> OnStuffSnapped;
    bool ShouldRecalculateValidStates = true;

    bool IsContainerShelf() const override { return true; }
    bool AllowStuffChildShelfs() const override { return false; }

    using AbstractShelf::CanReceiveStuff;
    using AbstractShelf::FreeCells;
    using AbstractShelf::IsValidShelfForStuff;
    using AbstractShelf::LookForSnap;
    using AbstractShelf::OccupyCells;
    /// None while locked (when the settings respect doors), for a stack or an item carrying items;
    /// the nearest free slot with user choice, else the item's own slot; none when that is taken.
    std::optional<SnapResult> LookForSnap(Platform::Vector3 pos, Stuff& stuff, const SnapSettings& settings) override;
    void OccupyCells(const SnapResult& result, Stuff* stuff) override;
    /// Empties the slot and marks the validity flags stale.
    void FreeCells(const SnapResult& result, Stuff* stuff) override;
    bool CanReceiveStuff(Stuff& stuff) override;
    bool IsValidShelfForStuff(Stuff& stuff, const SnapResult* result) override;
    bool ContainsArea(const CellsArea& area) const override;
    std::optional<SnapResult> FindHintSnapping(Stuff& stuff, bool checkVisibility, bool checkFreeSpace) override;

    bool IsAllowedStuff(std::int32_t meshHash, StackableID stackableID) const;
    /// The first matching slot free or holding this item, else the first matching; -1 for none.
    std::pair<Content*, std::int32_t> GetContentForStuff(const Stuff& stuff);
    /// Every slot holds an item (reservations do not count); true without slots.
    bool AllSlotsAreFull() const;
    bool IsCompleted() const { return AllSlotsAreFull(); }
    const QualityGroup* FindFreeQualityGroup(std::size_t size, QualityGroup::Type type) const;
    std::optional<SnapResult> GetSnappingResult(Stuff& stuff, const QualityGroup& group, const SnapSettings& settings);
    bool StuffGroupIsCompleteAndValid(const Stuff& stuff) const;
    std::pair<Content*, std::int32_t> GetClosestContent(Platform::Vector3 pos);
    Platform::Bounds GetContentBounds() const;
    /// The pin's placed model lifts the shelf; overlapped grid shelves are switched off.
    void OnRunUnpackingStage();

    // Content generation.
    Content* GetContentForStuff(const StuffLibraryObject& stuffLib);
    void OccupySlot(Content& slot, std::shared_ptr<StuffLibraryObject> stuffLib) { slot.currentStuffLib = std::move(stuffLib); }
    void FreeAllCells();

    // Authoring operations.
    void FillShelfContent();
    void AddQualityGroupsByMaterial();
    void AddQualityGroupsByMesh();
    void AddQualityGroupsByOrder(std::int32_t n);
    void FillQualityGroupExactPlaces();
    void FillQualityGroupsByNamePrefix();
    bool Editor_ContainsInAllowedMeshes(const std::string& mesh) const;

    /// Recomputes the slot flags when they are stale.
    void RecalculateValidStates();

protected:
    void Awake() override;

private:
    std::optional<SnapResult> ResultFromSlot(Content* slot, std::int32_t index, Stuff& stuff);
    std::int32_t SlotIndexOf(const Platform::GameObject* slotObject) const;
    void PlayFXIfNeeded();

    Platform::ObjectRef<Platform::Collider> _collider;
    static std::unordered_map<std::int64_t, std::int32_t>& Scratch();
};

}  // namespace Game
