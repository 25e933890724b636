/*
 * Connects the level, its HUD, the renovation stage and the UI kit to the game's controllers by
 * handing them tables of callbacks, so those modules need not reach the controllers themselves.
 * The install functions fill the tables; the callbacks run later and mostly look up the
 * controller, save or library at that moment, giving a neutral answer such as null, zero or an
 * empty value when it is absent. Tutorials and the action scheduler are the exception: the
 * callbacks hold them through shared pointers. ContentViewSources answers picture requests in the
 * same spirit, from live content first or from the libraries.
 */
#include "bootstrap/GameWiring.h"

#include <exception>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "contests/ContestViewLibraries.h"
#include "contests/liveops/LiveOpsLevelTimer.h"
#include "contests/liveops/LiveOpsManager.h"
#include "contests/rooms/RoomScreenshot.h"
#include "contests/rooms/RoomsLibrary.h"
#include "decor/InventoryController.h"
#include "catalogue/CatalogueContent.h"
#include "catalogue/DecorationCatalogScreen.h"
#include "decor/ItemIconPictures.h"
#include "decor/RedecorUtils.h"
#include "economy/EconomyLinks.h"
#include "economy/IRecycling.h"
#include "economy/LibraryObject.h"
#include "economy/Utils.h"
#include "game/ControllerFeature.h"
#include "game/GameHudManager.h"
#include "game/GameManager.h"
#include "game/input/InputLinks.h"
#include "game/level/EmojiManager.h"
#include "game/level/Level.h"
#include "game/level/LevelUI.h"
#include "game/level/UserOfficeCopy.h"
#include "gameplay/customisation/RenovationPlaceholder.h"
#include "gameplay/renovation/generators/RenovationGenerator.h"
#include "gameplay/renovation/stage/RenovationLinks.h"
#include "gameplay/renovation/stage/RenovationStage.h"
#include "gameplay/customisation/RedecorModel.h"
#include "gameplay/unpacking/items/Stuff.h"
#include "gameplay/unpacking/shelves/AbstractShelf.h"
#include "map/HouseRoomDecoration.h"
#include "events/GameEventsController.h"
#include "map/MapObjectsController.h"
#include "narrative/TutorialController.h"
#include "narrative/actions/IngameActionsScheduler.h"
#include "platform/core/Console.h"
#include "platform/scene/SceneManager.h"
#include "platform/render/Texture2D.h"
#include "screens/GalleryUtils.h"
#include "screens/SettingsScreen.h"
#include "state/DecorTypes.h"
#include "state/GameSaveData.h"
#include "state/LevelData.h"
#include "state/GameSettings.h"
#include "economy/FeedbacksLibrary.h"
#include "game/level/FXManager.h"
#include "ui/kit/ChoosePanel.h"
#include "ui/kit/GoodJobHandler.h"
#include "ui/kit/StarsProgress.h"

namespace Game::GameWiring {

namespace {

// Gives -1 when the settings hub is absent or its missions block cannot be read, so callers must
// test for a negative index before using it.
std::int32_t MissionIndexOfScene(const std::string& sceneName) {
    const auto* hub = GameSettings::NullableInstance();
    if (!hub) return -1;
    try {
        return hub->MissionsSettings().GetMissionIndexBySceneName(sceneName);
    } catch (const std::exception&) {
        return -1;  // the block is missing; logged when the hub was read
    }
}

// Keys the counts by the type's name instead of its enum value. An empty map gives an empty
// object, and two types with the same name would leave the later count.
template <class Map>
Platform::JsonValue CountsByName(const Map& counts) {
    auto object = Platform::JsonValue::object();
    for (const auto& [type, count] : counts) object[DecorTypeNames::Name(type)] = count;
    return object;
}

std::optional<LevelMapHouse> MapHouseOfScene(const std::string& sceneName) {
    auto* map = CurrentMapObjects();
    const auto houseId = map ? map->GetHouseId(sceneName) : std::nullopt;
    // A house id can be present only if the map was found, so the use of map below needs no test
    // of its own.
    if (!houseId) return std::nullopt;
    return LevelMapHouse{*houseId, map->IsDefaultBuilding(*houseId)};
}

LevelInventorySummaries InventorySummaries() {
    LevelInventorySummaries summaries;
    auto* save = GameSaveData::Instance();
    if (!save) return summaries;
    // A temporary controller built over the save's own inventory just for this count; without a
    // save the function has already returned empty summaries.
    InventoryController inventory(save->Inventory, {RedecorLibrary::Instance(), StuffLibrary::Instance()});
    summaries.Catalog = CountsByName(inventory.GetFurnitureInventoryAnalytics(nullptr));
    summaries.DecorCatalog = CountsByName(inventory.GetDecorationInventoryAnalytics());
    for (const auto& [pack, count] : save->Inventory.GetPacksAnalytics(true, true))
        summaries.Packs[InventoryPackTypeInfo::Name(pack)] = count;
    return summaries;
}

// Both house locations have a counterpart in the action queue; any other level location becomes
// None.
IngameLocationType QueueLocation(LevelActionsLocation location) {
    switch (location) {
        case LevelActionsLocation::House: return IngameLocationType::House;
        case LevelActionsLocation::EventHouse: return IngameLocationType::EventHouse;
        default: return IngameLocationType::None;
    }
}

// An empty name becomes a null pointer, which lets a view tell "no picture" from a picture. A
// non-empty name makes a new sprite object on every call.
std::shared_ptr<const Platform::Sprite> NamedSprite(const std::string& name) {
    return name.empty() ? nullptr : std::make_shared<const Platform::Sprite>(name);
}

/// The level's game flow: the game controller's level and completions; without a controller no
/// level is current and a result is logged as lost.
class GameManagerLevelFlow final : public ILevelGameFlow {
public:
    const LevelSettings* CurrentLevel() const override {
        auto* manager = GameManager::Instance();
        // The controller's record of the level is empty once nothing is played.
        if (!manager || manager->CurrentLevel().Id().empty()) return nullptr;
        // Points at the controller's own record, not at a copy, so it should be asked for again
        // after the level changes instead of being kept.
        return &manager->CurrentLevel();
    }
    void CompleteLevel(const LevelCompletion& c) override {
        // The completion's fields are passed by position; a change to the controller's parameter
        // order must be matched here.
        if (auto* manager = Require())
            manager->CompleteLevel(c.PhotoBefore, c.PhotoAfter, c.SpentBudget, c.Progress, c.QualityStars, c.Xp,
                                   c.CurrencyReward, c.ShowResult, c.ShowPutUpOnAuction, c.IsLinearLevel, c.EarnedCurrency);
    }
    void CompleteLiveOpsLevel(const LiveOpsEventPtr& liveOpsEvent, std::shared_ptr<const RoomDesign> design,
                              std::shared_ptr<Platform::Sprite> photoBefore, std::shared_ptr<Platform::Sprite> photoAfter) override {
        if (auto* manager = Require())
            manager->CompleteLiveOpsLevel(liveOpsEvent, std::move(design), std::move(photoBefore), std::move(photoAfter));
    }

private:
    // Shared by both kinds of completion, so a loss is logged in the same way and the caller
    // merely skips its call on null.
    static GameManager* Require() {
        auto* manager = GameManager::Instance();
        if (!manager) Platform::Console::LogError("A level completed without a game controller: its result is lost");
        return manager;
    }
};

/// The finished room's active items (each with the id of the shelf under it, else its parent's
/// path) and the stage's furniture slots, with their records, copied into the office level.
void CopyRoomToUserOffice(Level& level) {
    auto* save = GameSaveData::Instance();
    auto* data = level.SaveData();
    auto* stage = dynamic_cast<RenovationStage*>(level.CurrentStage());
    // Nothing is copied unless all three are there. The cast gives null both for a level without a
    // stage and for a stage of another kind, so such levels leave the office untouched.
    if (!save || !data || !stage) return;
    std::vector<UserOfficeItem> items;
    for (auto* item : level.GetGameObject().GetComponentsInChildren<Stuff>(false)) {
        const auto* parent = item->GetTransform().Parent();
        // Stays empty for an item without a parent.
        std::string parentPath;
        if (parent) {
            const auto* shelf = parent->GetGameObject().GetComponent<AbstractShelf>();
            parentPath = shelf ? shelf->ID().String() : Utils::GetObjectPath<Level, Stuff>(parent->GetGameObject());
        }
        // One hash serves twice: as the item's identity in the copy and as the key to its saved
        // record.
        const auto hash = item->ID().HashCode();
        items.push_back({parentPath, hash, data->PlayData.Stuff.TryGetValue(hash)});
    }
    std::vector<UserOfficePlaceholder> placeholders;
    // Slots differ from items here: the copy identifies them by the id's text, while their record
    // is still looked up by the id's hash.
    for (auto* slot : stage->GetLevelObjects<RenovationPlaceholder>())
        placeholders.push_back({slot->ID().String(), data->PlayData.Renovations.TryGetValue(slot->ID().HashCode())});
    UserOfficeCopy::CopyLevelSaveDataToUserOffice(*save, level.LevelSceneName(), items, placeholders);
}

}  // namespace

// Finds the feature by its registration step, then casts it to the wrapper that holds the map
// controller. Null comes back when there is no game controller, the step has no feature, the
// feature wraps another type, or the wrapper holds nothing yet; callers must test for it.
MapObjectsController* CurrentMapObjects() {
    auto* manager = GameManager::Instance();
    auto* feature = manager ? manager->Features().Find(GameManager::MapObjectsControllerStep) : nullptr;
    auto* map = dynamic_cast<ControllerFeature<MapObjectsController>*>(feature);
    return map ? map->Get() : nullptr;
}

// The same lookup as for the map, under the events step and with the same null cases.
GameEventsController* CurrentGameEvents() {
    auto* manager = GameManager::Instance();
    auto* feature = manager ? manager->Features().Find(GameManager::GameEventsControllerStep) : nullptr;
    auto* events = dynamic_cast<ControllerFeature<GameEventsController>*>(feature);
    return events ? events->Get() : nullptr;
}

// The callbacks capture both shared pointers by value, so the scheduler and the tutorials live at
// least as long as the installed tables that hold them.
void InstallLevelHandlers(const std::shared_ptr<IngameActionsScheduler>& actions,
                          const std::shared_ptr<TutorialController>& tutorials) {
    LevelHandlers level;
    level.IsRoomScreenshotMode = RoomScreenshot::LoadRoomForScreenshotMode;
    // The same query goes to both holders, so the level and the other user of the query cannot
    // disagree about screenshot mode.
    SetRoomScreenshotModeQuery(RoomScreenshot::LoadRoomForScreenshotMode);
    level.MissionIndexOfScene = MissionIndexOfScene;
    level.MapHouseOfScene = MapHouseOfScene;
    level.IsGameEventLevelScene = [](const std::string& sceneName) {
        const auto* events = CurrentGameEvents();
        // Without an events controller no scene counts as an event level.
        return events && events->IsEventLevelScene(sceneName);
    };
    level.SetActionsLocation = [actions](LevelActionsLocation location) { actions->SetLocation(QueueLocation(location)); };
    level.SetTutorialGameCamera = [tutorials](Platform::Camera* camera) { tutorials->SetGameCamera(camera); };
    level.HideAllTutorials = [tutorials] { tutorials->HideAll(); };
    level.InventorySummaries = InventorySummaries;
    level.HasCompletedContestEvent = [] { return LiveOpsManager::Instance()->HasCompletedContestEvent(); };
    level.MarkContestTutorialDone = [] { LiveOpsManager::Instance()->CompleteLiveOpsTutorial(); };
    level.ContestAnalyticsEvent = [](const LiveOpsEvent& contest) { return LiveOpsManager::Instance()->AnalyticsEventOf(contest); };
    // The level knows its stage by the abstract type. A stage that is not a renovation has no
    // tasks to report and gives an empty map.
    level.RenovationTasksInfo = [](AbstractStage& stage) {
        auto* renovation = dynamic_cast<RenovationStage*>(&stage);
        return renovation ? renovation->GetRenovationTasksInfo() : Wendax::Analytics::AnalyticsHelper::NumberMap{};
    };
    level.HouseRoomChunkState = [](AbstractStage& stage) {
        auto* renovation = dynamic_cast<RenovationStage*>(&stage);
        // The state crosses as a plain integer, with 0 for stages that are not renovations; a
        // caller cannot tell that 0 from an enum value of 0.
        return renovation ? static_cast<std::int32_t>(renovation->GetHouseRoomChunkState()) : 0;
    };
    level.CopyLevelSaveDataToUserOffice = CopyRoomToUserOffice;
    level.ForceCloseDecorationCatalogue = DecorationCatalogScreen::ForceClose;
    level.BuildRoomDesign = [](AbstractStage& stage) -> std::shared_ptr<const RoomDesign> {
        auto* renovation = dynamic_cast<RenovationStage*>(&stage);
        auto* rooms = RoomsLibrary::Instance();
        // Needs both a renovation stage and the rooms library; if either is missing the level gets
        // a null design.
        return renovation && rooms ? rooms->NewRoomDesign(*renovation) : nullptr;
    };
    level.SaveScreenshot = [](const std::string& name, const std::shared_ptr<Platform::Texture2D>& photo) {
        // Lends the texture for the length of the call; ownership stays with the caller's shared
        // pointer.
        GalleryUtils::SaveLevelScreenshot(name, photo.get());
    };
    level.LoadScreenshot = [](const std::string& name) -> std::shared_ptr<Platform::Texture2D> {
        // An unreadable photo is as good as none: the level goes on without it.
        try {
            return GalleryUtils::LoadLevelScreenshot(name);
        } catch (const std::exception& error) {
            Platform::Console::LogError("The photo '" + name + "' could not be read: " + error.what());
            return nullptr;
        }
    };
    // The table is moved away here, so every handler must be set above this line.
    Level::SetHandlers(std::move(level));
    Level::SetGameFlow(std::make_shared<GameManagerLevelFlow>());
    LiveOpsLevelTimer::SetHandlers({.ReturnToMap =
                                        [] {
                                            if (auto* game = GameManager::Instance()) game->LoadMapScene(true);
                                        },
                                    .TimeSinceLevelStarted = [] { return Level::Current() ? Level::Current()->TimeSinceLevelStarted : 0.0f; }});

    // The HUD's callbacks test for the shade, the click hint and the game controller on each call,
    // so a request without its target does nothing.
    LevelUI::SetHandlers({.HideAllTutorials = [tutorials] { tutorials->HideAll(); },
                          .ShowTutorialShade =
                              [tutorials](Platform::RectTransform& target) {
                                  if (auto* shade = tutorials->Shade()) shade->ShowBindedToRectTransform(&target, true, 0.0f);
                              },
                          .ShowClickTutorial =
                              [tutorials](Platform::Vector3 position) {
                                  if (auto* click = tutorials->Click()) click->ShowBindedToUiPosition(position, {}, 0.0f);
                              },
                          .StartMission = [](const Mission& mission, const std::string& source, Platform::Scene* unloadScene) {
                              if (auto* game = GameManager::Instance()) game->StartMission(mission, source, unloadScene);
                          },
                          .CreateLiveOpsTimer = [](Platform::GameObject& holder) -> ILiveOpsLevelTimer* {
                              // The timer is built on the given holder and starts hidden, so the
                              // caller has to show it. The returned pointer is not an owning one.
                              auto& timer = LiveOpsLevelTimerContent::BuildTimer(holder);
                              timer.Hide();
                              return &timer;
                          }});
    // A raw pointer that keeps nothing alive by itself; the callbacks installed above hold the
    // shared ownership of the tutorials.
    ITouchBlockers::SetCurrent(tutorials.get());
}

void InstallHudHandlers() {
    GameHudManager::SetHandlers({.OpenSettingsScreen = SettingsScreen::Open, .FreeAllEmojies = [] {
                                     // Searched for when the request comes, because the emoji
                                     // manager belongs to whatever scene is loaded then; with none
                                     // found there is nothing to free.
                                     if (auto* emojis = Platform::SceneManager::FindFirstObjectByType<EmojiManager>())
                                         emojis->FreeAllEmojies();
                                 }});
}

void InstallRenovationLinks() {
    RenovationLinks links;
    links.Generators = RenovationGenerators::CreateAll;
    links.HouseRoomDecoration = [](Platform::GameObject& object) -> AbstractRenovationObject* {
        // Every call adds another component to the object, so it should be asked for once per
        // object. The object owns the component, and the pointer is good only while it lives.
        return &object.AddComponent<HouseRoomDecoration>();
    };
    links.TrackCollectedRecyclingResources = [](RenovationStage& stage) {
        auto* recycling = EconomyLinks::Recycling();
        auto* save = stage.GetLevel() ? stage.GetLevel()->SaveData() : nullptr;
        // A stage outside a level, a level without save data or an absent recycling subsystem all
        // end here, with nothing tracked.
        if (!recycling || !save) return;
        std::map<Currency, std::int32_t> collected;
        // Earnings are stored under the name of the stage's object, so renaming that object would
        // lose the link to them. Amounts are assigned, not added up: entries of 5 and then 3 for
        // one currency would leave 3.
        for (const auto& [currency, amount] : save->PlayData.GetGameplayEarnedCurrency(stage.GetGameObject().Name()))
            collected[currency] = amount;
        recycling->TrackCollectedRecyclingResources(collected, "recycle_step");
    };
    RenovationLinks::Install(std::move(links));
}

// Tells the icon code how to treat the two catalogue component types, Stuff and RedecorModel, and
// then gives the choose panel a preparer built on that code.
void InstallIconPreparer() {
    RedecorUtils::SetIconObjectKinds({
        .IsCatalogueComponent = [](const Platform::Component& component) {
            return dynamic_cast<const Stuff*>(&component) || dynamic_cast<const RedecorModel*>(&component);
        },
        .ForgetColliders = [](Platform::Component& component) {
            // Applies to RedecorModel alone; a Stuff component passes through unchanged.
            if (auto* model = dynamic_cast<RedecorModel*>(&component)) model->ClearColliders();
        },
        .PoseInCatalogue = [](Platform::GameObject& object, float deltaYaw) {
            auto& transform = object.GetTransform();
            const auto turn = [&](float degrees, Platform::Vector3 axis) {
                // The new turn is multiplied on the left, so it goes around the fixed outer axes
                // and not around the object's own, already rotated ones. Successive turns
                // therefore depend on their order.
                transform.SetRotation(Platform::Quaternion::AngleAxis(degrees, axis) * transform.Rotation());
            };
            // Tested before Stuff, so an object carrying both components is posed as a model and
            // returns from here.
            if (auto* model = object.GetComponent<RedecorModel>()) {
                model->RotateToRightWall();
                // Must follow the wall rotation, because it turns on from the rotation found at
                // that moment. A deltaYaw of 30 turns the model by -30 degrees around up.
                turn(-deltaYaw, Platform::Vector3::up);
                // Only models have their scale reset; the Stuff branch below leaves the scale as
                // it is.
                transform.SetLocalScale(model->DefaultScale());
                return true;
            }
            if (auto* item = object.GetComponent<Stuff>()) {
                // Sets the starting rotation that the turns below build on, so it has to come
                // first.
                item->ApplyDefaultRotation();
                turn(-deltaYaw, Platform::Vector3::up);
                // Wall items get two more quarter turns after the yaw. With a deltaYaw of 30 the
                // turns around up come to -30 - 90 = -120 degrees, and then the item tilts by -90
                // around the outer right axis. Swapping the last two would give a different pose.
                if (item->ForWall) {
                    turn(-90.0f, Platform::Vector3::up);
                    turn(-90.0f, Platform::Vector3::right);
                }
                return true;
            }
            // Tells the caller that the object has neither component and was left as it stood.
            return false;
        },
    });
    Wendax::UI::ChoosePanelItem::SetIconPreparer(
        [](Platform::GameObject& icon, Platform::RectTransform& parent, int sortingOrder, Platform::Quaternion rotation) {
            RedecorUtils::PrepareIconObject(icon, sortingOrder);
            RedecorUtils::ScaleAndRotateIconObject(icon, parent, rotation);
        });
}

void InstallCelebrationHooks() {
    Wendax::UI::StarsProgress::SetStarEffect([](Platform::Transform& star) {
        // The star's position is read when the effect starts, so later movement of the star is not
        // passed on. Without an effects manager the star simply appears without it.
        if (auto* effects = FXManager::Instance()) effects->PlayEffect(star.Position(), FXType::Stars_Rounded);
    });
    Wendax::UI::GoodJobHandler::SetConfettiFeedback([] {
        auto* feedbacks = FeedbacksLibrary::Instance();
        // Both the library and its feedback may be absent; the celebration then goes on without
        // confetti.
        if (auto* complete = feedbacks ? feedbacks->GiftProgressComplete() : nullptr) complete->Play(nullptr, true);
    });
}

std::shared_ptr<IItemIconLoad> ContentViewSources::LoadFurnitureIcon(const LibraryObject& object) {
    // The atlas renders it from the pooled model; a scene without them shows the built picture.
    if (auto icon = CatalogueContent::LoadFurnitureIcon(object)) return icon;
    // Reached when the live load gives null; the built picture is found by the object's GUID text.
    return ItemIconPictures::Icon(object.GuidString());
}

std::shared_ptr<IItemIconLoad> ContentViewSources::GetSlotIcon(const DecorationSlot& slot) {
    // The icon pool's 3D icon rendered into the atlas; a scene without them shows the built picture.
    if (auto icon = CatalogueContent::LoadSlotIcon(slot.GuidHash)) return icon;
    // The two sources use different keys: the live icon goes by the slot's GUID hash, the built
    // picture by the name SlotPicture derives from the slot.
    return ItemIconPictures::Icon(ItemIconPictures::SlotPicture(slot));
}

void ContentViewSources::LoadSlotIconIfNeeded(IItemIconLoad& slotIcon) { CatalogueContent::LoadSlotIconIfNeeded(slotIcon); }

// No value means the library is missing or does not know the id. A known avatar with an empty view
// name still gives a value, with a null sprite, so callers must test both. The second part is the
// library's common reward view, not one of the avatar's own.
std::optional<PictureViewSettings> ContentViewSources::GetAvatarView(const std::string& avatarId) const {
    const auto* library = ProfileAvatarViewsLibrary::Instance();
    const auto* settings = library ? library->ViewSettingsByEventId(avatarId) : nullptr;
    if (!settings) return std::nullopt;
    return PictureViewSettings{NamedSprite(settings->_view), library->RewardView()};
}

// Follows the avatar lookup, with the same two levels of absence, but the 3D object comes from the
// cup itself.
std::optional<PictureViewSettings> ContentViewSources::GetCupDescriptor(std::int32_t cupType) const {
    const auto* library = CupLibrary::Instance();
    const auto* cup = library ? library->GetCupDescriptor(cupType) : nullptr;
    if (!cup) return std::nullopt;
    return PictureViewSettings{NamedSprite(cup->_bigIcon), cup->_object3D};
}

}  // namespace Game::GameWiring
