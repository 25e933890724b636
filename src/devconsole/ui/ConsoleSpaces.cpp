/*
 * Makes gaps and dividing lines, sizing them by writing preferred and flexible sizes into a layout
 * element. SetLine is the shared step: ConsoleSpace reaches it through UpdateView with its space,
 * and SplitterView through SetOrientation with the thickness read in Awake. Helpers that are given
 * no orientation pick one from the container's type. A flexible space gets no sizes here and
 * relies on its template.
 */
#include "devconsole/ui/ConsoleSpaces.h"

#include "devconsole/ui/ConsoleLayouts.h"
#include "platform/ui/LayoutRebuilder.h"

namespace Vornis::DevConsole::UI {

namespace {

// Tests the container object's own type, so a widget that merely wraps a horizontal layout does
// not count as one.
bool IsHorizontalLayout(const IConsoleContainerWidget& container) {
    return dynamic_cast<const ConsoleHorizontalLayout*>(&container) != nullptr;
}

/// A line along the orientation: `thickness` across it, the free room along it.
void SetLine(Platform::LayoutElement& element, LayoutOrientation orientation, float thickness) {
    // Both branches write all four sizes, so nothing remains from the former orientation. Vertical
    // with thickness 10 gives preferred width 10, flexible height 1 and -1 for the other two.
    if (orientation == LayoutOrientation::Horizontal) {
        element.PreferredWidth = -1;
        element.PreferredHeight = thickness;
        element.FlexibleWidth = 1;
        element.FlexibleHeight = -1;
    } else if (orientation == LayoutOrientation::Vertical) {
        element.PreferredWidth = thickness;
        element.PreferredHeight = -1;
        element.FlexibleWidth = -1;
        element.FlexibleHeight = 1;
    } else {
        // Any other orientation value leaves the element as it was and requests no rebuild.
        return;
    }
    if (auto* rect = element.GetComponent<Platform::RectTransform>()) Platform::LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

}  // namespace

ConsoleSpace& ConsoleSpace::Create() { return InternalResources::CreateFromResource<ConsoleSpace>("Controls/ConsoleSpace"); }

void ConsoleSpace::SetOrientation(LayoutOrientation orientation, bool updateView) {
    // An unchanged orientation returns even when updateView is true; to force a write, call
    // UpdateView itself.
    if (orientation == _orientation) return;
    _orientation = orientation;
    if (updateView) UpdateView();
}

void ConsoleSpace::SetSpace(float space, bool updateView) {
    // Replaced before the comparison, so -1 on a space that is already 10 counts as no change.
    if (space < 0) space = DefaultSpace;
    if (space == _space) return;
    _space = space;
    if (updateView) UpdateView();
}

// Writes unconditionally, which is what makes earlier setter calls with updateView false take
// effect.
void ConsoleSpace::UpdateView() { SetLine(Referenced(_layoutElement, "_layoutElement"), _orientation, _space); }

const char* ConsoleSpace::MissingReference() const {
    if (const char* missing = BaseWidgetView::MissingReference()) return missing;
    return _layoutElement.Get() ? nullptr : "ConsoleSpace._layoutElement";
}

void ConsoleSpace::RemapReferences(const Platform::ObjectRemap& remap) {
    BaseWidgetView::RemapReferences(remap);
    remap.Remap(_layoutElement);
}

ConsoleFlexibleSpace& ConsoleFlexibleSpace::Create() {
    return InternalResources::CreateFromResource<ConsoleFlexibleSpace>("Controls/ConsoleFlexibleSpace");
}

SplitterView& SplitterView::Create() { return InternalResources::CreateFromResource<SplitterView>("Controls/SplitterView"); }

void SplitterView::Awake() {
    // The thickness has to be saved before the first turn to Vertical, since SetLine then
    // overwrites PreferredHeight with -1. Without an element it stays 0.
    if (auto* element = _layoutElement.Get()) _lineWidth = element->PreferredHeight;
}

void SplitterView::SetOrientation(LayoutOrientation orientation) {
    // The first comparison is with the orientation stored in the template, so asking for that one
    // keeps the template's sizes.
    if (orientation == _orientation) return;
    _orientation = orientation;
    SetLine(LayoutElement(), orientation, _lineWidth);
}

const char* SplitterView::MissingReference() const {
    if (const char* missing = BaseWidgetView::MissingReference()) return missing;
    return _layoutElement.Get() ? nullptr : "SplitterView._layoutElement";
}

void SplitterView::RemapReferences(const Platform::ObjectRemap& remap) {
    BaseWidgetView::RemapReferences(remap);
    remap.Remap(_layoutElement);
}

Splitter::Splitter(LayoutOrientation orientation) : _view(&SplitterView::Create()) { View().SetOrientation(orientation); }

ConsoleSpace& AddSpace(IConsoleContainerWidget& container, float space) {
    const auto orientation = IsHorizontalLayout(container) ? LayoutOrientation::Vertical : LayoutOrientation::Horizontal;
    auto& created = ConsoleSpace::Create();
    // Both setters leave the view alone, so the sizes are written once. The separate UpdateView
    // call is needed because Horizontal and 10 equal the defaults, and the setters would return
    // without writing anything.
    created.SetOrientation(orientation, false);
    created.SetSpace(space, false);
    created.UpdateView();
    container.AddWidget(&created);
    return created;
}

ConsoleFlexibleSpace& AddFlexibleSpace(IConsoleContainerWidget& container) {
    auto& space = ConsoleFlexibleSpace::Create();
    container.AddWidget(&space);
    return space;
}

Splitter& AddSplitter(IConsoleContainerWidget& container, LayoutOrientation orientation) {
    // A Splitter is a plain object around its view, so it is added with shared ownership, unlike
    // the spaces, which are added by address.
    return AddOwnedWidget(container, std::make_shared<Splitter>(orientation));
}

Splitter& AddSplitter(IConsoleContainerWidget& container) {
    return AddSplitter(container, IsHorizontalLayout(container) ? LayoutOrientation::Vertical : LayoutOrientation::Horizontal);
}

Splitter& AddHorizontalSplitter(IConsoleContainerWidget& container) { return AddSplitter(container, LayoutOrientation::Horizontal); }

Splitter& AddVerticalSplitter(IConsoleContainerWidget& container) { return AddSplitter(container, LayoutOrientation::Vertical); }

}  // namespace Vornis::DevConsole::UI
