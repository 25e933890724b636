/*
 * Builds the set of house scenes whose outfit tutorial was shown, and declares the flags and that
 * set as save elements. The set is optional so that a document without one can be told from a
 * document with an empty one; only the former is seeded from the two older flags. The record must
 * therefore be read before the accessor is first called, or the seed is taken from the flags'
 * defaults.
 */
#include "state/TutorialsData.h"

#include "platform/data/Members.h"

namespace Game {

OrderedSet<std::string>& TutorialsData::ShowedHouseOutfitTutorials() {
    // Seeding happens once: changing either flag after the set exists no longer affects it.
    // Callers get a reference into the record, so a scene they add is part of what is saved.
    if (!_showedHouseOutfitTutorials) {
        auto& set = _showedHouseOutfitTutorials.emplace();
        // A false flag means already shown, hence the negation. With ShowHouseOutfitButton false
        // and ShowEventHouseOutfitButton true, the set starts with SaleHouseScene alone.
        if (!ShowHouseOutfitButton) set.Add(SaleHouseScene);
        if (!ShowEventHouseOutfitButton) set.Add(EventSaleHouseScene);
    }
    return *_showedHouseOutfitTutorials;
}

void TutorialsData::Describe(Platform::Members<TutorialsData>& m) {
    using D = TutorialsData;
    // The keys are literal strings, so a renamed member must keep its old key for existing saves
    // to load.
    m.Field("RedecorCatalog", &D::RedecorCatalog)
        .Field("StainTutorial", &D::StainTutorial)
        .Field("PaintPopup", &D::PaintPopup)
        .Field("ShowZoomTutorial", &D::ShowZoomTutorial)
        .Field("ShowSellFurnitureTutorial", &D::ShowSellFurnitureTutorial)
        .Field("ShowHintsButtonTutorial", &D::ShowHintsButtonTutorial)
        .Field("ShowSkipTrashButtonTutorial", &D::ShowSkipTrashButtonTutorial)
        .Field("ShowDecorButtonInHouseTutorial", &D::ShowDecorButtonInHouseTutorial)
        .Field("ShowSelector3Tutorial", &D::ShowSelector3Tutorial)
        .Field("ShowRecycleResourcesDialog", &D::ShowRecycleResourcesDialog)
        .Field("ShowBonusTicketsDialog", &D::ShowBonusTicketsDialog)
        .Field("ShowHouseOutfitButton", &D::ShowHouseOutfitButton)
        .Field("ShowEventHouseOutfitButton", &D::ShowEventHouseOutfitButton)
        .Field("ShowOfficeTutorial1", &D::ShowOfficeTutorial1)
        .Field("ShowOfficeTutorial2", &D::ShowOfficeTutorial2)
        .Field("ShowMainCharacterFocus", &D::ShowMainCharacterFocus)
        .Field("ShowDecorCatalogTutorial", &D::ShowDecorCatalogTutorial)
        .Field("ShowUnlockRoomTutorial", &D::ShowUnlockRoomTutorial)
        .Field("ShowVoteVariantsTutorial", &D::ShowVoteVariantsTutorial)
        .Field("ShowLiveOpsTutorial", &D::ShowLiveOpsTutorial)
        .Field("ShowLiveOpsCheckResultsTutorial", &D::ShowLiveOpsCheckResultsTutorial)
        .Field("ShowDecorationBoxClickTutorial", &D::ShowDecorationBoxClickTutorial)
        .Field("ShowFurniturePacksTutorial", &D::ShowFurniturePacksTutorial)
        .Field("ShowDecorationPacksTutorial", &D::ShowDecorationPacksTutorial)
        .Field("ShowGoToLevelsTutorial", &D::ShowGoToLevelsTutorial)
        .Field("ShowFinishRoomButtonTutorial", &D::ShowFinishRoomButtonTutorial)
        .Field("ShowLiveopsPacksTutorial", &D::ShowLiveopsPacksTutorial)
        .Field("_showedHouseOutfitTutorials", &D::_showedHouseOutfitTutorials);
}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::TutorialsData);
