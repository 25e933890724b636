#pragma once
// The base of walls, floors and furniture slots: the object's screen pin made through the level
// HUD's pin manager at an authored or measured point, its look (brush, done or the category icon,
// with a no-items mark), prices on it, the hint hand at it and the stage's confirmation and hint
// questions. Pin marks an authored pin point inside an object and is a clickable world pin too.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "assets/BundleID.h"
#include "game/input/GestureTargets.h"
#include "gameplay/customisation/UiPin.h"
#include "gameplay/renovation/stage/CompletableRenovationObject.h"
#include "platform/math/Bounds.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/tween/Tween.h"
#include "state/DecorTypes.h"

namespace Game {

/// A world-space pin: marks where an object's screen pin goes, and can be clicked itself.
/// Scene component; main thread.
class Pin : public Platform::Component, public IClickable {
public:
    /// The value is the icon's index among the circle's children.
    enum class PinType { Brush = 0, Done = 1, DoneButNotGood = 2, Trash = 3, Skotch = 4, EventMap = 5, Custom = 7 };

    Platform::Event<> Clicked;
    /// The part that carries the icons and is animated ("Circle" when not set).
    Platform::ObjectRef<Platform::GameObject> _circle;
    Platform::ObjectRef<Platform::SpriteRenderer> _customIcon;

    Pin() = default;
    Pin(const Pin& other);

    /// Shows only the type's icon (Custom also takes `customIcon`), pops the circle in after
    /// `delay` and bounces it endlessly from then.
    void ShowPin(PinType pinType, float delay = 0.0f, std::shared_ptr<const Platform::Sprite> customIcon = nullptr);
    void HidePin();
    void HidePinWithAnimation();
    void LinkToTransform(Platform::Transform& link, Platform::Vector3 pinPosition);

    void OnPointerDown(Platform::Vector2 screenPos) override;
    void OnPointerUp(Platform::Vector2 screenPos) override;
    /// Clicked, then the pin-click interstitial.
    void OnClick(Platform::Vector2 screenPos, Platform::Vector3 hitPoint) override;
    bool CanBeClicked() const override { return Enabled() && _canClickPin; }

protected:
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<Pin>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    Platform::Transform* Circle() const;
    const std::vector<Platform::ObjectRef<Platform::SpriteRenderer>>& InternalIcons();
    void PressTo(float scale);

    std::vector<Platform::ObjectRef<Platform::SpriteRenderer>> _internalIcons;
    bool _internalIconsFound = false;
    bool _canClickPin = true;
    Platform::ObjectRef<Platform::GameObject> _linkedTransform;
    Platform::Vector3 _tranformOffset;
};

/// Scene component; main thread. Subclasses make the pin when created (InitPin with
/// GetPinIcon of their category) and decide when it shows.
class ObjectWithPin : public CompletableRenovationObject {
public:
    static constexpr float HintHandOffsetY = -40.0f;
    static constexpr float HintZoom = 10.0f;
    static constexpr float HintZoomTime = 0.5f;

    bool OverridePinPosition = false;
    Platform::Vector3 PinLocalPos;

    /// The category's pin icon of the renovation UI settings, or none.
    static std::shared_ptr<const Platform::Sprite> GetPinIcon(RedecorCategoryType categoryType);

    virtual RedecorCategoryType CategoryType() const = 0;
    virtual Game::BundleID LoadedObjectBundleID() const = 0;

    /// Nothing without a running level or a pin manager. The pin stands at the content bounds'
    /// centre, else at an authored Pin (deactivated), else at PinLocalPos when overridden.
    void InitPin(std::function<void()> onPinClick, std::shared_ptr<const Platform::Sprite> pinIcon);
    /// Where InitPin puts the pin, in world space (the authored Pin is read, not deactivated).
    Platform::Vector3 PinPoint();
    /// Cached once measured with a size; a RedecorModel's bounds are measured every time.
    Platform::Bounds GetContentBounds();
    static bool IsBoundsNode(const Platform::GameObject& child);

    /// Brush, Done when completed, else the custom icon; the no-items mark on levels with the
    /// inventory selector when the player owns no furniture of the category.
    virtual void ShowPin(float delay = 0.0f);
    void HidePin();
    void HidePinWithAnimation();
    void EnableEdit(bool enableEdit, bool showEditPin) override;
    virtual void ShowEditPin(bool value);
    virtual void EnableEdit(bool /*value*/) {}
    using CompletableRenovationObject::ShowPrice;
    void ShowPrice(std::int32_t price, bool show);
    bool IsPinVisible() const;
    /// The link point moves and the pin manager's push is undone.
    void UpdatePinPosition(Platform::Vector3 pos);
    UiPin* ScreenPin() const { return _uiPin.Get(); }

    bool DisablePin() const { return _disablePin; }
    void SetDisablePin(bool value) { _disablePin = value; }
    bool InEditPinMode() const { return _inEditPinMode; }

    bool NeedsUserConfirmation() const override { return true; }
    bool NeedsBudgetConfirmation() const override { return true; }
    bool AllowAutohint() const override { return true; }
    /// Not while another eligible pin object of the stage shows no no-items mark and this one does.
    bool CanShowHint() const override;
    void ShowHint(bool autohint) override;

protected:
    ObjectWithPin() = default;
    ObjectWithPin(const ObjectWithPin& other);

    Platform::ObjectRef<UiPin> _uiPin;
    std::shared_ptr<const Platform::Sprite> _pinIcon;

private:
    /// Eligible for the hint among the stage's pin objects: a visible, enabled pin with no mark.
    bool IsHintCandidate() const;

    Platform::Bounds _cachedContentBounds;
    bool _disablePin = false;
    bool _inEditPinMode = false;
};

}  // namespace Game
