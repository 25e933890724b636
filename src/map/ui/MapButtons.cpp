/*
 * Connects the map's buttons to the screens they open and animates their selected look. Awake
 * subscribes to the click, and the handler calls the action of the concrete button. Store and
 * contests are reached through GameFlowLinks, while the profile and inbox screens come from
 * openers set from outside. Where a target is missing, the button logs a message, shows a hint or
 * does nothing.
 */
#include "map/ui/MapButtons.h"

#include "catalogue/ItemsCatalogScreen.h"
#include "game/GameFlowLinks.h"
#include "platform/core/Clock.h"
#include "platform/core/Console.h"
#include "platform/core/ProcessState.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "services/analytics/AnalyticsHelper.h"
#include "ui/kit/SortingOrderComponent.h"

namespace Game {

namespace {

using Platform::Tweening::Tweens;

// The scene's name stands in for the level, and the time is real time since startup.
void ReportActivity(const char* kind, const Platform::Component& button) {
    Wendax::Analytics::AnalyticsHelper::SetLevelUserActivity(kind, button.GetGameObject().GetScene().Name(),
                                          static_cast<float>(Platform::Clock::RealtimeSinceStartup()));
}

}  // namespace

// Places a screen just over the element's canvas: sorting order 5 gives 6, and a z offset of 50
// gives a distance of 40. Without a canvas that overrides sorting, the default location is
// returned.
CanvasLocation CanvasLocationAbove(const Platform::Component& element) {
    auto* canvas = element.GetGameObject().GetComponentInParent<Platform::Canvas>(true);
    if (!canvas || !canvas->OverrideSorting()) return {};
    return {canvas->SortingOrder() + 1, Wendax::UI::SortingOrderComponent::CalculateZOffset(*canvas) - 10.0f};
}

void RenovationMapButton::Awake() {
    auto* button = _button.Get();
    if (!button) return;
    // The handler holds an ObjectRef rather than this, so a click arriving after the button is
    // destroyed does nothing.
    Platform::ObjectRef<RenovationMapButton> self(this);
    _click.value = button->OnClick().Subscribe([self] {
        if (auto* me = self.Get()) me->InvokeAction();
    });
}

void RenovationMapButton::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_button);
    remap.Remap(_lock);
}

void RenovationMapButton::SetAvailable(bool isAvailable) {
    SetInteractable(isAvailable);
    // The lock is the inverse of availability: it shows exactly when the button cannot be pressed.
    if (auto* lock = _lock.Get()) lock->SetActive(!isAvailable);
}

bool RenovationMapButton::Interactable() const {
    const auto* button = _button.Get();
    return button && button->Interactable();
}

void RenovationMapButton::SetInteractable(bool interactable) {
    if (auto* button = _button.Get()) button->SetInteractable(interactable);
}

void RenovationMapStoreButton::InvokeAction() {
    const auto location = CanvasLocationAbove(*this);
    StoreScreenInput input;
    input.actionSource = "store_button";
    input.SortingOrder = location.SortingOrder;
    input.PlaneDistance = location.PlaneDistance;
    input.actionInitiator = ActionInitiator::User;
    if (auto* store = GameFlowLinks::Store()) store->TryOpenScreen(std::move(input));
    else Platform::Console::Log("Map: no store to open.");
}

void RenovationMapCatalogButton::InvokeAction() {
    ItemsCatalogScreen::Open({});
}

namespace {
// A function-local static is built on first use, so the opener can be set before or after the
// buttons exist.
std::function<void()>& ProfileScreenOpener() {
    static std::function<void()> opener;
    return opener;
}
}  // namespace

void RenovationMapProfileButton::SetProfileScreenOpener(std::function<void()> opener) { ProfileScreenOpener() = std::move(opener); }

void RenovationMapProfileButton::InvokeAction() {
    ReportActivity("profile", *this);
    if (const auto& open = ProfileScreenOpener()) open();
    else Platform::Console::Log("Map: no profile screen to open.");
}

void RenovationMapVoteButton::InvokeAction() {
    auto* screen = dynamic_cast<IVotePopupHost*>(_mapScreen.Get());
    // Activity is reported only when the popup was really activated. An empty screen reference
    // also ends here, as the cast of null gives null.
    if (screen && screen->SetVotePopupActive(true)) ReportActivity("vote", *this);
}

void RenovationMapInboxButton::Awake() {
    auto* button = _button.Get();
    if (!button) return;
    Platform::ObjectRef<RenovationMapInboxButton> self(this);
    _click.value = button->OnClick().Subscribe([self] {
        if (auto* me = self.Get()) me->InvokeSelectAction();
    });
}

namespace {

RenovationMapInboxButton::InboxOpener& InboxOpenerSlot() {
    static RenovationMapInboxButton::InboxOpener opener;
    // Being static, the reset is registered once, on the first access. It empties the slot with
    // the map layer's process state, so an opener does not carry over and must be set again.
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Map, [] { opener = nullptr; });
    return opener;
}

}  // namespace

void RenovationMapInboxButton::SetInboxOpener(InboxOpener opener) { InboxOpenerSlot() = std::move(opener); }

void RenovationMapInboxButton::InvokeSelectAction() {
    // The opener's result matters: false means that nothing was opened, and the player gets the
    // same hint as with no opener at all.
    if (auto& open = InboxOpenerSlot(); open && open()) return;
    ShowMapHint("not_available_yet_key", 1.0f);
}

bool VoteButtonAvailabilityObserver::IsAvailable() const {
    const auto* contests = GameFlowLinks::Contests();
    return contests && contests->IsVoteEnabled();
}

void RenovationMapButtonAnimator::Awake() {
    // Taken before any selection changes the colour, because Unselect animates back to this value.
    if (auto* back = _back.Get()) _backDefaultColor = back->GetColor();
}

// The tweens carry this as their id, which is how they are found and stopped here.
void RenovationMapButtonAnimator::OnDestroy() { Tweens::Kill(this); }

// Runs up to three tweens side by side: the background's colour and its two rect offsets. Without
// a RectTransform only the colour changes.
void RenovationMapButtonAnimator::AnimateTo(Platform::Color color, Platform::Vector2 offsetMin, Platform::Vector2 offsetMax) {
    auto* back = _back.Get();
    if (!back) return;
    Platform::ObjectRef<Platform::Graphic> handle(back);
    Tweens::To<Platform::Color>(
        [handle, color] { return handle ? handle->GetColor() : color; },
        [handle](Platform::Color value) {
            if (auto* g = handle.Get()) g->SetColor(value);
        },
        color, AnimationDuration)
        .SetUpdate(true)
        .SetId(this);
    auto* rect = back->GetGameObject().GetComponent<Platform::RectTransform>();
    if (!rect) return;
    Platform::ObjectRef<Platform::RectTransform> r(rect);
    Tweens::To<Platform::Vector2>([r, offsetMin] { return r ? r->OffsetMin() : offsetMin; },
                                  [r](Platform::Vector2 v) {
                                      if (auto* t = r.Get()) t->SetOffsetMin(v);
                                  },
                                  offsetMin, AnimationDuration)
        .SetUpdate(true)
        .SetId(this);
    Tweens::To<Platform::Vector2>([r, offsetMax] { return r ? r->OffsetMax() : offsetMax; },
                                  [r](Platform::Vector2 v) {
                                      if (auto* t = r.Get()) t->SetOffsetMax(v);
                                  },
                                  offsetMax, AnimationDuration)
        .SetUpdate(true)
        .SetId(this);
}

void RenovationMapButtonAnimator::Select() { AnimateTo(_selectedColor, _selectedOffsetMin, _selectedOffsetMax); }

// The colour returns to the one saved in Awake, but the offsets go to zero rather than to saved
// values, so the background's resting layout should have zero offsets.
void RenovationMapButtonAnimator::Unselect() { AnimateTo(_backDefaultColor, {}, {}); }

}  // namespace Game
