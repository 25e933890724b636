#pragma once
// The map screen's tutorial operations in their least form, over the least map screen: each logs
// what it would show; focus moves and popups that cannot be shown yet call back at once, and the
// play-button tutorial waits for the player's level start.
#include <string>

#include "narrative/story/NarrativeMap.h"
#include "platform/core/Event.h"

namespace Game {

class MapScreenTutorials final : public INarrativeMap {
public:
    /// The tutorial shown and waiting for the player ("PlayButtonTutorial"), or empty.
    static const std::string& ShownTutorial();
    /// The operations while a map screen is shown, else null.
    static INarrativeMap* OfShownMap();

    void HideAllHouseUIViews() override;
    void ShowMapObjectPinClickTutorial(const std::string& objectId, Callback tapped) override;
    void ShowButtonsPanel(Callback shown) override;
    void PrepareRightPanelForTutorial() override;
    void PrepareButtonsPanelForTutorial() override;
    void ShowRenovateMapObjectTutorial(const std::string& objectId, Callback tapped) override;
    void ShowRenovatePopupTutorial(Callback done) override;
    void PreviewUnlockedHouse(const std::string& houseId, Callback done) override;
    void ShowUnlockHouseTutorial(const std::string& houseId, Callback closed) override;
    void OpenPurchaseHouseInfoPopup(Callback shown, Callback closed) override;
    void ShowRenovationHouseTutorial(const std::string& houseId, Callback picked) override;
    void ShowUnlockMapPartTutorial(const std::string& objectId, Callback tapped) override;
    void ShowExpansionPopupTutorial(Callback done) override;
    void FocusOn(const std::string& objectId, Callback focused) override;
    void ShowPlayButtonTutorial(Callback pressed) override;
    void SetCameraInputEnabled(bool enabled) override;
    void ApplyObjectState(const std::string& objectId) override;
    void ShowVoteButtonTutorial(Callback done) override;

private:
    /// Shows the tutorial until the player starts a level, then calls back.
    void WaitForLevelStart(const std::string& tutorial, Callback done);
    Platform::Subscription _levelStarted;
};

}  // namespace Game
