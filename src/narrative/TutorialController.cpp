#include "narrative/TutorialController.h"

#include <algorithm>

#include "framework/host/UICamera.h"
#include "platform/core/ProcessState.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Camera.h"
#include "platform/ui/RectTransform.h"
#include "ui/kit/WenButton.h"

namespace Game {

namespace {

std::vector<Platform::ObjectRef<TouchBlocker>>& Blockers() {
    static std::vector<Platform::ObjectRef<TouchBlocker>> blockers;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Narrative, [] { blockers.clear(); });
    return blockers;
}

}  // namespace

bool TouchBlocker::Covers(Platform::Vector2 screenPos) const {
    if (!GetGameObject().ActiveInHierarchy()) return false;
    if (auto* button = _button.Get(); button && !button->IsInteractable()) return false;
    const auto* rect = GetGameObject().GetComponent<Platform::RectTransform>();
    if (!rect) return false;
    const auto* holder = Wendax::UICamera::Instance();
    Platform::Vector2 local;
    return Platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, screenPos, holder ? holder->Camera() : nullptr,
                                                                              local) &&
           rect->GetRect().Contains(local);
}

void TouchBlocker::OnEnable() { TutorialController::Register(*this); }
void TouchBlocker::OnDisable() { TutorialController::Unregister(*this); }

void TutorialController::Register(TouchBlocker& blocker) {
    Unregister(blocker);
    Blockers().emplace_back(&blocker);
}

void TutorialController::Unregister(TouchBlocker& blocker) {
    std::erase_if(Blockers(), [&](const auto& held) { return !held || held.Get() == &blocker; });
}

bool TutorialController::ShadeIsActive() const {
    const auto* shade = _shade.Get();
    return shade && shade->ActiveInHierarchy();
}

bool TutorialController::BlockTouch(Platform::Vector2 screenPos) const {
    return std::any_of(Blockers().begin(), Blockers().end(), [&](const auto& blocker) {
        const auto* present = blocker.Get();
        return present && present->Covers(screenPos);
    });
}

}  // namespace Game
