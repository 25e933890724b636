#pragma once
// Spacers and dividers: a gap of fixed size across its container's direction, a gap that takes
// the free room, and a dividing line.
#include <memory>

#include "devconsole/ui/BaseWidgetView.h"

namespace Vornis::DevConsole::UI {

/// Made from "Controls/ConsoleSpace". Horizontal: a strip `Space` high across the width;
/// Vertical: a strip `Space` wide along the height.
class ConsoleSpace final : public BaseWidgetView {
public:
    static constexpr float DefaultSpace = 10;

    Platform::ObjectRef<Platform::LayoutElement> _layoutElement;

    ConsoleSpace() = default;
    ConsoleSpace(const ConsoleSpace&) = default;

    static ConsoleSpace& Create();

    LayoutOrientation Orientation() const { return _orientation; }
    void SetOrientation(LayoutOrientation orientation) { SetOrientation(orientation, true); }
    float Space() const { return _space; }
    /// A negative space becomes DefaultSpace.
    void SetSpace(float space) { SetSpace(space, true); }
    void SetOrientation(LayoutOrientation orientation, bool updateView);
    void SetSpace(float space, bool updateView);
    void UpdateView();
    const char* MissingReference() const override;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ConsoleSpace>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;

private:
    LayoutOrientation _orientation = LayoutOrientation::Horizontal;
    float _space = DefaultSpace;
};

/// Made from "Controls/ConsoleFlexibleSpace", whose layout element takes the free room.
class ConsoleFlexibleSpace final : public BaseWidgetView {
public:
    ConsoleFlexibleSpace() = default;
    ConsoleFlexibleSpace(const ConsoleFlexibleSpace&) = default;

    static ConsoleFlexibleSpace& Create();

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ConsoleFlexibleSpace>(*this); }
};

/// Made from "Controls/SplitterView": a horizontal line whose preferred height is its thickness.
class SplitterView final : public BaseWidgetView {
public:
    Platform::ObjectRef<Platform::LayoutElement> _layoutElement;
    /// As the template stores it.
    LayoutOrientation _orientation = LayoutOrientation::Horizontal;

    SplitterView() = default;
    SplitterView(const SplitterView&) = default;

    static SplitterView& Create();

    Platform::LayoutElement& LayoutElement() const { return Referenced(_layoutElement, "_layoutElement"); }
    LayoutOrientation Orientation() const { return _orientation; }
    void SetOrientation(LayoutOrientation orientation);
    const char* MissingReference() const override;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<SplitterView>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void Awake() override;

private:
    float _lineWidth = 0;
};

/// A plain widget over its view; kept alive by its view's object once added.
class Splitter final : public virtual IConsoleWidget {
public:
    explicit Splitter(LayoutOrientation orientation);
    Splitter(const Splitter&) = delete;
    Splitter& operator=(const Splitter&) = delete;

    Platform::RectTransform& RectTransform() const override { return View().RectTransform(); }
    bool Visible() const override { return View().Visible(); }
    void SetVisible(bool value) override { View().SetVisible(value); }
    SplitterView& View() const { return Referenced(_view, "_view"); }

private:
    Platform::ObjectRef<SplitterView> _view;
};

/// Vertical in a ConsoleHorizontalLayout, else Horizontal; a negative space becomes 10.
ConsoleSpace& AddSpace(IConsoleContainerWidget& container, float space = -1);
ConsoleFlexibleSpace& AddFlexibleSpace(IConsoleContainerWidget& container);
Splitter& AddSplitter(IConsoleContainerWidget& container, LayoutOrientation orientation);
/// Across the container's direction: Vertical in a ConsoleHorizontalLayout, else Horizontal.
Splitter& AddSplitter(IConsoleContainerWidget& container);
Splitter& AddHorizontalSplitter(IConsoleContainerWidget& container);
Splitter& AddVerticalSplitter(IConsoleContainerWidget& container);

}  // namespace Vornis::DevConsole::UI
