// The scripted player's house: the house's pin on the map, then inside the house the next room's
// floor button and pin, the room's finish and decoration buttons, the decoration box's items put
// down in the room, and once every room is done the finish-renovation button, the first outfit and
// the complete-house button. Back on the map, its sale: the wait for a buyer closed, the buyer's
// offer taken through the house's pin once it has come, and accepted.
#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "bootstrap/AutoPlayer.h"
#include "game/GameFlowLinks.h"
#include "game/level/Level.h"
#include "game/level/LevelUI.h"
#include "gameplay/renovation/hud/RoomEditControls.h"
#include "gameplay/renovation/stage/RenovationStage.h"
#include "gameplay/unpacking/boxes/Box.h"
#include "gameplay/unpacking/boxes/DecorationBox.h"
#include "gameplay/unpacking/items/Stuff.h"
#include "gameplay/unpacking/items/StuffTargetPlaces.h"
#include "gameplay/unpacking/shelves/AbstractTargetPlace.h"
#include "map/HomeRoom.h"
#include "map/HouseOfferCountdown.h"
#include "map/HouseOffersController.h"
#include "map/HouseRoomDecoration.h"
#include "map/HouseSalePopups.h"
#include "map/MapObjectsController.h"
#include "map/RenovationMapScreen.h"
#include "map/ui/ReconstructionPopup.h"
#include "map/houses/HomeLevel.h"
#include "map/houses/HomeRenovationStage.h"
#include "map/houses/HomeRoomPin.h"
#include "map/houses/HouseControls.h"
#include "map/ui/MapPins.h"
#include "narrative/actions/IngameActionsScheduler.h"
#include "narrative/story/NarrativeDialogsScreen.h"
#include "platform/core/Console.h"
#include "platform/device/Screen.h"
#include "platform/input/InputScript.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Camera.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "screens/NoticePopups.h"
#include "state/GameSaveData.h"
#include "ui/screens/UIScreenLayout.h"

namespace Game {

namespace {

constexpr int RestAfterTap = 30;
constexpr int RestAfterPinTap = 60;
constexpr int RestAfterDrop = 30;
constexpr int RestAfterRoomFinish = 180;
/// Touches of one room's pin, and drops of one decoration item, before the player leaves it be.
constexpr int MostPinTaps = 24;
constexpr int MostDrops = 3;
/// Frames spent looking for the house's pin on the map before going on without it.
constexpr int MostPinFrames = 1200;
/// Touches of a house's pin that do not open it before the player leaves it be.
constexpr int MostPinMisses = 5;
/// Touches of one sale screen's button before the player leaves it be.
constexpr int MostSaleTaps = 5;

/// A popup over the map that is not one of a house sale's own (one the map queued, such as the
/// advertising information): a sale's waits give way to it.
bool OtherPopupOverTheMap() {
    const auto& screens = Wendax::UIScreenLayout::Screens();
    if (screens.empty()) return false;
    auto* top = screens.back();
    return !dynamic_cast<RenovationMapScreen*>(top) && !dynamic_cast<HouseOnSalePopup*>(top) &&
           !dynamic_cast<HouseOnSaleWaitingOfferPopup*>(top) && !dynamic_cast<HouseOnSaleOfferPopup*>(top) &&
           !dynamic_cast<HouseRenovationRewardScreen*>(top);
}

bool Touchable(const Platform::Button* button) {
    return button && button->GetGameObject().ActiveInHierarchy() && button->IsInteractable() &&
           Platform::CanvasGroup::InteractableInHierarchy(button->GetGameObject());
}

/// Where the item may go down in the room: a place its rules take, else any spot of the room a
/// place can hold it on (the floor first); none when the room has no room for it.
std::optional<Platform::Vector3> DecorationTarget(Stuff& item, Platform::GameObject& room) {
    auto places = room.GetComponentsInChildren<AbstractTargetPlace>(false);
    if (const auto snap = item.TargetPlaces().FindValidSnap(item, &places, true, true); snap && snap->shelf) return snap->positionForHint;
    for (const bool floor : {true, false})
        for (auto* place : places)
            if (place->IsFloorShelf() == floor)
                if (const auto snap = place->FindHintSnapping(item, true, true); snap && snap->shelf) return snap->positionForHint;
    return std::nullopt;
}

/// The house's record of a sale under way (on sale, or just sold), or null.
const HouseOfferData* SaleRecord(const std::string& houseScene) {
    auto* offers = HouseOffersController::Current();
    return offers && !houseScene.empty() ? offers->GetHouseOfferData(houseScene) : nullptr;
}

/// The first house on sale, or null.
const HouseOfferData* HouseOnSale() {
    auto* offers = HouseOffersController::Current();
    if (!offers) return nullptr;
    for (const auto& offer : offers->GetHouseOffers())
        if (offer.State == HouseOfferState::WaitingOffer || offer.State == HouseOfferState::OfferIsReady) return &offer;
    return nullptr;
}

/// The button of the container's pin shown now, when it is the pin of that state.
Platform::Button* ShownPinButton(const MapPinContainer& pins, std::int32_t pinType) {
    if (pins.ActivePin() != pinType) return nullptr;
    for (const auto& pin : pins._pins)
        if (pin && pin->_pinType == pinType) return pin->_button.Get();
    return nullptr;
}

std::string Text(const Platform::ObjectRef<Platform::Text>& text) { return text ? text->GetText() : std::string(); }

/// The progress text of the container's renovating pin.
std::string RenovatingPinText(MapPinContainer& pins) {
    const auto* pin = dynamic_cast<const HouseRenovatingPin*>(pins.FindPin(static_cast<std::int32_t>(MapBuildingStateType::Renovating)));
    return pin ? Text(pin->_value) : std::string("no progress shown");
}

/// A point beyond the screen's edge in the direction of `at` from the middle, so that a drag of
/// the map toward the middle moves `at` by a full stroke; `at` itself when it is the middle.
Platform::Vector2 BeyondTheEdge(Platform::Vector2 at) {
    const Platform::Vector2 middle{Platform::Screen::Width() / 2.0f, Platform::Screen::Height() / 2.0f};
    const auto away = at - middle;
    const float length = away.Magnitude();
    if (length < 1.0f) return at;
    return middle + away * (static_cast<float>(Platform::Screen::Width() + Platform::Screen::Height()) / length);
}

}  // namespace

bool AutoPlayer::IsDecorationItem(const Stuff& item) {
    const auto* box = item.Box.Get();
    return box && box->GetComponent<DecorationBox>();
}

bool AutoPlayer::PlayHousePin() {
    if (_touches && !_touches->Finished()) return true;
    auto* screen = RenovationMapScreen::Current();
    if (!screen || screen->TutorialTapTarget() || _houseFrames > MostPinFrames) return false;
    if (_settleFrames > 0) {
        --_settleFrames;
        return true;
    }
    // A cell's renovation panel over the map (which tops the gems up to its price as it opens)
    // comes first: the pins under it take no touch.
    if (const auto* panel = screen->_expansionPopup.Get(); panel && panel->IsActive()) return false;
    // A bought house plot still being rebuilt: its timer's gem skip, when the gems are there.
    if (PlayHousePlotSkip(*screen)) return true;
    for (const auto& [id, ref] : screen->PinContainers()) {
        auto* pins = ref.Get();
        // A house's own pins (the office has a kind of its own).
        if (!pins || pins->ContainerType() != MapPinContainerType::House || !pins->GetGameObject().ActiveInHierarchy()) continue;
        // Only a house whose plot is bought.
        const auto* model = MapObjectsController::Current();
        const auto plot = model ? model->GetObjectState(id) : MapObjectStateType::None;
        if (plot != MapObjectStateType::Reconstructing && plot != MapObjectStateType::Reconstructed) continue;
        if (_housesGivenWay.contains(id)) continue;
        auto* button = ShownPinButton(*pins, static_cast<std::int32_t>(MapBuildingStateType::Renovating));
        const auto* rect = button ? button->GetComponent<Platform::RectTransform>() : nullptr;
        if (!rect || !button->GetGameObject().ActiveInHierarchy()) continue;
        if (++_houseFrames > MostPinFrames) {
            Platform::Console::LogWarning("AutoPlayer: the pin of the house " + id + " could not be touched; going on");
            return false;
        }
        const auto at = Platform::RectTransformUtility::PixelCenter(*rect);
        if (!at || pins->GetTransform().LocalScale().x < 0.99f) return true;
        // Left by its home and map buttons: what its pin shows now.
        if (_homeTrip == HomeTrip::Map) {
            Say("the map shows the house " + id + " at " + RenovatingPinText(*pins) + " after its home and map buttons");
            _homeTrip = HomeTrip::Done;
        }
        if (DragMapToward(*at, id + "'s pin")) return true;
        if (!Touchable(button)) return true;
        if (DragMapFromCover(*button, *at, id + "'s pin")) return true;
        Say("level " + std::to_string(_completed + 1) + " of " + std::to_string(_levels) + ", the house " + id +
            ": touching its pin");
        Tap(*rect);
        _housePinTouched = true;
        _houseId = id;
        _houseFrames = 0;
        _houseTaps.clear();
        _step = Step::Level;
        return true;
    }
    return false;
}

bool AutoPlayer::PlayHousePlotSkip(RenovationMapScreen& screen) {
    const auto* save = GameSaveData::Instance();
    for (const auto& [id, ref] : screen.PinContainers()) {
        auto* pins = ref.Get();
        if (!pins || pins->ContainerType() != MapPinContainerType::MapObjectHouse || !pins->GetGameObject().ActiveInHierarchy()) continue;
        if (_skippedPlots.contains(id)) continue;
        const auto reconstructing = static_cast<std::int32_t>(MapObjectStateType::Reconstructing);
        if (pins->ActivePin() != reconstructing) continue;
        const RenovatedMapObjectRenovatedPin* timer = nullptr;
        for (const auto& pin : pins->_pins)
            if (pin && pin->_pinType == reconstructing) timer = dynamic_cast<const RenovatedMapObjectRenovatedPin*>(pin.Get());
        auto* skip = timer ? timer->_skipButton.Get() : nullptr;
        const auto* rect = skip ? skip->GetComponent<Platform::RectTransform>() : nullptr;
        if (!rect || !save || timer->SkipPrice() <= 0 || save->GetGems() < timer->SkipPrice()) continue;
        const auto at = Platform::RectTransformUtility::PixelCenter(*rect);
        if (!at || pins->GetTransform().LocalScale().x < 0.99f) return true;
        if (DragMapToward(*at, id + "'s reconstruction timer")) return true;
        if (!Touchable(skip)) return true;
        if (DragMapFromCover(*skip, *at, id + "'s reconstruction timer")) return true;
        Say("the plot of the house " + id + " is being rebuilt: touching its timer's skip for " +
            std::to_string(timer->SkipPrice()) + " gems");
        Tap(*rect);
        _skippedPlots.insert(id);
        _settleFrames = RestAfterPinTap;
        return true;
    }
    return false;
}

bool AutoPlayer::PlayHouseSale() {
    // One touch a screen at a time; a screen that does not go after a few is left be.
    const auto press = [this](Platform::Component& screen, const Platform::Button* button, bool interactable, const std::string& what) {
        if (!interactable || !Touchable(button) || (_touches && !_touches->Finished())) return true;
        if (_saleScreen.Get() != &screen) {
            _saleScreen = &screen;
            _saleTaps = 0;
        }
        if (++_saleTaps > MostSaleTaps) {
            if (_saleTaps == MostSaleTaps + 1)
                Platform::Console::LogError("AutoPlayer: " + what + " was touched " + std::to_string(MostSaleTaps) +
                                            " times and its screen is still open; leaving it be");
            return false;
        }
        Say(what);
        Tap(*button->GetComponent<Platform::RectTransform>());
        return true;
    };
    if (auto* reward = HouseRenovationRewardScreen::Current())
        return press(*reward, reward->_claimButton.Get(), reward->Interactable(), "touching the claim button of the house's renovation reward");
    if (auto* offer = HouseOnSaleOfferPopup::Current()) {
        _saleHouse = offer->Parameters().HouseId;
        if (offer->IsClosing() || !offer->Interactable()) return true;
        return press(*offer, offer->_acceptButton.Get(), true,
                     "the buyer's offer for " + _saleHouse + " is " + Text(offer->_offerAmount) + " bucks: touching its accept button");
    }
    if (auto* putUp = HouseOnSalePopup::Current())
        return press(*putUp, putUp->_putUpOnAuctionButton.Get(), putUp->Interactable(), "touching the put-up button of the house's sale");
    if (auto* waiting = HouseOnSaleWaitingOfferPopup::Current()) {
        _saleHouse = waiting->Parameters().HouseId;
        return press(*waiting, waiting->_closeButton.Get(), waiting->Interactable(),
                     "the wait for a buyer of " + _saleHouse + " shows " + Text(waiting->_remainingTime) + ": touching its close button");
    }
    return PlayHouseOffer();
}

bool AutoPlayer::PlayHouseOffer() {
    if (_touches && !_touches->Finished()) return true;
    // The sale followed ends once its house is sold.
    _saleGivesWay = false;
    if (const auto* sold = SaleRecord(_saleHouse); sold && sold->State == HouseOfferState::OfferAccepted) {
        auto* save = GameSaveData::Instance();
        Say(_saleHouse + " is sold; back on the map with " +
            std::to_string(save ? save->GetCurrency(Currency::Bucks) : 0) + " bucks");
        _saleHouse.clear();
        _saleWaitLogged = false;
        return false;
    }
    const auto* offer = HouseOnSale();
    auto* screen = RenovationMapScreen::Current();
    if (!offer || !screen) return false;
    _saleHouse = offer->HouseId;
    // The story's dialogs and tutorials go first; with nothing else left to play, time passes on
    // the map until the buyer comes (and while a screen or queued action is in the way).
    if (NarrativeDialogsScreen::Current() || screen->TutorialTapTarget() || StoryHoldsTheMap()) return false;
    // Another popup over the map is played before any wait here goes on.
    _saleGivesWay = OtherPopupOverTheMap();
    const bool hold = _completed >= _levels && !_saleGivesWay;
    if (offer->State == HouseOfferState::WaitingOffer) {
        if (!hold) return false;
        if (!std::exchange(_saleWaitLogged, true))
            Say("waiting on the map for the first buyer of " + _saleHouse + " (due in " +
                HouseOfferCountdown::Text(HouseOfferCountdown::RemainingTime(offer->OfferTime)) + ")");
        WaitFor("the first buyer of " + _saleHouse);
        return true;
    }
    const auto* actions = dynamic_cast<IngameActionsScheduler*>(GameFlowLinks::Actions());
    if (Wendax::UIScreenLayout::Screens().size() > 1 || (actions && actions->ActiveAction())) return hold;
    // A buyer's offer is on the table: the house's pin opens it.
    const auto* model = MapObjectsController::Current();
    const auto mapId = model ? model->GetHouseId(_saleHouse) : std::nullopt;
    auto* entry = mapId ? screen->PinContainers().TryGetValue(*mapId) : nullptr;
    auto* pins = entry ? entry->Get() : nullptr;
    auto* button = pins && pins->GetGameObject().ActiveInHierarchy()
                       ? ShownPinButton(*pins, static_cast<std::int32_t>(MapBuildingStateType::Renovated))
                       : nullptr;
    const auto* rect = button ? button->GetComponent<Platform::RectTransform>() : nullptr;
    const auto at = rect && button->GetGameObject().ActiveInHierarchy() ? Platform::RectTransformUtility::PixelCenter(*rect) : std::nullopt;
    // A pin not (yet) shown holds only a play with nothing else left.
    if (!at || pins->GetTransform().LocalScale().x < 0.99f) return hold;
    if (++_houseFrames > MostPinFrames) {
        if (_houseFrames == MostPinFrames + 1)
            Platform::Console::LogError("AutoPlayer: the pin of the house " + _saleHouse + " on sale could not be touched");
        return false;
    }
    if (_settleFrames > 0) {
        --_settleFrames;
        return true;
    }
    if (DragMapToward(*at, _saleHouse + "'s pin")) return true;
    if (!Touchable(button)) return true;
    if (DragMapFromCover(*button, *at, _saleHouse + "'s pin")) return true;
    Say("a buyer's offer for " + _saleHouse + " has come: touching the house's pin");
    Tap(*rect);
    _houseFrames = 0;
    _settleFrames = RestAfterPinTap;
    return true;
}

bool AutoPlayer::DragMapFromCover(const Platform::Button& button, Platform::Vector2 at, const std::string& what) {
    auto* cover = TouchedAt(at);
    if (IsWithin(cover, button.GetGameObject())) return false;
    const auto edge = BeyondTheEdge(at);
    if (edge == at) return false;
    Say(what + " lies under " + (cover ? cover->Name() : std::string("nothing a touch reaches")));
    return DragMapToward(edge, what);
}

bool AutoPlayer::PlayHouseHomeTrip(HomeRenovationStage& house, HomeRoom* room) {
    if (_homeTrip != HomeTrip::NotTried && _homeTrip != HomeTrip::Home) return false;
    auto* level = Level::Current();
    auto* hud = level ? level->Hud() : nullptr;
    auto* controls = hud ? dynamic_cast<HouseControls*>(hud->HomeControls()) : nullptr;
    auto* tutorials = GameFlowLinks::Tutorials();
    if (!controls || !level || level->IsUserOfficeLevel() || (tutorials && tutorials->SomeTutorialIsVisible())) return false;
    if (_homeTrip == HomeTrip::NotTried) {
        // A room under way after another room of the house is finished, so the map has news to show.
        auto* stage = room ? room->RenovationStage() : nullptr;
        if (!stage || !stage->IsActiveStage || room->IsRoomCompleted()) return false;
        const auto& rooms = house.Rooms();
        if (std::none_of(rooms.begin(), rooms.end(), [room](const auto& other) { return other && other.Get() != room && other->IsRoomCompleted(); }))
            return false;
        auto* home = controls->_homeButton.Get();
        if (!Touchable(home)) return false;
        Say("in the room " + room->GetGameObject().Name() + " of the house " + _houseId + ": touching its home button");
        Tap(*home->GetComponent<Platform::RectTransform>());
        _homeTrip = HomeTrip::Home;
        _levelRest = RestAfterPinTap;
        return true;
    }
    // Back in the house: its map button, once the view has come back.
    if (room) {
        Platform::Console::LogWarning("AutoPlayer: the home button left the room " + room->GetGameObject().Name() + " open; playing on");
        _homeTrip = HomeTrip::Done;
        return false;
    }
    auto* map = controls->_mapButton.Get();
    if (!Touchable(map)) return true;
    Say("back in the house " + _houseId + " at " + Text(controls->_houseProgressText) + ": touching its map button");
    Tap(*map->GetComponent<Platform::RectTransform>());
    _homeTrip = HomeTrip::Map;
    _levelRest = RestAfterPinTap;
    return true;
}

bool AutoPlayer::PlayHouseGiveWay(HomeRoom* room) {
    if (_houseGiveWay == HouseGiveWay::No) return false;
    auto* level = Level::Current();
    auto* hud = level ? level->Hud() : nullptr;
    auto* controls = hud ? dynamic_cast<HouseControls*>(hud->HomeControls()) : nullptr;
    if (_houseGiveWay == HouseGiveWay::Due) {
        // Only once the room is back from the catalogue, its decoration button up again.
        auto* decoration = hud ? dynamic_cast<DecorationControls*>(hud->DecorationControls()) : nullptr;
        if (room && !Touchable(decoration ? decoration->decorationsButton.Get() : nullptr)) return false;
        Platform::Console::LogWarning("AutoPlayer: the decoration box of the room " + (room ? room->GetGameObject().Name() : std::string("?")) +
                                      " can be neither filled nor paid for: leaving the house " + _houseId + " and going on with the road");
        _housesGivenWay.insert(_houseId);
        _houseGiveWay = HouseGiveWay::Leaving;
        _giveWayFrames = 0;
    }
    // From a room its home button, then the house's map button.
    auto* button = controls ? (room ? controls->_homeButton.Get() : controls->_mapButton.Get()) : nullptr;
    if (Touchable(button)) {
        Say(std::string("leaving the house ") + _houseId + ": touching its " + (room ? "home" : "map") + " button");
        Tap(*button->GetComponent<Platform::RectTransform>());
        _levelRest = RestAfterPinTap;
        _giveWayFrames = 0;
        return true;
    }
    if (++_giveWayFrames > MostPinFrames) {
        Platform::Console::LogWarning("AutoPlayer: the house " + _houseId + " shows no button to leave it by; playing on");
        _houseGiveWay = HouseGiveWay::No;
        return false;
    }
    return true;
}

void AutoPlayer::LeaveHouse() {
    if (!_levelPlayed) {
        // Something over the pin took the touch: the pin is tried again, a few times.
        Platform::Console::LogWarning("AutoPlayer: the touch on the pin of the house " + _houseId + " did not open it");
        if (++_housePinMisses >= MostPinMisses) _houseFrames = MostPinFrames + 1;
        _housePinTouched = false;
        _houseId.clear();
        return;
    }
    ForgetLevel();
    const auto* model = MapObjectsController::Current();
    const bool renovated = model && !_houseId.empty() && model->GetBuildingState(_houseId) >= MapBuildingStateType::Renovated;
    Say("back on the map from the house " + _houseId + (renovated ? ", renovated" : ""));
    if (renovated) CountLevel("the house " + _houseId);
    _housePinTouched = false;
    _houseId.clear();
}

bool AutoPlayer::PlayHouseNotice() {
    auto* notice = Wendax::UIScreenLayout::FindScreen<WallPaintingInfoPopup>();
    if (!notice) return false;
    auto* close = notice->_closeButton.Get();
    if (notice->Interactable() && !Platform::Tweening::Tweens::IsTweening(notice) && Touchable(close)) {
        Say("closing the wall painting notice");
        Tap(*close->GetComponent<Platform::RectTransform>());
        _levelRest = RestAfterTap;
    }
    return true;
}

bool AutoPlayer::PlayHouseDecoration(Platform::GameObject& root, const Platform::Camera& camera) {
    if (auto* dropped = dynamic_cast<Stuff*>(_droppedItem.Get()); dropped && IsDecorationItem(*dropped)) {
        _droppedItem = nullptr;
        const auto* parent = dropped->GetTransform().Parent();
        if (dropped->IsSnapped() && parent)
            Say("put " + dropped->GetGameObject().Name() + " down on " + parent->GetGameObject().Name());
        else if (_itemTries[dropped->GetGameObject().Name()] >= MostDrops)
            Platform::Console::LogWarning("AutoPlayer: " + dropped->GetGameObject().Name() + " could not be put down in " + root.Name());
    }
    // The item a box shows waits to be put down before the box gives the next.
    for (auto* decoration : root.GetComponentsInChildren<HouseRoomDecoration>())
        for (const auto& ref : decoration->Boxes()) {
            auto* box = ref.Get() ? ref.Get()->Box() : nullptr;
            auto* item = box ? box->LastShownStuff() : nullptr;
            if (!item || item->IsDragged() || item->IsSnapped() || item->DisableDrag) continue;
            int& tries = _itemTries[item->GetGameObject().Name()];
            if (tries >= MostDrops) continue;
            const auto target = DecorationTarget(*item, root);
            if (!target) continue;
            ++tries;
            DragItem(camera, *item, *target);
            _droppedItem = item;
            _levelRest = RestAfterDrop;
            return true;
        }
    return false;
}

bool AutoPlayer::PlayHouse(HomeLevel& level) {
    auto* house = level.HomeStage();
    auto* hud = level.Hud();
    if (!house || !hud) return false;
    const auto tap = [this](const Platform::Button& button, const std::string& what) {
        Say("touching " + what);
        Tap(*button.GetComponent<Platform::RectTransform>());
        _levelRest = RestAfterTap;
        return true;
    };
    if (auto* room = house->EditRoom()) {
        if (PlayHouseHomeTrip(*house, room)) return true;
        // The room is finished once its own work is done and its finish button shows.
        auto* controls = dynamic_cast<DecorationControls*>(hud->DecorationControls());
        auto* finish = controls ? controls->finishRoomButton.Get() : nullptr;
        if (Touchable(finish)) {
            tap(*finish, "the finish button of the room " + room->GetGameObject().Name());
            // The button stays up through the room's finishing effect and wait.
            _levelRest = RestAfterRoomFinish;
            return true;
        }
        if (PlayHouseGiveWay(room)) return true;
        // The decoration phase starts with a box filled from the catalogue.
        if (auto* decorate = controls ? controls->decorationsButton.Get() : nullptr; Touchable(decorate))
            return tap(*decorate, "the decoration button of the room " + room->GetGameObject().Name());
        auto* camera = level.HudRoomCamera();
        return camera && PlayHouseDecoration(room->GetGameObject(), *camera);
    }
    if (PlayHouseGiveWay(nullptr)) return true;
    if (PlayHouseHomeTrip(*house, nullptr)) return true;
    auto* controls = dynamic_cast<HouseControls*>(hud->HomeControls());
    if (controls) {
        // The chooser: the first outfit, then the complete button (which waits for a choice).
        const bool chosen = !controls->CompleteHouseLabelKey().empty();
        if (!chosen)
            for (std::size_t i = 0; i < controls->_outfitVariantButtons.size(); ++i)
                if (auto* variant = controls->_outfitVariantButtons[i].Get(); Touchable(variant))
                    return tap(*variant, "outfit " + std::to_string(i) + " of the chooser");
        if (auto* complete = controls->_completeHouseButton.Get(); chosen && Touchable(complete))
            return tap(*complete, "the complete-house button");
        if (auto* finish = controls->_finishRenovationButton.Get(); Touchable(finish)) return tap(*finish, "the finish-renovation button");
    }
    // From the outside view the exterior button goes in.
    if (house->OutsideIsVisible()) {
        if (auto* exterior = controls ? controls->_exteriorButton.Get() : nullptr; Touchable(exterior))
            return tap(*exterior, "the exterior button to go inside");
        return true;
    }
    // The next room to do: its pin, or first its floor's button.
    for (const auto& ref : house->Rooms()) {
        auto* room = ref.Get();
        if (!room || room->IsRoomCompleted()) continue;
        const std::string name = room->GetGameObject().Name();
        const auto floor = house->FindFloorIndex(*room);
        auto* selector = controls ? controls->_floorSelector.Get() : nullptr;
        if (selector && floor != house->SelectedFloorIndex() && floor >= 0 && static_cast<std::size_t>(floor) < selector->_elements.size()) {
            auto* element = selector->_elements[static_cast<std::size_t>(floor)].Get();
            if (auto* button = element ? element->_button.Get() : nullptr; Touchable(button))
                return tap(*button, "the button of floor " + std::to_string(floor) + " for the room " + name);
        }
        auto* pin = room->Pin();
        auto* view = pin ? pin->View() : nullptr;
        if (view && view->GetGameObject().ActiveInHierarchy() && view->CanClick() && !room->IsLocked()) {
            if (_houseTaps[name]++ >= MostPinTaps) return true;
            Say("touching the pin of the room " + name);
            // The rooms' boxes and items share names: each room counts its own touches.
            _boxTaps.clear();
            _itemTries.clear();
            Tap(*view->Root());
            _levelRest = RestAfterPinTap;
            return true;
        }
        break;
    }
    return true;
}

}  // namespace Game
