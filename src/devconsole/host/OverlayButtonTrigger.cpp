/*
 * Puts a movable button on the console's overlay and opens the console when it is clicked. Binding
 * creates the view, links its click to the console and queues Init, which builds the toolbar
 * toggle and restores the saved state. Drags and toggle changes are written to ConsoleStateData
 * under two keys; Init reads the same keys and falls back to the trigger's defaults.
 */
#include "devconsole/host/OverlayButtonTrigger.h"

#include "devconsole/host/ConsoleStateData.h"
#include "devconsole/host/ConsoleUtils.h"
#include "devconsole/ui/ToolbarToggleButton.h"
#include "platform/core/Errors.h"
#include "platform/scene/GameObject.h"

namespace Vornis::DevConsole {

using Platform::Vector2;

// --- OverlayButtonTrigger ---

void OverlayButtonTrigger::BindToDevConsole(IDevConsoleDesigner& designer, IDevConsole& console) {
    auto& view = InternalResources::CreateFromResource<OverlayButtonTriggerView>("Triggers/OverlayButtonTrigger");
    _view = &view;
    // The handler captures the console by reference, so the console must outlive this
    // subscription.
    _clicked = view.Clicked().Subscribe([&console] { console.Open(); });
    designer.Overlay().AddWidget(view);
    designer.AddInitializeAction([this](IDevConsoleDesigner& d) {
        // The view is looked up again when the queued action runs, and skipped if it is gone by
        // then.
        if (auto* v = _view.Get()) v->Init(d, *this);
    });
}

OverlayButtonTriggerView* OverlayButtonTrigger::View() const { return _view.Get(); }

// --- OverlayButtonTriggerView ---

const char* OverlayButtonTriggerView::MissingReference() const {
    // Reports the first missing part, or null when both are there. Movable and RectTransform throw
    // for the same two.
    if (!_movableObject.Get()) return "OverlayButtonTriggerView._movableObject";
    if (!GetComponent<Platform::RectTransform>()) return "OverlayButtonTriggerView (its rectangle)";
    return nullptr;
}

UiMovableObject& OverlayButtonTriggerView::Movable() const {
    auto* movable = _movableObject.Get();
    if (!movable) throw Platform::InvalidOperationException("The overlay button's movable object is gone.");
    return *movable;
}

Platform::RectTransform& OverlayButtonTriggerView::RectTransform() const {
    auto* rect = GetComponent<Platform::RectTransform>();
    if (!rect) throw Platform::InvalidOperationException("The overlay button has no rectangle.");
    return *rect;
}

UI::ToolbarToggleButton* OverlayButtonTriggerView::ToolbarToggle() const { return _toolbarToggle.Get(); }

void OverlayButtonTriggerView::Init(IDevConsoleDesigner& designer, const OverlayButtonTrigger& trigger) {
    auto& movable = Movable();
    movable.ResetTransformAnchors();
    _subscriptions.push_back(movable.EndDrag().Subscribe([](UiMovableObject& moved) {
        ConsoleStateData::SetVector2(OverlayButtonTrigger::PositionKey, moved.Position());
    }));
    auto& toggle = ConsoleUtils::CreateToolbarToggleButton("Button", _toolbarIcon);
    _toolbarToggle = &toggle;
    // A change made through the toggle is stored. SetVisible sets the toggle in turn, but without
    // its event, so this handler is not entered again.
    _subscriptions.push_back(toggle.ValueChanged().Subscribe([this](UI::ToolbarToggleButton& t) { SetVisible(t.Value(), true); }));
    designer.Dashboard().AddToolbarWidget(toggle);

    // Runs after the toggle is made, so the toggle takes the restored state too. Nothing is
    // written back, so a default is not turned into a stored choice.
    SetVisible(ConsoleStateData::GetBool(OverlayButtonTrigger::OverlayVisibleKey, trigger.VisibleByDefault()), false);
    // A stored place is applied from the centre, while the default brings its own anchor: (-100,
    // 100) at (1, 0) lies 100 left of and 100 above the lower right corner.
    if (auto stored = ConsoleStateData::GetVector2(OverlayButtonTrigger::PositionKey))
        SetPosition(*stored, {0.5f, 0.5f}, false);
    else
        SetPosition(trigger.DefaultPosition(), trigger.DefaultAnchor(), false);
}

void OverlayButtonTriggerView::SetVisible(bool visible, bool keep) {
    GetGameObject().SetActive(visible);
    // Null until Init has made the toggle; visibility can be set before that.
    if (auto* toggle = _toolbarToggle.Get()) toggle->SetValue(visible);
    if (keep) ConsoleStateData::SetBool(OverlayButtonTrigger::OverlayVisibleKey, visible);
}

Vector2 OverlayButtonTriggerView::Position() const { return RectTransform().AnchoredPosition(); }

void OverlayButtonTriggerView::SetPosition(Vector2 position, Vector2 anchor, bool keep) {
    auto& movable = Movable();
    movable.SetPosition(position, anchor);
    // Stores what the movable reports, as the drag handler does, not the argument, which is
    // relative to the given anchor.
    if (keep) ConsoleStateData::SetVector2(OverlayButtonTrigger::PositionKey, movable.Position());
}

void OverlayButtonTriggerView::OnPointerDown(Platform::PointerEventData&) { GetTransform().SetLocalScale({1.1f, 1.1f, 1.1f}); }

void OverlayButtonTriggerView::OnPointerUp(Platform::PointerEventData&) { GetTransform().SetLocalScale({1, 1, 1}); }

void OverlayButtonTriggerView::OnPointerClick(Platform::PointerEventData& eventData) {
    auto* movable = _movableObject.Get();
    // A release that ends a drag, or an event already used elsewhere, must not open the console.
    if ((movable && movable->IsDragging()) || eventData.Used) return;
    _clicked.Raise();
}

}  // namespace Vornis::DevConsole
