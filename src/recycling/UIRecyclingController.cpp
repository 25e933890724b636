#include "recycling/UIRecyclingController.h"

#include "economy/EconomyLinks.h"
#include "economy/Utils.h"
#include "game/GameFlowLinks.h"
#include "game/GameHudTemplate.h"
#include "map/InputsHelper.h"
#include "platform/core/Console.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "recycling/RecyclingLink.h"
#include "ui/kit/WenButton.h"

namespace Game {

UIRecyclingController& UIRecyclingController::Build(Platform::GameObject& hudRoot) {
    auto& root = GameHudTemplate::Child(hudRoot, "Recycling");
    auto& rootRect = *root.GetComponent<Platform::RectTransform>();
    rootRect.SetAnchors({0, 0}, {1, 1});
    rootRect.SetSizeDelta({0, 0});
    auto& canvas = root.AddComponent<Platform::Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(GameHudTemplate::SettingsButtonSortingOrder);
    auto& scaler = root.AddComponent<Platform::CanvasScaler>();
    scaler.SetUiScaleMode(Platform::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({1080, 1920});
    root.AddComponent<Platform::GraphicRaycaster>();
    // Under the settings button in the screen's top right corner.
    auto& button = GameHudTemplate::Child(root, "RecyclingButton");
    auto& buttonRect = *button.GetComponent<Platform::RectTransform>();
    buttonRect.SetAnchors({1, 1}, {1, 1});
    buttonRect.SetAnchoredPosition({-100, -270});
    buttonRect.SetSizeDelta({140, 140});
    button.AddComponent<Platform::Image>();
    button.AddComponent<Wendax::UI::WenButton>();
    GameHudTemplate::Child(button, "Label").AddComponent<Platform::Text>().SetText("Recycling");
    auto& controller = root.AddComponent<UIRecyclingController>();
    controller.SetButton(&button);
    return controller;
}

Platform::GameObject& UIRecyclingController::Button() {
    auto* button = _button.Get();
    return button ? *button : GetGameObject();
}

void UIRecyclingController::Start() {
    Platform::ObjectRef<UIRecyclingController> self(this);
    if (auto* button = Button().GetComponent<Wendax::UI::WenButton>())
        _click = button->OnClick().Subscribe([self] {
            if (self) self->OpenRecyclingScreen();
        });
    Refresh(false);
}

void UIRecyclingController::SetRecyclingButtonVisible(bool visible, bool animated) {
    _isButtonVisible = visible;
    Refresh(animated);
}

void UIRecyclingController::Refresh(bool animated) {
    const auto* recycling = EconomyLinks::Recycling();
    const bool show = _isButtonVisible && recycling && recycling->IsRecyclingUnlocked();
    if (_shown == show) return;
    _shown = show;
    auto& button = Button();
    Platform::Tweening::Tweens::Kill(this);
    if (!animated) {
        button.GetTransform().SetLocalScale({1, 1, 1});
        button.SetActive(show);
        return;
    }
    auto& transform = button.GetTransform();
    if (show)
        Utils::AnimateShow(transform, AnimationDuration, 0, this, Platform::Tweening::Ease::OutBack);
    else
        Utils::AnimateHide(transform, AnimationDuration, 0, this, Platform::Tweening::Ease::InBack, true);
}

void UIRecyclingController::OpenRecyclingScreen() {
    auto* recycling = dynamic_cast<RecyclingLink*>(EconomyLinks::Recycling());
    if (!recycling) {
        Platform::Console::LogWarning("Recycling: the recycling button has no recycling to open.");
        return;
    }
    Platform::Console::Log("Recycling: the recycling button is touched");
    if (_tutorialShown) {
        _tutorialShown = false;
        Platform::Tweening::Tweens::Kill(&_tutorialShown);
        InputsHelper::SetInputsEnabled(InputType::UI, false);
        if (auto* tutorials = GameFlowLinks::Tutorials()) tutorials->HideAll();
    }
    (void)recycling->Screen().Open();
}

void UIRecyclingController::ShowOpenRecyclingScreenTutorial() {
    auto& button = Button();
    _tutorialShown = true;
    Platform::Tweening::Tweens::Kill(&_tutorialShown);
    const Platform::ObjectRef<Platform::GameObject> held(&button);
    Platform::Tweening::Tweens::DelayedCall(TutorialDelay, [held] {
        auto* tutorials = GameFlowLinks::Tutorials();
        if (auto* object = held.Get(); object && tutorials) tutorials->ShowShadeOver(&object->GetTransform(), {});
        InputsHelper::SetInputsEnabled(InputType::UI, true);
    }).SetId(&_tutorialShown);
    if (auto* tutorials = GameFlowLinks::Tutorials()) tutorials->ShowClickHandAtUiObject(&button.GetTransform(), {}, TutorialDelay);
}

void UIRecyclingController::OnDestroy() {
    Platform::Tweening::Tweens::Kill(this);
    Platform::Tweening::Tweens::Kill(&_tutorialShown);
}

}  // namespace Game
