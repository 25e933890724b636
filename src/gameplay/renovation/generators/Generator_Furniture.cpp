/*
 * Walks the pins once to set their edit and sale flags and collect those that could be sold, then
 * gives the candidates cheap pieces and marks some for sale. The draw waits for the whole walk
 * because a single pin already marked to sell cancels it.
 */
#include "gameplay/renovation/generators/Generator_Furniture.h"

#include <algorithm>

#include "decor/RedecorLibrary.h"
#include "framework/Random.h"
#include "gameplay/customisation/RenovationPlaceholder.h"
#include "gameplay/renovation/cleaning/DirtyWindow.h"
#include "platform/scene/GameObject.h"

namespace Game {

void Generator_Furniture::Generate() {
    auto& stage = Stage();
    const bool allowEdit = HasTask(RenovationTaskType::Furniture);
    const bool allowSell = HasTask(RenovationTaskType::Sell_Furniture) && !HasTask(RenovationTaskType::Trash);
    auto* library = Library ? Library : RedecorLibrary::Instance();
    const bool dirtyWindow = !stage.GetAllComponentsInChildren<DirtyWindow>(false).empty();

    std::vector<RenovationPlaceholder*> candidates;
    bool authoredSale = false;
    for (auto* pin : stage.GetLevelObjects<RenovationPlaceholder>()) {
        const auto type = pin->CategoryType();
        if (RedecorLibraryCategory::IsWindowsCategory(type) && (pin->WindowSize == 2 || pin->WindowSize == 4) && dirtyWindow) {
            // A window pin hidden for the dirty window is skipped entirely, so it gets no flags
            // and cannot become a candidate.
            pin->GetGameObject().SetActive(false);
            continue;
        }
        // A piece the scene gives the slot stays the slot's own.
        if (allowSell && library && !pin->HasPredefinedObject())
            if (auto* category = library->GetCategory(type); category && !category->CheapObjects().empty()) candidates.push_back(pin);
        pin->SetAllowEdit(allowEdit);
        pin->AllowSell = allowSell;
        authoredSale = authoredSale || pin->NeedToSell;
    }
    if (!allowSell || authoredSale || candidates.empty()) return;

    // One cheap index for every candidate whose category has that many.
    std::int32_t shared = -1;
    for (auto* pin : candidates) {
        // The category needs no null check: only pins with a category and a non-empty cheap list
        // became candidates.
        const auto& cheap = library->GetCategory(pin->CategoryType())->CheapObjects();
        const auto count = static_cast<std::int32_t>(cheap.size());
        if (shared < 0) shared = Tovik::Random::Range(0, count);
        // If the first category has 5 cheap pieces and index 3 is drawn, a category of 4 also uses
        // 3, while one of 2 draws its own from 0 and 1.
        const auto index = shared < count ? shared : Tovik::Random::Range(0, count);
        pin->PredefinedObjectGuid = cheap[static_cast<std::size_t>(index)]->GuidString();
    }

    const auto candidateCount = static_cast<std::int32_t>(candidates.size());
    // The upper bound is exclusive, so six candidates give two to five sales; the minimum keeps a
    // short list from being overdrawn.
    const auto toSell = std::min(candidateCount, Tovik::Random::Range(2, candidateCount));
    for (std::int32_t i = 0; i < toSell; ++i) {
        const auto at = static_cast<std::size_t>(Tovik::Random::Range(0, static_cast<int>(candidates.size())));
        candidates[at]->NeedToSell = true;
        // Removing the marked pin keeps it from being drawn twice.
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(at));
    }
}

}  // namespace Game
