/*
 * Fits rectangles and sprites to the screen by four separate means. A layout option writes its
 * rectangle once, at its deferred awake, while the layout element writes preferred sizes either at
 * once or through a tween that carries the component as its id. The header scaler works out a size
 * on each dimensions change and writes it through a routine. The sprite fitter listens to a rect
 * observer's event and rescales on each report. References to other scene objects are fetched
 * again at each use, and a lost one skips the step that needs it.
 */
#include "ui/kit/LayoutComponents.h"

#include <cmath>

#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "state/GameSettings.h"

namespace Wendax::UI {

bool EnergyConditionComponent::IsMatch() const {
    auto* settings = Game::GameSettings::NullableInstance();
    return settings && settings->EnergySettings().IsEnergyEnabled();
}

void LayoutOption::Configure(Platform::RectTransform* target, Layout layout,
                             std::vector<Platform::GameObject*> activeObjects, ConditionComponent* condition) {
    _transform = target;
    _layout = layout;
    _activeObjects.assign(activeObjects.begin(), activeObjects.end());
    _conditionComponent = condition;
}

void LayoutOption::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_transform);
    for (auto& object : _activeObjects) remap.Remap(object);
    remap.Remap(_conditionComponent);
}

// Without a condition nothing is applied. The option only switches objects on and never off, and
// it does so even when the rectangle is gone.
void LayoutOption::DeferredAwake() {
    auto* condition = _conditionComponent.Get();
    if (!condition || !condition->IsMatch()) return;
    if (auto* rect = _transform.Get()) {
        rect->SetAnchoredPosition(_layout.AnchoredPosition);
        rect->SetAnchorMin(_layout.AnchorMin);
        rect->SetAnchorMax(_layout.AnchorMax);
        rect->SetPivot(_layout.Pivot);
        rect->SetSizeDelta(_layout.SizeDelta);
    }
    for (auto& object : _activeObjects)
        if (auto* o = object.Get()) o->SetActive(true);
}

void UILayoutElement::Configure(Platform::LayoutElement* element, Platform::Vector2 preferred, bool horizontal,
                                bool vertical, float duration) {
    _layoutElement = element;
    _preferredWidth = preferred.x;
    _preferredHeight = preferred.y;
    _horizontalAnimation = horizontal;
    _verticalAnimation = vertical;
    _animationDuration = duration;
}

// The running tween goes first, since its next step would overwrite the sizes set here.
void UILayoutElement::SetImmediate(float width, float height) {
    Platform::Tweening::Tweens::Kill(this);
    auto* element = _layoutElement.Get();
    if (!element) return;
    // An axis that is not animated keeps whatever preferred size the element already has.
    if (_verticalAnimation) element->PreferredHeight = height;
    if (_horizontalAnimation) element->PreferredWidth = width;
}

void UILayoutElement::ShowImmediate() { SetImmediate(_preferredWidth, _preferredHeight); }
void UILayoutElement::HideImmediate() { SetImmediate(0, 0); }

// Replaces any running tween of this component. When the element is gone it returns early, and the
// callback is not called.
void UILayoutElement::AnimateTo(float width, float height, std::function<void()> callback) {
    Platform::Tweening::Tweens::Kill(this);
    auto* element = _layoutElement.Get();
    if (!element) return;
    // The tween writes both axes, so a fixed axis gets its current value as its end. With only the
    // height animated, a row of 200 by 0 that opens to 80 runs from (200, 0) to (200, 80).
    const Platform::Vector2 end(_horizontalAnimation ? width : element->PreferredWidth,
                                _verticalAnimation ? height : element->PreferredHeight);
    Platform::ObjectRef<Platform::LayoutElement> ref(element);
    auto tween = Platform::Tweening::Tweens::To<Platform::Vector2>(
        [ref] {
            auto* e = ref.Get();
            return e ? Platform::Vector2(e->PreferredWidth, e->PreferredHeight) : Platform::Vector2();
        },
        [ref](Platform::Vector2 v) {
            if (auto* e = ref.Get()) {
                e->PreferredWidth = v.x;
                e->PreferredHeight = v.y;
            }
        },
        end, _animationDuration);
    // The id is what lets Kill(this) find the tween later, from the next animation, SetImmediate
    // or OnDestroy.
    tween.SetUpdate(true).SetId(this);
    if (callback) tween.OnComplete(std::move(callback));
}

void UILayoutElement::Show(std::function<void()> callback) { AnimateTo(_preferredWidth, _preferredHeight, std::move(callback)); }
void UILayoutElement::Hide(std::function<void()> callback) { AnimateTo(0, 0, std::move(callback)); }
void UILayoutElement::OnDestroy() { Platform::Tweening::Tweens::Kill(this); }

void FullScreenHeaderScaler::OnRectTransformDimensionsChange() { Handle(); }

void RectTransformObserver::OnRectTransformDimensionsChange() { _dimensionsChanged.Raise(*this); }

// Awake writes the same target reference from _screenRectTransform, so the later of the two calls
// decides.
void FullScreenHeaderScaler::SetScreenRectTransform(Platform::RectTransform* screen) {
    _targetScreenRectTransform = screen;
    Handle();
}

// Handle stores a size even while the object is inactive but starts no routine then; that size is
// applied here.
void FullScreenHeaderScaler::OnEnable() {
    if (_size.x == 0 && _size.y == 0) return;
    if (auto* rect = GetComponent<Platform::RectTransform>()) rect->SetSizeDelta(_size);
}

// Takes the larger of two ratios, so that both width and top are covered at the same aspect. For a
// screen 1000 wide with its top at 900 and a header of 500 by 200 whose top is at 850, the width
// ratio is 2, the needed height 250 and the height ratio 1.25, which gives (1000, 400).
void FullScreenHeaderScaler::Handle() {
    auto* screen = _targetScreenRectTransform.Get();
    auto* header = GetComponent<Platform::RectTransform>();
    if (!screen || !header) return;
    const Platform::Rect bounds = header->RectIn(*screen);
    const float top = bounds.y + bounds.height;
    const Platform::Rect screenRect = screen->GetRect();
    const float screenTop = screenRect.y + screenRect.height;
    const Platform::Rect own = header->GetRect();
    const float w = own.width, h = own.height;
    if (w <= 0 || h <= 0) return;
    const float widthRatio = screenRect.width / w;
    const float neededHeight = h + screenTop - top;
    const float heightRatio = neededHeight / h;
    _size = widthRatio > heightRatio ? Platform::Vector2(screenRect.width, std::ceil(widthRatio * h))
                                     : Platform::Vector2(std::ceil(w * heightRatio), neededHeight);
    if (!GetGameObject().ActiveInHierarchy() || !IsActiveAndEnabled()) return;
    // A newer change replaces the waiting routine, so one write at most is pending.
    if (_routine) StopRoutine(*_routine);
    bool waited = false;
    // The first call only marks the wait. The handle is cleared before the write, so if the new
    // size leads to another Handle, that finds no routine to stop.
    _routine = StartRoutine([this, waited]() mutable {
        if (!waited) {
            waited = true;
            return true;
        }
        _routine.reset();
        if (auto* rect = GetComponent<Platform::RectTransform>()) rect->SetSizeDelta(_size);
        return false;
    });
}

// The scale is recorded before subscribing, because Fit divides it. The copy constructor leaves it
// out, so a clone records its own.
void UISpriteRendererScreenFitter::Awake() {
    _initScale = GetTransform().LocalScale();
    GetTransform().SetLocalScale(_initScale);
    if (auto* observer = _rectTransformObserver.Get()) SetObserver(observer);
}

// Dropping the old subscription first keeps a replaced observer from still driving this sprite;
// null just unsubscribes.
void UISpriteRendererScreenFitter::SetObserver(RectTransformObserver* observer) {
    _rectTransformObserver = observer;
    _subscription = {};
    if (observer) _subscription = observer->DimensionsChanged().Subscribe([this](RectTransformObserver& o) { Fit(o); });
}

// Works from the recorded scale and not the current one, so repeated calls do not add up. A
// recorded 1 under an observed scale of 0.5 becomes 2; an observed 0 leaves the sprite as it was.
void UISpriteRendererScreenFitter::Fit(RectTransformObserver& observer) {
    const float scale = observer.GetTransform().LocalScale().x;
    if (scale == 0) return;
    GetTransform().SetLocalScale({_initScale.x / scale, _initScale.y / scale, _initScale.z / scale});
}

}  // namespace Wendax::UI
