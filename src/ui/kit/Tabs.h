/*
 * Selection state lives in three places that move together: a flag in each tab, a flag in each
 * page and the index in the control. Tabs raise events without knowing the control; the control
 * listens while enabled, turns a tab's Idx into the selected index and drives the pages itself.
 * Copies start with fresh selection state and no listeners, and their references are redirected
 * through RemapReferences.
 */
#pragma once
// A tab strip: tab buttons paired by position with pages; selecting a tab shows its page, hides
// the previous one and reports the new index. Screens derive their own tab and page types and
// read them back typed. Main thread.
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Type.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/kit/IWenUi.h"
#include "ui/kit/WenButton.h"

namespace Wendax::UI {

// Holds the canvas group that pages and the control both fade through; the protected constructors
// leave it usable as a base alone.
class TabsControlBase : public Platform::Component {
public:
    void SetGroup(Platform::CanvasGroup* group) { _group = group; }

protected:
    TabsControlBase() = default;
    TabsControlBase(const TabsControlBase&) = default;
    void RemapReferences(const Platform::ObjectRemap& remap) override { remap.Remap(_group); }

    Platform::ObjectRef<Platform::CanvasGroup> _group;
};

/// A locked tab ignores clicks (the click sound still plays).
class TabButton : public WenButton {
public:
    // Marks a tab or page that no control has numbered; distinct from -1, which the control uses
    // for no selection.
    static constexpr int NoIdx = std::numeric_limits<std::int32_t>::min();

    TabButton() = default;
    // The copy keeps the lock but not Idx, the selection or the listeners, so it must be numbered
    // by its own control.
    TabButton(const TabButton& other) : WenButton(other), IsLocked(other.IsLocked) {}

    Platform::Event<TabButton&>& Selected() { return _selected; }
    Platform::Event<TabButton&>& Deselected() { return _deselected; }
    bool IsSelected() const { return _isSelected.value_or(false); }
    /// Nothing when it already holds this value; else Selected or Deselected.
    void SetIsSelected(bool value);

    int Idx = NoIdx;
    bool IsLocked = false;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<TabButton>(*this); }
    void OnEnable() override;
    void OnDisable() override { _click.Reset(); }
    virtual void OnSelected() { _selected.Raise(*this); }
    virtual void OnDeselected() { _deselected.Raise(*this); }

private:
    // Empty until the first SetIsSelected, so that even a first call with false raises Deselected
    // and lets listeners show the unselected look. IsSelected reads empty as false.
    std::optional<bool> _isSelected;
    Platform::Event<TabButton&> _selected, _deselected;
    // Held from OnEnable to OnDisable, so a disabled tab does not react to clicks.
    Platform::Subscription _click;
};

/// Shown while selected: its object is active exactly then.
class TabPage : public TabsControlBase, public IWenUi {
public:
    TabPage() = default;
    TabPage(const TabPage& other) : TabsControlBase(other) {}

    bool IsSelected() const { return _isSelected; }
    void SetIsSelected(bool value);
    /// The group is required.
    float alpha() const override { return _group->Alpha(); }
    void set_alpha(float value) override { _group->SetAlpha(value); }
    Platform::Transform& transform() override { return GetTransform(); }

    int Idx = TabButton::NoIdx;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<TabPage>(*this); }

private:
    bool _isSelected = false;
};

/// Tabs and pages of unequal counts disable the control when it wakes (logged).
class TabsControl : public TabsControlBase, public IWenUi {
public:
    TabsControl() = default;
    // The copied lists still name the source's tabs and pages until RemapReferences has run; the
    // index starts again at -1.
    TabsControl(const TabsControl& other) : TabsControlBase(other), _tabs(other._tabs), _pages(other._pages) {}

    Platform::Event<int>& SelectionChanged() { return _selectionChanged; }
    int SelectedIdx() const { return _selectedIdx; }
    void SetSelectedIdx(int value);
    // The index must lie within the list: at() throws otherwise, also for -1, which becomes a huge
    // unsigned value. Null means the reference at a valid position is empty.
    TabButton* GetButton(int idx) const { return _tabs.at(static_cast<std::size_t>(idx)).Get(); }
    TabButton* GetTabButton(int idx) const { return GetButton(idx); }
    TabPage* GetPage(int idx) const { return _pages.at(static_cast<std::size_t>(idx)).Get(); }
    template <class T>
    std::vector<T*> GetButtonsAs() const { return Typed<T>(_tabs); }
    template <class T>
    std::vector<T*> GetPagesAs() const { return Typed<T>(_pages); }

    /// The group is required.
    float alpha() const override { return _group->Alpha(); }
    void set_alpha(float value) override { _group->SetAlpha(value); }
    Platform::Transform& transform() override { return GetTransform(); }

    // Call before the control wakes: this replaces the lists but neither numbers the tabs nor
    // subscribes to them, which Awake and OnEnable do.
    void SetTabs(std::vector<TabButton*> tabs, std::vector<TabPage*> pages) {
        _tabs.assign(tabs.begin(), tabs.end());
        _pages.assign(pages.begin(), pages.end());
    }

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<TabsControl>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { _subscriptions.clear(); }
    // Overrides that do not call this base version keep a click from moving the selection, as the
    // tab has by then marked only itself.
    virtual void OnTabSelected(TabButton& tab) { SetSelectedIdx(tab.Idx); }
    virtual void OnTabDeselected(TabButton&) {}

private:
    template <class T, class U>
    static std::vector<T*> Typed(const std::vector<Platform::ObjectRef<U>>& items) {
        // Empty references and items of another type are left out, so a position in the result can
        // differ from Idx: with the second of three tabs skipped, the third lands at 1.
        std::vector<T*> typed;
        for (const auto& ref : items)
            if (auto* item = dynamic_cast<T*>(ref.Get())) typed.push_back(item);
        return typed;
    }

    std::vector<Platform::ObjectRef<TabButton>> _tabs;
    std::vector<Platform::ObjectRef<TabPage>> _pages;
    Platform::Event<int> _selectionChanged;
    int _selectedIdx = -1;
    std::vector<Platform::Subscription> _subscriptions;
};

}  // namespace Wendax::UI

PLATFORM_TYPE_NAME(Wendax::UI::TabsControlBase, "Wendax.UI.TabsControlBase")
PLATFORM_TYPE_NAME(Wendax::UI::TabButton, "Wendax.UI.TabButton")
PLATFORM_TYPE_NAME(Wendax::UI::TabPage, "Wendax.UI.TabPage")
PLATFORM_TYPE_NAME(Wendax::UI::TabsControl, "Wendax.UI.TabsControl")
