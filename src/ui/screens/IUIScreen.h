#pragma once
// What the screen layout sets on a screen.

namespace Wendax {

/// Implemented by every screen; a screen may ignore either write (its locks).
class IUIScreen {
public:
    virtual ~IUIScreen() = default;
    /// The canvas sorting order.
    virtual int Order() const = 0;
    virtual void SetOrder(int order) = 0;
    /// The canvas plane distance.
    virtual float PlaneDistance() const = 0;
    virtual void SetPlaneDistance(float distance) = 0;
};

}  // namespace Wendax
