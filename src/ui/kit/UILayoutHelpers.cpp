/*
 * Small independent components that adjust sizes, padding, scroll position and drawing order of UI
 * objects. The scale fitter compares widths in Update and recalculates on a change; the width copy
 * works once after its start, and the snap runs when a drag ends. Padding, content size and
 * sorting order are worked out at the moment their methods are called. Missing references
 * generally make a method return without touching anything.
 */
#include "ui/kit/UILayoutHelpers.h"

#include <cmath>
#include <limits>

#include "platform/runtime/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/LayoutUtility.h"
#include "ui/kit/UITweens.h"

namespace Wendax::UI {

// Scale fitter.

Platform::RectTransform* UIScaleFitter::Target() const {
    if (auto* area = _targetArea.Get()) return area;
    // Callers check Own() first, because this fallback dereferences the object's own
    // RectTransform.
    return GetComponent<Platform::RectTransform>()->ParentRect();
}

Platform::RectTransform* UIScaleFitter::Own() {
    if (!_rectTransform) _rectTransform = GetComponent<Platform::RectTransform>();
    return _rectTransform.Get();
}

void UIScaleFitter::UpdateLayout() {
    auto* own = Own();
    auto* target = own ? Target() : nullptr;
    if (!target) return;
    const float selfWidth = own->GetRect().width, targetWidth = target->GetRect().width;
    // An own width of 400 in a target of 600 gives 1.5. A width of zero gives 1 instead of a
    // division by zero. The factor applies to all axes, so the height follows the width and is not
    // fitted itself.
    const float scale = selfWidth > 0 ? targetWidth / selfWidth : 1.0f;
    GetTransform().SetLocalScale({scale, scale, scale});
    // Stored even when the scale fell back to 1, so Update stays idle until one of the widths
    // really changes.
    _lastSelfWidth = selfWidth;
    _lastTargetWidth = targetWidth;
}

void UIScaleFitter::Update() {
    auto* own = Own();
    auto* target = own ? Target() : nullptr;
    if (!target) return;
    if (own->GetRect().width != _lastSelfWidth || target->GetRect().width != _lastTargetWidth) UpdateLayout();
}

// Dynamic padding.

void HorizontalDynamicPadding::Awake() {
    layoutGroup = GetComponent<Platform::HorizontalLayoutGroup>();
    UpdatePadding();
}

void HorizontalDynamicPadding::UpdatePadding() {
    auto* group = layoutGroup.Get();
    if (!group) return;
    // Counts direct children by their own active flag at the moment of the call; switching a child
    // later needs another call.
    int active = 0;
    for (auto* child : GetGameObject().Children())
        if (child->ActiveSelf()) ++active;
    // One active child takes the single value, two or more the multiple value, and none gives 0.
    const int padding = active == 1 ? singleElementPadding : active > 1 ? multipleElementsPadding : 0;
    // Only the chosen side is written; the group's other three keep their values.
    switch (paddingToModify) {
        case PaddingSide::Left: group->Padding.left = padding; break;
        case PaddingSide::Right: group->Padding.right = padding; break;
        case PaddingSide::Top: group->Padding.top = padding; break;
        case PaddingSide::Bottom: group->Padding.bottom = padding; break;
    }
}

// Width copy.

void RectTransformWidthCopy::Start() {
    const auto startFrame = Platform::FrameLoop::Instance().FrameCount();
    StartRoutine([this, startFrame] {
        // Returning true keeps the routine waiting, so the source's width is read no earlier than
        // the frame after Start. It is copied once, and later changes of the source are not
        // followed.
        if (Platform::FrameLoop::Instance().FrameCount() <= startFrame) return true;
        auto* source = _sourceRect.Get();
        if (auto* element = _layoutElement.Get(); element && source)
            element->MinWidth = source->GetRect().width + _additionalWidth;
        return false;
    });
}

void RectTransformWidthCopy::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_sourceRect);
    remap.Remap(_layoutElement);
}

// Snap to centre.

void ScrollSnapToCenter::Awake() {
    auto* trigger = _eventTrigger.Get();
    if (!trigger) return;
    // The trigger keeps the handler, so the handler holds a reference it can test rather than a
    // bare `this`.
    Platform::ObjectRef<ScrollSnapToCenter> self(this);
    trigger->AddEntry(Platform::EventTriggerType::EndDrag, [self](Platform::PointerEventData&) {
        if (auto* snap = self.Get()) snap->Snap();
    });
}

void ScrollSnapToCenter::SetTransforms(std::vector<Platform::RectTransform*> transforms) {
    _transfroms.assign(transforms.begin(), transforms.end());
}

void ScrollSnapToCenter::OnScrollEnd(Platform::PointerEventData&) { Snap(); }

void ScrollSnapToCenter::Snap() {
    auto* content = _content.Get();
    if (!content) return;
    const Platform::Vector2 at = content->AnchoredPosition();
    Platform::RectTransform* nearest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (const auto& ref : _transfroms) {
        auto* item = ref.Get();
        if (!item) continue;
        // An item is centred when the content's x is the negative of its own. With the content at
        // -280, an item at 300 is 20 away and one at 200 is 80 away, so the first is chosen and
        // the content moves to -300.
        const float distance = std::abs(item->AnchoredPosition().x + at.x);
        if (distance < best) {  // strictly: the first of equals wins
            best = distance;
            nearest = item;
        }
    }
    if (!nearest) return;
    // Keeps the content's y and moves x only. The tween's id is the content, not this component,
    // so stopping it means killing by the content.
    UITweens::AnchoredPositionTo(*content, {-nearest->AnchoredPosition().x, at.y}, _snapDuration)
        .SetEase(Platform::Tweening::Ease::OutCubic)
        .SetUpdate(true)
        .SetId(content);
}

void ScrollSnapToCenter::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_content);
    remap.Remap(_eventTrigger);
    for (auto& ref : _transfroms) remap.Remap(ref);
}

// Scroll content size.

void ScrollContentSizeFitter::Fit(int axis) {
    auto* scroll = _scroll.Get();
    auto* content = GetComponent<Platform::RectTransform>();
    auto* viewport = scroll ? scroll->Viewport() : nullptr;
    if (!content || !viewport) return;
    // Brings both anchors together along the axis, because with stretched anchors the size delta
    // would be relative to the parent instead of being the size itself.
    Platform::Vector2 anchorMax = content->AnchorMax();
    (axis == 0 ? anchorMax.x : anchorMax.y) = axis == 0 ? content->AnchorMin().x : content->AnchorMin().y;
    content->SetAnchorMax(anchorMax);

    const Platform::Vector2 view = viewport->GetRect().Size();
    const Platform::Vector2 delta = content->SizeDelta();
    const float preferred = Platform::LayoutUtility::GetPreferredSize(*content, axis);
    // Only the fitted axis takes the preferred size (0 is horizontal, 1 vertical); the other keeps
    // its present size delta.
    const float width = axis == 0 ? preferred : delta.x;
    const float height = axis == 1 ? preferred : delta.y;
    // The content never gets smaller than the viewport: in a view of 500, a preferred 300 becomes
    // 500 and a preferred 800 stays 800.
    content->SetSizeDelta({std::max(view.x, width), std::max(view.y, height)});

    // Compares the sizes from before the clamp, strictly, so content that fits exactly does not
    // scroll.
    const bool scrollsHorizontally = view.x < width, scrollsVertically = view.y < height;
    if (_controlHorizontalScrolling) scroll->SetHorizontal(scrollsHorizontally);
    if (_controlVerticalScrolling) scroll->SetVertical(scrollsVertically);
    if (auto* layout = _layout.Get(); layout && _overridePadding) {
        // Each direction picks its padding by itself: content that scrolls only vertically gets
        // expanded top and bottom but collapsed left and right.
        const auto& across = scrollsHorizontally ? _expandedPadding : _collapsedPadding;
        const auto& down = scrollsVertically ? _expandedPadding : _collapsedPadding;
        layout->Padding.left = across.left;
        layout->Padding.right = across.right;
        layout->Padding.top = down.top;
        layout->Padding.bottom = down.bottom;
    }
}

void ScrollContentSizeFitter::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_scroll);
    remap.Remap(_layout);
}

// Sorting order.

void SortingOrderModifier::Awake() {
    // Must come before SetSortingOrder, which writes only to this list. Renderers added below the
    // object later are not in it.
    for (auto* renderer : GetGameObject().GetComponentsInChildren<Platform::Renderer>()) _renderers.emplace_back(renderer);
    SetSortingOrder(_sortingOrder);
}

void SortingOrderModifier::SetSortingOrder(int order) {
    // A repeated order is skipped, so a renderer whose order was changed elsewhere is not set back
    // by it.
    if (order == _currentSortingOrder) return;
    _currentSortingOrder = order;
    for (const auto& ref : _renderers)
        if (auto* renderer = ref.Get()) renderer->SetSortingOrder(order);
}

}  // namespace Wendax::UI
