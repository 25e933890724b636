#pragma once
// The story's view of the shown map screen: the hub's own tutorial operations, and the few the
// story keeps here (the house-purchase information, the map camera's input, an object's shown
// state). Without a shown map each operation is over at once.
#include <string>

#include "narrative/story/NarrativeMap.h"

namespace Game {

class MapScreenTutorials final : public INarrativeMap {
public:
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
};

}  // namespace Game
