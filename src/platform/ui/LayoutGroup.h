#pragma once
// Layout in the UI tree: elements with their sizes, and horizontal, vertical and grid groups.
#include <memory>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/text/TextAnchor.h"
#include "platform/ui/RectTransform.h"

namespace Platform {

/// Sizes a group reads for its child; -1 means unset (the child's own rectangle decides).
class LayoutElement : public Component {
public:
    LayoutElement() = default;
    LayoutElement(const LayoutElement&) = default;

    float MinWidth = -1, MinHeight = -1;
    float PreferredWidth = -1, PreferredHeight = -1;
    float FlexibleWidth = -1, FlexibleHeight = -1;
    /// Groups leave the child out.
    bool IgnoreLayout = false;

    /// Preferred size on an axis of a child: its element's preferred, else its min, else its
    /// rectangle's size.
    static float PreferredSize(const RectTransform& child, int axis);
    static float MinSize(const RectTransform& child, int axis);
    static float FlexibleSize(const RectTransform& child, int axis);

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<LayoutElement>(*this); }
    /// Coming or going changes the sizes its group lays out: the group is rebuilt at the end of the frame.
    void OnEnable() override { MarkParent(); }
    void OnDisable() override { MarkParent(); }

private:
    void MarkParent();
};

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
};

/// Places its active children that do not ignore layout, anchored to its upper-left corner as
/// the engine does, in its own rectangle less the padding. Rebuilt by LayoutRebuilder.
class LayoutGroup : public Component, public ILayoutController {
public:
    RectOffset Padding;
    TextAnchor ChildAlignment = TextAnchor::UpperLeft;

    /// The children it lays out, in order.
    std::vector<RectTransform*> RectChildren() const;

protected:
    LayoutGroup() = default;
    LayoutGroup(const LayoutGroup&) = default;
    /// Its children are laid out (or freed) at the end of the frame.
    void OnEnable() override { MarkSelf(); }
    void OnDisable() override { MarkSelf(); }
    /// Fraction of free space before the content on an axis (0 start, 0.5 middle, 1 end).
    float AlignmentOnAxis(int axis) const;
    /// Puts a child at `position` from the upper-left inner corner along an axis, with `size`.
    static void SetChildAlongAxis(RectTransform& child, int axis, float position, float size);
    RectTransform& Rect() const { return *GetComponent<RectTransform>(); }

private:
    void MarkSelf();
};

/// Children in a row (horizontal) or a column, with spacing; optionally sized to their
/// preferred sizes and spread over the free space.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing = 0;
    bool ChildControlWidth = false, ChildControlHeight = false;
    bool ChildForceExpandWidth = true, ChildForceExpandHeight = true;

    void SetLayoutHorizontal() override { Layout(0); }
    void SetLayoutVertical() override { Layout(1); }

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : _vertical(vertical) {}
    HorizontalOrVerticalLayoutGroup(const HorizontalOrVerticalLayoutGroup&) = default;

private:
    void Layout(int axis);
    bool _vertical;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
    HorizontalLayoutGroup(const HorizontalLayoutGroup&) = default;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<HorizontalLayoutGroup>(*this); }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
    VerticalLayoutGroup(const VerticalLayoutGroup&) = default;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<VerticalLayoutGroup>(*this); }
};

/// Cells of one size filled row by row from the upper left; a fixed column count or as many
/// columns as fit.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    GridLayoutGroup() = default;
    GridLayoutGroup(const GridLayoutGroup&) = default;

    Vector2 CellSize{100, 100};
    Vector2 Spacing;
    Constraint GridConstraint = Constraint::Flexible;
    int ConstraintCount = 2;

    void SetLayoutHorizontal() override { Layout(0); }
    void SetLayoutVertical() override { Layout(1); }

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<GridLayoutGroup>(*this); }

private:
    void Layout(int axis);
};

}  // namespace Platform
