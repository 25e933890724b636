#pragma once
// The two popups of the recycling screen: the load popup beside a tapped, unfilled slot (the
// player's holding against what the slot misses, load what is held, buy the whole missing amount)
// and the hint popup (where recyclable resources come from, with a way to the map).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Type.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "state/Currency.h"
#include "state/ResourceValue.h"
#include "ui/kit/WenButton.h"

namespace Game {

class RecyclingScreen;
class UIRecyclingObjectSlot;

/// Scales the object evenly to `scale` on unscaled time, tagged with `id`: the popups' and the
/// state views' show and hide.
Platform::Tweening::Tween RecyclingScaleTo(Platform::GameObject& object, float scale, float duration,
                                           Platform::Tweening::Ease ease, const void* id);

/// Main thread; lives as long as its screen.
class RecyclingResourceLoadPopup final : public Platform::Component {
public:
    static constexpr const char* Placement = "recycling_resources_load_popup";
    /// Pixels a tap may move and still count as a tap outside the popup.
    static constexpr float MaxTapDistance = 10.0f;
    static constexpr float AnimationDuration = 0.3f;
    static constexpr float TutorialDelay = 0.1f;

    enum class HorizontalAlignment : std::int32_t { Center = 0, Left = 1, Right = 2 };
    enum class VerticalAlignment : std::int32_t { Center = 0, Top = 1, Bottom = 2 };

    struct Options {
        std::string recyclingObject;
        Currency resourceType = Currency::None;
        std::string resourceIcon;
        /// What the slot misses.
        std::int32_t resourceCount = 0;
        ResourceValue price;
        Platform::Vector2 screenPoint;
        float verticalOffset = 0;
        HorizontalAlignment horizontalAlignment = HorizontalAlignment::Center;
        VerticalAlignment verticalAlignment = VerticalAlignment::Center;
        /// The slot (a UIRecyclingObjectSlot) and the screen (the RecyclingScreen).
        Platform::ObjectRef<Platform::Component> recyclingObjectSlot;
        std::int32_t slotIndex = -1;
        Platform::ObjectRef<Platform::Component> recyclingScreen;
        std::function<void(bool)> loadTutorialCallback;

        /// The same object and resource; the slot is not compared.
        bool SameAs(const Options& other) const {
            return recyclingObject == other.recyclingObject && resourceType == other.resourceType;
        }
    };

    RecyclingResourceLoadPopup() = default;
    RecyclingResourceLoadPopup(const RecyclingResourceLoadPopup& other) = delete;

    /// Opens beside the slot; while open for other options it hides first and opens them after.
    void Open(Options options);
    void Hide();
    /// The load button: what the player holds of the missing amount, from its counter.
    void LoadResources() { LoadResources(std::nullopt); }
    /// The purchase button: the whole missing amount for the price, flown from the popup.
    void PurchaseResources();
    /// A load tutorial the popup carries reports false (the screen goes).
    void AbortTutorial();
    /// The active object still loads and the slot still misses something.
    bool IsLoadResourcesAvailable() const;

    /// The tap of the general input map, from its start to its completion (screen pixels).
    void OnTapStarted(Platform::Vector2 position) { _startTapPosition = position; }
    void OnTapCompleted(Platform::Vector2 position);

    Platform::Event<bool>& ResourceLoaded() { return _resourceLoaded; }
    bool IsOpen() const { return _active.has_value(); }
    bool InTransition() const { return _inTransition; }
    const std::optional<Options>& ActiveOptions() const { return _active; }

    /// The popup's counter text for a holding against the missing amount.
    static std::string CounterText(std::int32_t held, std::int32_t missing, const Platform::Color& notEnough);

    Platform::ObjectRef<Platform::RectTransform> _root, _content, _pointer;
    float _pointerHorizontalOffset = 120;
    Platform::ObjectRef<Wendax::UI::WenButton> _purchaseButton, _loadButton;
    Platform::ObjectRef<Platform::Image> _resourceIcon, _priceIcon;
    Platform::ObjectRef<Platform::Text> _resourceCounter, _priceAmount;
    Platform::Color _notEnoughResourceColor = Platform::Color::red;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void LoadResources(std::optional<Platform::Vector3> source);
    void Place(const Options& options);
    void ShowValues(const Options& options);
    void Highlight();
    bool TutorialActive() const { return _active && _active->loadTutorialCallback != nullptr; }
    RecyclingScreen* Screen() const;
    /// What the active slot misses in the record now.
    std::int32_t Missing() const;

    Platform::Event<bool> _resourceLoaded;
    Platform::Vector2 _startTapPosition;
    std::optional<Options> _active;
    std::optional<Options> _next;
    bool _inTransition = false;
    bool _hiding = false;
    std::vector<Platform::Subscription> _subscriptions;
};

/// Where recyclable resources come from: their icons and a button to the map. Main thread.
class RecyclingResourceHintPopup final : public Platform::Component {
public:
    RecyclingResourceHintPopup() = default;
    RecyclingResourceHintPopup(const RecyclingResourceHintPopup& other) = delete;

    /// The icons of the recyclable resources, one per picture.
    void Initialize(const std::vector<std::string>& icons);
    void Show();
    void Hide();
    void MoveToMap();
    bool IsShown() const { return _shown; }
    Platform::Event<>& MoveToMapSelected() { return _moveToMap; }

    Platform::ObjectRef<Wendax::UI::WenButton> _touchBlocker, _closeButton, _toMapButton;
    Platform::ObjectRef<Platform::Image> _shade;
    Platform::ObjectRef<Platform::RectTransform> _content, _resourcesRoot;
    Platform::ObjectRef<Platform::Image> _resourcesIconTemplate;
    float _animationDuration = 0.2f;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Platform::Event<> _moveToMap;
    Platform::Color _shadeColor;
    bool _shown = false;
    std::vector<Platform::Subscription> _clicks;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::RecyclingResourceLoadPopup, "Game.RecyclingResourceLoadPopup")
PLATFORM_TYPE_NAME(Game::RecyclingResourceHintPopup, "Game.RecyclingResourceHintPopup")
