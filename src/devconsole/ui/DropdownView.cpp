/*
 * Sets up a dropdown view and scrolls its list to the chosen option. DropdownView sizes the list
 * template for a number of lines and writes an initial caption after a delay;
 * DropdownViewAutoscroll, which sits on that template, reads the view's value, option count and
 * line limit at its start and positions the scrollbar once.
 */
#include "devconsole/ui/DropdownView.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/GameObject.h"

namespace Vornis::DevConsole::UI {

DropdownView& DropdownView::CreateView() { return InternalResources::CreateFromResource<DropdownView>("Controls/DropdownView"); }

const char* DropdownView::MissingReference() const {
    if (const char* missing = BaseWidgetView::MissingReference()) return missing;
    // Each object is checked before its own members are read, so the order of these tests matters.
    auto* dropdown = _dropdown.Get();
    if (!dropdown) return "DropdownView._dropdown";
    if (!dropdown->_captionText.Get()) return "Dropdown.CaptionText";
    auto* listTemplate = dropdown->_template.Get();
    if (!listTemplate) return "Dropdown.Template";
    auto* autoscroll = listTemplate->GetGameObject().GetComponent<DropdownViewAutoscroll>();
    if (!autoscroll) return "Dropdown.Template (its DropdownViewAutoscroll)";
    if (const char* missing = autoscroll->MissingReference()) return missing;
    if (!_layoutElement.Get()) return "DropdownView._layoutElement";
    return nullptr;
}

void DropdownView::RemapReferences(const Platform::ObjectRemap& remap) {
    BaseWidgetView::RemapReferences(remap);
    remap.Remap(_dropdown);
    remap.Remap(_layoutElement);
}

// Resizes the template only when the number changes: a preferred height of 30 with 5 lines gives
// 150.
void DropdownView::SetMaxLines(int value) {
    if (value == _maxLines) return;
    _maxLines = value;
    if (auto* listTemplate = Dropdown().Template())
        listTemplate->SetSizeWithCurrentAnchors(Platform::RectTransform::Axis::Vertical, LayoutElement().PreferredHeight * static_cast<float>(value));
}

void DropdownView::Start() {
    bool waited = false;
    // The first call only sets waited and returns true; the second writes the caption and returns
    // false. The lambda is mutable so that waited lasts between the calls.
    StartRoutine([this, waited]() mutable {
        if (!waited) return waited = true;
        if (InitialValueText)
            if (auto* caption = Dropdown().CaptionText()) caption->SetText(*InitialValueText);
        return false;
    });
}

// --- DropdownViewAutoscroll ---

const char* DropdownViewAutoscroll::MissingReference() const {
    if (!_view.Get()) return "DropdownViewAutoscroll._view";
    if (!_scrollbar.Get()) return "DropdownViewAutoscroll._scrollbar";
    return nullptr;
}

void DropdownViewAutoscroll::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_view);
    remap.Remap(_scrollbar);
}

std::optional<float> DropdownViewAutoscroll::ScrollValue(int index, int n, int m, Platform::Scrollbar::Direction direction) {
    // All options fit, also exactly: nothing to scroll (n = m would divide by zero).
    if (n - m <= 0) return std::nullopt;
    // Integer half of m centres the option: index 6, n 16, m 4 gives (6 - 2) / 12 = 0.33, or 0.67
    // for the other directions.
    const float x = static_cast<float>(index - m / 2) / static_cast<float>(n - m);
    const float p = direction == Platform::Scrollbar::Direction::TopToBottom ? x : 1.0f - x;
    // Index 0 in that example gives -0.17 from top to bottom, which is raised to 0.0001.
    return std::isnan(p) ? 0.0001f : std::max(p, 0.0001f);
}

void DropdownViewAutoscroll::Start() {
    auto* view = _view.Get();
    auto* scrollbar = _scrollbar.Get();
    if (!view || !scrollbar) return;
    auto& control = view->Dropdown();
    if (!control.GetGameObject().ActiveInHierarchy() || !control.IsInteractable()) return;
    const int n = static_cast<int>(control.Options()->size());
    // When all options fit, there is no value and the scrollbar keeps its position.
    if (auto value = ScrollValue(control.Value(), n, view->MaxLines(), scrollbar->GetDirection())) scrollbar->SetValue(*value);
}

}  // namespace Vornis::DevConsole::UI
