// The scripted player under a tutorial's tapping hand on a screen over the map: the control the
// hand points at is touched, as a player follows it.
#include <string>

#include "bootstrap/AutoPlayer.h"
#include "game/GameFlowLinks.h"
#include "narrative/TutorialController.h"
#include "narrative/actions/IngameActionsScheduler.h"
#include "narrative/story/NarrativeAction.h"
#include "narrative/tutorials/TutorialHints.h"
#include "platform/input/InputScript.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace Game {

namespace {

/// Touches of one control under the hand before the player stops following it.
constexpr int MostScreenHandTaps = 4;

}  // namespace

bool AutoPlayer::PlayScreenTutorialHand() {
    auto* overlay = dynamic_cast<TutorialController*>(GameFlowLinks::Tutorials());
    auto* click = overlay ? overlay->Click() : nullptr;
    auto* params = click && click->IsVisible() ? click->CurrentParams() : nullptr;
    const auto* ui = dynamic_cast<ClickTutorial::BindToUiObject*>(params);
    const auto* element = ui && ui->Target ? ui->Target->GetGameObject().GetComponent<Platform::RectTransform>() : nullptr;
    if (!element) return false;
    const auto& object = element->GetGameObject();
    // The hand may show before its screen takes touches (its slide in, the highlight's delay).
    if (!object.ActiveInHierarchy() || !Platform::CanvasGroup::InteractableInHierarchy(object)) return true;
    if (_touches && !_touches->Finished()) return true;
    const auto at = Platform::RectTransformUtility::PixelCenter(*element);
    if (!at) return true;
    const std::string key = object.Name() + " " + std::to_string(static_cast<int>(at->x)) + "," + std::to_string(static_cast<int>(at->y));
    if (_screenHandTaps[key]++ >= MostScreenHandTaps) return true;
    Say("the tutorial's hand points at " + object.Name() + ": touching it");
    TapAt(*at);
    return true;
}

bool AutoPlayer::StoryHoldsTheMap() const {
    auto* actions = dynamic_cast<IngameActionsScheduler*>(GameFlowLinks::Actions());
    return actions && dynamic_cast<NarrativeAction*>(actions->ActiveAction()) != nullptr;
}

}  // namespace Game
