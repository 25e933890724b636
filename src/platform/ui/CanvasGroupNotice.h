#pragma once
// The notice of a changed canvas group to the components at and below it.

namespace Platform {

class GameObject;

/// A component told when a canvas group on its object or above it changed, so that it can show
/// the state it now has.
class ICanvasGroupChangedHandler {
public:
    virtual ~ICanvasGroupChangedHandler() = default;
    virtual void OnCanvasGroupChanged() = 0;
};

class CanvasGroupNotice {
public:
    /// Tells every active and enabled ICanvasGroupChangedHandler at and below `object`, at once.
    /// Whoever switches a group (or moves a subtree under other groups) calls it. Main thread.
    static void Notify(const GameObject& object);
};

}  // namespace Platform
