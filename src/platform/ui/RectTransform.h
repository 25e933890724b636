#pragma once
// The 2D layout data of a UI element: anchors, pivot, size delta and anchored position.
#include <optional>

#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"

namespace Platform {

class Camera;

/// Components that want to hear when the UI rectangle of their object changes size (its own
/// setters or a parent's) implement this.
class IRectTransformDimensionsListener {
public:
    virtual ~IRectTransformDimensionsListener() = default;
    virtual void OnRectTransformDimensionsChange() = 0;
};

/// Layout of a UI element inside its parent's rectangle. Anchors are normalised points of the
/// parent's rectangle; the element's size is the span between its anchors plus SizeDelta. It is
/// data only: nothing is drawn, and the game object's Transform is not moved by it.
/// Defaults are those of a new UI element: anchors and pivot at the centre, 100 x 100.
class RectTransform : public Component {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    RectTransform() = default;
    RectTransform(const RectTransform&) = default;

    Vector2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vector2 value) {
        _anchorMin = value;
        DimensionsChanged();
    }
    Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vector2 value) {
        _anchorMax = value;
        DimensionsChanged();
    }
    Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 value) {
        _pivot = value;
        MarkTransformChanged();
    }
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 value) {
        _sizeDelta = value;
        DimensionsChanged();
    }
    /// Position of the pivot relative to the anchor reference point.
    Vector2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vector2 value) {
        _anchoredPosition = value;
        MarkTransformChanged();
    }
    /// The lower-left corner relative to the lower-left anchor.
    Vector2 OffsetMin() const;
    /// Keeps the upper-right corner in place.
    void SetOffsetMin(Vector2 value);
    /// The upper-right corner relative to the upper-right anchor.
    Vector2 OffsetMax() const;
    /// Keeps the lower-left corner in place.
    void SetOffsetMax(Vector2 value);
    /// Both anchors at once (stretching layouts set them together).
    void SetAnchors(Vector2 min, Vector2 max);

    /// The RectTransform of the parent object, or null for a layout root.
    RectTransform* ParentRect() const;
    /// Size of the parent's rectangle; zero for a layout root, whose size is its SizeDelta.
    Vector2 ParentSize() const;
    /// The element's rectangle relative to its own pivot (its origin is -pivot * size).
    Rect GetRect() const;
    /// The element's rectangle in its layout root's space, whose origin is the root's lower-left
    /// corner (the root spans (0, 0) to its size).
    Rect RectInRoot() const;
    /// The rectangle's corners in world space through the object's transform: bottom left, top
    /// left, top right, bottom right.
    void GetWorldCorners(Vector3 (&corners)[4]) const;
    /// Changes SizeDelta so that the size along `axis` becomes `size` under the current anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    /// The rectangle's size in another rectangle's local space (both under one layout root and
    /// unrotated, as the headless layout keeps them): x, y the lower-left corner.
    Rect RectIn(const RectTransform& other) const;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RectTransform>(*this); }

private:
    /// Tells the components of this object and of its descendants that sizes may have changed.
    void DimensionsChanged();
    /// Sets the transform's has-changed flag (the rectangle moved or resized).
    void MarkTransformChanged();

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _sizeDelta{100.0f, 100.0f};
    Vector2 _anchoredPosition{0.0f, 0.0f};
};

/// Conversions between screen points and UI rectangles.
class RectTransformUtility {
public:
    /// The point of the rectangle's plane under the screen point, in the rectangle's local space;
    /// false when the view ray misses the plane. Without a camera the screen point is a world
    /// point of an overlay canvas. Under a canvas drawn by a camera the pixel maps as the
    /// raycaster maps touches (PixelCenter's inverse).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                                   Vector2& localPoint);
    /// The display pixel over the rectangle's centre as the graphic raycaster maps touches (its
    /// root canvas's pixel rectangle and scale); none outside a canvas.
    static std::optional<Vector2> PixelCenter(const RectTransform& rect);
};

}  // namespace Platform
