#pragma once
// Opens the console from a movable button over the game, whose place and visibility are
// remembered; a toolbar toggle "Button" shows or hides it.
#include <memory>

#include "devconsole/host/IDevConsole.h"
#include "devconsole/host/IDevConsoleDesigner.h"
#include "devconsole/host/InternalResources.h"
#include "devconsole/host/UiMovableObject.h"
#include "devconsole/ui/ToolbarToggleButton.h"
#include "platform/core/Event.h"
#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/Sprite.h"

namespace Vornis::DevConsole {

class OverlayButtonTrigger;

class OverlayButtonTriggerView final : public Platform::Component,
                                       public IConsoleOverlayWidget,
                                       public IConsoleTemplate,
                                       public Platform::IPointerDownHandler,
                                       public Platform::IPointerUpHandler,
                                       public Platform::IPointerClickHandler {
public:
    std::shared_ptr<const Platform::Sprite> _toolbarIcon;
    Platform::ObjectRef<UiMovableObject> _movableObject;

    OverlayButtonTriggerView() = default;
    OverlayButtonTriggerView(const OverlayButtonTriggerView& other)
        : Component(other), _toolbarIcon(other._toolbarIcon), _movableObject(other._movableObject) {}

    /// Anchors, the stored-position keeper, the toolbar toggle, then the stored (or default)
    /// visibility and place, neither stored again.
    void Init(IDevConsoleDesigner& designer, const OverlayButtonTrigger& trigger);

    Platform::RectTransform& RectTransform() const override;
    bool Visible() const override { return GetGameObject().ActiveSelf(); }
    void SetVisible(bool value) override { SetVisible(value, false); }
    /// Also sets the toolbar toggle without its event; `keep` stores the flag.
    void SetVisible(bool visible, bool keep);
    Platform::Vector2 Position() const;
    /// With anchor (0.5, 0.5), not stored.
    void SetPosition(Platform::Vector2 position) { SetPosition(position, {0.5f, 0.5f}, false); }
    void SetPosition(Platform::Vector2 position, bool keep) { SetPosition(position, {0.5f, 0.5f}, keep); }
    void SetPosition(Platform::Vector2 position, Platform::Vector2 anchor, bool keep);
    UI::ToolbarToggleButton* ToolbarToggle() const;
    Platform::Event<>& Clicked() { return _clicked; }

    void OnPointerDown(Platform::PointerEventData& eventData) override;
    void OnPointerUp(Platform::PointerEventData& eventData) override;
    /// Not when the press became a drag.
    void OnPointerClick(Platform::PointerEventData& eventData) override;
    const char* MissingReference() const override;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<OverlayButtonTriggerView>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override { remap.Remap(_movableObject); }

private:
    UiMovableObject& Movable() const;

    Platform::ObjectRef<UI::ToolbarToggleButton> _toolbarToggle;
    Platform::Event<> _clicked;
    std::vector<Platform::Subscription> _subscriptions;
};

/// The button's defaults; anchors are fractions of the overlay ((0, 0) lower left, (1, 1) upper right).
class OverlayButtonTrigger final : public IDevConsoleTrigger {
public:
    static constexpr const char* PositionKey = "OverlayButtonTrigger.Position";
    static constexpr const char* OverlayVisibleKey = "OverlayButtonTrigger.Visible";

    bool VisibleByDefault() const { return _visibleByDefault; }
    Platform::Vector2 DefaultPosition() const { return _defaultPosition; }
    Platform::Vector2 DefaultAnchor() const { return _defaultAnchor; }
    OverlayButtonTrigger& SetVisibleByDefault(bool value) {
        _visibleByDefault = value;
        return *this;
    }
    OverlayButtonTrigger& SetDefaultPosition(Platform::Vector2 position, Platform::Vector2 anchor) {
        _defaultPosition = position;
        _defaultAnchor = anchor;
        return *this;
    }
    /// Measured from the overlay's centre.
    OverlayButtonTrigger& SetDefaultPosition(Platform::Vector2 position) { return SetDefaultPosition(position, {0.5f, 0.5f}); }

    /// Makes the view from "Triggers/OverlayButtonTrigger", whose click opens the console, puts it
    /// on the overlay and queues its set-up for after every page exists.
    void BindToDevConsole(IDevConsoleDesigner& designer, IDevConsole& console) override;
    OverlayButtonTriggerView* View() const;

private:
    bool _visibleByDefault = true;
    Platform::Vector2 _defaultPosition{-100, 100};
    Platform::Vector2 _defaultAnchor{1, 0};
    Platform::ObjectRef<OverlayButtonTriggerView> _view;
    Platform::Subscription _clicked;
};

}  // namespace Vornis::DevConsole

PLATFORM_TYPE_NAME(Vornis::DevConsole::OverlayButtonTriggerView, "Vornis.DevConsole.OverlayButtonTriggerView")
