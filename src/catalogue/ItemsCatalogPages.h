#pragma once
// A two-page catalogue layout: a page of new items and a page of categories that switches to the
// items of the chosen category and back, the controller that shows one page at a time, the row of
// tabs that picks the page, and a grid width that spans whole columns. Main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "catalogue/RedecorObjectsCatalogContainers.h"
#include "platform/core/Event.h"
#include "platform/core/Type.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "ui/kit/WenButton.h"

namespace Game {

enum class ItemsCatalogPageType : std::int32_t { NewItems = 0, CategorizedItems = 1 };

class ItemsCatalogPage : public Platform::Component {
public:
    static constexpr float SwitchDuration = 0.2f;

    ItemsCatalogPage() = default;
    ItemsCatalogPage(const ItemsCatalogPage& other) : Component(other), _pageType(other._pageType) {}

    ItemsCatalogPageType PageType() const { return _pageType; }
    /// True while the page shows its top-level content.
    bool IsRootContent() const { return _isRootContent; }
    void SetIsSelected(bool selected) { GetGameObject().SetActive(selected); }
    void SetTransitionActive(bool active) { _transitionStateActivated.Raise(*this, active); }
    /// Raised with true when a content transition starts, false when it ends.
    Platform::Event<ItemsCatalogPage&, bool>& TransitionStateActivated() { return _transitionStateActivated; }

    virtual void Initialize() = 0;
    /// Every tween whose id is the page.
    virtual void KillTweens();
    virtual void RelayoutContent() = 0;
    virtual void AnimateInPreparation() = 0;
    virtual void AnimateIn(float duration, float delay) = 0;
    virtual void Hide(std::function<void()> callback) = 0;
    virtual void SwitchToPreviousContent() {}

    ItemsCatalogPageType _pageType = ItemsCatalogPageType::NewItems;

protected:
    void OnDestroy() override { KillTweens(); }

    bool _isRootContent = true;

private:
    Platform::Event<ItemsCatalogPage&, bool> _transitionStateActivated;
};

/// Categories at its root; a chosen category's items below it.
class ItemsCatalogCategorizedItemsPage : public ItemsCatalogPage {
public:
    ItemsCatalogCategorizedItemsPage() { _pageType = ItemsCatalogPageType::CategorizedItems; }
    ItemsCatalogCategorizedItemsPage(const ItemsCatalogCategorizedItemsPage& other)
        : ItemsCatalogPage(other), _categoriesContainer(other._categoriesContainer), _itemsContainer(other._itemsContainer) {}

    /// Items hidden, categories made and shown; choosing one switches to its items.
    void Initialize() override;
    /// The page's tweens and the running switch.
    void KillTweens() override;
    void RelayoutContent() override;
    void AnimateInPreparation() override;
    void AnimateIn(float duration, float delay) override;
    /// At the root at once; otherwise once the items are hidden.
    void Hide(std::function<void()> callback) override;
    /// Categories hidden, then the category's items shown; a running switch is stopped first.
    void SwitchToObjectSelection(const RedecorLibraryCategory& category);
    /// Items hidden, then the categories shown again.
    void SwitchToPreviousContent() override;
    bool IsSwitching() const { return _switchingState.IsActive(); }

    Platform::ObjectRef<RedecorObjectsCatalogCategoriesContainer> _categoriesContainer;
    Platform::ObjectRef<RedecorObjectsCatalogItemsContainer> _itemsContainer;

protected:
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<ItemsCatalogCategorizedItemsPage>(*this);
    }
    void RemapReferences(const Platform::ObjectRemap& remap) override {
        remap.Remap(_categoriesContainer);
        remap.Remap(_itemsContainer);
    }

private:
    void EndSwitch();

    Platform::Tweening::Tween _switchingState;
    Platform::Subscription _categorySelected;
};

class ItemsCatalogNewItemsPage : public ItemsCatalogPage {
public:
    ItemsCatalogNewItemsPage() { _pageType = ItemsCatalogPageType::NewItems; }
    ItemsCatalogNewItemsPage(const ItemsCatalogNewItemsPage& other)
        : ItemsCatalogPage(other), _newItemsContainer(other._newItemsContainer) {}

    void Initialize() override;
    void RelayoutContent() override;
    void AnimateInPreparation() override;
    void AnimateIn(float duration, float delay) override;
    /// Once the container is hidden.
    void Hide(std::function<void()> callback) override;

    Platform::ObjectRef<RedecorObjectsCatalogNewItemsContainer> _newItemsContainer;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ItemsCatalogNewItemsPage>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override { remap.Remap(_newItemsContainer); }
};

/// Shows one page at a time. Transition events are forwarded from the page active at Initialize.
class ItemsCatalogPagesController : public Platform::Component {
public:
    ItemsCatalogPagesController() = default;
    ItemsCatalogPagesController(const ItemsCatalogPagesController& other) : Component(other), _pages(other._pages) {}

    void Initialize(ItemsCatalogPageType activePage);
    /// The first page of the type becomes the selected one.
    void SelectPage(ItemsCatalogPageType pageType);
    ItemsCatalogPage* SelectedPage() const { return _selectedPage.Get(); }
    Platform::Event<ItemsCatalogPagesController&, bool>& TransitionStateActivated() { return _transitionStateActivated; }

    std::vector<Platform::ObjectRef<ItemsCatalogPage>> _pages;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ItemsCatalogPagesController>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override {
        for (auto& page : _pages) remap.Remap(page);
    }

private:
    Platform::ObjectRef<ItemsCatalogPage> _selectedPage;
    Platform::Event<ItemsCatalogPagesController&, bool> _transitionStateActivated;
    Platform::Subscription _transition;
};

/// One page's tab: colours and back offsets tell whether it is selected.
class ItemsCatalogTab : public Platform::Component {
public:
    static constexpr float AnimationDuration = 0.1f;

    ItemsCatalogTab() = default;
    ItemsCatalogTab(const ItemsCatalogTab& other)
        : Component(other),
          _pageType(other._pageType),
          _button(other._button),
          _back(other._back),
          _stroke(other._stroke),
          _defaultColor(other._defaultColor),
          _defaultStrokeColor(other._defaultStrokeColor),
          _selectedColor(other._selectedColor),
          _defaultOffsetMin(other._defaultOffsetMin),
          _defaultOffsetMax(other._defaultOffsetMax) {}

    ItemsCatalogPageType PageType() const { return _pageType; }
    Platform::Vector2 BackOffsetMin() const;
    void SetBackOffsetMin(Platform::Vector2 value);
    Platform::Vector2 BackOffsetMax() const;
    void SetBackOffsetMax(Platform::Vector2 value);
    void SetIsSelectedImmediate(bool selected);
    /// The same targets in 0.1 s, on unscaled time.
    void SetIsSelected(bool selected);
    void Select() { _selected.Raise(*this); }
    Platform::Event<ItemsCatalogTab&>& Selected() { return _selected; }

    ItemsCatalogPageType _pageType = ItemsCatalogPageType::NewItems;
    Platform::ObjectRef<Wendax::UI::WenButton> _button;
    Platform::ObjectRef<Platform::Graphic> _back;
    Platform::ObjectRef<Platform::Graphic> _stroke;
    Platform::Color _defaultColor = Platform::Color::white;
    Platform::Color _defaultStrokeColor = Platform::Color::white;
    Platform::Color _selectedColor = Platform::Color::white;
    Platform::Vector2 _defaultOffsetMin;
    Platform::Vector2 _defaultOffsetMax;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ItemsCatalogTab>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void Awake() override;
    void OnDestroy() override;

private:
    Platform::Event<ItemsCatalogTab&> _selected;
    Platform::ObjectRef<Platform::RectTransform> _backTransform;
    Platform::Subscription _click;
};

class ItemsCatalogTabsController : public Platform::Component {
public:
    ItemsCatalogTabsController() = default;
    ItemsCatalogTabsController(const ItemsCatalogTabsController& other) : Component(other), _tabs(other._tabs) {}

    void Initialize(ItemsCatalogPageType activePage);
    Platform::Event<ItemsCatalogTabsController&, ItemsCatalogPageType>& PageSelected() { return _pageSelected; }
    ItemsCatalogTab* SelectedTab() const { return _selectedTab.Get(); }

    std::vector<Platform::ObjectRef<ItemsCatalogTab>> _tabs;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ItemsCatalogTabsController>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override {
        for (auto& tab : _tabs) remap.Remap(tab);
    }

private:
    void OnTabSelected(ItemsCatalogTab& tab);

    Platform::Event<ItemsCatalogTabsController&, ItemsCatalogPageType> _pageSelected;
    Platform::ObjectRef<ItemsCatalogTab> _selectedTab;
    std::vector<Platform::Subscription> _subscriptions;
};

/// Keeps its grid as wide as the whole columns that fit its own width.
class ItemsCatalogContentLayout : public Platform::Component, public Platform::IRectTransformDimensionsListener {
public:
    ItemsCatalogContentLayout() = default;
    ItemsCatalogContentLayout(const ItemsCatalogContentLayout& other) : Component(other), _content(other._content) {}

    void OnRectTransformDimensionsChange() override;

    Platform::ObjectRef<Platform::GridLayoutGroup> _content;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ItemsCatalogContentLayout>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override { remap.Remap(_content); }
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::ItemsCatalogPage, "Game.ItemsCatalogPage")
PLATFORM_TYPE_NAME(Game::ItemsCatalogCategorizedItemsPage, "Game.ItemsCatalogCategorizedItemsPage")
PLATFORM_TYPE_NAME(Game::ItemsCatalogNewItemsPage, "Game.ItemsCatalogNewItemsPage")
PLATFORM_TYPE_NAME(Game::ItemsCatalogPagesController, "Game.ItemsCatalogPagesController")
PLATFORM_TYPE_NAME(Game::ItemsCatalogTab, "Game.ItemsCatalogTab")
PLATFORM_TYPE_NAME(Game::ItemsCatalogTabsController, "Game.ItemsCatalogTabsController")
PLATFORM_TYPE_NAME(Game::ItemsCatalogContentLayout, "Game.ItemsCatalogContentLayout")
