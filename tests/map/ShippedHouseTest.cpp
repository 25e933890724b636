// The shipped house "house_2" from the built content: a house of the map and of the sale, its
// rooms in order on their floors with their outfits, the first room entered by its pin and
// finished, the house opened again on that room's floor with the work kept; the kitchen's
// decoration box filled from the player's decoration slots, which the room's record keeps;
// every decoration item has a place its rules take in every room; the house panel's outfit chooser
// shows over the button group it hides; the whole house completed room by room keeps the sums the
// sale prices it from.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "decor/StuffLibrary.h"
#include "platform/core/Console.h"
#include "framework/DeferredBehaviour.h"
#include "framework/records/WenGameSaveData.h"
#include "game/LevelSettings.h"
#include "game/level/Level.h"
#include "game/level/LevelNeighbours.h"
#include "gameplay/customisation/RedecorFloor.h"
#include "gameplay/customisation/RedecorWall.h"
#include "gameplay/customisation/RenovationPlaceholder.h"
#include "gameplay/renovation/generators/RenovationGenerator.h"
#include "gameplay/renovation/hud/HouseRoomProgress.h"
#include "gameplay/renovation/hud/RoomEditControls.h"
#include "gameplay/renovation/stage/RenovationLinks.h"
#include "gameplay/renovation/stage/RenovationStage.h"
#include "gameplay/unpacking/boxes/Box.h"
#include "catalogue/DecorationCatalogScreen.h"
#include "decor/StuffLibrary.h"
#include "gameplay/unpacking/boxes/DecorationBox.h"
#include "gameplay/unpacking/items/Stuff.h"
#include "gameplay/unpacking/items/StuffTargetPlaces.h"
#include "gameplay/unpacking/shelves/AbstractTargetPlace.h"
#include "gameplay/unpacking/shelves/BuiltContentFixture.h"
#include "map/HomeRoom.h"
#include "map/HouseOffersController.h"
#include "map/HouseRoomDecoration.h"
#include "map/houses/HomeLevel.h"
#include "map/houses/HomeRenovationStage.h"
#include "map/houses/HomeRoomPin.h"
#include "map/houses/HouseControls.h"
#include "map/scene/MapSceneTypes.h"
#include "platform/assets/AssetSystem.h"
#include "platform/assets/SceneObjectResources.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "state/GameSaveData.h"
#include "state/GameSettings.h"
#include "state/HashedString.h"
#include "state/HouseData.h"
#include "state/LevelData.h"

namespace {

constexpr const char* HouseScene = "house_2";

class ShippedHouseTest : public ShelvesTest::BuiltContentTest {
protected:
    void SetUp() override {
        BuiltContentTest::SetUp();
        Game::MapSceneTypes::Register();
        Game::RenovationLinks::Install({.Generators = Game::RenovationGenerators::CreateAll});
        Wendax::WenGameSaveData::SetDataProvider(Game::GameSaveData::CreateDataProvider());
        using Platform::Assets::AssetSystem;
        for (const char* key : {HouseScene, "PrefabTemplates"}) {
            auto download = AssetSystem::DownloadDependenciesAsync(key);
            Pump(download);
            ASSERT_EQ(download.Status(), Platform::Assets::AsyncOperationStatus::Succeeded) << key;
            AssetSystem::Release(download);
        }
        // The named templates are a scene of their own, loaded beside the level as the game loads it.
        _templates = AssetSystem::LoadSceneAsync("PrefabTemplates", {Platform::LoadSceneMode::Additive});
        Pump(_templates);
        ASSERT_EQ(_templates.Status(), Platform::Assets::AsyncOperationStatus::Succeeded);
    }
    void TearDown() override {
        Game::RenovationLinks::Install({});
        BuiltContentTest::TearDown();
    }
    Game::GameSaveData& Save() { return *Game::GameSaveData::Instance(); }

    /// The house scene loaded from the built content and its level started as the runtime starts it.
    Game::HomeLevel* Open() {
        _house = LoadLevelScene(HouseScene);
        auto* level = _house.root ? _house.root->GetComponent<Game::HomeLevel>() : nullptr;
        if (!level) return nullptr;
        Wendax::DeferredBehaviour::InvokeDeferredEvents();
        RunFrames(2);
        EXPECT_NE(level->HomeStage(), nullptr);
        return level->HomeStage() ? level : nullptr;
    }
    void Leave() {
        auto unload = Platform::Assets::AssetSystem::UnloadSceneAsync(_house.load);
        Pump(unload);
        RunFrames(1);
    }

    Platform::Assets::AsyncOperationHandle<Platform::Assets::SceneInstance> _templates;
    LoadedLevelScene _house;
};

TEST_F(ShippedHouseTest, TheHouseIsOnTheMapAndItsRoomsOpenInOrder) {
    const auto& houses = Game::GameSettings::Instance()->MapSettings().Houses();
    EXPECT_TRUE(std::any_of(houses.begin(), houses.end(), [](const auto& h) { return h.houseScene == HouseScene; }));

    auto* level = Open();
    ASSERT_NE(level, nullptr);
    auto* house = level->HomeStage();
    EXPECT_EQ(Game::HomeLevel::FindContentError(level->GetGameObject(), HouseScene), "");
    ASSERT_EQ(house->Floors().size(), 2u);
    ASSERT_EQ(house->Rooms().size(), 3u);
    EXPECT_EQ(house->Outfits().size(), 3u);
    auto& a = *house->Rooms()[0];
    auto& b = *house->Rooms()[1];
    auto& c = *house->Rooms()[2];
    EXPECT_EQ(a.RoomType(), Game::RoomType::Kitchen);
    EXPECT_EQ(b.RoomType(), Game::RoomType::Bathroom);
    EXPECT_EQ(c.RoomType(), Game::RoomType::Bedroom);
    EXPECT_NE(b.RoomLock(), nullptr);
    for (const auto& room : house->Rooms()) {
        SCOPED_TRACE(room->GetGameObject().Name());
        EXPECT_GT(room->Bounds.size().x, 3.9f);
        EXPECT_FALSE(room->InternalWalls().empty());
        EXPECT_FALSE(room->RecycleContent().empty());
    }
    EXPECT_TRUE(house->OutsideIsVisible()) << "a first visit opens on the exterior";
    EXPECT_EQ(house->CurrentOutfit(), house->Outfits()[0].Get());

    house->OnSelectFloor(0, false);
    EXPECT_TRUE(a.Pin()->IsShown());
    EXPECT_FALSE(a.IsLocked());
    EXPECT_TRUE(b.IsLocked());
    EXPECT_TRUE(b.RoomLock()->GetGameObject().ActiveSelf());
}

TEST_F(ShippedHouseTest, AFinishedRoomIsKeptAndTheNextVisitOpensOnItsFloor) {
    Save().Tutorials().ShowUnlockRoomTutorial = false;
    auto* level = Open();
    ASSERT_NE(level, nullptr);
    auto* house = level->HomeStage();
    house->OnSelectFloor(0, false);
    auto& kitchen = *house->Rooms()[0];
    kitchen.Pin()->Click();
    for (int i = 0; i < 6; ++i) Advance(100);
    ASSERT_EQ(house->EditRoom(), &kitchen);
    EXPECT_TRUE(kitchen.RenovationStage()->IsActiveStage);
    kitchen.RenovationStage()->CallUserPressFinishRoomAndRoomFxFinished();
    for (int i = 0; i < 30; ++i) Advance(100);
    EXPECT_TRUE(kitchen.IsRoomCompleted());
    const auto& record = *Save().GetHouseData(HouseScene);
    EXPECT_EQ(record.LastRoom, "Kitchen_A");
    EXPECT_EQ(record.CompletedRooms.size(), 1u);
    EXPECT_EQ(record.RoomsCount, 3);

    // Left and opened again: the kitchen stays done, the bathroom is open, the view is its floor.
    Leave();
    auto* again = Open();
    ASSERT_NE(again, nullptr);
    auto* reopened = again->HomeStage();
    EXPECT_TRUE(reopened->Rooms()[0]->IsRoomCompleted());
    EXPECT_FALSE(reopened->OutsideIsVisible());
    EXPECT_EQ(reopened->SelectedFloorIndex(), 0);
    EXPECT_FALSE(reopened->Rooms()[1]->IsLocked());
    EXPECT_TRUE(reopened->Rooms()[2]->IsLocked() || !reopened->Rooms()[2]->Pin()->IsShown());
}

TEST_F(ShippedHouseTest, TheKitchensBoxFilledFromTheOwnedSlotsIsRecordedByTheRoomAndUnpackingItBringsTheFinish) {
    auto& save = Save();
    save.Tutorials().ShowUnlockRoomTutorial = false;
    auto* level = Open();
    ASSERT_NE(level, nullptr);
    auto* house = level->HomeStage();
    ASSERT_NE(house, nullptr);
    house->OnSelectFloor(0, false);
    auto& kitchen = *house->Rooms()[0];
    kitchen.Pin()->Click();
    for (int i = 0; i < 6; ++i) Advance(100);
    ASSERT_EQ(house->EditRoom(), &kitchen);
    auto* decoration = kitchen.GetGameObject().GetComponentInChildren<Game::HouseRoomDecoration>(true);
    ASSERT_NE(decoration, nullptr);

    const auto owned = save.Inventory.DecorSlots();
    ASSERT_FALSE(owned.empty()) << "the house's first opening grants decoration slots";
    decoration->Activate();
    decoration->EnableEdit(true, false);
    EXPECT_TRUE(decoration->ShownButtons().Decoration);
    // The box as the catalogue fills it: the owned slots in order, topped up from the room's kinds.
    {
        Game::DecorationUICatalogBox picked(save.Inventory);
        picked.OriginalCapacity = picked.Capacity = decoration->BoxSlots();
        for (auto hash : owned)
            if (auto slot = Game::StuffLibrary::Instance()->GetDecorationSlot(hash); slot && !picked.IsFull()) picked.AddSlot(slot);
        const auto missing = picked.Capacity - static_cast<std::int32_t>(picked.Slots().size());
        for (const auto& slot : Game::DecorationCatalogScreen::RandomRoomSlots(kitchen.RoomType(), missing)) picked.AddSlot(slot);
        picked.HandOver();
        decoration->AddNewBoxToLevel(picked);
        picked.Clear();
        decoration->ShowNeededDecorationButtons();
    }

    ASSERT_EQ(decoration->Boxes().size(), 1u);
    auto* box = decoration->Boxes()[0].Get();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetGameObject().Name(), "dbox_0");
    EXPECT_EQ(box->DecorSlotsCount, decoration->BoxSlots());
    EXPECT_GE(box->Box()->CurrentStuffCount(), decoration->BoxSlots()) << "every slot gives at least one item";
    EXPECT_FALSE(decoration->DecorScreenOpened());
    EXPECT_FALSE(decoration->ShownButtons().Decoration) << "one ordinary box per room";
    // The box took the first owned slots, each copy from its place.
    const auto taken = std::min(owned.size(), static_cast<std::size_t>(decoration->BoxSlots()));
    EXPECT_EQ(save.Inventory.DecorSlots(), std::vector<std::int32_t>(owned.begin() + static_cast<std::ptrdiff_t>(taken), owned.end()));
    const auto& boxes = level->GetLevelSaveData()->GenerationData.DecorationBoxes;
    const auto found = boxes.find(Game::HashedString::Compute("dbox_0"));
    ASSERT_NE(found, boxes.end());
    EXPECT_EQ(found->second.Index, 0);
    EXPECT_EQ(found->second.DecorSlotsCount, box->DecorSlotsCount);
    EXPECT_EQ(static_cast<std::int32_t>(found->second.Stuff.size()), box->Box()->CurrentStuffCount());
    // The box drops from the sky onto the place it was given.
    for (int i = 0; i < 30; ++i) Advance(100);
    const auto at = box->GetTransform().Position(), recorded = found->second.BoxNode.Placement().Position();
    EXPECT_NEAR(at.x, recorded.x, 1e-3f);
    EXPECT_NEAR(at.y, recorded.y, 1e-3f);
    EXPECT_NEAR(at.z, recorded.z, 1e-3f);

    decoration->AutoComplete({});
    EXPECT_EQ(decoration->GetCompletedBoxesCount(), 1);
    EXPECT_TRUE(decoration->ShownButtons().Finish);
}

TEST_F(ShippedHouseTest, OnlyTheRoomBeingDecoratedAnswersTheDecorationButton) {
    Save().Tutorials().ShowUnlockRoomTutorial = false;
    auto* level = Open();
    ASSERT_NE(level, nullptr);
    auto* house = level->HomeStage();
    auto* kitchen = house->Rooms()[0]->GetGameObject().GetComponentInChildren<Game::HouseRoomDecoration>(true);
    auto* bathroom = house->Rooms()[1]->GetGameObject().GetComponentInChildren<Game::HouseRoomDecoration>(true);
    ASSERT_TRUE(kitchen && bathroom);
    auto& controls = Platform::GameObject::Create("DecorationControls").AddComponent<Game::DecorationControls>();

    // The kitchen decorated, then left: its edit goes off and the bathroom takes the row.
    kitchen->BindControls(&controls);
    kitchen->EnableEdit(false, false);
    bathroom->BindControls(&controls);
    bathroom->EnableEdit(true, false);
    // The catalogue cannot open without the screen framework: the room that answered says so.
    Platform::ConsoleCapture console;
    controls.OnAddDecorClick.Raise();
    EXPECT_EQ(console.Count("the decoration catalogue of " + house->Rooms()[0]->GetGameObject().Name() + " opens"), 0u)
        << "a room left opens nothing for another's click";
    EXPECT_EQ(console.Count("the decoration catalogue of " + house->Rooms()[1]->GetGameObject().Name() + " opens"), 1u);
    EXPECT_FALSE(bathroom->DecorScreenOpened()) << "a catalogue that did not open frees the room";
    EXPECT_TRUE(kitchen->Boxes().empty() && bathroom->Boxes().empty());
}

TEST_F(ShippedHouseTest, EveryDecorationItemHasAPlaceItsRulesTakeInEveryRoom) {
    auto* level = Open();
    ASSERT_NE(level, nullptr);
    auto* library = Game::StuffLibrary::Instance();
    ASSERT_NE(library, nullptr);
    // A box takes the player's owned slots of any kind before the room's own, so every slot counts.
    const auto slots = library->GetAllDecorationSlots(Game::DecorationCategoryType::Special_All);
    ASSERT_FALSE(slots.empty());
    auto* house = level->HomeStage();
    for (const auto& ref : house->Rooms()) {
        auto& room = ref->GetGameObject();
        // A room's places are live while its floor is shown.
        house->OnSelectFloor(house->FindFloorIndex(*ref), false);
        auto places = room.GetComponentsInChildren<Game::AbstractTargetPlace>(false);
        for (const auto& slot : slots)
            for (const auto& info : slot->StuffInfos()) {
                // An item whose pack is not on the device is never put in a box.
                if (!library->GetStuffObject(info.StuffGuid(), true)) continue;
                auto* object = library->CreateStuffObject(info.StuffGuid(), "probe_" + info.StuffGuid(), &room.GetTransform());
                auto* item = object ? object->GetComponent<Game::Stuff>() : nullptr;
                ASSERT_NE(item, nullptr) << info.StuffGuid();
                const auto snap = item->TargetPlaces().FindValidSnap(*item, &places, false, true);
                EXPECT_TRUE(snap && snap->shelf) << info.StuffGuid() << " has no place in " << room.Name();
                Platform::Object::DestroyImmediate(object);
            }
    }
}

/// The house as the game controller runs it: a house level.
class HouseLevelFlow final : public Game::ILevelGameFlow {
public:
    const Game::LevelSettings* CurrentLevel() const override { return &_level; }
    void CompleteLevel(const Game::LevelCompletion&) override {}
    void CompleteLiveOpsLevel(const Game::LiveOpsEventPtr&, std::shared_ptr<const Game::RoomDesign>, std::shared_ptr<Platform::Sprite>,
                              std::shared_ptr<Platform::Sprite>) override {}

private:
    Game::LevelSettings _level{HouseScene, 0, Game::LevelType::House};
};

TEST_F(ShippedHouseTest, ACompletedHouseKeepsItsPinsSlotsAndBudgetAndSellsAtItsPrice) {
    Save().Tutorials().ShowUnlockRoomTutorial = false;
    Game::Level::SetGameFlow(std::make_shared<HouseLevelFlow>());
    auto* level = Open();
    ASSERT_NE(level, nullptr);
    auto* house = level->HomeStage();
    std::int32_t budget = 0;
    for (const auto& ref : house->Rooms()) {
        auto& room = *ref;
        SCOPED_TRACE(room.GetGameObject().Name());
        house->OnSelectFloor(house->FindFloorIndex(room), false);
        room.Pin()->Click();
        for (int i = 0; i < 6; ++i) Advance(100);
        ASSERT_EQ(house->EditRoom(), &room);
        // The room's work as far as the auto-completion takes it (a trash box is done once it has
        // slid away, so it is asked again), then the decoration's box filled and unpacked.
        auto* stage = room.RenovationStage();
        for (int round = 0; round < 4; ++round) {
            house->ForDebugConsole_TryToAutoComplete("", false);
            for (int i = 0; i < 10; ++i) Advance(100);
        }
        auto* decoration = room.GetGameObject().GetComponentInChildren<Game::HouseRoomDecoration>(true);
        ASSERT_NE(decoration, nullptr);
        decoration->Activate();
        decoration->EnableEdit(true, false);
        decoration->AutoComplete({});  // the box, then its items put down
        for (int i = 0; i < 30; ++i) Advance(100);
        decoration->AutoComplete({});
        EXPECT_EQ(decoration->GetCompletedBoxesCount(), 1);
        for (auto* object : stage->AllObjects()) {
            const bool pin = dynamic_cast<Game::RedecorWall*>(object) || dynamic_cast<Game::RedecorFloor*>(object) ||
                             dynamic_cast<Game::RenovationPlaceholder*>(object);
            if (pin) budget += object->Price();
        }
        stage->CallUserPressFinishRoomAndRoomFxFinished();
        for (int i = 0; i < 30; ++i) Advance(100);
        EXPECT_TRUE(room.IsRoomCompleted());
    }
    house->CompleteHouseWithOutfits(1);
    const auto& record = *Save().GetHouseData(HouseScene);
    EXPECT_TRUE(record.IsCompleted);
    // The walls, floors and furniture of the three rooms; no stain, trash box or decoration.
    EXPECT_EQ(record.PinsCount, 6);
    EXPECT_EQ(record.DecorSlotsCount, 30) << "one box of ten slots per room";
    EXPECT_EQ(record.BucksSpent, budget) << "the prices of the walls, floors and furniture the rooms were given";
    const auto& sale = Game::GameSettings::Instance()->HouseOffersSettings();
    EXPECT_EQ(Game::HouseOffersController::HousePrice(sale, record), 2100) << "6 x 150 + 30 x 40";
}

TEST_F(ShippedHouseTest, TheOutfitChooserAndItsCompleteButtonShowWhileTheHousesButtonsAreHidden) {
    auto& hud = Platform::Assets::SceneObjectResources::Instantiate("level_ui/HouseHud");
    auto* controls = hud.GetComponentInChildren<Game::HouseControls>(true);
    ASSERT_NE(controls, nullptr);
    controls->Show();
    auto& first = Platform::GameObject::Create("Outfit_1");
    auto& second = Platform::GameObject::Create("Outfit_2");
    // The finish-renovation button's routine: the button group away, the variants shown.
    controls->SetButtonsVisible(false);
    controls->ShowOutfitVariants({&first, &second});
    ASSERT_EQ(controls->_outfitVariantButtons.size(), 3u);
    EXPECT_TRUE(controls->_outfitVariantButtons[0]->GetGameObject().ActiveInHierarchy());
    EXPECT_TRUE(controls->_outfitVariantButtons[1]->GetGameObject().ActiveInHierarchy());
    EXPECT_FALSE(controls->_outfitVariantButtons[2]->GetGameObject().ActiveInHierarchy()) << "two variants";
    ASSERT_NE(controls->_completeHouseButton.Get(), nullptr);
    EXPECT_TRUE(controls->_completeHouseButton->GetGameObject().ActiveInHierarchy());
    EXPECT_FALSE(controls->_mapButton->GetGameObject().ActiveInHierarchy());
}

TEST_F(ShippedHouseTest, TheHousesAndTheRoomsProgressBarsFillAsFarAsTheirProgress) {
    auto& hud = Platform::Assets::SceneObjectResources::Instantiate("level_ui/HouseHud");
    auto* controls = hud.GetComponentInChildren<Game::HouseControls>(true);
    ASSERT_NE(controls, nullptr);
    controls->Show();
    controls->SetProgress(0.0f, 3);
    auto* houseFill = controls->_houseProgressFill.Get();
    ASSERT_NE(houseFill, nullptr);
    EXPECT_EQ(houseFill->GetImageType(), Platform::ImageType::Filled);
    EXPECT_FLOAT_EQ(houseFill->FillAmount(), 0.0f) << "an empty bar beside 0%";

    // The room panel's bars and the stars draw only their filled part.
    auto& renovation = Platform::Assets::SceneObjectResources::Instantiate("level_ui/RenovationHud");
    auto* task = renovation.GetComponentInChildren<Game::HouseRoom_TaskProgress>(true);
    auto* decoration = renovation.GetComponentInChildren<Game::HouseRoom_DecorationProgress>(true);
    ASSERT_NE(task, nullptr);
    ASSERT_NE(decoration, nullptr);
    const auto* star = renovation.Find("RoomStarsProgress/StarTemplate/Fill");
    ASSERT_NE(star, nullptr);
    for (const Platform::Image* fill : {task->fill.Get(), decoration->fill.Get(), decoration->extraFill.Get(), star->GetComponent<Platform::Image>()}) {
        ASSERT_NE(fill, nullptr);
        EXPECT_EQ(fill->GetImageType(), Platform::ImageType::Filled) << fill->GetGameObject().Name();
    }
    task->ShowTrashTaskProgress(0.0f, false);
    EXPECT_FLOAT_EQ(task->fill->FillAmount(), 0.0f);
    task->ShowTrashTaskProgress(0.4f, false);
    EXPECT_FLOAT_EQ(task->fill->FillAmount(), 0.4f);
}

}  // namespace
