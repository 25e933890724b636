#pragma once
// Lifts a UI element's own canvas above other canvases, in a stack of lifts, and puts it back.
#include <memory>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Canvas.h"

namespace Wendax::UI {

/// Each lift is owned by a canvas; the top of the stack is applied. A lift requested while the
/// component is inactive waits for it to become active and enabled; a detach for the same owner
/// cancels that wait, and a wait whose owner is gone ends without lifting. Main thread.
class SortingOrderComponent : public Platform::Component {
public:
    struct LayoutData {
        Platform::ObjectRef<Platform::Canvas> Owner;
        int SortingOrder = 0;
        float PlaneDistance = 0;
        float ZPosition = 0;
    };

    SortingOrderComponent() = default;
    SortingOrderComponent(const SortingOrderComponent& other) : Component(other), _canvas(other._canvas) {}

    /// Fire and forget: lifts over `owner` once the component is active and enabled.
    void Attach(Platform::Canvas& owner, int sortingOrderOffset, float distanceOffset);
    /// Undoes the most recent lift for `owner` (or its pending one).
    void Detach(Platform::Canvas& owner);
    /// Drops every lift and restores the recorded defaults.
    void ResetLayouts();
    /// A root canvas's plane distance; for a nested one the root's plus its depth below the root.
    static float CalculateZOffset(Platform::Canvas& canvas);

    void SetCanvas(Platform::Canvas* canvas) { _canvas = canvas; }
    std::size_t LayoutCount() const { return _layoutsStack ? _layoutsStack->size() : 0; }

protected:
    void Start() override { RecordDefaults(); }
    void Update() override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<SortingOrderComponent>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override { remap.Remap(_canvas); }

private:
    struct PendingAttach {
        Platform::ObjectRef<Platform::Canvas> Owner;
        int SortingOrderOffset;
        float DistanceOffset;
    };

    void RecordDefaults();
    void Push(Platform::Canvas& owner, int sortingOrderOffset, float distanceOffset);
    void Apply(const LayoutData& layout);
    void ApplyDefaults();

    Platform::ObjectRef<Platform::Canvas> _canvas;
    bool _hasDefaults = false;
    bool _defaultOverrideSorting = false;
    int _defaultSortingOrder = 0;
    float _defaultPlaneDistance = 0;
    float _defaultZPosition = 0;
    float _defaultZOffset = 0;
    std::unique_ptr<std::vector<LayoutData>> _layoutsStack;
    std::vector<PendingAttach> _pending;
};

}  // namespace Wendax::UI
