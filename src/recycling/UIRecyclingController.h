#pragma once
// The HUD's recycling button: shown where the HUD asks for it once recycling is unlocked, shown
// for a while when resources collected in the world fly into it, its touch opens the recycling
// screen, and the screen's open lesson points at it. Its static part acts on the open recycling
// screen for the story's tutorials.
#include <cstdint>
#include <functional>
#include <memory>

#include "game/HudNeighbours.h"
#include "platform/core/Event.h"
#include "platform/core/Type.h"
#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/RectTransform.h"
#include "state/Currency.h"
#include "ui/kit/WenButton.h"

namespace Game {

/// Main thread.
class UIRecyclingController : public Platform::Component, public IUIRecyclingController {
public:
    static constexpr float Duration = 0.3f;
    /// Where the hidden button waits, beside the screen's right edge.
    static constexpr Platform::Vector2 HiddenButtonOffset{160, 0};
    /// How far the button's label moves in from under the button, towards the screen's middle.
    static constexpr float LabelMargin = 24;
    static constexpr float TutorialDelay = 0.1f;

    UIRecyclingController() = default;
    /// A copy keeps the button and the HUD's wish; what it shows and its touch start afresh.
    UIRecyclingController(const UIRecyclingController& other)
        : Platform::Component(other),
          IUIRecyclingController(other),
          _recyclingButtonRoot(other._recyclingButtonRoot),
          _recyclingButton(other._recyclingButton),
          _isButtonVisible(other._isButtonVisible) {}

    /// The button on a canvas of its own under the HUD's root `hudRoot`, above the map hub and
    /// below the screens, so that a touch reaches it.
    static UIRecyclingController& Build(Platform::GameObject& hudRoot);
    /// The HUD's button, or null.
    static UIRecyclingController* Instance();

    // Static part: the open recycling screen; each callback reports false at once without one.
    static void ShowLoadResourceTutorial(std::int32_t objectIndex, std::int32_t slotIndex, std::function<void(bool)> callback);
    static void ShowProcessingSkipTutorial(std::function<void(std::int32_t)> getSkipResources, std::function<void(bool)> callback);
    static void ShowClaimToolTutorial(std::int32_t objectIndex, std::int32_t slotIndex, std::function<void(bool)> callback);
    static void ForceCloseRecyclingScreen();
    static void SetRecyclingScreenInteractable(bool interactable);

    /// Shown when `visible` and recycling is unlocked; nothing when unchanged.
    void SetRecyclingButtonVisible(bool visible, bool animated) override;
    /// The button's touch: unavailable, the no-internet notice; otherwise a pending open lesson
    /// ends and the recycling screen opens (not interactable for the lesson).
    void OpenRecyclingScreen();
    /// The shade and the tapping hand on the button after TutorialDelay, UI input on then;
    /// `callback` when the player touches it.
    void ShowOpenRecyclingScreenTutorial(std::function<void()> callback);
    /// Resources collected at a screen point fly into the button, shown meanwhile.
    void OnResourceAddedFromWorld(Currency currency, std::int32_t amount, Platform::Vector2 screenPoint);

    bool IsButtonActive() const { return _isButtonActive; }
    std::int32_t FlyingResourceCount() const { return _flyingResourceCount; }
    Platform::RectTransform* ButtonRect() const { return _recyclingButton.Get(); }

    Platform::ObjectRef<Platform::RectTransform> _recyclingButtonRoot, _recyclingButton;

protected:
    void Start() override;
    void OnDestroy() override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<UIRecyclingController>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override {
        remap.Remap(_recyclingButtonRoot);
        remap.Remap(_recyclingButton);
    }

private:
    void UpdateButton(bool animated);
    void ShowImmediate();
    void HideImmediate();
    void ShowAnimated();
    void HideAnimated();
    bool ShouldShow() const;

    bool _bound = false;
    bool _isButtonVisible = false;
    bool _isButtonActive = true;
    std::int32_t _flyingResourceCount = 0;
    /// Bumped by each hide: flights started before it end unheard.
    std::int32_t _flightsGeneration = 0;
    std::function<void()> _recyclingTutorialCallback;
    std::vector<Platform::Subscription> _subscriptions;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::UIRecyclingController, "Game.UIRecyclingController")
