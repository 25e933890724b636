/*
 * Runs the catalogue's tabs and pages. A click on a tab restyles the old and new tab and raises an
 * event with a page type; the pages controller takes such a type and moves the selection to the
 * matching page. A categorised page swaps between its category list and its item list by chaining
 * a hide tween to a show tween. Tweens tagged with their owner can be killed together, and delayed
 * callbacks check that their owner still exists.
 */
#include "catalogue/ItemsCatalogPages.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "ui/kit/UITweens.h"

namespace Game {

using Platform::Tweening::Tweens;

// ---- ItemsCatalogPage

void ItemsCatalogPage::KillTweens() { Tweens::Kill(this); }

// ---- ItemsCatalogCategorizedItemsPage

void ItemsCatalogCategorizedItemsPage::Initialize() {
    // Sets the starting state without animation: items hidden, categories shown. It agrees with
    // `_isRootContent` being true, which Hide relies on.
    if (auto* items = _itemsContainer.Get()) items->HideImmediate();
    auto* categories = _categoriesContainer.Get();
    if (!categories) return;
    categories->Initialize();
    categories->ShowImmediate();
    // The handler holds a bare `this`, so the subscription must not outlive the page.
    _categorySelected = categories->CategorySelected().Subscribe(
        [this](const RedecorLibraryCategory& category) { SwitchToObjectSelection(category); });
}

void ItemsCatalogCategorizedItemsPage::KillTweens() {
    ItemsCatalogPage::KillTweens();
    // The switch tweens are not tagged with the page as id here, so the base call cannot be relied
    // on to stop them; they are killed through their handle.
    _switchingState.Kill();
}

void ItemsCatalogCategorizedItemsPage::RelayoutContent() {
    if (auto* categories = _categoriesContainer.Get()) categories->RelayoutContent();
    if (auto* items = _itemsContainer.Get()) items->RelayoutContent();
}

void ItemsCatalogCategorizedItemsPage::AnimateInPreparation() {
    if (auto* categories = _categoriesContainer.Get()) categories->AnimateInPreparation();
}

void ItemsCatalogCategorizedItemsPage::AnimateIn(float duration, float delay) {
    if (auto* categories = _categoriesContainer.Get()) categories->ShowCategories(duration, delay, this);
}

void ItemsCatalogCategorizedItemsPage::EndSwitch() {
    // The finished tween's handle is dropped before the end of the transition is reported, so a
    // listener that starts a new switch does not have its handle wiped afterwards.
    _switchingState = {};
    SetTransitionActive(false);
}

void ItemsCatalogCategorizedItemsPage::SwitchToObjectSelection(const RedecorLibraryCategory& category) {
    auto* categories = _categoriesContainer.Get();
    auto* items = _itemsContainer.Get();
    if (!categories || !items) return;
    // A switch still under way is stopped first, so its chain does not run on beside the new one.
    _switchingState.Kill();
    SetTransitionActive(true);
    Platform::ObjectRef<ItemsCatalogCategorizedItemsPage> self(this);
    _switchingState = categories->Hide(SwitchDuration);
    // Runs after this call has returned. The category is therefore captured by value, and the page
    // through an ObjectRef that yields null if the page was destroyed meanwhile.
    _switchingState.OnComplete([self, category] {
        auto* page = self.Get();
        auto* shown = page ? page->_itemsContainer.Get() : nullptr;
        if (!shown) return;
        // The item list is filled after the categories have gone and before it is shown, so the
        // change of content is not seen.
        shown->Initialize(category, category.TitleKey());
        page->_switchingState = shown->Show(SwitchDuration);
        // Changes only when the items start to show. Until then Hide still treats the page as
        // being on its categories and calls back at once.
        page->_isRootContent = false;
        page->_switchingState.OnComplete([self] {
            if (auto* held = self.Get()) held->EndSwitch();
        });
    });
}

// The mirror of SwitchToObjectSelection: items out, categories in, with the flag set back to true
// at the midpoint.
void ItemsCatalogCategorizedItemsPage::SwitchToPreviousContent() {
    auto* categories = _categoriesContainer.Get();
    auto* items = _itemsContainer.Get();
    if (!categories || !items) return;
    _switchingState.Kill();
    Platform::ObjectRef<ItemsCatalogCategorizedItemsPage> self(this);
    _switchingState = items->Hide(SwitchDuration);
    SetTransitionActive(true);
    _switchingState.OnComplete([self] {
        auto* page = self.Get();
        if (!page) return;
        auto* hidden = page->_itemsContainer.Get();
        auto* shown = page->_categoriesContainer.Get();
        // Done once the items are hidden, so the reset is not visible.
        if (hidden) hidden->ResetObjectStates();
        if (!shown) return;
        shown->PrepareBeforeShow();
        page->_switchingState = shown->Show(SwitchDuration);
        page->_isRootContent = true;
        page->_switchingState.OnComplete([self] {
            if (auto* held = self.Get()) held->EndSwitch();
        });
    });
}

void ItemsCatalogCategorizedItemsPage::Hide(std::function<void()> callback) {
    auto* items = _itemsContainer.Get();
    // On the category list, or without an item container, there is nothing to animate and the
    // callback runs before Hide returns. Otherwise it runs after the tween, so callers must cope
    // with both. An empty callback is allowed.
    if (_isRootContent || !items) {
        if (callback) callback();
        return;
    }
    _switchingState = items->Hide(SwitchDuration);
    _switchingState.OnComplete([callback = std::move(callback)] {
        if (callback) callback();
    });
}

// ---- ItemsCatalogNewItemsPage

void ItemsCatalogNewItemsPage::Initialize() {
    // This page has a single container and so no switching state; without the container its
    // methods do nothing, except that Hide still calls back.
    auto* container = _newItemsContainer.Get();
    if (!container) return;
    container->Initialize();
    container->ShowImmediate();
}

void ItemsCatalogNewItemsPage::RelayoutContent() {
    if (auto* container = _newItemsContainer.Get()) container->RelayoutContent();
}

void ItemsCatalogNewItemsPage::AnimateInPreparation() {
    if (auto* container = _newItemsContainer.Get()) container->AnimateInPreparation();
}

void ItemsCatalogNewItemsPage::AnimateIn(float duration, float delay) {
    if (auto* container = _newItemsContainer.Get()) container->ShowItems(duration, delay, this);
}

void ItemsCatalogNewItemsPage::Hide(std::function<void()> callback) {
    auto* container = _newItemsContainer.Get();
    if (!container) {
        if (callback) callback();
        return;
    }
    // Tagged with the page, so ItemsCatalogPage::KillTweens stops this tween as well.
    container->Hide(SwitchDuration).SetId(this).OnComplete([callback = std::move(callback)] {
        if (callback) callback();
    });
}

// ---- ItemsCatalogPagesController

void ItemsCatalogPagesController::Initialize(ItemsCatalogPageType activePage) {
    for (const auto& held : _pages) {
        auto* page = held.Get();
        if (!page) continue;
        // Pages are initialised and laid out whether active or not, so a later SelectPage only has
        // to change the selection.
        page->Initialize();
        page->RelayoutContent();
        const bool active = page->PageType() == activePage;
        page->SetIsSelected(active);
        if (!active) continue;
        _selectedPage = page;
        _transition = page->TransitionStateActivated().Subscribe(
            [this](ItemsCatalogPage&, bool inTransition) { _transitionStateActivated.Raise(*this, inTransition); });
    }
}

void ItemsCatalogPagesController::SelectPage(ItemsCatalogPageType pageType) {
    // The old page is released before the search, so a type without a page leaves nothing
    // selected. Selecting the current page again switches it off and on.
    if (auto* previous = _selectedPage.Get()) previous->SetIsSelected(false);
    _selectedPage.Reset();
    for (const auto& held : _pages)
        if (auto* page = held.Get(); page && page->PageType() == pageType) {
            _selectedPage = page;
            page->SetIsSelected(true);
            return;
        }
}

// ---- ItemsCatalogTab

void ItemsCatalogTab::RemapReferences(const Platform::ObjectRemap& remap) {
    // `_backTransform` is not remapped because Awake derives it from `_back`.
    remap.Remap(_button);
    remap.Remap(_back);
    remap.Remap(_stroke);
}

void ItemsCatalogTab::Awake() {
    if (auto* back = _back.Get()) _backTransform = back->GetComponent<Platform::RectTransform>();
    if (auto* button = _button.Get()) _click = button->OnClick().Subscribe([this] { Select(); });
}

// The tweens write to this tab's parts, so they end with it.
void ItemsCatalogTab::OnDestroy() { Tweens::Kill(this); }

Platform::Vector2 ItemsCatalogTab::BackOffsetMin() const {
    auto* rect = _backTransform.Get();
    return rect ? rect->OffsetMin() : Platform::Vector2{};
}

void ItemsCatalogTab::SetBackOffsetMin(Platform::Vector2 value) {
    if (auto* rect = _backTransform.Get()) rect->SetOffsetMin(value);
}

Platform::Vector2 ItemsCatalogTab::BackOffsetMax() const {
    auto* rect = _backTransform.Get();
    return rect ? rect->OffsetMax() : Platform::Vector2{};
}

void ItemsCatalogTab::SetBackOffsetMax(Platform::Vector2 value) {
    if (auto* rect = _backTransform.Get()) rect->SetOffsetMax(value);
}

void ItemsCatalogTab::SetIsSelectedImmediate(bool selected) {
    // A running animation would go on writing its own values over the ones set below.
    Tweens::Kill(this);
    if (auto* back = _back.Get()) back->SetColor(selected ? _selectedColor : _defaultColor);
    if (auto* stroke = _stroke.Get()) stroke->SetColor(selected ? _selectedColor : _defaultStrokeColor);
    // Zero offsets let the back fill its whole anchored area when selected; otherwise it returns
    // to the default inset.
    SetBackOffsetMin(selected ? Platform::Vector2{} : _defaultOffsetMin);
    SetBackOffsetMax(selected ? Platform::Vector2{} : _defaultOffsetMax);
}

void ItemsCatalogTab::SetIsSelected(bool selected) {
    using Wendax::UI::UITweens::ColorTo;
    // Stops the previous animation, so quick changes do not leave two tweens pulling at the same
    // value. The offset tweens read their start through the getters and so continue from where the
    // back is now.
    Tweens::Kill(this);
    if (auto* back = _back.Get())
        ColorTo(*back, selected ? _selectedColor : _defaultColor, AnimationDuration).SetUpdate(true).SetId(this);
    if (auto* stroke = _stroke.Get())
        ColorTo(*stroke, selected ? _selectedColor : _defaultStrokeColor, AnimationDuration).SetUpdate(true).SetId(this);
    Platform::ObjectRef<ItemsCatalogTab> self(this);
    Tweens::To<Platform::Vector2>([self] { return self ? self->BackOffsetMin() : Platform::Vector2{}; },
                                  [self](Platform::Vector2 value) {
                                      if (auto* tab = self.Get()) tab->SetBackOffsetMin(value);
                                  },
                                  selected ? Platform::Vector2{} : _defaultOffsetMin, AnimationDuration)
        .SetUpdate(true)
        .SetId(this);
    Tweens::To<Platform::Vector2>([self] { return self ? self->BackOffsetMax() : Platform::Vector2{}; },
                                  [self](Platform::Vector2 value) {
                                      if (auto* tab = self.Get()) tab->SetBackOffsetMax(value);
                                  },
                                  selected ? Platform::Vector2{} : _defaultOffsetMax, AnimationDuration)
        .SetUpdate(true)
        .SetId(this);
}

// ---- ItemsCatalogTabsController

void ItemsCatalogTabsController::Initialize(ItemsCatalogPageType activePage) {
    // Old handles go first, so initialising again does not leave a tab subscribed twice.
    _subscriptions.clear();
    for (const auto& held : _tabs) {
        auto* tab = held.Get();
        if (!tab) continue;
        const bool active = tab->PageType() == activePage;
        // Applied without animation, so the tabs are in their final look from the start.
        tab->SetIsSelectedImmediate(active);
        if (active) _selectedTab = tab;
        _subscriptions.push_back(tab->Selected().Subscribe([this](ItemsCatalogTab& chosen) { OnTabSelected(chosen); }));
    }
}

void ItemsCatalogTabsController::OnTabSelected(ItemsCatalogTab& tab) {
    // Deselecting first makes a tap on the current tab work too: its second call kills the tweens
    // of the first, and it ends selected. The event comes last, when the tabs already hold the new
    // state.
    if (auto* previous = _selectedTab.Get()) previous->SetIsSelected(false);
    _selectedTab = &tab;
    tab.SetIsSelected(true);
    _pageSelected.Raise(*this, tab.PageType());
}

// ---- ItemsCatalogContentLayout

void ItemsCatalogContentLayout::OnRectTransformDimensionsChange() {
    auto* grid = _content.Get();
    auto* own = GetComponent<Platform::RectTransform>();
    if (!grid || !own) return;
    auto* content = grid->GetComponent<Platform::RectTransform>();
    const float spacing = grid->Spacing.x;
    // One column with its gap. A step of zero or less would make the division below meaningless,
    // hence the early return.
    const float step = grid->CellSize.x + spacing;
    if (!content || step <= 0.0f) return;
    // The last column needs no gap after it, so one spacing is added before dividing. With cells
    // of 236, spacing 18 and width 1040, 1058 / 254 gives 4 columns and a content width of 4 * 254
    // - 18 = 998. At width 200 no column fits, and the clamp turns -18 into 0.
    const float columns = std::max(0.0f, std::floor((own->GetRect().width + spacing) / step));
    const float width = std::max(0.0f, columns * step - spacing);
    content->SetSizeWithCurrentAnchors(Platform::RectTransform::Axis::Horizontal, width);
}

}  // namespace Game
