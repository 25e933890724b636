// The scripted player's touches of a room's customisation: it holds an old piece until it sells,
// touches the pins of walls, floors and furniture slots still to do, and chooses in the variant
// panel (its first offer that needs no video or gems, then the select button; back when it offers
// nothing). Any level's pins, so house rooms use it too.
#include <string>

#include "bootstrap/AutoPlayer.h"
#include "bootstrap/ScreenshotRecorder.h"
#include "catalogue/RedecorObjectContent.h"
#include "decor/RedecorLibrary.h"
#include "decor/RedecorSelector.h"
#include "decor/RedecorVariant.h"
#include "game/input/DragStuffGesture.h"
#include "game/level/Level.h"
#include "game/level/LevelUI.h"
#include "gameplay/customisation/ObjectWithPin.h"
#include "gameplay/customisation/RedecorModel.h"
#include "gameplay/customisation/RedecorWall.h"
#include "gameplay/customisation/RenovationPlaceholder.h"
#include "gameplay/customisation/UiPin.h"
#include "game/GameFlowLinks.h"
#include "narrative/TutorialController.h"
#include "platform/core/Console.h"
#include "platform/input/InputScript.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Camera.h"
#include "platform/ui/RectTransform.h"
#include "ui/kit/WenButton.h"

namespace Game {

namespace {

constexpr int RestAfterPinTap = 45;
constexpr int RestAfterCellTap = 20;
constexpr int RestAfterChoice = 60;
constexpr int MostPinTaps = 4;
/// Frames the variant panel's screenshot waits for its previews at most.
constexpr int MostPreviewWait = 180;
/// Real seconds a hold may last before the finger is lifted (the gesture needs one).
constexpr double MostHoldSeconds = 5.0;

bool Live(const Wendax::UI::WenButton* button) {
    return button && button->GetGameObject().ActiveInHierarchy() && button->IsInteractable();
}

const Platform::RectTransform* RectOf(const Platform::Component* component) {
    return component ? component->GetComponent<Platform::RectTransform>() : nullptr;
}

/// Whether every offer the panel shows has its preview in place.
bool PreviewsShown(RedecorSelector& panel) {
    for (const auto& ref : panel.Variants()) {
        auto* cell = ref.Get();
        if (!cell || !cell->GetGameObject().ActiveInHierarchy() || !cell->NullableRedecorLibraryObject()) continue;
        auto* preview = dynamic_cast<RedecorObjectContent*>(cell->_content.Get());
        if (preview && !preview->ContentView()) return false;
    }
    return true;
}

}  // namespace

bool AutoPlayer::PlayRenovationPins(Level& level, const Platform::Camera& camera) {
    // A hold on an old piece goes on until the piece is sold.
    if (_sellHoldStarted >= 0) {
        auto* slot = dynamic_cast<RenovationPlaceholder*>(_sellTarget.Get());
        const bool sold = !slot || slot->WasSold;
        if (!sold && Gestures::HoldTiming::RealTimeNow() - _sellHoldStarted < MostHoldSeconds) return true;
        Say(std::string(sold ? "sold " : "gave up holding ") +
            (slot ? slot->GetGameObject().Name() : std::string("the old piece")));
        StartTouches();
        _touches->Touch({{0, _sellHoldAt, Platform::TouchPhase::Ended}}).Next().Touch({});
        _touches->Play();
        _sellHoldStarted = -1;
        _sellTarget = nullptr;
        _levelRest = RestAfterChoice;
        return true;
    }

    // The variant panel open: a cell, then its select button; back when it offers nothing.
    auto* hud = level.Hud();
    auto* panel = hud ? dynamic_cast<RedecorSelector*>(hud->SelectorFrom3()) : nullptr;
    if (panel && panel->GetGameObject().ActiveInHierarchy()) {
        RedecorVariant* cell = nullptr;
        for (const auto& ref : panel->Variants()) {
            auto* candidate = ref.Get();
            if (!candidate || !candidate->GetGameObject().ActiveInHierarchy() || !candidate->NullableRedecorLibraryObject()) continue;
            if (candidate->IsAdVariant() || candidate->IsGemVariant()) continue;
            cell = candidate;
            break;
        }
        if (!cell) {
            if (!Live(panel->_backButton.Get())) return true;
            Say("the variant panel offers nothing: touching its back button");
            Tap(*RectOf(panel->_backButton.Get()));
            _levelRest = RestAfterChoice;
            return true;
        }
        if (!cell->IsSelected()) {
            if (!Live(cell->Button()) || !RectOf(cell->Button())) return true;
            if (!_variantPanelShot) {
                if (!PreviewsShown(*panel) && ++_variantPanelWait < MostPreviewWait) return true;
                _variantPanelShot = true;
                if (auto* recorder = Platform::SceneManager::FindFirstObjectByType<ScreenshotRecorder>())
                    recorder->TakeNow("variant-panel-" + level.LevelSceneName());
            }
            const auto at = Platform::RectTransformUtility::PixelCenter(*RectOf(cell->Button()));
            Say("touching the variant " + cell->NullableRedecorLibraryObject()->GuidString() + " at " +
                (at ? std::to_string(static_cast<int>(at->x)) + "," + std::to_string(static_cast<int>(at->y))
                    : std::string("no point")));
            Tap(*RectOf(cell->Button()));
            _levelRest = RestAfterCellTap;
            return true;
        }
        if (!Live(panel->_selectButton.Get())) return true;
        Say("choosing " + cell->NullableRedecorLibraryObject()->GuidString() + " in the variant panel");
        Tap(*RectOf(panel->_selectButton.Get()));
        _levelRest = RestAfterChoice;
        return true;
    }
    _variantPanelShot = false;
    _variantPanelWait = 0;
    if (RenovationPlaceholder::CatalogPanelOpened()) return false;

    auto& root = level.GetGameObject();
    // An old piece to sell is held until it sells.
    for (auto* slot : root.GetComponentsInChildren<RenovationPlaceholder>(true)) {
        auto* model = slot->LoadedRedecorModel();
        if (!slot->NeedToSell || slot->WasSold || !model || !model->CanTapAndHold() || !model->GetGameObject().ActiveInHierarchy()) continue;
        const auto at = camera.WorldToScreenPoint(model->CalculateCurrentBounds().center);
        _sellHoldAt = {at.x, at.y};
        _sellHoldStarted = Gestures::HoldTiming::RealTimeNow();
        _sellTarget = slot;
        // The sale's tutorial shows its tap-and-hold hand on the piece.
        auto* overlay = dynamic_cast<TutorialController*>(GameFlowLinks::Tutorials());
        auto* hold = overlay ? overlay->TapAndHold() : nullptr;
        Say("holding " + model->GetGameObject().Name() + " until it sells" +
            (hold && hold->IsVisible() ? std::string(", where the tutorial's hand holds") : std::string()));
        StartTouches();
        _touches->Touch({{0, _sellHoldAt, Platform::TouchPhase::Began}}).Next().Touch({{0, _sellHoldAt, Platform::TouchPhase::Stationary}});
        _touches->Play();
        return true;
    }

    // The pin of a wall, floor or furniture slot still to do.
    for (auto* object : root.GetComponentsInChildren<ObjectWithPin>(true)) {
        auto* pin = object->ScreenPin();
        const auto* rect = RectOf(pin);
        if (object->IsCompleted() || !object->AllowEdit() || !object->IsPinVisible() || !rect || !pin->GetGameObject().ActiveInHierarchy())
            continue;
        // A wall of tiles is played by the walls' routine.
        if (auto* wall = dynamic_cast<RedecorWall*>(object); wall && !wall->WallTiles().empty()) continue;
        int& taps = _boxTaps["pin:" + object->GetGameObject().Name()];
        if (taps >= MostPinTaps) continue;
        ++taps;
        Say("touching the pin of " + object->GetGameObject().Name());
        Tap(*rect);
        _levelRest = RestAfterPinTap;
        return true;
    }
    return false;
}

}  // namespace Game
