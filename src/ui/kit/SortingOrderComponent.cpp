/*
 * Keeps a stack of canvas lifts and writes the top one to the element's canvas and local z. Attach
 * records the untouched state first, then either pushes a layout or queues it for Update. Detach
 * removes one lift and applies whichever layout is now on top, or the recorded defaults once the
 * stack is empty.
 */
#include "ui/kit/SortingOrderComponent.h"

#include <algorithm>

namespace Wendax::UI {

float SortingOrderComponent::CalculateZOffset(Platform::Canvas& canvas) {
    Platform::Canvas& root = canvas.RootCanvas();
    if (&root == &canvas) return canvas.PlaneDistance();
    const auto& transform = canvas.GetTransform();
    const float scaleZ = transform.LossyScale().z;
    // World z is divided by the world scale to express it in the canvas's own units, with zero
    // scale guarded against division. For a root at z 0 with plane distance 100, a nested canvas
    // at z 50 and scale 0.5 has depth 100 and offset 200.
    const float depth = scaleZ != 0 ? transform.Position().z / scaleZ : transform.Position().z;
    return root.PlaneDistance() + (depth - root.GetTransform().Position().z);
}

void SortingOrderComponent::RecordDefaults() {
    auto* canvas = _canvas.Get();
    // Records only once, from Start or the first Attach, whichever comes first. Recording again
    // during a lift would store the lifted values as defaults.
    if (_hasDefaults || !canvas) return;
    _defaultOverrideSorting = canvas->OverrideSorting();
    _defaultSortingOrder = canvas->SortingOrder();
    _defaultPlaneDistance = canvas->PlaneDistance();
    _defaultZPosition = GetTransform().LocalPosition().z;
    _defaultZOffset = CalculateZOffset(*canvas);
    _hasDefaults = true;
}

void SortingOrderComponent::Attach(Platform::Canvas& owner, int sortingOrderOffset, float distanceOffset) {
    RecordDefaults();
    if (IsActiveAndEnabled()) {
        Push(owner, sortingOrderOffset, distanceOffset);
        return;
    }
    _pending.push_back({Platform::ObjectRef<Platform::Canvas>(&owner), sortingOrderOffset, distanceOffset});
}

void SortingOrderComponent::Update() {
    if (_pending.empty()) return;
    // The queue is emptied before any lift is pushed, so each request is handled once.
    auto pending = std::move(_pending);
    _pending.clear();
    for (auto& attach : pending)
        if (auto* owner = attach.Owner.Get()) Push(*owner, attach.SortingOrderOffset, attach.DistanceOffset);
}

void SortingOrderComponent::Push(Platform::Canvas& owner, int sortingOrderOffset, float distanceOffset) {
    auto* canvas = _canvas.Get();
    LayoutData layout;
    layout.Owner = &owner;
    // The owner's values are read now and stored, so later changes to the owner don't alter this
    // lift. Order 10 with offset 5 stores 15.
    layout.SortingOrder = owner.SortingOrder() + sortingOrderOffset;
    layout.PlaneDistance = owner.PlaneDistance() + distanceOffset;
    // A nested canvas shifts by the difference between the owner's offset and its own unlifted
    // one: 100 - 120 - 5 gives -25.
    layout.ZPosition = !canvas || canvas->IsRootCanvas() ? 0.0f : CalculateZOffset(owner) - _defaultZOffset - distanceOffset;
    if (!_layoutsStack) {
        _layoutsStack = std::make_unique<std::vector<LayoutData>>();
        _layoutsStack->reserve(4);
    }
    _layoutsStack->push_back(layout);
    Apply(layout);
}

void SortingOrderComponent::Detach(Platform::Canvas& owner) {
    // A lift still waiting for this owner is withdrawn rather than applied later.
    for (auto it = _pending.rbegin(); it != _pending.rend(); ++it)
        if (it->Owner.Get() == &owner) {
            // A reverse iterator's base() points one element past it, so stepping on first yields
            // the matching element for erase.
            _pending.erase(std::next(it).base());
            return;
        }
    if (!_layoutsStack || _layoutsStack->empty()) return;
    auto& stack = *_layoutsStack;
    // Searches from the top, so an owner with several lifts loses its newest first.
    for (std::size_t i = stack.size(); i-- > 0;) {
        if (stack[i].Owner.Get() != &owner) continue;
        // Removing a lower layout leaves the applied one alone. With A below B, detaching A
        // changes nothing visible, while detaching B applies A again.
        const bool wasTop = i + 1 == stack.size();
        stack.erase(stack.begin() + static_cast<std::ptrdiff_t>(i));
        if (stack.empty())
            ApplyDefaults();
        else if (wasTop)
            Apply(stack.back());
        return;
    }
}

void SortingOrderComponent::ResetLayouts() {
    _layoutsStack.reset();
    _pending.clear();
    ApplyDefaults();
}

void SortingOrderComponent::Apply(const LayoutData& layout) {
    if (auto* canvas = _canvas.Get()) {
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(layout.SortingOrder);
        canvas->SetPlaneDistance(layout.PlaneDistance);
    }
    // Only z is replaced, so x and y keep any movement made meanwhile.
    auto position = GetTransform().LocalPosition();
    position.z = layout.ZPosition;
    GetTransform().SetLocalPosition(position);
}

void SortingOrderComponent::ApplyDefaults() {
    if (!_hasDefaults) return;
    if (auto* canvas = _canvas.Get()) {
        canvas->SetOverrideSorting(_defaultOverrideSorting);
        canvas->SetSortingOrder(_defaultSortingOrder);
        canvas->SetPlaneDistance(_defaultPlaneDistance);
    }
    auto position = GetTransform().LocalPosition();
    position.z = _defaultZPosition;
    GetTransform().SetLocalPosition(position);
}

}  // namespace Wendax::UI
