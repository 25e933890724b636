#pragma once
// What the story's steps and the map's action kinds ask of the city map screen: its tutorial
// highlights, focus moves and panels. Each operation that takes a callback calls it once, when the
// player has done what the highlight asks or the animation is over.
#include <functional>
#include <string>

namespace Game {

class INarrativeMap {
public:
    using Callback = std::function<void()>;
    virtual ~INarrativeMap() = default;

    /// Hides every pin of the map at once.
    virtual void HideAllHouseUIViews() = 0;
    /// Shade and tapping hand on the object's pin; `tapped` when the player taps its mission.
    virtual void ShowMapObjectPinClickTutorial(const std::string& objectId, Callback tapped) = 0;
    virtual void ShowButtonsPanel(Callback shown) = 0;
    virtual void PrepareRightPanelForTutorial() = 0;
    virtual void PrepareButtonsPanelForTutorial() = 0;
    /// `tapped` when the player taps the object.
    virtual void ShowRenovateMapObjectTutorial(const std::string& objectId, Callback tapped) = 0;
    virtual void ShowRenovatePopupTutorial(Callback done) = 0;
    /// The camera flies to the house.
    virtual void PreviewUnlockedHouse(const std::string& houseId, Callback done) = 0;
    /// Focuses and highlights the house; tapping it opens the purchase popup as a tutorial
    /// purchase; `closed` when that popup closes.
    virtual void ShowUnlockHouseTutorial(const std::string& houseId, Callback closed) = 0;
    /// The house-purchase information popup.
    virtual void OpenPurchaseHouseInfoPopup(Callback shown, Callback closed) = 0;
    /// `picked` when the player has picked the house (its level is being started).
    virtual void ShowRenovationHouseTutorial(const std::string& houseId, Callback picked) = 0;
    /// `tapped` when the player taps the object (the expansion popup opens).
    virtual void ShowUnlockMapPartTutorial(const std::string& objectId, Callback tapped) = 0;
    virtual void ShowExpansionPopupTutorial(Callback done) = 0;
    /// Moves the camera onto the object; `focused` when it is there.
    virtual void FocusOn(const std::string& objectId, Callback focused) = 0;
    /// `pressed` when the player presses the play button (the mission then starts).
    virtual void ShowPlayButtonTutorial(Callback pressed) = 0;
    /// The map camera's drag and zoom.
    virtual void SetCameraInputEnabled(bool enabled) = 0;
    /// Shows the object's current model state on its map view.
    virtual void ApplyObjectState(const std::string& objectId) = 0;
    /// The vote button's tap tutorial; `done` when it reports back.
    virtual void ShowVoteButtonTutorial(Callback done) = 0;
};

}  // namespace Game
