#pragma once
// The layout system: components that size rectangles, and the immediate rebuild of a subtree.

namespace Platform {

class RectTransform;

/// A component that sets rectangles, its own or its children's (fitters, the canvas scaler,
/// layout groups). A rebuild calls every horizontal pass before any vertical one.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

class LayoutRebuilder {
public:
    /// Lays out the rectangle's subtree now: the layout controllers that are active and enabled,
    /// parents before children, first all horizontal passes, then all vertical ones. Main thread.
    static void ForceRebuildLayoutImmediate(RectTransform& layoutRoot);
};

}  // namespace Platform
