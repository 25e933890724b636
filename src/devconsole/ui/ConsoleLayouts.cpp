/*
 * Creates the layout containers from their resource templates and handles padding changes,
 * reference checks and remapping for them. The columns container hands its work to a
 * ColumnsLayout, while the line layouts write to a platform layout group and then ask for a
 * rebuild of its rectangle. The Add helpers create a container, pass its address to the parent and
 * return the same object, so a caller can go on configuring it.
 */
#include "devconsole/ui/ConsoleLayouts.h"

#include "platform/ui/LayoutRebuilder.h"

namespace Vornis::DevConsole::UI {

ConsoleColumnsLayout& ConsoleColumnsLayout::Create() {
    return InternalResources::CreateFromResource<ConsoleColumnsLayout>("Controls/ConsoleColumnsLayout");
}

void ConsoleColumnsLayout::SetPadding(const UI::Padding& value) {
    // Padding is assigned as a member, not through a setter, so SetDirty has to follow the write.
    Layout().Padding = value;
    Layout().SetDirty();
}

ConsoleColumnsLayout& ConsoleColumnsLayout::SetColumnsCount(int value) {
    Layout().SetColumnsCount(value);
    return *this;
}

ConsoleColumnsLayout& ConsoleColumnsLayout::SetFillMode(ColumnsLayoutFillMode mode) {
    Layout().SetFillMode(mode);
    return *this;
}

const char* ConsoleColumnsLayout::MissingReference() const {
    // The base is asked first, so its missing reference is reported before _layout; null means
    // nothing is missing.
    if (const char* missing = BaseContainerView::MissingReference()) return missing;
    return _layout.Get() ? nullptr : "ConsoleColumnsLayout._layout";
}

void ConsoleColumnsLayout::RemapReferences(const Platform::ObjectRemap& remap) {
    BaseContainerView::RemapReferences(remap);
    remap.Remap(_layout);
}

void HorizontalOrVerticalLayout::SetPadding(const UI::Padding& value) {
    // Unlike Set in the header, this compares nothing, so equal padding asks for a rebuild too.
    Group().Padding = value;
    MarkForLayout();
}

void HorizontalOrVerticalLayout::MarkForLayout() {
    // A group without a RectTransform keeps the new value, but no rebuild is requested.
    if (auto* rect = Group().GetComponent<Platform::RectTransform>()) Platform::LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

const char* HorizontalOrVerticalLayout::MissingReference() const {
    if (const char* missing = BaseContainerView::MissingReference()) return missing;
    return _layout.Get() ? nullptr : "HorizontalOrVerticalLayout._layout";
}

void HorizontalOrVerticalLayout::RemapReferences(const Platform::ObjectRemap& remap) {
    BaseContainerView::RemapReferences(remap);
    remap.Remap(_layout);
}

ConsoleHorizontalLayout& ConsoleHorizontalLayout::Create() {
    return InternalResources::CreateFromResource<ConsoleHorizontalLayout>("Controls/ConsoleHorizontalLayout");
}

ConsoleVertictalLayout& ConsoleVertictalLayout::Create() {
    return InternalResources::CreateFromResource<ConsoleVertictalLayout>("Controls/ConsoleVerticalLayout");
}

ConsoleColumnsLayout& AddColumnsLayout(IConsoleContainerWidget& container) {
    auto& layout = ConsoleColumnsLayout::Create();
    container.AddWidget(&layout);
    return layout;
}

ConsoleHorizontalLayout& AddHorizontalLayout(IConsoleContainerWidget& container) {
    auto& layout = ConsoleHorizontalLayout::Create();
    container.AddWidget(&layout);
    return layout;
}

ConsoleVertictalLayout& AddVerticalLayout(IConsoleContainerWidget& container) {
    auto& layout = ConsoleVertictalLayout::Create();
    container.AddWidget(&layout);
    return layout;
}

}  // namespace Vornis::DevConsole::UI
