#pragma once
// Layout groups that report their own sizes: the four passes of a layout rebuild (horizontal
// input, horizontal placement, vertical input, vertical placement), which a subclass overrides,
// the input passes reporting the minimum, preferred and flexible sizes the layout around reads.
#include <vector>

#include "platform/ui/LayoutGroup.h"

namespace Platform {

/// A component that reports the sizes its object asks of the layout around it. LayoutRebuilder
/// calls the input passes children before parents, each axis before that axis's placement passes;
/// the sizes are those of the last input pass; LayoutUtility and the line groups read them.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() = 0;
    virtual void CalculateLayoutInputVertical() = 0;
    virtual float MinWidth() const = 0;
    virtual float PreferredWidth() const = 0;
    virtual float FlexibleWidth() const = 0;
    virtual float MinHeight() const = 0;
    virtual float PreferredHeight() const = 0;
    virtual float FlexibleHeight() const = 0;
};

/// A layout group with the four passes: the horizontal input pass collects the children (call
/// the base first), the others are the subclass's; the input passes report with
/// SetLayoutInputForAxis.
class ReportingLayoutGroup : public LayoutGroup, public ILayoutElement {
public:
    void CalculateLayoutInputHorizontal() override;
    float MinWidth() const override { return _totalMin[0]; }
    float PreferredWidth() const override { return _totalPreferred[0]; }
    float FlexibleWidth() const override { return _totalFlexible[0]; }
    float MinHeight() const override { return _totalMin[1]; }
    float PreferredHeight() const override { return _totalPreferred[1]; }
    float FlexibleHeight() const override { return _totalFlexible[1]; }
    /// Asks for a layout pass of the group at the end of the frame.
    void SetDirty();

protected:
    ReportingLayoutGroup() = default;
    // A copy collects its own children.
    ReportingLayoutGroup(const ReportingLayoutGroup& other) : LayoutGroup(other) {}
    /// The children the last horizontal input pass collected, in order.
    const std::vector<RectTransform*>& CollectedChildren() const { return _rectChildren; }
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    /// Moves a child to `position` from the upper-left inner corner along an axis, keeping its size.
    static void SetChildPositionAlongAxis(RectTransform& child, int axis, float position);

private:
    std::vector<RectTransform*> _rectChildren;
    float _totalMin[2] = {0, 0}, _totalPreferred[2] = {0, 0}, _totalFlexible[2] = {0, 0};
};

}  // namespace Platform
