/*
 * Carries the story's tutorial requests to whichever map screen is shown at the time of the call.
 * An operation with a callback goes through ScreenOr, which either gives the screen or runs the
 * callback immediately, so a story step waiting on it is not left hanging. Requests without a
 * callback do nothing when there is no screen. The camera input and object state operations work
 * on the map scene instead of the screen. The object itself holds no state, so one instance serves
 * every caller.
 */
#include "narrative/story/MapScreenTutorials.h"

#include <utility>

#include "map/HouseSalePopups.h"
#include "map/MapObjectsController.h"
#include "map/RenovationMapScreen.h"
#include "map/scene/RenovationMap.h"
#include "map/scene/RenovationMapInputController.h"
#include "narrative/story/NarrativeEnvironment.h"
#include "platform/core/Console.h"

namespace Game {

namespace {

void Say(const std::string& what) { Platform::Console::Log("Map tutorial: " + what); }

/// The shown map screen, or null after logging that `what` is over at once.
RenovationMapScreen* ScreenOr(const std::string& what, const INarrativeMap::Callback& done) {
    // The screen is looked up on every call and never stored, since it may close between two
    // operations of one story.
    if (auto* screen = RenovationMapScreen::Current()) return screen;
    Say(what + " (no map shown: done at once)");
    // The callback runs before the calling operation returns, so a caller must already be prepared
    // for completion when it makes the request. A null result means that the callback has been
    // dealt with and must not be passed on.
    if (done) done();
    return nullptr;
}

}  // namespace

INarrativeMap* MapScreenTutorials::OfShownMap() {
    // The shared instance lives until the program ends, so a pointer obtained earlier stays valid
    // after the screen closes. Its operations then take their no-screen path.
    static MapScreenTutorials tutorials;
    return RenovationMapScreen::Current() ? &tutorials : nullptr;
}

void MapScreenTutorials::HideAllHouseUIViews() {
    if (auto* screen = RenovationMapScreen::Current()) screen->HideAllHouseUIViews();
}

void MapScreenTutorials::ShowMapObjectPinClickTutorial(const std::string& objectId, Callback tapped) {
    // The callback is lent to ScreenOr by reference and moved to the screen only when one was
    // found. It therefore goes down exactly one of the two paths, and the other operations of this
    // shape rely on the same order.
    if (auto* screen = ScreenOr("pin of " + objectId, tapped)) screen->ShowMapObjectPinClickTutorial(objectId, std::move(tapped));
}

void MapScreenTutorials::ShowButtonsPanel(Callback shown) {
    if (auto* screen = ScreenOr("buttons panel", shown)) screen->ShowButtonsPanel(std::move(shown));
}

void MapScreenTutorials::PrepareRightPanelForTutorial() {
    if (auto* screen = RenovationMapScreen::Current()) screen->PrepareRightPanelForTutorial();
}

void MapScreenTutorials::PrepareButtonsPanelForTutorial() {
    if (auto* screen = RenovationMapScreen::Current()) screen->PrepareButtonsPanelForTutorial();
}

void MapScreenTutorials::ShowRenovateMapObjectTutorial(const std::string& objectId, Callback tapped) {
    if (auto* screen = ScreenOr("renovate " + objectId, tapped)) screen->ShowRenovateMapObjectTutorial(objectId, std::move(tapped));
}

void MapScreenTutorials::ShowRenovatePopupTutorial(Callback done) {
    if (auto* screen = ScreenOr("renovation popup", done)) screen->ShowRenovatePopupTutorial(std::move(done));
}

void MapScreenTutorials::PreviewUnlockedHouse(const std::string& houseId, Callback done) {
    if (auto* screen = ScreenOr("preview of " + houseId, done)) screen->PreviewUnlockedHouse(houseId, std::move(done));
}

void MapScreenTutorials::ShowUnlockHouseTutorial(const std::string& houseId, Callback closed) {
    if (auto* screen = ScreenOr("house purchase of " + houseId, closed)) screen->ShowUnlockHouseTutorial(houseId, std::move(closed));
}

// Needs no map screen, as the popup is opened directly. `closed` travels into the popup's result
// handler, whose result is ignored, while `shown` is called as soon as Open returns. Either
// callback may be empty.
void MapScreenTutorials::OpenPurchaseHouseInfoPopup(Callback shown, Callback closed) {
    Say("house purchase information");
    PurchaseHouseInfoPopup::Open({}, [closed = std::move(closed)](const NoScreenResult&) {
        if (closed) closed();
    });
    if (shown) shown();
}

void MapScreenTutorials::ShowRenovationHouseTutorial(const std::string& houseId, Callback picked) {
    if (auto* screen = ScreenOr("house " + houseId, picked)) screen->ShowRenovationHouseTutorial(houseId, std::move(picked));
}

void MapScreenTutorials::ShowUnlockMapPartTutorial(const std::string& objectId, Callback tapped) {
    if (auto* screen = ScreenOr("expansion of " + objectId, tapped)) screen->ShowUnlockMapPartTutorial(objectId, std::move(tapped));
}

void MapScreenTutorials::ShowExpansionPopupTutorial(Callback done) {
    if (auto* screen = ScreenOr("expansion popup", done)) screen->ShowExpansionPopupTutorial(std::move(done));
}

void MapScreenTutorials::FocusOn(const std::string& objectId, Callback focused) {
    if (auto* screen = ScreenOr("focus on " + objectId, focused)) screen->FocusOn(objectId, std::move(focused));
}

void MapScreenTutorials::ShowPlayButtonTutorial(Callback pressed) {
    if (auto* screen = ScreenOr("PlayButtonTutorial", pressed)) screen->ShowPlayButtonTutorial(std::move(pressed));
}

// A request made while there is no map or no input controller is dropped and not remembered, so it
// has to be repeated once the map exists.
void MapScreenTutorials::SetCameraInputEnabled(bool enabled) {
    auto* map = RenovationMap::Instance();
    auto* input = map ? map->UserInput() : nullptr;
    if (!input) return;
    if (enabled) input->EnableCameraDragAndZoom();
    else input->DisableCameraDragAndZoom();
}

void MapScreenTutorials::ApplyObjectState(const std::string& objectId) {
    auto* map = RenovationMap::Instance();
    // The state comes from the narrative environment's map objects and the view from the scene, so
    // both are needed. The id is also looked up in the scene first, so SetObjectState is called
    // only for an object the scene has.
    auto* objects = NarrativeEnvironment::Current().GetMapObjects();
    if (!map || !objects || !map->Objects().contains(objectId)) return Say("state of " + objectId + " shown (no map view)");
    // The view takes the state the object has now. A caller that changes the state must do so
    // before this call.
    map->SetObjectState(objectId, objects->GetObjectState(objectId));
    Say("state of " + objectId + " shown");
}

void MapScreenTutorials::ShowVoteButtonTutorial(Callback done) {
    // The screen's operation has a different name here, unlike the other forwards.
    if (auto* screen = ScreenOr("vote button", done)) screen->ShowMapVoteButtonClickTutorial(std::move(done));
}

}  // namespace Game
