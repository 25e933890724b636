#pragma once
// Fits a rectangle of a canvas to the display's safe area. Obsolete: kept for older scenes.
#include "platform/math/Vector4.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace Wendax {

/// Fits at creation, or one frame after it starts with CallInStart. Build the object inactive,
/// set the fields, then activate it, as a scene loads it. Without a canvas or a rectangle
/// nothing is fitted.
class SafeAreaCanvas : public Platform::Component {
public:
    void SetCanvas(Platform::Canvas* canvas) { _canvas = canvas; }
    /// Unset: the rectangle of the component's own object, as when it is added in the editor.
    void SetSafeZoneRectTransform(Platform::RectTransform* rect) { _safeZoneRectTransform = rect; }
    void SetCallInStart(bool value) { _callInStart = value; }
    /// Pixels the fitted area is pushed back out past the safe area: x at the left, y at the top,
    /// z at the right, w at the bottom.
    void SetNegateSafeZoneBy(Platform::Vector4 pixels) { _negateSafeZoneBy = pixels; }

    /// Sets the rectangle's anchors to the safe area, pushed out by the four values but never
    /// past the display, relative to the canvas's pixel rectangle. On a display whose safe area
    /// is the whole display the area is taken as it is.
    void ApplySafeArea();

protected:
    void Awake() override;
    void Start() override;

private:
    Platform::ObjectRef<Platform::Canvas> _canvas;
    Platform::ObjectRef<Platform::RectTransform> _safeZoneRectTransform;
    bool _callInStart = false;
    Platform::Vector4 _negateSafeZoneBy;
};

}  // namespace Wendax
