#include "narrative/story/MapScreenTutorials.h"

#include <utility>

#include "game/GameFlowLinks.h"
#include "game/GameManager.h"
#include "map/HouseSalePopups.h"
#include "map/MapObjectsController.h"
#include "map/RenovationMapScreen.h"
#include "map/scene/RenovationMap.h"
#include "map/scene/RenovationMapInputController.h"
#include "narrative/story/NarrativeEnvironment.h"
#include "map/InputsHelper.h"
#include "platform/core/Console.h"
#include "platform/core/ProcessState.h"

namespace Game {

namespace {

std::string& Shown() {
    static std::string shown;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Narrative, [] { shown.clear(); });
    return shown;
}

void Say(const std::string& what) { Platform::Console::Log("Map tutorial: " + what); }

/// What cannot be shown yet is over at once.
void AtOnce(const std::string& what, const INarrativeMap::Callback& done) {
    Say(what + " (no map view yet: done at once)");
    if (done) done();
}

}  // namespace

const std::string& MapScreenTutorials::ShownTutorial() { return Shown(); }

INarrativeMap* MapScreenTutorials::OfShownMap() {
    static MapScreenTutorials tutorials;
    return RenovationMapScreen::Current() ? &tutorials : nullptr;
}

void MapScreenTutorials::WaitForLevelStart(const std::string& tutorial, Callback done) {
    Say(tutorial + " shown");
    Shown() = tutorial;
    // The highlighted control needs the player's touch.
    InputsHelper::SetInputsEnabled(InputType::All, true);
    auto* game = GameManager::Instance();
    if (!game) return AtOnce(tutorial, done);
    _levelStarted = game->LevelStarted.Subscribe([this, tutorial, done = std::move(done)] {
        Say(tutorial + ": the player started the level");
        Shown().clear();
        auto callback = done;
        _levelStarted = {};
        if (callback) callback();
    });
}

void MapScreenTutorials::HideAllHouseUIViews() { Say("every pin hidden"); }
void MapScreenTutorials::ShowMapObjectPinClickTutorial(const std::string& objectId, Callback tapped) {
    WaitForLevelStart("pin of " + objectId, std::move(tapped));
}
void MapScreenTutorials::ShowButtonsPanel(Callback shown) { AtOnce("buttons panel shown", shown); }
void MapScreenTutorials::PrepareRightPanelForTutorial() { Say("right panel prepared"); }
void MapScreenTutorials::PrepareButtonsPanelForTutorial() { Say("buttons panel prepared"); }
void MapScreenTutorials::ShowRenovateMapObjectTutorial(const std::string& objectId, Callback tapped) {
    AtOnce("renovate " + objectId, tapped);
}
void MapScreenTutorials::ShowRenovatePopupTutorial(Callback done) { AtOnce("renovation popup", done); }
void MapScreenTutorials::PreviewUnlockedHouse(const std::string& houseId, Callback done) { AtOnce("preview of " + houseId, done); }

void MapScreenTutorials::ShowUnlockHouseTutorial(const std::string& houseId, Callback closed) {
    // The tutorial purchase the popup would make.
    if (auto* objects = NarrativeEnvironment::Current().GetMapObjects()) {
        const bool bought = objects->TryReconstructObject(houseId, false, true);
        Say("house purchase of " + houseId + (bought ? ": bought" : ": not bought"));
    }
    AtOnce("house purchase popup of " + houseId, closed);
}

void MapScreenTutorials::OpenPurchaseHouseInfoPopup(Callback shown, Callback closed) {
    Say("house purchase information");
    PurchaseHouseInfoPopup::Open({}, [closed = std::move(closed)](const NoScreenResult&) {
        if (closed) closed();
    });
    if (shown) shown();
}

void MapScreenTutorials::ShowRenovationHouseTutorial(const std::string& houseId, Callback picked) {
    WaitForLevelStart("house " + houseId, std::move(picked));
}

void MapScreenTutorials::ShowUnlockMapPartTutorial(const std::string& objectId, Callback tapped) {
    AtOnce("expansion of " + objectId, tapped);
}
void MapScreenTutorials::ShowExpansionPopupTutorial(Callback done) { AtOnce("expansion popup", done); }
void MapScreenTutorials::FocusOn(const std::string& objectId, Callback focused) {
    auto* map = RenovationMap::Instance();
    if (!map || !map->Objects().contains(objectId)) return AtOnce("focus on " + objectId, focused);
    map->FocusOnWithAnimation(objectId, RenovationMap::FocusDuration, [focused = std::move(focused)] {
        if (focused) focused();
    });
}

void MapScreenTutorials::SetCameraInputEnabled(bool enabled) {
    auto* map = RenovationMap::Instance();
    auto* input = map ? map->UserInput() : nullptr;
    if (!input) return;
    if (enabled) input->EnableCameraDragAndZoom();
    else input->DisableCameraDragAndZoom();
}
void MapScreenTutorials::ShowPlayButtonTutorial(Callback pressed) {
    static const std::string tutorial = "PlayButtonTutorial";
    auto* screen = RenovationMapScreen::Current();
    auto* button = screen ? screen->_playButton.Get() : nullptr;
    auto* tutorials = GameFlowLinks::Tutorials();
    // Without the overlay or the hub's button the player's own level start ends it.
    if (!button || !tutorials) return WaitForLevelStart(tutorial, std::move(pressed));
    auto* target = &button->GetGameObject().GetTransform();
    InputsHelper::SetInputsEnabled(InputType::All, true);
    Shown() = tutorial;
    tutorials->ShowShadeOver(target, [tutorials, pressed = std::move(pressed)] {
        Say(tutorial + ": the play button tapped through the shade's hole");
        Shown().clear();
        tutorials->HideShade();
        tutorials->HideAll();
        if (pressed) pressed();
    });
    tutorials->ShowClickHandAtUiObject(target, Platform::Vector3::zero, 0.0f);
    Say(tutorial + " shown over the play button");
}
void MapScreenTutorials::ApplyObjectState(const std::string& objectId) {
    auto* map = RenovationMap::Instance();
    auto* objects = NarrativeEnvironment::Current().GetMapObjects();
    if (!map || !objects || !map->Objects().contains(objectId)) return Say("state of " + objectId + " shown (no map view)");
    map->SetObjectState(objectId, objects->GetObjectState(objectId));
    Say("state of " + objectId + " shown");
}
void MapScreenTutorials::ShowVoteButtonTutorial(Callback done) { AtOnce("vote button", done); }

}  // namespace Game
