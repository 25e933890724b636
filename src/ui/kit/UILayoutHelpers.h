#pragma once
// Small helpers that size and arrange the game's screens:
//   UIScaleFitter            scales an element to fit its target's width
//   HorizontalDynamicPadding a padding that follows the number of active children
//   RectTransformWidthCopy   copies a width into a layout element once laid out
//   ScrollSnapToCenter       snaps a horizontal scroll to the nearest item when a drag ends
//   ScrollContentSizeFitter  a scroll content never smaller than its viewport
//   SortingOrderModifier     one sorting order for every renderer below it
//   UILayoutUtils            banner layout constants
// Each works alone; main thread.
#include <memory>
#include <vector>

#include "platform/core/Type.h"
#include "platform/math/Vector2.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace Wendax::UI {

/// Uniform scale = target width / own width (1 for an own width of 0 or less). Runs when its
/// rectangle's size changes and in any frame where either width moved since the last fit.
class UIScaleFitter : public Platform::Component, public Platform::IRectTransformDimensionsListener {
public:
    UIScaleFitter() = default;
    UIScaleFitter(const UIScaleFitter& other) : Component(other), _targetArea(other._targetArea) {}

    /// Null means the parent's rectangle.
    void SetTargetArea(Platform::RectTransform* area) { _targetArea = area; }
    /// Nothing without a target area.
    void UpdateLayout();
    void OnRectTransformDimensionsChange() override { UpdateLayout(); }

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<UIScaleFitter>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override { remap.Remap(_targetArea); }
    void Update() override;

private:
    Platform::RectTransform* Target() const;
    Platform::RectTransform* Own();

    Platform::ObjectRef<Platform::RectTransform> _targetArea;
    Platform::ObjectRef<Platform::RectTransform> _rectTransform;
    float _lastSelfWidth = 0, _lastTargetWidth = 0;
};

enum class PaddingSide { Left = 0, Right = 1, Top = 2, Bottom = 3 };

/// Writes one side of the horizontal group's padding: the single-element padding for exactly one
/// active child, the multiple-elements one for more, 0 for none.
class HorizontalDynamicPadding : public Platform::Component {
public:
    HorizontalDynamicPadding() = default;
    HorizontalDynamicPadding(const HorizontalDynamicPadding& other)
        : Component(other),
          singleElementPadding(other.singleElementPadding),
          multipleElementsPadding(other.multipleElementsPadding),
          paddingToModify(other.paddingToModify) {}

    int singleElementPadding = 0;
    int multipleElementsPadding = 0;
    PaddingSide paddingToModify = PaddingSide::Left;

    void UpdatePadding();

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<HorizontalDynamicPadding>(*this); }
    void Awake() override;

private:
    Platform::ObjectRef<Platform::HorizontalLayoutGroup> layoutGroup;
};

/// One frame after it starts (the source is laid out by then) the element's minimum width
/// becomes the source's width plus the additional width.
class RectTransformWidthCopy : public Platform::Component {
public:
    RectTransformWidthCopy() = default;
    RectTransformWidthCopy(const RectTransformWidthCopy&) = default;

    void SetParts(Platform::RectTransform* source, Platform::LayoutElement* element, float additionalWidth) {
        _sourceRect = source;
        _layoutElement = element;
        _additionalWidth = additionalWidth;
    }

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RectTransformWidthCopy>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void Start() override;

private:
    Platform::ObjectRef<Platform::RectTransform> _sourceRect;
    Platform::ObjectRef<Platform::LayoutElement> _layoutElement;
    float _additionalWidth = 0;
};

/// Snaps the content so that the item nearest the centre (x = 0) stands there, tweening the
/// content's anchored x (out-cubic, unscaled, the content as id). Set the trigger before the
/// component wakes: it adds its end-of-drag entry then.
class ScrollSnapToCenter : public Platform::Component {
public:
    ScrollSnapToCenter() = default;
    ScrollSnapToCenter(const ScrollSnapToCenter&) = default;

    void SetParts(Platform::RectTransform* content, Platform::EventTrigger* trigger, float snapDuration = 0.5f) {
        _content = content;
        _eventTrigger = trigger;
        _snapDuration = snapDuration;
    }
    void SetTransforms(std::vector<Platform::RectTransform*> transforms);
    void OnScrollEnd(Platform::PointerEventData& eventData);
    /// Nothing without items or content.
    void Snap();

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ScrollSnapToCenter>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void Awake() override;

private:
    Platform::ObjectRef<Platform::RectTransform> _content;
    Platform::ObjectRef<Platform::EventTrigger> _eventTrigger;
    float _snapDuration = 0.5f;
    std::vector<Platform::ObjectRef<Platform::RectTransform>> _transfroms;
};

/// On its own (content) rectangle, which the layout system sizes horizontally then vertically:
/// never smaller than the viewport, scrolling switched on only where the content is larger, and
/// the group's padding collapsed or expanded by the same tests.
class ScrollContentSizeFitter : public Platform::Component, public Platform::ILayoutController {
public:
    ScrollContentSizeFitter() = default;
    ScrollContentSizeFitter(const ScrollContentSizeFitter&) = default;

    void SetScroll(Platform::ScrollRect* scroll) { _scroll = scroll; }
    void SetLayout(Platform::LayoutGroup* layout) { _layout = layout; }
    bool _controlHorizontalScrolling = true;
    bool _controlVerticalScrolling = true;
    bool _overridePadding = false;
    Platform::RectOffset _collapsedPadding, _expandedPadding;

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ScrollContentSizeFitter>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;

private:
    void Fit(int axis);

    Platform::ObjectRef<Platform::ScrollRect> _scroll;
    Platform::ObjectRef<Platform::LayoutGroup> _layout;
};

/// Collects the active renderers below it when created and gives them its sorting order.
class SortingOrderModifier : public Platform::Component {
public:
    SortingOrderModifier() = default;
    SortingOrderModifier(const SortingOrderModifier& other) : Component(other), _sortingOrder(other._sortingOrder) {}

    int SortingOrder() const { return _currentSortingOrder; }
    /// Nothing when it is the current order.
    void SetSortingOrder(int order);
    void SetInitialSortingOrder(int order) { _sortingOrder = order; }

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<SortingOrderModifier>(*this); }
    void Awake() override;

private:
    int _sortingOrder = 1;
    int _currentSortingOrder = 0;
    std::vector<Platform::ObjectRef<Platform::Renderer>> _renderers;
};

/// Where banners sit on screen.
struct UILayoutUtils {
    static constexpr float DefaultOffsetFromBanner = 40;
    static constexpr float BannerHeight = 160;
    static constexpr Platform::Vector2 BannerOffset{0, 160};
};

}  // namespace Wendax::UI

PLATFORM_TYPE_NAME(Wendax::UI::UIScaleFitter, "Wendax.UI.UIScaleFitter")
PLATFORM_TYPE_NAME(Wendax::UI::HorizontalDynamicPadding, "Wendax.UI.HorizontalDynamicPadding")
PLATFORM_TYPE_NAME(Wendax::UI::RectTransformWidthCopy, "Wendax.UI.RectTransformWidthCopy")
PLATFORM_TYPE_NAME(Wendax::UI::ScrollSnapToCenter, "Wendax.UI.ScrollSnapToCenter")
PLATFORM_TYPE_NAME(Wendax::UI::ScrollContentSizeFitter, "Wendax.UI.ScrollContentSizeFitter")
PLATFORM_TYPE_NAME(Wendax::UI::SortingOrderModifier, "Wendax.UI.SortingOrderModifier")
