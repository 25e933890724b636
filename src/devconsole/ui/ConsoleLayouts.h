/*
 * Gives both container families one set of spacing, padding, alignment and child size calls,
 * forwarded to the layout object that _layout refers to. ConsoleColumnsLayout passes values on to
 * ColumnsLayout, while HorizontalOrVerticalLayout writes the group's members itself and marks the
 * rectangle for rebuild. Getters read from that same object, so no second copy of a setting can
 * drift from it. Clone copies the references as they stand, and RemapReferences then passes them
 * through the remap.
 */
#pragma once
// The console's layout containers: the columns grid and the line layouts (a row or a column of
// the platform's horizontal and vertical layout groups).
#include <memory>

#include "devconsole/ui/BaseWidgetView.h"
#include "devconsole/ui/ColumnsLayout.h"
#include "platform/core/Event.h"

namespace Vornis::DevConsole::UI {

/// The layout interfaces a layout container forwards to its layout group.
class LayoutContainerApis : public ILayoutSpacingApi, public ILayoutPaddingApi, public ILayoutAlignmentApi, public ILayoutChildControlApi {};

/// Made from "Controls/ConsoleColumnsLayout", whose root carries its ColumnsLayout.
class ConsoleColumnsLayout final : public BaseContainerView, public LayoutContainerApis {
public:
    // Every forwarded call depends on this reference. MissingReference names it when it is empty.
    Platform::ObjectRef<ColumnsLayout> _layout;

    ConsoleColumnsLayout() = default;
    ConsoleColumnsLayout(const ConsoleColumnsLayout&) = default;

    static ConsoleColumnsLayout& Create();

    float Spacing() const override { return Layout().Spacing(); }
    void SetSpacing(float value) override { Layout().SetSpacing(value); }
    // Hands out the layout's own padding, so a write through the reference bypasses the SetDirty
    // call that SetPadding makes.
    UI::Padding& GetPadding() const override { return Layout().Padding; }
    void SetPadding(const UI::Padding& value) override;
    UI::Alignment GetAlignment() const override { return Layout().Alignment(); }
    void SetAlignment(UI::Alignment value) override { Layout().SetAlignment(value); }
    bool ControlChildWidth() const override { return Layout().ControlChildWidth(); }
    void SetControlChildWidth(bool value) override { Layout().SetControlChildWidth(value); }
    bool ControlChildHeight() const override { return Layout().ControlChildHeight(); }
    void SetControlChildHeight(bool value) override { Layout().SetControlChildHeight(value); }
    bool ExpandChildWidth() const override { return Layout().ExpandChildWidth(); }
    void SetExpandChildWidth(bool value) override { Layout().SetExpandChildWidth(value); }
    bool ExpandChildHeight() const override { return Layout().ExpandChildHeight(); }
    void SetExpandChildHeight(bool value) override { Layout().SetExpandChildHeight(value); }
    int ColumnsCount() const { return Layout().ColumnsCount(); }
    /// Below 2 becomes 1.
    ConsoleColumnsLayout& SetColumnsCount(int value);
    int RowsCount() const { return Layout().RowsCount(); }
    ColumnsLayoutFillMode FillMode() const { return Layout().FillMode(); }
    ConsoleColumnsLayout& SetFillMode(ColumnsLayoutFillMode mode);
    // Const, yet it returns a layout that can be changed: the constness covers the reference held
    // here, not the object it refers to.
    ColumnsLayout& Layout() const { return Referenced(_layout, "_layout"); }
    const char* MissingReference() const override;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ConsoleColumnsLayout>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
};

/// A row or a column through the template's platform layout group.
class HorizontalOrVerticalLayout : public BaseContainerView, public LayoutContainerApis {
public:
    // Typed as the common base of the row and column groups, so the code below serves both.
    Platform::ObjectRef<Platform::HorizontalOrVerticalLayoutGroup> _layout;

    float Spacing() const override { return Group().Spacing; }
    // Like the other setters built on Set, this passes the group's member by reference, so Set can
    // compare it, write it and request the rebuild in one place.
    void SetSpacing(float value) override { Set(Group().Spacing, value); }
    UI::Padding& GetPadding() const override { return Group().Padding; }
    void SetPadding(const UI::Padding& value) override;
    UI::Alignment GetAlignment() const override { return Group().ChildAlignment; }
    void SetAlignment(UI::Alignment value) override { Set(Group().ChildAlignment, value); }
    bool ControlChildWidth() const override { return Group().ChildControlWidth; }
    void SetControlChildWidth(bool value) override { Set(Group().ChildControlWidth, value); }
    bool ControlChildHeight() const override { return Group().ChildControlHeight; }
    void SetControlChildHeight(bool value) override { Set(Group().ChildControlHeight, value); }
    bool ExpandChildWidth() const override { return Group().ChildForceExpandWidth; }
    void SetExpandChildWidth(bool value) override { Set(Group().ChildForceExpandWidth, value); }
    bool ExpandChildHeight() const override { return Group().ChildForceExpandHeight; }
    void SetExpandChildHeight(bool value) override { Set(Group().ChildForceExpandHeight, value); }
    const char* MissingReference() const override;

protected:
    // Protected along with the copy constructor, so this class serves only as a base for the
    // concrete layouts.
    HorizontalOrVerticalLayout() = default;
    HorizontalOrVerticalLayout(const HorizontalOrVerticalLayout&) = default;
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    Platform::HorizontalOrVerticalLayoutGroup& Group() const { return Referenced(_layout, "_layout"); }

private:
    void MarkForLayout();
    // T is deduced from both arguments, so the field and the value must have exactly the same
    // type. The field has to belong to Group(), because that is the object whose rectangle gets
    // marked.
    template <class T>
    void Set(T& field, T value) {
        // An equal value costs no rebuild: with a spacing of 4, setting 4 returns here, while
        // setting 6 stores it and marks the layout.
        if (field == value) return;
        field = value;
        MarkForLayout();
    }
};

/// Made from "Controls/ConsoleHorizontalLayout". FrameUpdate is raised once every frame, after
/// every per-frame update, while its object is active.
class ConsoleHorizontalLayout : public HorizontalOrVerticalLayout {
public:
    ConsoleHorizontalLayout() = default;
    // A copy has its own frame listeners.
    ConsoleHorizontalLayout(const ConsoleHorizontalLayout& other) : HorizontalOrVerticalLayout(other) {}

    static ConsoleHorizontalLayout& Create();
    // Returned as a mutable reference so that others can subscribe; ConsolePropertyLayout hangs
    // its title check on it.
    Platform::Event<>& FrameUpdate() { return _frameUpdate; }

protected:
    // Goes through the copy constructor above, which passes on only the base part. This class is
    // not final, so a derived class must override Clone, or its copies would be plain
    // ConsoleHorizontalLayout objects.
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ConsoleHorizontalLayout>(*this); }
    // Listeners run directly inside this call, so their cost recurs each frame for each active
    // row; they should leave early when there is nothing to do.
    void LateUpdate() override { _frameUpdate.Raise(); }

private:
    Platform::Event<> _frameUpdate;
};

/// Made from "Controls/ConsoleVerticalLayout".
class ConsoleVertictalLayout final : public HorizontalOrVerticalLayout {
public:
    ConsoleVertictalLayout() = default;
    ConsoleVertictalLayout(const ConsoleVertictalLayout&) = default;

    static ConsoleVertictalLayout& Create();

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ConsoleVertictalLayout>(*this); }
};

// The reference returned by this and the two functions below is the new child, not the container
// it was added to.
ConsoleColumnsLayout& AddColumnsLayout(IConsoleContainerWidget& container);
ConsoleHorizontalLayout& AddHorizontalLayout(IConsoleContainerWidget& container);
ConsoleVertictalLayout& AddVerticalLayout(IConsoleContainerWidget& container);

}  // namespace Vornis::DevConsole::UI
