#pragma once
// Screen pins: buttons on the level canvas that hover over points of the room and follow them as
// the camera pans and zooms. UiPin over a renovation object or a box's tape, UiRoomPin over a
// room of a house, UiOfficePin over a character or object of the office. Each finds its parts
// by child name when it wakes (see the templates in content/level_ui/LevelCanvas.json).
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Event.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Game {

/// The pins' shared moves; the tweens carry `part` as id, so killing its tweens stops them.
namespace PinTweens {
/// From `startScale` to 1 over `duration` (back ease-out) after `delay`, then the endless bounce.
void PopInAndBounce(Platform::Transform& part, float delay, float duration, float startScale = 0.0f);
/// To nothing over 0.2 s, linearly, then `hidden`.
void ShrinkOut(Platform::Transform& part, std::function<void()> hidden);
}  // namespace PinTweens

/// What the pin manager reads and pushes of a pin of any kind.
class IUIPin {
public:
    virtual ~IUIPin() = default;
    virtual Platform::GameObject& PinObject() const = 0;
    virtual Platform::RectTransform* Root() const = 0;
    virtual Platform::Vector2 UIOffset() const = 0;
    virtual void SetUIOffset(Platform::Vector2 offset) = 0;
};

/// What the three kinds share: the click, the link to a world point or transform, following it
/// on the canvas each frame and the scale by the room camera's zoom. Scene component; main thread.
class ScreenPin : public Platform::Component, public IUIPin {
public:
    Platform::Event<> Clicked;
    Platform::Vector3 LinkToPos;

    Platform::GameObject& PinObject() const override { return GetGameObject(); }
    Platform::RectTransform* Root() const override;
    Platform::Vector2 UIOffset() const override { return _uiOffset; }
    void SetUIOffset(Platform::Vector2 offset) override { _uiOffset = offset; }
    bool CanClick() const { return _canClickPin; }

    /// The pin stands at `pinPosition` and follows `link` with the offset between them.
    virtual void LinkToTransform(Platform::Transform& link, Platform::Vector3 pinPosition);
    /// Not clickable, the animated part's tweens stopped, deactivated.
    void HidePin();
    /// Not clickable; the animated part shrinks to nothing over 0.2 s, then HidePin.
    void HidePinWithAnimation();
    /// The pin's scale at the room camera's orthographic size.
    virtual float ScaleFor(float orthographicSize) const = 0;
    /// The world point (link + offset when linked) to canvas space plus the offset; the pin's
    /// root is placed there and scaled by the room camera. Nothing without a running level.
    void FollowRoom();

protected:
    ScreenPin() = default;
    ScreenPin(const ScreenPin& other);
    void Awake() override;
    void LateUpdate() override { FollowRoom(); }
    void OnDestroy() override;
    /// Enabled and clickable: Clicked, then OnClicked.
    void HandleClick();
    virtual void OnClicked() {}
    /// Only moves a root farther than this squared distance away.
    virtual float MoveThreshold() const { return -1.0f; }
    /// The part that pops and bounces.
    Platform::Transform* Container() const;
    /// Shown after `delay`: scale 0 to 1 over `duration` (back ease-out), then the endless bounce.
    void PopContainer(float delay, float duration, float startScale = 0.0f);
    template <class T>
    T* Part(const char* name) const;

    mutable Platform::ObjectRef<Platform::RectTransform> _root;
    bool _canClickPin = true;
    Platform::ObjectRef<Platform::GameObject> _linkedTransform;
    Platform::Vector3 _tranformOffset;
    Platform::Vector2 _uiOffset;
};

/// The pin over a renovation object or a box's tape.
class UiPin : public ScreenPin {
public:
    enum class PinType { None = 0, Brush = 1, Done = 2, Skotch = 3, Custom = 4 };
    static constexpr const char* ClickInterstitialPlacement = "ad_interstitial_pin_click";

    UiPin() = default;
    UiPin(const UiPin& other) = default;

    /// 0.9 up to size 6, then down to 0.65 at 15 and above.
    static float PinScale(float orthographicSize);
    float ScaleFor(float orthographicSize) const override { return PinScale(orthographicSize); }

    /// Missing sprites are ignored.
    void SetCustomIcon(std::shared_ptr<const Platform::Sprite> sprite);
    /// Remembers the type and shows its backgrounds and icons; the icon itself is the custom one.
    void SetView(PinType type);
    /// Shown with its pop: the completion pop when Done follows Brush, Skotch or Custom, else
    /// the plain one; then the endless bounce.
    void ShowPin(PinType pinType, float delay = 0.0f);
    PinType CurrentType() const { return _currentType; }
    void SetNoItemsMarkVisible(bool visible);
    bool IsNoItemsMarkVisible() const;
    void SetPrice(const std::string& text);
    void ShowPrice(bool show);
    void SetPriceColorToGreen() { SetPriceColor(_greenPriceColor); }
    void SetPriceColorToYellow() { SetPriceColor(_yellowPriceColor); }
    Platform::Text* PriceText() const { return Part<Platform::Text>("Price"); }
    Platform::Image* Icon() const { return Part<Platform::Image>("Container/Icon"); }

    Platform::Color _greenPriceColor{0.4f, 0.85f, 0.3f, 1.0f};
    Platform::Color _yellowPriceColor{1.0f, 0.85f, 0.2f, 1.0f};

protected:
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<UiPin>(*this); }
    void Awake() override;
    void OnClicked() override;
    float MoveThreshold() const override { return 0.1f; }

private:
    void SetPriceColor(Platform::Color color);
    PinType _currentType = PinType::None;
};

/// The pin over a room of a house: locked or open, progress, decoration marks.
class UiRoomPin : public ScreenPin {
public:
    static constexpr const char* LockTextFormat = "Lv {0}";

    UiRoomPin() = default;
    UiRoomPin(const UiRoomPin& other) = default;

    float ScaleFor(float orthographicSize) const override { return UiPin::PinScale(orthographicSize); }

    /// The lock text shows when locked with a level above 0; any level from 1 is written into it.
    void SetLockedState(bool isLocked, int unlockUserLevel);
    bool IsLocked() const;
    /// The locked content rocks about z: 25, −25, 20, −15, 0 degrees, 0.15 s each, unscaled.
    void ShakeLockedState();
    void SetRoomIcon(std::shared_ptr<const Platform::Sprite> icon);
    void SetProgress(float fraction);
    void SetDecorationScoreProgress(bool isDecorStarted, bool isRoomCompleted, bool isUserOffice);
    void ShowPin(float delay = 0.0f);
    void BounceFx();
    /// The progress fills from 0 to 1 after 0.5 s over 1 s, then the pin bounces and shows its
    /// completed icon (the room icon for the office).
    void ShowCompletedFX(bool isUserOffice);
    /// The locked content grows threefold and fades to transparent black over `duration`.
    void ShowUnlockFX(float duration);

    Platform::Color _progressColor{0.3f, 0.6f, 1.0f, 1.0f};
    Platform::Color _completedColor{0.4f, 0.85f, 0.3f, 1.0f};

protected:
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<UiRoomPin>(*this); }
    void OnDestroy() override;

private:
    static void SetActive(Platform::Component* part, bool active);
};

/// The pin over a character or object of the office, with its notification badge.
class UiOfficePin : public ScreenPin {
public:
    UiOfficePin() = default;
    UiOfficePin(const UiOfficePin& other) = default;

    /// 2 up to size 6, then down to 1 at 15 and above.
    static float PinScale(float orthographicSize);
    float ScaleFor(float orthographicSize) const override { return PinScale(orthographicSize); }

    void ShowPin(float delay = 0.0f);
    void BounceFx(float delay);
    /// Takes `offset` as the offset to the link directly; the pin is not moved.
    void LinkToTransform(Platform::Transform& link, Platform::Vector3 offset) override;
    /// Also an empty sprite.
    void SetIcon(std::shared_ptr<const Platform::Sprite> sprite);
    void SetNotificationVisible(bool value);
    bool HasNotifications() const;
    /// A registered component kind by name, added to the badge object, which it activates; an
    /// empty name deactivates the badge, an unknown one is logged and deactivates it too.
    void CreateNotificationBadge(const std::string& badgeType);

protected:
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<UiOfficePin>(*this); }
};

}  // namespace Game
