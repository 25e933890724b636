#pragma once
// The catalogue views: a row of category buttons (an all-items button first) above a scrolling
// grid of cells: owned decoration slots or furniture objects, then unopened packs, then a button
// that opens the packs store. The base keeps the category row, the scroll position of each
// category and a pool of cells per kind; the decoration, furniture and new-items views fill it.
//
// Sections: the category button; the base; the three kinds.
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "catalogue/DecorationUIItem.h"
#include "decor/RedecorVariant.h"
#include "platform/core/Event.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "services/localization/LocalizedTextModule.h"
#include "state/UnpackingSettings.h"
#include "ui/kit/WenButton.h"

namespace Game {

struct OpenInventoryPackPopupOutput;

// ---- The category button

/// One category button: its width, colour and title follow the selection. Main thread.
class CatalogUICategoryItem : public Platform::Component {
public:
    CatalogUICategoryItem() = default;
    CatalogUICategoryItem(const CatalogUICategoryItem& other);

    /// The icon only when one is given; the title key without an immediate refresh.
    void Init(int categoryID, const std::string& icon, const std::string& titleLocalisationKey);
    void SetSelected(bool isSelected);
    int CategoryID() const { return _categoryID; }
    Platform::Event<CatalogUICategoryItem&>& OnSelected() { return _onSelected; }

    Platform::ObjectRef<Platform::RectTransform> _root;
    Platform::ObjectRef<Wendax::UI::WenButton> _button;
    Platform::ObjectRef<Platform::Image> _bg;
    Platform::ObjectRef<Platform::Image> _icon;
    Platform::ObjectRef<Wendax::Localization::LocalizedTextModule> _title;
    Platform::Color _normalColor = Platform::Color::white;
    Platform::Color _selectedColor = Platform::Color::white;
    int _normalSize = 120;
    int _selectedSize = 240;
    /// The grid's remembered scroll position for this category.
    Platform::Vector2 CurrentCategoryPosition{};

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<CatalogUICategoryItem>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void Awake() override;

private:
    int _categoryID = 0;
    Platform::Event<CatalogUICategoryItem&> _onSelected;
    Platform::Subscription _click;
};

// ---- The base

/// Main thread. Cells are hidden and reused per kind, never destroyed by the view.
class CatalogView_Base : public Platform::Component {
public:
    CatalogView_Base() = default;
    CatalogView_Base(const CatalogView_Base& other);

    /// Keeps the settings, builds the categories once (ordering them again), shows all-items.
    void Init(RoomType roomType, int sortingOrder, const std::string& analyticsSource);
    /// Stores the current category's scroll position, selects `item`, fills the grid, scrolls to
    /// the start or to the item's remembered position, rebuilds the layout.
    void ShowCategory(CatalogUICategoryItem& item, bool forceAtStartPosition, bool categoryWasChanged);
    void UpdateCurrentCategoryView();
    /// The grid's layout now, then a scroll check so that visible cells load.
    void RebuildLayout();
    CatalogUICategoryItem& CreateCategoryItem(int categoryID, const std::string& icon, const std::string& titleKey);
    void HideAllCatalogItems();
    void RaiseOnContentUpdated() { _onContentUpdated.Raise(); }
    /// The pack-opening popup's close: the current category when something of it was added, else
    /// all-items at the top; then OnContentUpdated.
    void OnPackPopupClosed(bool itemsWereAddedToOpenedCategory);
    /// The closing animation of the visible cells (kinds below).
    virtual void AnimateOut() {}

    /// A free (inactive) cell of T's kind, else a new copy of the template under its parent; the
    /// cell is returned inactive.
    template <class T>
    std::pair<T*, bool> GetOrCreateCatalogItem(T& templateCell);
    template <class T, class F>
    void ForeachUIItem(F&& action);
    template <class T, class F>
    void ForeachVisibleUIItem(F&& action);
    template <class T>
    T* GetFirstItemOfType(T& templateCell) const;
    /// Cell objects ever made of T's kind.
    template <class T>
    std::size_t CachedCount() const;

    Platform::Event<>& OnContentUpdated() { return _onContentUpdated; }
    const std::vector<Platform::ObjectRef<CatalogUICategoryItem>>& Categories() const { return _categories; }
    CatalogUICategoryItem* CurrentCategory() const { return _currentCategory.Get(); }
    RoomType ViewRoomType() const { return _roomType; }
    const std::string& AnalyticsSource() const { return _analyticsSource; }
    /// The scroll hook: every scroll movement calls it (and the layout rebuild).
    void OnScroll() {
        if (auto* scroll = _itemsScroll.Get()) OnItemsScrollChanged(*scroll);
    }

    Platform::ObjectRef<Platform::ScrollRect> _itemsScroll;
    Platform::ObjectRef<Platform::RectTransform> _categoriesContainer;
    Platform::ObjectRef<CatalogUICategoryItem> _categoryTemplate;
    Platform::ObjectRef<Platform::GridLayoutGroup> _itemsGrid;
    int _sortingOrder = -1;
    std::string _analyticsSource;

protected:
    void Awake() override;
    void RemapBase(const Platform::ObjectRemap& remap);

    virtual void OnItemsScrollChanged(Platform::ScrollRect& scroll) = 0;
    virtual void InitCategoriesIfNeeded(RoomType roomType) = 0;
    virtual void InitCategoryContent(CatalogUICategoryItem& item, bool categoryWasChanged) = 0;

    /// The closing animation of one cell: shrinks to 0 in 0.2 s (InBack, unscaled), stays active.
    void AnimateCellOut(Platform::GameObject& cell);
    Platform::RectTransform* GridRect() const;

    std::vector<Platform::ObjectRef<CatalogUICategoryItem>> _categories;
    std::unordered_map<std::type_index, std::vector<Platform::ObjectRef<Platform::Component>>> _uiItemsCache;
    Platform::ObjectRef<CatalogUICategoryItem> _currentCategory;
    RoomType _roomType = RoomType::Unknown;

private:
    Platform::Event<> _onContentUpdated;
    std::vector<Platform::Subscription> _categorySubscriptions;
};

// ---- The three kinds

/// Owned decoration slots of the chosen category, then decoration packs, then the add button.
class CatalogView_Decor : public CatalogView_Base {
public:
    CatalogView_Decor() = default;
    CatalogView_Decor(const CatalogView_Decor& other);

    Platform::Event<DecorationUIItem&>& OnItemClicked() { return _onItemClicked; }
    Platform::Event<DecorationPackUIItem&>& OnPackClicked() { return _onPackClicked; }
    DecorationUIItem* GetFirstDecorItem() const { return _itemTemplate ? GetFirstItemOfType(*_itemTemplate) : nullptr; }
    DecorationPackUIItem* GetFirstPackItem() const {
        return _packItemTemplate ? GetFirstItemOfType(*_packItemTemplate) : nullptr;
    }
    void SetAddMoreItemsButtonInteractive(bool interactive);
    void ShowFirstPackClickTutorial();
    void AnimateOut() override;
    /// All-items, then the category of the room, then the others in library order.
    void SortCategories(RoomType roomType);
    void OpenPack(DecorationPackUIItem& pack);
    void AddMoreItems();

    Platform::ObjectRef<DecorationUIItem> _itemTemplate;
    Platform::ObjectRef<DecorationPackUIItem> _packItemTemplate;
    Platform::ObjectRef<Wendax::UI::WenButton> _addNewItemsButton;
    bool AllowOpenPopups = true;
    /// A scene setting: scrolled-in cells mark their slots seen.
    bool MarkItemsAsSeen = false;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<CatalogView_Decor>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void Awake() override;
    void OnDisable() override;
    void OnItemsScrollChanged(Platform::ScrollRect& scroll) override;
    void InitCategoriesIfNeeded(RoomType roomType) override;
    void InitCategoryContent(CatalogUICategoryItem& item, bool categoryWasChanged) override;

private:
    Platform::Event<DecorationUIItem&> _onItemClicked;
    Platform::Event<DecorationPackUIItem&> _onPackClicked;
    std::vector<Platform::Subscription> _cellSubscriptions;
    Platform::Subscription _add;
};

/// Owned furniture objects of the chosen category, then furniture packs, then the add button.
class CatalogView_Furniture : public CatalogView_Base {
public:
    CatalogView_Furniture() = default;
    CatalogView_Furniture(const CatalogView_Furniture& other);

    Platform::Event<RedecorVariant&>& OnItemClicked() { return _onItemClicked; }
    void AnimateOut() override;
    void OpenPack(DecorationPackUIItem& pack);
    void AddMoreItems();

    Platform::ObjectRef<RedecorVariant> _itemTemplate;
    Platform::ObjectRef<DecorationPackUIItem> _packItemTemplate;
    Platform::ObjectRef<Wendax::UI::WenButton> _addNewItemsButton;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<CatalogView_Furniture>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void Awake() override;
    void OnItemsScrollChanged(Platform::ScrollRect& scroll) override;
    void InitCategoriesIfNeeded(RoomType roomType) override;
    void InitCategoryContent(CatalogUICategoryItem& item, bool categoryWasChanged) override;

private:
    Platform::Event<RedecorVariant&> _onItemClicked;
    std::vector<Platform::Subscription> _cellSubscriptions;
    Platform::Subscription _add;
};

/// The new furniture and decoration items in arrival order, then every pack; no add button.
class CatalogView_New : public CatalogView_Base {
public:
    CatalogView_New() = default;
    CatalogView_New(const CatalogView_New& other);

    Platform::Event<RedecorVariant&>& OnFurnitureItemClicked() { return _onFurnitureItemClicked; }
    Platform::Event<DecorationUIItem&>& OnDecorItemClicked() { return _onDecorItemClicked; }
    void AnimateOut() override;
    void OpenPack(DecorationPackUIItem& pack, bool furniture);

    Platform::ObjectRef<DecorationUIItem> _decorTemplate;
    Platform::ObjectRef<RedecorVariant> _furnitureTemplate;
    Platform::ObjectRef<DecorationPackUIItem> _packItemTemplate;
    Platform::ObjectRef<Wendax::UI::WenButton> _addNewItemsButton;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<CatalogView_New>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void OnDisable() override;
    void OnItemsScrollChanged(Platform::ScrollRect& scroll) override;
    void InitCategoriesIfNeeded(RoomType roomType) override;
    void InitCategoryContent(CatalogUICategoryItem& item, bool categoryWasChanged) override;

private:
    Platform::Event<RedecorVariant&> _onFurnitureItemClicked;
    Platform::Event<DecorationUIItem&> _onDecorItemClicked;
    std::vector<Platform::Subscription> _cellSubscriptions;
    std::unordered_map<const DecorationPackUIItem*, Platform::Subscription> _packSubscriptions;
};

// ---- Templates

template <class T>
std::pair<T*, bool> CatalogView_Base::GetOrCreateCatalogItem(T& templateCell) {
    auto& list = _uiItemsCache[std::type_index(typeid(T))];
    for (const auto& cell : list)
        if (auto* held = cell.Get(); held && !held->GetGameObject().ActiveSelf()) return {static_cast<T*>(held), false};
    auto& original = templateCell.GetGameObject();
    auto* parent = original.Parent();
    auto& copy = Platform::Object::Instantiate(templateCell, parent ? &parent->GetTransform() : nullptr);
    copy.GetGameObject().SetActive(false);
    list.emplace_back(&copy);
    return {&copy, true};
}

template <class T, class F>
void CatalogView_Base::ForeachUIItem(F&& action) {
    const auto found = _uiItemsCache.find(std::type_index(typeid(T)));
    if (found == _uiItemsCache.end()) return;
    for (const auto& cell : found->second)
        if (auto* held = cell.Get()) action(static_cast<T&>(*held));
}

template <class T, class F>
void CatalogView_Base::ForeachVisibleUIItem(F&& action) {
    ForeachUIItem<T>([&](T& cell) {
        if (cell.GetGameObject().ActiveSelf()) action(cell);
    });
}

template <class T>
T* CatalogView_Base::GetFirstItemOfType(T& templateCell) const {
    auto* parent = templateCell.GetGameObject().Parent();
    if (!parent) return nullptr;
    for (auto* child : parent->Children())
        if (child->ActiveInHierarchy())
            if (auto* cell = child->template GetComponent<T>()) return cell;
    return nullptr;
}

template <class T>
std::size_t CatalogView_Base::CachedCount() const {
    const auto found = _uiItemsCache.find(std::type_index(typeid(T)));
    return found == _uiItemsCache.end() ? 0 : found->second.size();
}

}  // namespace Game

PLATFORM_TYPE_NAME(Game::CatalogUICategoryItem, "Game.CatalogUICategoryItem")
PLATFORM_TYPE_NAME(Game::CatalogView_Decor, "Game.CatalogView_Decor")
PLATFORM_TYPE_NAME(Game::CatalogView_Furniture, "Game.CatalogView_Furniture")
PLATFORM_TYPE_NAME(Game::CatalogView_New, "Game.CatalogView_New")
