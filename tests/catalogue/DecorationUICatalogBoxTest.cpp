// The catalogue's decoration box: picking takes a slot out of the inventory with the place it had,
// giving the box up puts every slot back exactly where it was.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "catalogue/DecorationUICatalogBox.h"
#include "platform/data/RecordSerializer.h"
#include "state/InventorySaveData.h"

namespace {

using Game::DecorationLibrarySlot;
using Game::DecorationUICatalogBox;

std::shared_ptr<DecorationLibrarySlot> Slot(const char* guid) { return std::make_shared<DecorationLibrarySlot>(guid); }

std::vector<std::int32_t> Hashes(const std::vector<std::shared_ptr<DecorationLibrarySlot>>& slots) {
    std::vector<std::int32_t> hashes;
    for (const auto& slot : slots) hashes.push_back(slot->GuidHash());
    return hashes;
}

// The inventory holds vase, lamp, plant, book at 0 to 3. A box works on the inventory by reference
// and ends its loan when destroyed, so the fixture is declared before the box and outlives it.
struct Fixture {
    std::shared_ptr<DecorationLibrarySlot> a = Slot("vase"), b = Slot("lamp"), c = Slot("plant"), d = Slot("book");
    Game::InventorySaveData inventory;
    Fixture() {
        for (const auto& slot : {a, b, c, d}) inventory.AddDecorSlot(slot->GuidHash(), static_cast<std::int32_t>(inventory.DecorSlots().size()), false);
    }
};

// Each pick stores the index the slot had at that moment, not its index in the full list. Plant
// leaves from 2, vase from 0, and book, by then second after lamp, from 1. Undoing the picks from
// last to first makes these indices fit again.
TEST(DecorationUICatalogBox, PickedSlotsLeaveTheInventoryAndComeBackInTheirOrder) {
    Fixture f;
    const auto before = f.inventory.DecorSlots();
    DecorationUICatalogBox box(f.inventory);
    box.AddSlot(f.c);
    box.AddSlot(f.a);
    box.AddSlot(f.d);
    EXPECT_EQ(f.inventory.DecorSlots(), Hashes({f.b}));
    EXPECT_EQ(box.SlotsInventoryIndex(), (std::vector<std::int32_t>{2, 0, 1}));
    EXPECT_EQ(box.CountString(), "3/10");

    box.ClearAndRemoveUsages();
    EXPECT_EQ(f.inventory.DecorSlots(), before);
    EXPECT_TRUE(box.Slots().empty());
}

// A slot that was not in the inventory is stored with index -1. Giving it back still adds it, at
// the front.
TEST(DecorationUICatalogBox, OneSlotTakenOutGoesBackToItsPlaceAndAnUnownedOneToTheFront) {
    Fixture f;
    DecorationUICatalogBox box(f.inventory);
    const auto stranger = Slot("clock");
    box.AddSlot(f.b);
    box.AddSlot(stranger);
    EXPECT_EQ(box.SlotsInventoryIndex(), (std::vector<std::int32_t>{1, -1}));
    box.RemoveSlotWithIndex(0);
    EXPECT_EQ(f.inventory.DecorSlots(), Hashes({f.a, f.b, f.c, f.d}));
    box.RemoveSlotWithIndex(5);  // past the end: nothing
    // After the first removal the stranger has moved up to index 0 of the box.
    box.RemoveSlotWithIndex(0);
    EXPECT_EQ(f.inventory.DecorSlots(), Hashes({stranger, f.a, f.b, f.c, f.d}));
    EXPECT_TRUE(box.Slots().empty());
}

// Clear empties the box without giving anything back, unlike ClearAndRemoveUsages. It is meant for
// slots that have passed to the placed box.
TEST(DecorationUICatalogBox, AFullBoxTakesNothingAndAClearedBoxKeepsItsSlotsOutOfTheInventory) {
    Fixture f;
    DecorationUICatalogBox box(f.inventory);
    // Both capacities are set because extra decor is judged by comparing them: 2 and 2 means none,
    // while 12 against 2 means the box was enlarged.
    box.OriginalCapacity = box.Capacity = 2;
    box.AddSlot(f.a);
    box.AddSlot(f.a);  // a slot may be picked twice; the second copy was not owned
    EXPECT_TRUE(box.IsFull());
    box.AddSlot(f.c);
    EXPECT_EQ(box.Slots().size(), 2u);
    EXPECT_EQ(box.GetSameSlotsCount(*f.a), 2);
    EXPECT_EQ(f.inventory.DecorSlots(), Hashes({f.b, f.c, f.d}));
    EXPECT_FALSE(box.HasExtraDecor());
    box.Capacity = 12;
    EXPECT_TRUE(box.HasExtraDecor());
    // Fullness follows the current capacity, so the same two slots no longer fill the box.
    EXPECT_FALSE(box.IsFull());

    box.Clear();
    EXPECT_EQ(f.inventory.DecorSlots(), Hashes({f.b, f.c, f.d})) << "the slots now belong to the placed box";
}

/// The decoration slots a record of the inventory lists once written and read back.
std::vector<std::int32_t> Written(const Game::InventorySaveData& inventory) {
    const auto read = Platform::RecordSerializer::FromJson<Game::InventorySaveData>(Platform::RecordSerializer::ToJson(inventory));
    return read ? read->DecorSlots() : std::vector<std::int32_t>{};
}

// The vase sits at 0 and 3, so a wrong return of either copy shows up in the order.
struct Repeated {
    std::shared_ptr<DecorationLibrarySlot> a = Slot("vase"), b = Slot("lamp"), c = Slot("plant"), d = Slot("book");
    Game::InventorySaveData inventory;
    Repeated() {
        for (const auto& slot : {a, b, c, a, d}) inventory.AddDecorSlot(slot->GuidHash(), static_cast<std::int32_t>(inventory.DecorSlots().size()), false);
    }
    std::vector<std::int32_t> All() const { return Hashes({a, b, c, a, d}); }
};

// The picks leave from 0, 1 and 1: vase from the full list, plant from lamp, plant, vase, book,
// and the second vase from lamp, vase, book. Returning them in reverse rebuilds the list.
TEST(DecorationUICatalogBox, PicksOfARepeatedSlotComeBackWhereEachCopyWas) {
    Repeated f;
    DecorationUICatalogBox box(f.inventory);
    box.AddSlot(f.a);
    box.AddSlot(f.c);
    box.AddSlot(f.a);
    EXPECT_EQ(f.inventory.DecorSlots(), Hashes({f.b, f.d}));
    box.ClearAndRemoveUsages();
    EXPECT_EQ(f.inventory.DecorSlots(), f.All());
}

// A game killed while the box is unconfirmed loses no slot: every record written meanwhile lists
// the box's slots at their places, and once the box is handed to the room none is listed twice.
TEST(DecorationUICatalogBox, ARecordWrittenWhileTheBoxIsOpenStillHoldsItsSlots) {
    Repeated f;
    DecorationUICatalogBox box(f.inventory);
    box.AddSlot(f.a);
    box.AddSlot(f.c);
    box.AddSlot(f.a);
    EXPECT_EQ(Written(f.inventory), f.All());
    EXPECT_EQ(f.inventory.DecorSlots(), Hashes({f.b, f.d})) << "writing leaves the inventory in memory as it is";

    // The plant was stored with index 1, so it goes between lamp and book.
    box.RemoveSlotWithIndex(1);  // the popup gave the plant back
    EXPECT_EQ(f.inventory.DecorSlots(), Hashes({f.b, f.c, f.d}));
    // The remaining vases return at 1 and then at 0: lamp, vase, plant, book becomes vase, lamp,
    // vase, plant, book. The second vase thus lands before the plant, not in its first place.
    EXPECT_EQ(Written(f.inventory), Hashes({f.a, f.b, f.a, f.c, f.d})) << "as giving the box back now would leave it";
    EXPECT_EQ(f.inventory.DecorSlots(), Hashes({f.b, f.c, f.d}));

    // Handing over ends the loan at once but leaves the slots in the box, so the receiver can
    // still read them until Clear.
    box.HandOver();
    EXPECT_EQ(Written(f.inventory), Hashes({f.b, f.c, f.d})) << "the placed box holds them now";
    EXPECT_EQ(box.Slots().size(), 2u);
    box.Clear();
    EXPECT_EQ(Written(f.inventory), Hashes({f.b, f.c, f.d}));
}

TEST(DecorationUICatalogBox, AGivenUpOrDroppedBoxNoLongerLendsItsSlots) {
    Repeated f;
    {
        DecorationUICatalogBox box(f.inventory);
        box.AddSlot(f.d);
        box.ClearAndRemoveUsages();
        EXPECT_TRUE(f.inventory.LentDecorSlots().empty());
        EXPECT_EQ(Written(f.inventory), f.All());
        // The box can be used again after being given up, and a new pick starts a new loan.
        box.AddSlot(f.b);
        EXPECT_EQ(f.inventory.LentDecorSlots().size(), 1u);
    }
    // The box was destroyed at the end of the scope while still lending the lamp; the inventory
    // lives on and must not keep that loan.
    EXPECT_TRUE(f.inventory.LentDecorSlots().empty());
}

}  // namespace
