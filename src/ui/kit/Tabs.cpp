/*
 * Runs selection both ways: a click marks the tab, whose Selected event makes the control move the
 * selection, while SetSelectedIdx starts at the control and marks the tab. The equality checks in
 * the setters end the loop between the two. Clicks depend on Awake having numbered the tabs and
 * OnEnable having subscribed to them.
 */
#include "ui/kit/Tabs.h"

#include "platform/core/Console.h"
#include "platform/scene/GameObject.h"

namespace Wendax::UI {

void TabButton::SetIsSelected(bool value) {
    if (_isSelected && *_isSelected == value) return;
    _isSelected = value;
    if (value)
        OnSelected();
    else
        OnDeselected();
}

void TabButton::OnEnable() {
    WenButton::OnEnable();
    _click = OnClick().Subscribe([this] {
        if (!IsLocked) SetIsSelected(true);
    });
}

void TabPage::SetIsSelected(bool value) {
    if (_isSelected == value) return;
    _isSelected = value;
    GetGameObject().SetActive(value);
}

void TabsControl::Awake() {
    if (_tabs.size() != _pages.size()) {
        Platform::Console::LogError("<b>TabsControl (" + Name() + ")</b>: Tabs and Pages don't match!");
        SetEnabled(false);
        return;
    }
    for (std::size_t i = 0; i < _tabs.size(); ++i) {
        if (auto* tab = _tabs[i].Get()) tab->Idx = static_cast<int>(i);
        if (auto* page = _pages[i].Get()) page->Idx = static_cast<int>(i);
    }
}

void TabsControl::OnEnable() {
    // Cleared first so that enabling again does not leave two subscriptions per tab.
    _subscriptions.clear();
    for (const auto& ref : _tabs) {
        auto* tab = ref.Get();
        if (!tab) continue;
        _subscriptions.push_back(tab->Selected().Subscribe([this](TabButton& t) { OnTabSelected(t); }));
        _subscriptions.push_back(tab->Deselected().Subscribe([this](TabButton& t) { OnTabDeselected(t); }));
    }
}

void TabsControl::SetSelectedIdx(int value) {
    if (value == _selectedIdx) return;
    if (_selectedIdx >= 0) {
        if (auto* tab = GetButton(_selectedIdx)) tab->SetIsSelected(false);
        if (auto* page = GetPage(_selectedIdx)) page->SetIsSelected(false);
    } else {
        // With no earlier selection each tab is told it is deselected; a first click thus takes
        // its own tab from selected to deselected and back.
        for (const auto& ref : _tabs)
            if (auto* tab = ref.Get()) tab->SetIsSelected(false);
    }
    // Stored before the tab is marked: its Selected event re-enters here with the same index and
    // must stop at the first check.
    _selectedIdx = value;
    if (auto* tab = GetButton(value)) tab->SetIsSelected(true);
    if (auto* page = GetPage(value)) page->SetIsSelected(true);
    _selectionChanged.Raise(value);
}

void TabsControl::RemapReferences(const Platform::ObjectRemap& remap) {
    TabsControlBase::RemapReferences(remap);
    for (auto& ref : _tabs) remap.Remap(ref);
    for (auto& ref : _pages) remap.Remap(ref);
}

}  // namespace Wendax::UI
