// Receiving held packs at the press: the draw's arguments from the stage, the packs taken and
// their content owned as new, a press that stops at a pack it cannot draw (keeping it), and the
// analytics payloads.
#include "decor/PackOpening.h"

#include <gtest/gtest.h>

#include "decor/DecorTestSupport.h"
#include "decor/OpenInventoryPackPopup.h"
#include "platform/data/JsonValue.h"
#include "state/HashedString.h"

namespace {

using namespace Game;
using DecorTests::FurnitureCategory;
using DecorTests::FurnitureObject;
using C = RedecorCategoryType;
using P = InventoryPackType;

// A stage with a fixed scene name whose pins the test fills in before it asks for the draw
// arguments. Repeated pins are returned as they are, which the neighbour test needs.
class Stage final : public IRenovationStage {
public:
    std::string LevelSceneName() const override { return "house_3"; }
    std::vector<RedecorCategoryType> CollectPinCategories() override { return pins; }
    std::vector<RedecorCategoryType> pins;
};

class PackOpeningTest : public DecorTests::PackTest {
protected:
    void SetUp() override {
        PackTest::SetUp();
        // Furniture_Purple is left out of these settings, and the test of the five-item default
        // depends on that.
        UsePacks(Pack(P::Furniture_Gray, 5) + "," + Pack(P::Decor_Gray, 3));
        _furniture = &DecorTests::UseFurniture(R"({"_categories": [)" +
                                               FurnitureCategory("Sofa", C::Sofa, {FurnitureObject("sofa", 19), FurnitureObject("sofa2", 19)}) + "," +
                                               FurnitureCategory("Chair", C::Chair, {FurnitureObject("chair", 16)}) + "," +
                                               FurnitureCategory("Table", C::Table, {FurnitureObject("table", 12)}) + "]}");
    }
    // Points to the library that UseFurniture returned and does not own it. A test that loads
    // another library must assign it again, or it would go on drawing from the earlier one.
    RedecorLibrary* _furniture = nullptr;
    InventorySaveData _inventory;
};

TEST_F(PackOpeningTest, NeighbourPinsLeaveOutTheMainPinOnceAndPutTheLeastOwnedFirst) {
    Stage stage;
    // One of the two sofas is taken out as the main pin and the other stays a neighbour. The owned
    // counts are chair 2, sofa 1 and table 0, so the order becomes table, sofa, chair.
    stage.pins = {C::Chair, C::Sofa, C::Table, C::Sofa};
    _inventory.AddFurniture(HashedString::Compute("chair"), false);
    _inventory.AddFurniture(HashedString::Compute("chair"), false);
    _inventory.AddFurniture(HashedString::Compute("sofa"), false);
    const auto arguments = PackOpening::GetFurnitureDrawArguments(&stage, C::Sofa, *_furniture, _inventory);
    EXPECT_EQ(arguments.SceneName, "house_3");
    EXPECT_EQ(arguments.MainPin, C::Sofa);
    EXPECT_EQ(arguments.NeighbourPins, (std::vector<C>{C::Table, C::Sofa, C::Chair}));

    // A null stage is valid input: the scene name and the neighbours stay empty, while the main
    // pin is passed through unchanged.
    const auto outside = PackOpening::GetFurnitureDrawArguments(nullptr, C::Chair, *_furniture, _inventory);
    EXPECT_TRUE(outside.SceneName.empty());
    EXPECT_TRUE(outside.NeighbourPins.empty());
    EXPECT_EQ(outside.MainPin, C::Chair);
}

TEST_F(PackOpeningTest, ReceivedFurnitureIsOwnedAsNewAndThePacksAreGone) {
    for (int i = 0; i < 3; ++i) _inventory.AddPack(P::Furniture_Gray);
    _inventory.AddPack(P::Decor_Gray);
    // Two of the three held packs are opened at five items each, which gives 10. The library has
    // only four objects, so the inventory must keep repeated guids as separate entries to reach
    // that size.
    const auto received = PackOpening::AddNewRedecorItemsForPack(*_furniture, _inventory, P::Furniture_Gray, 2, {"", C::Sofa, {}}, "selector");
    EXPECT_EQ(received.PacksReceived, 2);
    EXPECT_FALSE(received.Stopped);
    ASSERT_EQ(received.Items.size(), 10u);
    EXPECT_EQ(_inventory.Furniture().size(), 10u);
    for (const auto& object : received.Items) EXPECT_TRUE(_inventory.IsFurnitureNew(object->GuidHash())) << object->GuidString();
    EXPECT_EQ(_inventory.Packs(), (std::vector<P>{P::Furniture_Gray, P::Decor_Gray}));
}

TEST_F(PackOpeningTest, APressStopsAtAPackItCannotDrawAndKeepsIt) {
    struct Case {
        const char* name;
        int held;
        C mainPin;
        std::string library;
        int received;
        const char* logged;
    };
    // In the first case the first pack opens and the second is not there, so five items are kept
    // even though the press stopped. In the other two the first draw fails, by an error or by an
    // empty result, and both packs stay held. The error is logged and does not reach the caller.
    const Case cases[] = {
        {"fewer held than asked", 1, C::Sofa, "", 1, "no Furniture_Gray pack is held any more; 1 of 2 opened"},
        {"the draw raises", 2, C::Bathtubs, "", 0, "the draw of a Furniture_Gray pack failed (No Category Bathtubs)"},
        {"the draw finds nothing", 2, C::None,
         R"({"_categories": [)" + FurnitureCategory("FloorDecor", C::FloorDecor, {FurnitureObject("vase", 29)}) + "]}", 0,
         "the draw of a Furniture_Gray pack found nothing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The replaced library stays in use for the cases that follow, so the case that brings its
        // own stands last.
        if (!c.library.empty()) _furniture = &DecorTests::UseFurniture(c.library);
        // A fresh inventory for each case keeps the counts below from adding up across cases.
        InventorySaveData inventory;
        for (int i = 0; i < c.held; ++i) inventory.AddPack(P::Furniture_Gray);
        Platform::ConsoleCapture log;
        const auto received = PackOpening::AddNewRedecorItemsForPack(*_furniture, inventory, P::Furniture_Gray, 2, {"", c.mainPin, {}}, "");
        EXPECT_TRUE(received.Stopped);
        EXPECT_EQ(received.PacksReceived, c.received);
        EXPECT_EQ(inventory.Packs().size(), static_cast<std::size_t>(c.held - c.received));
        EXPECT_EQ(inventory.Furniture().size(), static_cast<std::size_t>(5 * c.received));
        EXPECT_EQ(log.Count(c.logged), 1u);
    }
}

TEST_F(PackOpeningTest, DecorationPacksPutTheirSlotsFirstInTheInventory) {
    auto& items = DecorTests::UseItems(R"({"_decorationCategories": [)" +
                                       DecorTests::DecorCategory(DecorationCategoryType::TableDecor, {DecorTests::Slot("cup", DecorationCategoryType::TableDecor)}) +
                                       "]}");
    // The old slot is added before the pack is opened, so finding it at the back shows that the
    // three new slots went in front of it.
    _inventory.AddDecorSlot(HashedString::Compute("old"), 0, false);
    _inventory.AddPack(P::Decor_Gray);
    const auto received = PackOpening::AddNewDecorItemsForPack(items, _inventory, P::Decor_Gray, 1, RoomType::Living,
                                                               DecorationCategoryType::TableDecor, "catalogue");
    EXPECT_EQ(DecorTests::Guids(received.Items), (std::vector<std::string>{"cup", "cup", "cup"}));
    ASSERT_EQ(_inventory.DecorSlots().size(), 4u);
    EXPECT_EQ(_inventory.DecorSlots().back(), HashedString::Compute("old"));
    EXPECT_TRUE(_inventory.Packs().empty());
}

// A type without settings must not block the player's pack: it is opened and used up like any
// other, and the log reports the missing settings.
TEST_F(PackOpeningTest, APackTypeTheSettingsDoNotKnowOpensAsTheFiveItemDefault) {
    _inventory.AddPack(P::Furniture_Purple);
    Platform::ConsoleCapture log;
    const auto received = PackOpening::AddNewRedecorItemsForPack(*_furniture, _inventory, P::Furniture_Purple, 1, {"", C::Chair, {}}, "");
    EXPECT_EQ(received.Items.size(), 5u);
    EXPECT_TRUE(_inventory.Packs().empty());
    EXPECT_GE(log.Count("PackSettings not found for Furniture_Purple"), 1u);
}

// The failed request must leave the popup marked as not shown. If the mark stayed set after the
// exception, later calls would take the popup for open and do nothing.
TEST_F(PackOpeningTest, AScreenThatCannotBeRequestedDoesNotBlockTheNext) {
    EXPECT_THROW(OpenInventoryPackPopup::ShowIfNotShown({}, {}), Platform::InvalidOperationException) << "no screen manager";
    EXPECT_FALSE(OpenInventoryPackPopup::IsShown());
}

TEST_F(PackOpeningTest, AnalyticsPayloads) {
    EXPECT_EQ(PackOpening::PackOpenedPayload(P::Furniture_Gold, 5).dump(), R"({"rarity":"furniture_gold","count":5})");
    const auto sofa = _furniture->GetCategory(C::Sofa)->Objects()[0];
    // The payload is compared as text, so the order of the keys counts as well. The owned count of
    // 3 is passed in by the caller and is independent of the single item listed.
    EXPECT_EQ(PackOpening::FurniturePackUsedPayload(P::Furniture_Gray, 3, {sofa}).dump(),
              R"({"pack_type":"Furniture","rarity":"furniture_gray","owned_items":3,"items":[{"guid":"sofa","category":"Sofa","tier":"Tier1"}]})");
}

}  // namespace
