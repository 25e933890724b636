// The shipped contest content through the build's asset store: the rooms library reads whole, the
// contest room is built in, and each predefined design furnishes the loaded room so that the
// room's own design uses the same furniture again, its camera has the room's box and no two of
// its pins stand at one point, and its decoration has a floor and a wall to go down on; the contest
// and profile settings read whole, and each cup a contest's place wins has a template showing its icon;
// every template a content document names is in the shipped templates, and an avatar reward shows
// its picture through its template.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <tuple>

#include "assets/BundlesLibrary.h"
#include "backend/publisher/BackendApiUtils.h"
#include "contests/ContestViewLibraries.h"
#include "contests/liveops/LiveOpsManager.h"
#include "contests/rooms/RoomsLibrary.h"
#include "contests/vote/VotingUsersNicknamesLibrary.h"
#include "decor/RedecorLibrary.h"
#include "decor/StuffLibrary.h"
#include "economy/EconomyLinks.h"
#include "economy/Entities.h"
#include "economy/EntitiesHelper.h"
#include "economy/EntityViews.h"
#include "economy/IViewSources.h"
#include "economy/PrefabTemplates.h"
#include "economy/RewardViews.h"
#include "framework/DeferredBehaviour.h"
#include "framework/records/WenGameSettings.h"
#include "game/camera/RoomBounds.h"
#include "game/level/Level.h"
#include "gameplay/customisation/ObjectWithPin.h"
#include "gameplay/renovation/stage/RenovationStage.h"
#include "gameplay/unpacking/shelves/AbstractTargetPlace.h"
#include "gameplay/unpacking/shelves/BuiltContentFixture.h"
#include "gameplay/unpacking/shelves/GridShelf.h"
#include "platform/assets/Asset.h"
#include "platform/core/Console.h"
#include "platform/data/JsonText.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/Resources.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "state/GameSaveData.h"
#include "state/GameSettings.h"
#include "state/InventorySaveData.h"
#include "state/NarrativeSettings.h"
#include "state/RewardSettings.h"
#include "state/RoomNames.h"
#include "state/VoteSettings.h"
#include "support/ContentFile.h"
#include "support/TempDataFolder.h"
#include "ui/kit/RoundedRectImage.h"

namespace {

using Platform::Assets::AssetSystem;

// Every string the document holds under `key`, at any depth.
void CollectStrings(const Platform::JsonValue& value, const std::string& key, std::vector<std::string>& found) {
    if (value.is_object()) {
        for (const auto& [name, member] : value.items()) {
            if (name == key && member.is_string()) found.push_back(member.get<std::string>());
            else CollectStrings(member, key, found);
        }
    } else if (value.is_array()) {
        for (const auto& member : value) CollectStrings(member, key, found);
    }
}

// The avatars' pictures as the game gives them: the shipped library's sprite and reward template.
class ShippedAvatarViews final : public Game::IViewSources {
public:
    std::shared_ptr<Game::IItemIconLoad> LoadFurnitureIcon(const Game::LibraryObject&) override { return nullptr; }
    std::shared_ptr<Game::IItemIconLoad> GetSlotIcon(const Game::DecorationSlot&) override { return nullptr; }
    void LoadSlotIconIfNeeded(Game::IItemIconLoad&) override {}
    std::optional<Game::PictureViewSettings> GetAvatarView(const std::string& avatarId) const override {
        const auto* library = Game::ProfileAvatarViewsLibrary::Instance();
        const auto* settings = library ? library->ViewSettingsByEventId(avatarId) : nullptr;
        if (!settings) return std::nullopt;
        return Game::PictureViewSettings{Game::NamedSprite(settings->_view), library->RewardView()};
    }
    std::optional<Game::PictureViewSettings> GetCupDescriptor(std::int32_t) const override { return std::nullopt; }
};

class ShippedContestContentTest : public ShelvesTest::BuiltContentTest {
protected:
    void BeforeAssetsStart() override {
        Game::RoomsLibrary::RegisterAssetType();
        Game::RedecorLibrary::RegisterAssetType();
        Game::StuffLibrary::RegisterAssetType();
        Wendax::WenGameSettings<>::SetAssetType<Game::GameSettings>();
    }
    static std::vector<std::string> Furniture(Game::RoomsLibrary& rooms, const Game::RoomDesign& design) {
        std::vector<std::string> guids;
        for (const auto* entry : rooms.GetRoomDesignObjects(design))
            if (dynamic_cast<const Game::RedecorLibraryObject*>(entry)) guids.push_back(entry->GuidString());
        return guids;
    }
    /// The built-in contest room loaded on its own, with a new player's save; null when it fails.
    Game::RenovationStage* LoadContestRoom() {
        Game::GameSaveData::SetDataProvider(Game::GameSaveData::CreateDataProvider());
        Wendax::DeferredBehaviour::SetDeferredFlag();
        auto load = AssetSystem::LoadSceneAsync(ContestRoom, {Platform::LoadSceneMode::Additive});
        Pump(load);
        if (load.Status() != Platform::Assets::AsyncOperationStatus::Succeeded) return nullptr;
        Wendax::DeferredBehaviour::InvokeDeferredEvents();
        RunFrames(2);
        Game::RenovationStage* stage = nullptr;
        for (auto* object : load.Result().Scene().Get()->GetRootGameObjects())
            if (auto* found = object->GetComponentInChildren<Game::RenovationStage>(true)) stage = found;
        return stage;
    }
    /// The shipped template scene, loaded as the game's start loads it; its templates, or null.
    Game::PrefabTemplates* LoadTemplates() {
        auto load = AssetSystem::LoadSceneAsync("PrefabTemplates", {Platform::LoadSceneMode::Additive});
        Pump(load);
        if (load.Status() != Platform::Assets::AsyncOperationStatus::Succeeded) return nullptr;
        return Game::PrefabTemplates::Instance();
    }
    static constexpr const char* ContestRoom = "Living_M_Contest";
    TestSupport::TempDataFolder _folder{TestSupport::TestContent::Shipped};
};

TEST_F(ShippedContestContentTest, EveryPredefinedDesignFurnishesTheBuiltInContestRoom) {
    Platform::ConsoleCapture console;
    auto* rooms = Game::RoomsLibrary::Instance();
    ASSERT_NE(rooms, nullptr);
    EXPECT_EQ(console.Count("left out"), 0u);
    EXPECT_EQ(rooms->GetAllRoomDesigns().size(), 3u);
    ASSERT_NE(Game::BundlesLibrary::Instance(), nullptr);
    EXPECT_TRUE(Game::BundlesLibrary::Instance()->IsBuiltInScene("Living_M_Contest"));
    EXPECT_EQ(rooms->PredefinedQueue().size(), 2u) << "one voting pair";

    auto* stage = LoadContestRoom();
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->RoomAddressableID(), "Living_M_Contest/Room");

    const auto designs = rooms->GetRoomRandomDesigns("Living_M_Contest/Room", 3);
    ASSERT_EQ(designs.size(), 3u);
    for (const auto& design : designs) {
        SCOPED_TRACE("design " + std::to_string(design->designN));
        rooms->ApplyRoomDesignForScreenshot(*stage, *design);
        const auto own = rooms->NewRoomDesign(*stage);
        EXPECT_EQ(Furniture(*rooms, *own), Furniture(*rooms, *design));
    }
    EXPECT_EQ(console.Count("Object not found"), 0u) << "every entry the designs name is in the shipped libraries";
}

// A new player owns nothing of the room's kinds: the contest tutorial's dialog gives the packs, and
// on the tutorial's room each opened pack holds every tutorial piece of the pin's kind and of one
// more kind. So the pack must suit the room, the tutorial's pieces must cover every pin of the room
// (and nothing else), and the packs must be enough for two kinds each.
TEST_F(ShippedContestContentTest, TheContestTutorialsPacksFurnishEveryPinOfTheContestRoom) {
    auto* stage = LoadContestRoom();
    ASSERT_NE(stage, nullptr);
    auto* settings = Game::GameSettings::Instance();
    ASSERT_NE(settings, nullptr);
    std::optional<Game::InventoryPackType> pack;
    std::int32_t packs = 0;
    for (const auto& dialog : settings->NarrativeSettings().LiveopsPacksTutorial.Dialogs) {
        if (!dialog.Reward || dialog.Reward->RewardType() != Game::EntityType::ItemsPack) continue;
        pack = Game::InventoryPackTypeInfo::ParseDefined(dialog.Reward->Id());
        packs += dialog.Reward->Value();
    }
    ASSERT_TRUE(pack) << "the tutorial's dialog gives a pack";
    EXPECT_EQ(*pack, Game::InventoryPackType::Furniture_Living) << "the pack drawn from the tutorial's pieces";
    EXPECT_TRUE(Game::InventorySaveData::IsSuitableForRoomType(*pack, Game::RoomNames::GetRoomTypeBySceneName(ContestRoom)))
        << "not marked invalid in the room";

    std::set<Game::RedecorCategoryType> pins;
    for (auto* object : stage->GetGameObject().GetComponentsInChildren<Game::ObjectWithPin>(true)) pins.insert(object->CategoryType());
    ASSERT_FALSE(pins.empty());
    std::set<Game::RedecorCategoryType> given;
    auto* library = Game::RedecorLibrary::Instance();
    ASSERT_NE(library, nullptr);
    auto* bundles = Game::BundlesLibrary::Instance();
    ASSERT_NE(bundles, nullptr);
    // The pack draws only pieces on the device; a bundle fetched in the background may not be
    // there yet (a save restored on a new device), so they are built in.
    const auto onTheDevice = [&](Game::BundleID id) {
        for (auto& bundle : bundles->Bundles())
            if (bundle.BundleID == id) return bundle.AddressableGroup == "Local_Content";
        return false;
    };
    for (const auto& guid : settings->InventorySettings().LiveOpsTutorialInventory) {
        const auto* object = library->GetObject(guid, false);
        ASSERT_NE(object, nullptr) << guid << " is a piece of the furniture library";
        EXPECT_TRUE(onTheDevice(object->BundleID())) << guid << " is built in";
        EXPECT_TRUE(pins.contains(object->CategoryType())) << guid << " fits a pin of the room";
        given.insert(object->CategoryType());
    }
    EXPECT_EQ(given, pins) << "every pin of the room gets pieces";
    EXPECT_GE(2 * packs, static_cast<std::int32_t>(pins.size())) << "packs enough to reach every kind";
}

// Until a piece stands in a slot, each pin stands where the content puts it (a shape without child
// meshes measures no bounds, so its pin went to the room's origin): two pins at one point are not
// pushed apart, and the one drawn last takes every touch meant for the other.
TEST_F(ShippedContestContentTest, NoTwoPinsOfTheContestRoomStandAtOnePoint) {
    auto* stage = LoadContestRoom();
    ASSERT_NE(stage, nullptr);
    std::vector<std::pair<std::string, Platform::Vector3>> pins;
    for (auto* object : stage->GetGameObject().GetComponentsInChildren<Game::ObjectWithPin>(true))
        pins.emplace_back(object->GetGameObject().Name(), object->PinPoint());
    ASSERT_GE(pins.size(), 2u);
    for (std::size_t i = 0; i < pins.size(); ++i)
        for (std::size_t j = i + 1; j < pins.size(); ++j)
            EXPECT_GE(Platform::Vector3::Distance(pins[i].second, pins[j].second), 0.5f) << pins[i].first << " and " << pins[j].first;
}

// The room camera fits the room's box: without one it shrank to nothing and every pin flew off.
TEST_F(ShippedContestContentTest, TheContestRoomHasTheBoxItsCameraFits) {
    auto* stage = LoadContestRoom();
    ASSERT_NE(stage, nullptr);
    auto* room = stage->GetGameObject().GetComponent<Game::RoomBounds>();
    ASSERT_NE(room, nullptr);
    const auto size = room->Bounds().size();
    EXPECT_GE(std::min({size.x, size.y, size.z}), 2.0f) << "a box the size of the room";
}

// The room ends with its decoration box unpacked: without a place in the room its items could go
// nowhere and the room could not be finished.
TEST_F(ShippedContestContentTest, TheContestRoomsDecorationHasAFloorAndAWallToGoDownOn) {
    auto* stage = LoadContestRoom();
    ASSERT_NE(stage, nullptr);
    auto* box = stage->GetComponent<Platform::BoxCollider>();
    ASSERT_NE(box, nullptr);
    const auto room = box->Bounds();
    bool floor = false;
    bool wall = false;
    for (auto* place : stage->GetGameObject().GetComponentsInChildren<Game::AbstractTargetPlace>(false)) {
        if (!place->IsFloorShelf() && !place->IsWallShelf()) continue;
        SCOPED_TRACE(place->GetGameObject().Name());
        floor = floor || place->IsFloorShelf();
        wall = wall || place->IsWallShelf();
        // An item of one cell finds a free spot on it, inside the room.
        auto* shelf = dynamic_cast<Game::GridShelf*>(place);
        ASSERT_NE(shelf, nullptr);
        const auto snap = shelf->FindAnySnapping(Platform::Bounds({}, {0.25f, 0.25f, 0.25f}));
        ASSERT_TRUE(snap.has_value());
        for (const auto& [at, low, high] : {std::tuple{snap->positionForHint.x, room.min().x, room.max().x},
                                            std::tuple{snap->positionForHint.y, room.min().y, room.max().y},
                                            std::tuple{snap->positionForHint.z, room.min().z, room.max().z}}) {
            EXPECT_GE(at, low);
            EXPECT_LE(at, high);
        }
    }
    EXPECT_TRUE(floor) << "a floor place";
    EXPECT_TRUE(wall) << "a wall place";
}

TEST_F(ShippedContestContentTest, TheContestAndProfileSettingsReadWhole) {
    Platform::ConsoleCapture console;
    auto* settings = Game::GameSettings::Instance();
    ASSERT_NE(settings, nullptr);
    const auto& contests = settings->LiveOpsSettings();
    EXPECT_EQ(contests.PredefinedEventPlaces, (std::vector<std::int32_t>{2, 1}));
    EXPECT_EQ(contests.NumberOfPredefinedRoomsPairsForVoting, 1);
    for (const auto* queue : {&contests.FreeQueue, &contests.PriceQueue, &contests.VipQueue})
        EXPECT_TRUE(queue->Slots.empty() || !queue->EventsSequence.empty()) << "a queue with slots has rooms";
    EXPECT_TRUE(contests.UnknownMembers().empty());
    const auto& avatars = settings->ProfileSettings().AvatarsSettings();
    EXPECT_FALSE(avatars.DefaultAvatar().empty());
    auto* views = Game::ProfileAvatarViewsLibrary::Instance();
    ASSERT_NE(views, nullptr);
    for (const auto& id : avatars.AvailableAvatars()) EXPECT_NE(views->ViewSettingsByEventId(id), nullptr) << id;
    auto* events = Game::LiveOpsEventsViewLibrary::Instance();
    ASSERT_NE(events, nullptr);
    for (const auto& preview : contests.RoomTypePreviews)
        for (const auto& id : preview.Strings) EXPECT_EQ(events->GetViewSettingsByEventId(id)->Id, id);
    EXPECT_EQ(console.Count("GameSettings:"), 0u) << "no member of the hub fails to read";
}

// The result screen's cup stage clones the cup's template by name: one missing shows no cup.
TEST_F(ShippedContestContentTest, EachCupHasATemplateShowingItsIcon) {
    auto* cups = Game::CupLibrary::Instance();
    ASSERT_NE(cups, nullptr);
    ASSERT_FALSE(cups->_cups.empty());
    const auto bytes = Platform::Resources::LoadBytes("assets/Local/PrefabTemplates");
    ASSERT_TRUE(bytes.has_value());
    const Platform::Assets::SceneAsset asset("PrefabTemplates", *bytes);
    const auto roots = asset.CreateRoots(Platform::SceneManager::CreateScene("Templates"));
    ASSERT_EQ(roots.size(), 1u);
    for (const auto& cup : cups->_cups) {
        SCOPED_TRACE(cup._object3D);
        auto* object = roots.front()->Find(cup._object3D);
        ASSERT_NE(object, nullptr);
        auto* image = object->GetComponentInChildren<Platform::Image>(true);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->SpriteName(), cup._bigIcon);
    }
}

// Reward cells, the reward container, the result screen and the room's renovation feedbacks clone
// templates by the names these fields give: a name no template bears shows nothing.
TEST_F(ShippedContestContentTest, EveryTemplateTheContentNamesIsAShippedTemplate) {
    auto* templates = LoadTemplates();
    ASSERT_NE(templates, nullptr);
    struct Case {
        const char* document;
        const char* field;
    };
    for (const auto& c : {Case{"ResourcesLibrary.json", "resource2DObject"}, Case{"ResourcesLibrary.json", "resource3DObject"},
                          Case{"EnergyLibrary.json", "_view3DObject"}, Case{"assets/Local/EntityViewsLibrary.json", "_entity2DView"},
                          Case{"CupLibrary.json", "_object3D"}, Case{"ProfileAvatarViewsLibrary.json", "_rewardView"},
                          Case{"RedecorFeedbacks.json", "FloorPlank"}, Case{"RedecorFeedbacks.json", "WallPlank"},
                          Case{"RedecorFeedbacks.json", "WindowsAnimation"}}) {
        SCOPED_TRACE(std::string(c.document) + " " + c.field);
        const auto text = TestSupport::ContentFile(c.document);
        ASSERT_FALSE(text.empty());
        std::vector<std::string> names;
        CollectStrings(Platform::JsonText::Parse(text), c.field, names);
        EXPECT_FALSE(names.empty()) << "the field is still where the document names its templates";
        for (const auto& name : names) {
            if (name.empty()) continue;
            EXPECT_NE(templates->FindTemplate(name), nullptr) << name;
        }
    }
}

// An avatar won in a contest or bought is shown by a reward cell: the cell clones the avatar's
// template, stretches it over itself and hands it the avatar's view, whose picture the template's
// own image takes.
TEST_F(ShippedContestContentTest, AnAvatarRewardShowsItsPictureInItsTemplate) {
    ASSERT_NE(LoadTemplates(), nullptr);
    Game::EconomyLinks::Install({.ViewSources = std::make_shared<ShippedAvatarViews>()});
    auto* avatars = Game::ProfileAvatarViewsLibrary::Instance();
    ASSERT_NE(avatars, nullptr);
    ASSERT_FALSE(avatars->_viewSettings.empty());
    Platform::ConsoleCapture console;
    for (const auto& avatar : avatars->_viewSettings) {
        SCOPED_TRACE(avatar._eventId);
        auto entity = Game::EntitiesHelper::GetEntity(Game::RewardSettings::Create(Game::EntityType::Avatar, avatar._eventId, 1));
        ASSERT_NE(entity, nullptr);
        auto& root = Platform::GameObject::Create("cell");
        root.AddComponent<Platform::RectTransform>().SetSizeDelta({240.0f, 200.0f});
        auto& cell = root.AddComponent<Game::RewardItem>();
        auto& view = root.CreateChild("view").AddComponent<Platform::RectTransform>();
        view.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        view.SetSizeDelta({});
        cell._view = &view;
        cell.Initialize(*entity, 1);

        auto* script = root.GetComponentInChildren<Game::AvatarRewardView>(false);
        ASSERT_NE(script, nullptr) << "the template is cloned into the cell";
        auto* image = script->_avatar.Get();
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image, script->GetGameObject().GetComponentInChildren<Wendax::UI::RoundedRectSourceImage>(false)) << "the clone's own image";
        EXPECT_EQ(image->SpriteName(), avatar._view);
        auto* picture = image->GetComponent<Platform::RectTransform>();
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->GetRect().width, 240.0f) << "the picture fills the cell";
        EXPECT_EQ(picture->GetRect().height, 200.0f);
    }
    EXPECT_EQ(console.Count("No template object"), 0u);
}

TEST_F(ShippedContestContentTest, VotingsSettingsAndNicknamesReadWhole) {
    Platform::ConsoleCapture console;
    const auto& vote = Game::GameSettings::Instance()->VoteSettings();
    EXPECT_TRUE(vote.UnknownMembers().empty());
    EXPECT_TRUE(vote.IsVoteEnabled());
    EXPECT_EQ(vote._variantsPages, 2);
    EXPECT_EQ(vote._updateHour, vote.UpdateHour()) << "a valid reset hour";
    EXPECT_FALSE(vote._rewards.empty());
    EXPECT_GE(vote._nextVotePause, 0);
    auto* names = Game::VotingUsersNicknamesLibrary::Instance();
    ASSERT_NE(names, nullptr);
    EXPECT_GE(names->_nicknames.size(), 10u);
    Game::VotingUsersNicknamesLibrary remade;
    remade._source = names->_source;
    remade.CreateNicknamesArray();
    EXPECT_EQ(remade._nicknames, names->_nicknames) << "the list is its source's";
    EXPECT_EQ(console.Count("VotingUsersNicknamesLibrary"), 0u);
}

TEST_F(ShippedContestContentTest, TheServersSeededDesignsAreDesignsOfTheContestRoom) {
    Game::LiveOpsManager::Instance()->Initialize(Game::GameSettings::Instance()->LiveOpsSettings());
    const auto seeds = Platform::JsonText::Parse(TestSupport::ContentFile("sdk/room_designs.json"));
    ASSERT_TRUE(seeds.is_array());
    ASSERT_FALSE(seeds.empty());
    for (const auto& seed : seeds) {
        auto record = Galvora::BackendApiUtils::DeserializeObject<Galvora::RoomDesignRecord>(Platform::JsonText::Write(seed));
        ASSERT_TRUE(record);
        SCOPED_TRACE(record->DesignId());
        const auto item = Game::LiveOpsLeaderboardItem::CreateFromServerData(*record);
        ASSERT_TRUE(item);
        EXPECT_EQ(item->RoomDesign.roomID, "Living_M_Contest/Room");
        EXPECT_TRUE(Game::RoomsLibrary::CanReadDesignBytes(item->RoomDesign.data, record->DesignId()));
    }
}

}  // namespace
