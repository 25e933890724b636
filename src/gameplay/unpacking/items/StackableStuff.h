#pragma once
// The extension that makes an item a one-stack shelf: items of its stack kind go on its top (plates,
// books, clothes), at most a column of its maximum, centred on it when it asks for that.
#include <cstdint>
#include <memory>
#include <optional>

#include "game/input/DragContracts.h"
#include "gameplay/unpacking/items/AbstractStuffExtension.h"
#include "platform/core/Event.h"
#include "platform/math/Vector3.h"
#include "state/HashedString.h"

namespace Game {

class SnappingGrid;

/// Kinds of stacks; only items of one kind stack. Only the numbers are stored with the content.
enum class StackType : std::int32_t {
    None = 0, Books = 1, BoardGames = 2, Clothes = 3, Plates = 4, Bowls = 5, Cups = 6, Money = 7, Gold = 8, ChildCubics = 9,
    Sushi = 10, CannedFood = 11, PackedFood = 12, BabySocks = 13, BabyClothes = 14, BabyPants = 15, Pillows = 16,
    FoodBoxes = 17, CutingBoard = 18, KitchenStuff1 = 19, KitchenStuff2 = 20, Soap = 21, Skate = 22, BadmintonRacket = 23,
    PaddleRacket = 24, PingPongRacket = 25, Boxes = 26, Cheese = 27, ToiletPaper = 28,
};

/// Scene component on the item's own object; main thread. The column of a stackable item is the
/// chain of stackable items through its parents and through first children carrying one.
class StackableStuff : public AbstractStuffExtension, public IShelf {
public:
    static constexpr std::int32_t DefaultMaxStackSize = 8;

    StackableStuff();
    StackableStuff(const StackableStuff& other);
    ~StackableStuff() override;

    // --- authored settings ---
    std::int32_t _maxStackSize = DefaultMaxStackSize;
    StackType StackableType = StackType::None;
    /// An item put on top is centred on this one.
    bool StackToCenter = false;
    /// With StackToCenter: no search, the top centre is always offered.
    bool ForceToStack = false;
    /// Extra height of an item put on top, in that item's heights.
    float YOffset = 0.0f;
    bool Quality_SameMeshStack = false;
    bool Quality_SameMaterialStack = false;

    /// The stackable items in this item's column, as last counted.
    float StackSize = 0.0f;

    /// Builds the grid on the item's top from its mesh (every sub-mesh) and its visible size.
    void Init(Stuff& baseStuff) override;
    /// Nothing may stand on it any more (items in containers).
    void DisallowStack() { _maxStackSize = 1; }
    std::int32_t MaxStackSize() const { return _maxStackSize; }
    /// The item, every stackable item above it through parents and below it through first children.
    std::int32_t GetCurrentStackSize() const;
    /// The last stackable item through first children (this one when none).
    StackableStuff* GetStackTop();
    /// The vertical union of the snapping bounds of the item and the stackable items on it; -1 when
    /// it lies on its side or its item is missing (logged).
    float GetSelfPlusUpperStackHeight() const;
    /// The same without the item itself; 0 with nothing on it.
    float GetUpperStackHeightWithoutSelf() const;
    SnappingGrid* Grid() const { return _grid.get(); }

    // --- the shelf contract ---
    const HashedString& ID() const override;
    Platform::Transform& Transform() const override { return GetTransform(); }
    CellAddress SizeInCells() const override { return {1, 1}; }
    float ShelfCellSize() const override { return 1.0f; }
    bool UseBounceAnimation() const override { return true; }
    bool AllowStuffChildShelfs() const override { return true; }
    std::optional<SnapResult> LookForSnap(Platform::Vector3 pos, IStuff& stuff, const SnapSettings& settings) override;
    void OccupyCells(const SnapResult& result, IStuff* stuff) override;
    void FreeCells(const SnapResult& result, IStuff* stuff) override;
    /// Refused when the other item is not stackable, this one stands nowhere or on its side, the
    /// kinds differ, the two columns together exceed the maximum, or a centring stack holds an
    /// item already; otherwise the grid decides.
    bool CanReceiveStuff(IStuff& stuff) override;
    /// Invalid on an invalid base, or against the same-mesh and same-material rules.
    bool IsValidShelfForStuff(IStuff& stuff, const SnapResult* result) override;
    bool LockedByDoors() const override;
    bool RespectesVisibility() const override { return false; }
    bool ContainsArea(const CellsArea& area) const override;
    bool ShouldUpdateConstrainsWhenStuffMovedFromIt() const { return true; }
    bool CellsAreInvisible(const CellsArea&) const { return false; }
    bool IsNotEmpty() const;
    std::int32_t Area() const;

protected:
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<StackableStuff>(*this); }

private:
    StackableStuff* Below() const;
    StackableStuff* FirstAbove() const;
    float HeightWithLower() const;
    /// The height of the chain from `first` up through first children, or down through parents;
    /// -1 on a side or without the item (logged).
    float ColumnHeight(const StackableStuff* first, bool downwards) const;
    void CalculateStackSize();
    void OnDragStarted(Stuff& item);
    void OnSnapped();
    SnapResult TopCentreSnap(const PossibleRotation& rotation) const;

    std::unique_ptr<SnappingGrid> _grid;
    Platform::Vector3 _toCameraDirection;
    mutable std::optional<HashedString> _id;
    Platform::Subscription _dragStarted, _snapped;
};

}  // namespace Game
