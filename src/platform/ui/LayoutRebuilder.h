#pragma once
#include <cstddef>
// The layout system: components that size rectangles, rebuilt at once or at the end of the frame.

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
    /// Asks for the rectangle's layout to be rebuilt once at the end of this frame (after every
    /// LateUpdate and after the objects destroyed this frame are freed).
    /// The rebuild starts at the highest ancestor of an unbroken chain of layout groups above it
    /// (the rectangle itself when its parent has none), so a change inside nested groups sizes the
    /// outer ones too; many marks in a frame rebuild each root once. Marks made during that
    /// rebuild wait for the next frame. Main thread.
    static void MarkLayoutForRebuild(RectTransform& rect);
    /// Roots waiting for the end-of-frame rebuild.
    static std::size_t PendingRebuilds();
};

}  // namespace Platform
