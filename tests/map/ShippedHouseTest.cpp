// The shipped house "house_2", built from its document: a house of the map and of the sale, its
// rooms in order on their floors with their outfits, the first room entered by its pin and
// finished, and the house opened again on that room's floor with the work kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/level/Level.h"
#include "gameplay/GameplaySceneTypes.h"
#include "gameplay/renovation/stage/RenovationStage.h"
#include "map/HomeRoom.h"
#include "map/MapTestSupport.h"
#include "map/houses/HomeLevel.h"
#include "map/houses/HomeRenovationStage.h"
#include "map/houses/HomeRoomPin.h"
#include "map/scene/MapSceneTypes.h"
#include "platform/assets/Asset.h"
#include "platform/data/JsonText.h"
#include "platform/data/JsonValue.h"
#include "platform/render/Material.h"
#include "platform/render/RenderSceneTypes.h"
#include "platform/scene/SceneFields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/Resources.h"
#include "state/GameSaveData.h"
#include "state/GameSettings.h"
#include "support/TempDataFolder.h"

namespace {

constexpr const char* HouseScene = "house_2";
constexpr const char* HouseDocument = "assets/Scenes_1/house_2.json";

class ShippedHouseTest : public MapTests::MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        TestSupport::TempDataFolder::UseShippedContent();
        Game::GameplaySceneTypes::RegisterWithLowerLayers();
        Game::MapSceneTypes::Register();
    }

    static void RegisterMaterials(const Platform::JsonValue& node) {
        if (node.is_object()) {
            if (auto found = node.find("Materials"); found != node.end())
                for (const auto& name : *found)
                    Platform::SceneResources::Register(Platform::SceneResourceKind<Platform::Material>::Name, name.get<std::string>(),
                                                       std::make_shared<Platform::Material>(name.get<std::string>()));
            for (const auto& [key, value] : node.items()) RegisterMaterials(value);
        } else if (node.is_array()) {
            for (const auto& value : node) RegisterMaterials(value);
        }
    }

    /// The house scene built and its level started as the runtime starts it.
    Game::HomeLevel* Open() {
        const auto text = Platform::Resources::LoadText(HouseDocument);
        EXPECT_TRUE(text) << HouseDocument;
        if (!text) return nullptr;
        // Materials come from the built catalogue in the game; here each named one stands alone.
        const auto document = Platform::JsonText::Parse(*text);
        RegisterMaterials(document);
        auto& scene = Platform::SceneManager::CreateScene(HouseScene);
        const Platform::Assets::SceneAsset asset(HouseScene, std::vector<std::uint8_t>(text->begin(), text->end()));
        asset.CreateRoots(scene);
        Game::HomeLevel* level = nullptr;
        for (auto* root : scene.GetRootGameObjects())
            if (!level) level = root->GetComponent<Game::HomeLevel>();
        if (!level) return nullptr;
        level->InitStages();
        auto* house = level->HomeStage();
        EXPECT_NE(house, nullptr);
        if (!house) return nullptr;
        house->InitStageBeforeLoadFromSave();
        level->LoadLevelFromSave();
        house->RunStage();
        return level;
    }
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
    Platform::SceneManager::UnloadScene(level->GetGameObject().GetScene());
    RunFrames(1);
    auto* again = Open();
    ASSERT_NE(again, nullptr);
    auto* reopened = again->HomeStage();
    EXPECT_TRUE(reopened->Rooms()[0]->IsRoomCompleted());
    EXPECT_FALSE(reopened->OutsideIsVisible());
    EXPECT_EQ(reopened->SelectedFloorIndex(), 0);
    EXPECT_FALSE(reopened->Rooms()[1]->IsLocked());
    EXPECT_TRUE(reopened->Rooms()[2]->IsLocked() || !reopened->Rooms()[2]->Pin()->IsShown());
}

}  // namespace
