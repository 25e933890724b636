#pragma once
// One-shot tutorials and dialogs still to show: a flag stays true until its feature shows it.
#include <optional>
#include <string>

#include "platform/data/RecordCodec.h"
#include "state/OrderedSet.h"

namespace Game {

/// Every flag true when new. Element names are the member names.
class TutorialsData {
public:
    /// The scene name of the event sale house, whose outfit tutorial the flag
    /// "ShowEventHouseOutfitButton" stood for before the set existed.
    static constexpr const char* EventSaleHouseScene = "sale_house_event";
    static constexpr const char* SaleHouseScene = "sale_house_new";

    bool RedecorCatalog = true;
    bool StainTutorial = true;
    bool PaintPopup = true;
    bool ShowZoomTutorial = true;
    bool ShowSellFurnitureTutorial = true;
    bool ShowHintsButtonTutorial = true;
    bool ShowSkipTrashButtonTutorial = true;
    bool ShowDecorButtonInHouseTutorial = true;
    bool ShowSelector3Tutorial = true;
    bool ShowRecycleResourcesDialog = true;
    bool ShowBonusTicketsDialog = true;
    bool ShowHouseOutfitButton = true;
    bool ShowEventHouseOutfitButton = true;
    bool ShowOfficeTutorial1 = true;
    bool ShowOfficeTutorial2 = true;
    bool ShowMainCharacterFocus = true;
    bool ShowDecorCatalogTutorial = true;
    bool ShowUnlockRoomTutorial = true;
    bool ShowVoteVariantsTutorial = true;
    bool ShowLiveOpsTutorial = true;
    bool ShowLiveOpsCheckResultsTutorial = true;
    bool ShowDecorationBoxClickTutorial = true;
    bool ShowFurniturePacksTutorial = true;
    bool ShowDecorationPacksTutorial = true;
    bool ShowGoToLevelsTutorial = true;
    bool ShowFinishRoomButtonTutorial = true;
    bool ShowLiveopsPacksTutorial = true;

    /// House scene names whose outfit-button tutorial was shown. Made on first use when the
    /// document had none, seeded from the two older flags.
    OrderedSet<std::string>& ShowedHouseOutfitTutorials();

    static void Describe(Platform::Members<TutorialsData>& m);

private:
    std::optional<OrderedSet<std::string>> _showedHouseOutfitTutorials;
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::TutorialsData);
