#pragma once
// A one- and two-finger gesture on one UI element: the drag of the fingers' focus point and the
// pinch scale, reported through events, with a frame-complete event once per frame after them.
//
// Sections: the pointer and event-record interfaces, the gesture.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Event.h"
#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"
#include "platform/ui/PointerEventData.h"

namespace Game {

/// One finger as the gesture sees it.
class IGesturePointer {
public:
    virtual ~IGesturePointer() = default;
    virtual std::int32_t Id() const = 0;
    /// Screen pixels.
    virtual Platform::Vector2 Position() const = 0;
    /// False for a finger that is being lifted.
    virtual bool IsActive() const = 0;
};

/// What every gesture event carries.
class IDragAndScaleEventArgs {
public:
    virtual ~IDragAndScaleEventArgs() = default;
    virtual Platform::Vector2 FocusPoint() const = 0;
    virtual float Scale() const = 0;
    /// A new list of the gesture's fingers on each call; the entries stay valid until the gesture
    /// next adds or drops a finger.
    virtual std::vector<const IGesturePointer*> Pointers() const = 0;
};

/// Scene component on a UI element that receives pointer events; main thread. It keeps at most
/// two fingers: a third is ignored until one of the two lifts. One event record is shared by
/// every event, so listeners copy what they keep.
class DragAndScaleGesture : public Platform::Component,
                            public Platform::IPointerDownHandler,
                            public Platform::IPointerUpHandler,
                            public Platform::IPointerClickHandler,
                            public Platform::IBeginDragHandler,
                            public Platform::IDragHandler,
                            public Platform::IEndDragHandler {
public:
    /// Reserved for a finger that does not come from the input.
    static constexpr std::int32_t SimulatedPointerId = -100;
    /// A measured finger distance never goes below this (pixels), so fingers on one spot cannot
    /// make a pinch of a zero reference distance.
    static constexpr float MinZoomDistance = 100.0f;

    class PointerData final : public IGesturePointer {
    public:
        explicit PointerData(std::int32_t id) : _id(id) {}
        std::int32_t Id() const override { return _id; }
        Platform::Vector2 Position() const override { return _position; }
        void SetPosition(Platform::Vector2 position) { _position = position; }
        bool IsActive() const override { return _isActive; }
        void SetActive(bool active) { _isActive = active; }

    private:
        std::int32_t _id;
        Platform::Vector2 _position;
        bool _isActive = false;
    };

    class DragAndScaleEventArgs final : public IDragAndScaleEventArgs {
    public:
        explicit DragAndScaleEventArgs(const std::vector<std::unique_ptr<PointerData>>& pointers) : _pointers(pointers) {}
        Platform::Vector2 FocusPoint() const override { return _focusPoint; }
        void SetFocusPoint(Platform::Vector2 point) { _focusPoint = point; }
        float Scale() const override { return _scale; }
        void SetScale(float scale) { _scale = scale; }
        std::vector<const IGesturePointer*> Pointers() const override;

    private:
        const std::vector<std::unique_ptr<PointerData>>& _pointers;
        Platform::Vector2 _focusPoint;
        float _scale = 1.0f;
    };

    DragAndScaleGesture();
    DragAndScaleGesture(const DragAndScaleGesture& other);

    // Gesture events; every one but Click and CompleteGestureFrame gets the shared record.
    Platform::Event<const IDragAndScaleEventArgs&> FocusPointChanged;
    Platform::Event<const IDragAndScaleEventArgs&> BeginDrag;
    Platform::Event<const IDragAndScaleEventArgs&> Drag;
    Platform::Event<const IDragAndScaleEventArgs&> EndDrag;
    Platform::Event<const IDragAndScaleEventArgs&> BeginScale;
    Platform::Event<const IDragAndScaleEventArgs&> ScaleChanged;
    Platform::Event<const IDragAndScaleEventArgs&> EndScale;
    /// A press and release that was not a drag.
    Platform::Event<Platform::PointerEventData&> Click;
    /// Once per frame, after every update and every event of the frame, while input is taken.
    Platform::Event<> CompleteGestureFrame;

    /// Whether new fingers are taken. This is the gesture's own switch, not the component's
    /// (which it hides): switching it off drops every finger at once.
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Set by every finger added; cleared only when the last finger of a drag lifts normally, so
    /// after a cancel it stays set.
    bool IsPerformed() const { return _isPerformed; }
    void SetIsPerformed(bool performed) { _isPerformed = performed; }
    bool HasSimulatedPointer() const { return ContainsPointer(SimulatedPointerId); }
    std::size_t PointerCount() const { return _pointers.size(); }

    bool ContainsPointer(std::int32_t id) const;
    /// The finger's entry; with `create` a missing one is added (past the two-finger limit too).
    PointerData* GetPointerData(std::int32_t id, bool create);
    static std::int32_t GetPointerId(const Platform::PointerEventData& eventData);

    /// Takes the finger unless two are held or it is held already; `id` overrides the event's.
    void AddPointer(const Platform::PointerEventData& eventData, std::optional<std::int32_t> id = std::nullopt);
    /// False for a finger that is not held.
    bool UpdatePointer(const Platform::PointerEventData& eventData);
    /// False for a finger that is not held.
    bool RemovePointer(std::int32_t id);
    bool RemovePointer(const Platform::PointerEventData& eventData) { return RemovePointer(GetPointerId(eventData)); }
    /// Drops every finger, ending the pinch and the drag; IsPerformed keeps its value.
    void RemoveAllPointers();
    void Cancel() { RemoveAllPointers(); }

    /// The mean position of the fingers (only the active ones when asked); zero with none.
    Platform::Vector2 CalculateFocusPoint(bool useOnlyActive) const;
    /// The distance of the first two fingers, at least MinZoomDistance; 0 with fewer than two.
    float CalculateZoomDistance() const;
    /// The distance taken when the pinch began.
    float GetZoomDistance() const { return _zoomDistance; }

    void OnPointerDown(Platform::PointerEventData& eventData) override;
    void OnPointerUp(Platform::PointerEventData& eventData) override;
    void OnPointerClick(Platform::PointerEventData& eventData) override;
    void OnBeginDrag(Platform::PointerEventData& eventData) override;
    void OnDrag(Platform::PointerEventData& eventData) override;
    void OnEndDrag(Platform::PointerEventData& eventData) override;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<DragAndScaleGesture>(*this); }
    /// Repairs lost fingers, then raises CompleteGestureFrame.
    void LateUpdate() override;
    void OnApplicationPause(bool paused) override;

private:
    /// Drops the fingers whose touch the input reports ended or cancelled although no event
    /// told the gesture so.
    void RemoveLostPointers();
    void Raise(const Platform::Event<const IDragAndScaleEventArgs&>& event, Platform::Vector2 focusPoint);

    // Insertion order is the enumeration order; entries are boxed so the record's pointer list
    // survives the vector growing.
    std::vector<std::unique_ptr<PointerData>> _pointers;
    DragAndScaleEventArgs _eventArgs;
    bool _enabled = true;
    bool _dragging = false;
    bool _zooming = false;
    float _zoomDistance = 0.0f;
    bool _isPerformed = false;
};

}  // namespace Game
