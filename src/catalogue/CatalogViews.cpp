/*
 * Fills the catalogue's scrolling grid with cells for decorations, furniture or newly gained
 * items, under a row of category buttons. Init builds the buttons on its first run and shows the
 * front one; after that clicks, inventory refreshes and closed pack popups all lead to
 * ShowCategory, which keeps scroll positions, has the subclass fill the grid and rebuilds the
 * layout. Cells are cached and reused: a fill hides them all, then switches on, fills and moves to
 * the end each one it needs, so the order on screen is the order of filling. Items come from the
 * library singletons and packs from the save, and a missing source just leaves its cells out.
 */
#include "catalogue/CatalogViews.h"

#include <algorithm>
#include <string>

#include "catalogue/CatalogueLinks.h"
#include "decor/DecorViewHelpers.h"
#include "decor/OpenInventoryPackPopup.h"
#include "decor/RedecorLibrary.h"
#include "decor/StuffLibrary.h"
#include "economy/EntityViews.h"
#include "economy/Utils.h"
#include "game/GameFlowLinks.h"
#include "game/level/Level.h"
#include "platform/core/Console.h"
#include "platform/tween/Ease.h"
#include "platform/ui/LayoutRebuilder.h"
#include "state/GameSaveData.h"
#include "state/IAPPacksSettings.h"

namespace Game {

namespace {

using DecorViews::MoveToEnd;
using DecorViews::SetShown;

// Category buttons carry a plain int, and each view casts it back to its own enum. An id therefore
// has meaning only within the view that made the button.
constexpr int DecorAllItemsId = static_cast<int>(DecorationCategoryType::Special_All);
constexpr int FurnitureAllItemsId = static_cast<int>(RedecorCategoryType::Special_All);

// Null without a save, so callers test it first. The pointer leads into the live save and is
// fetched anew for each fill instead of being kept.
InventorySaveData* Inventory() {
    auto* save = GameSaveData::Instance();
    return save ? &save->Inventory : nullptr;
}

void HideHandHints() {
    if (auto* tutorials = GameFlowLinks::Tutorials()) tutorials->HideAll();
}

}  // namespace

// ---- CatalogUICategoryItem

CatalogUICategoryItem::CatalogUICategoryItem(const CatalogUICategoryItem& other)
    : Component(other),
      _root(other._root),
      _button(other._button),
      _bg(other._bg),
      _icon(other._icon),
      _title(other._title),
      _normalColor(other._normalColor),
      _selectedColor(other._selectedColor),
      _normalSize(other._normalSize),
      _selectedSize(other._selectedSize) {}

// The copy constructor takes over the original's object references, and this passes each of them
// through the remap so that a copy can work on its own objects. A reference added to one needs
// adding to the other; colours and sizes are plain values and need nothing.
void CatalogUICategoryItem::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_root);
    remap.Remap(_button);
    remap.Remap(_bg);
    remap.Remap(_icon);
    remap.Remap(_title);
}

// Raises the event with the button itself as argument, so one kind of handler in the view can
// serve all buttons. The copy constructor leaves the click subscription out, so each copy makes
// its own here.
void CatalogUICategoryItem::Awake() {
    if (auto* button = _button.Get()) _click = button->OnClick().Subscribe([this] { _onSelected.Raise(*this); });
}

void CatalogUICategoryItem::Init(int categoryID, const std::string& icon, const std::string& titleLocalisationKey) {
    _categoryID = categoryID;
    // An empty name keeps the sprite the template came with; the all-items buttons rely on this,
    // as they pass "".
    if (!icon.empty())
        if (auto* image = _icon.Get()) image->SetSprite(NamedSprite(icon));
    if (auto* title = _title.Get()) title->SetKey(titleLocalisationKey);
}

// The selected button stops being interactable, so a tap cannot choose the open category again. It
// also gains its title and another width, which is why ShowCategory rebuilds the row afterwards.
void CatalogUICategoryItem::SetSelected(bool isSelected) {
    if (auto* bg = _bg.Get()) bg->SetColor(isSelected ? _selectedColor : _normalColor);
    if (auto* button = _button.Get()) button->SetInteractable(!isSelected);
    if (auto* title = _title.Get()) title->GetGameObject().SetActive(isSelected);
    if (auto* root = _root.Get())
        root->SetSizeWithCurrentAnchors(Platform::RectTransform::Axis::Horizontal,
                                        static_cast<float>(isSelected ? _selectedSize : _normalSize));
}

// ---- CatalogView_Base

CatalogView_Base::CatalogView_Base(const CatalogView_Base& other)
    : Component(other),
      _itemsScroll(other._itemsScroll),
      _categoriesContainer(other._categoriesContainer),
      _categoryTemplate(other._categoryTemplate),
      _itemsGrid(other._itemsGrid),
      _sortingOrder(other._sortingOrder),
      _analyticsSource(other._analyticsSource) {}

// Covers the references held by the base; each subclass calls it from its own RemapReferences.
// Buttons and cached cells are not copied at all, so a copied view builds its own.
void CatalogView_Base::RemapBase(const Platform::ObjectRemap& remap) {
    remap.Remap(_itemsScroll);
    remap.Remap(_categoriesContainer);
    remap.Remap(_categoryTemplate);
    remap.Remap(_itemsGrid);
}

// A subclass with its own Awake has to call this one, or scrolling no longer reaches OnScroll.
void CatalogView_Base::Awake() {
    if (auto* scroll = _itemsScroll.Get())
        _categorySubscriptions.push_back(scroll->OnValueChanged().Subscribe([this](Platform::Vector2) { OnScroll(); }));
}

Platform::RectTransform* CatalogView_Base::GridRect() const {
    auto* grid = _itemsGrid.Get();
    return grid ? grid->GetComponent<Platform::RectTransform>() : nullptr;
}

// The three values are stored before anything is shown, because filling cells reads the sorting
// order and opening packs reads the room and the source. It can run again for another room:
// existing buttons are kept and the front category is shown anew.
void CatalogView_Base::Init(RoomType roomType, int sortingOrder, const std::string& analyticsSource) {
    _roomType = roomType;
    _sortingOrder = sortingOrder;
    _analyticsSource = analyticsSource;
    InitCategoriesIfNeeded(roomType);
    // The template sits beside its copies under the same parent, so it would show up as an extra
    // button if left active.
    SetShown(_categoryTemplate, false);
    // Brings the row back to its start horizontally and keeps the height it was laid out at.
    if (auto* row = _categoriesContainer.Get()) row->SetAnchoredPosition({0.0f, row->AnchoredPosition().y});
    // The list stays empty when there is no category template, since no button can then be made.
    if (_categories.empty() || !_categories.front().Get()) {
        Platform::Console::LogError("CatalogView: no all-items category to show.");
        return;
    }
    ShowCategory(*_categories.front(), false, false);
}

// Needs _categoryTemplate to be set, which each InitCategoriesIfNeeded checks before calling. The
// copy goes under the template's parent and is set up before it is switched on.
CatalogUICategoryItem& CatalogView_Base::CreateCategoryItem(int categoryID, const std::string& icon,
                                                            const std::string& titleKey) {
    auto& original = *_categoryTemplate;
    auto* parent = original.GetGameObject().Parent();
    auto& item = Platform::Object::Instantiate(original, parent ? &parent->GetTransform() : nullptr);
    item.Init(categoryID, icon, titleKey);
    // A click counts as a category change but does not force the start position, so a category
    // reopens where it was last scrolled to.
    _categorySubscriptions.push_back(
        item.OnSelected().Subscribe([this](CatalogUICategoryItem& chosen) { ShowCategory(chosen, false, true); }));
    item.GetGameObject().SetActive(true);
    return item;
}

// Also serves as a refresh when item is already the current category: with the grid at y = 300,
// that 300 is stored in item, the cells are refilled and 300 is read back, so the view stays put.
// With forceAtStartPosition the grid goes to 0, 0 instead.
void CatalogView_Base::ShowCategory(CatalogUICategoryItem& item, bool forceAtStartPosition, bool categoryWasChanged) {
    auto* grid = GridRect();
    // Must come before _currentCategory is replaced, or the position would be stored under the new
    // category and the old one would lose its place.
    if (auto* current = _currentCategory.Get(); current && grid)
        current->CurrentCategoryPosition = grid->AnchoredPosition();
    _currentCategory = &item;
    // Goes over all buttons, so the one selected before is reset in the same pass.
    for (const auto& button : _categories)
        if (auto* b = button.Get()) b->SetSelected(b == &item);
    if (auto* row = _categoriesContainer.Get()) Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*row);
    InitCategoryContent(item, categoryWasChanged);
    // Set before RebuildLayout, whose last step is OnScroll: the cells in view are then judged at
    // the restored position and not at the previous category's.
    if (grid)
        grid->SetAnchoredPosition(forceAtStartPosition ? Platform::Vector2{0.0f, 0.0f} : item.CurrentCategoryPosition);
    RebuildLayout();
}

// Handed out as the callback for inventory changes. Before any category has been shown it does
// nothing.
void CatalogView_Base::UpdateCurrentCategoryView() {
    if (auto* current = _currentCategory.Get()) ShowCategory(*current, false, false);
}

void CatalogView_Base::RebuildLayout() {
    auto* rect = GridRect();
    if (!rect) return;
    // A grid of fixed columns is as tall as its rows of shown cells, so that it scrolls over them.
    if (auto* grid = _itemsGrid.Get();
        grid && grid->GridConstraint == Platform::GridLayoutGroup::Constraint::FixedColumnCount &&
        grid->ConstraintCount > 0) {
        // Cached cells stay children of the grid while hidden, so only active children are
        // counted, of whatever kind.
        int shown = 0;
        for (auto* child : grid->GetGameObject().Children())
            if (child->ActiveSelf()) ++shown;
        // Rounds up, so a part-filled last row counts: 7 cells in 3 columns give (7 + 2) / 3 = 3
        // rows, and no cells give 2 / 3 = 0.
        const int rows = (shown + grid->ConstraintCount - 1) / grid->ConstraintCount;
        // With padding of 10 + 10, cells 100 high and spacing of 5, 3 rows take 20 + 300 + 10 =
        // 330. For no rows, max stops the gap count from becoming -1 and only the padding is left.
        const float height = static_cast<float>(grid->Padding.top + grid->Padding.bottom) + rows * grid->CellSize.y +
                             static_cast<float>(std::max(rows - 1, 0)) * grid->Spacing.y;
        rect->SetSizeWithCurrentAnchors(Platform::RectTransform::Axis::Vertical, height);
    }
    Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    // Called directly because a refill changes which cells are in view even when the scroll
    // position does not move.
    OnScroll();
}

// Cells are switched off, not destroyed, so that later fills can reuse them. References whose cell
// is gone are skipped.
void CatalogView_Base::HideAllCatalogItems() {
    for (auto& [kind, cells] : _uiItemsCache)
        for (const auto& cell : cells)
            if (auto* held = cell.Get()) held->GetGameObject().SetActive(false);
}

// The cells and add buttons of all views leave through this one call, so they share the same
// timing and easing.
void CatalogView_Base::AnimateCellOut(Platform::GameObject& cell) {
    Utils::AnimateHide(cell.GetTransform(), 0.2f, 0.0f, this, Platform::Tweening::Ease::InBack, false);
}

// Stays on the open category only if the pack put items into it; otherwise, or with no category
// open, it goes to the front all-items one. Either way the grid starts from the top, and listeners
// are told even when there was nothing to show.
void CatalogView_Base::OnPackPopupClosed(bool itemsWereAddedToOpenedCategory) {
    auto* current = _currentCategory.Get();
    auto* all = _categories.empty() ? nullptr : _categories.front().Get();
    if (auto* next = itemsWereAddedToOpenedCategory && current ? current : all) ShowCategory(*next, true, false);
    RaiseOnContentUpdated();
}

// ---- CatalogView_Decor

CatalogView_Decor::CatalogView_Decor(const CatalogView_Decor& other)
    : CatalogView_Base(other),
      _itemTemplate(other._itemTemplate),
      _packItemTemplate(other._packItemTemplate),
      _addNewItemsButton(other._addNewItemsButton),
      AllowOpenPopups(other.AllowOpenPopups),
      MarkItemsAsSeen(other.MarkItemsAsSeen) {}

void CatalogView_Decor::RemapReferences(const Platform::ObjectRemap& remap) {
    RemapBase(remap);
    remap.Remap(_itemTemplate);
    remap.Remap(_packItemTemplate);
    remap.Remap(_addNewItemsButton);
}

void CatalogView_Decor::Awake() {
    CatalogView_Base::Awake();
    if (auto* add = _addNewItemsButton.Get()) _add = add->OnClick().Subscribe([this] { AddMoreItems(); });
}

// Cells stay cached while the view is off but give up their content; a later fill calls Init on
// those it reuses.
void CatalogView_Decor::OnDisable() {
    ForeachUIItem<DecorationUIItem>([](DecorationUIItem& cell) { cell.CleanUp(); });
}

// Buttons are made once, while the sorting runs on each call because the room may have changed.
// The all-items button has to be added first, since Init, SortCategories and OnPackPopupClosed
// take the front entry for it.
void CatalogView_Decor::InitCategoriesIfNeeded(RoomType roomType) {
    auto* library = StuffLibrary::Instance();
    if (_categories.empty() && _categoryTemplate) {
        _categories.emplace_back(&CreateCategoryItem(DecorAllItemsId, "", "decor_all_key"));
        if (library)
            for (const auto& category : library->DecorationCategories()) {
                if (!category.ShowInCatalog()) continue;
                _categories.emplace_back(&CreateCategoryItem(static_cast<int>(category.CategoryType()),
                                                             CatalogueLinks::DecorationIcon(category.CategoryType()),
                                                             category.CategoryTitleKey()));
            }
    }
    SortCategories(roomType);
}

// Reorders only the objects on screen; _categories keeps its order, so its front stays the
// all-items button. Moving each button to the end in library order first undoes the preference of
// an earlier room. With categories A, B, C and C matching the room, the row goes from A B C to C A
// B and ends as All C A B, so the two moves to index 0 must stay in this order.
void CatalogView_Decor::SortCategories(RoomType roomType) {
    auto* library = StuffLibrary::Instance();
    // Gives null for a category that has no button, as for those not shown in the catalogue.
    const auto buttonOf = [&](int id) -> CatalogUICategoryItem* {
        for (const auto& button : _categories)
            if (auto* b = button.Get(); b && b->CategoryID() == id) return b;
        return nullptr;
    };
    // Stays empty for an unknown room or when no category matches, which leaves the plain library
    // order.
    std::optional<int> priority;
    if (library)
        for (const auto& category : library->DecorationCategories()) {
            const int id = static_cast<int>(category.CategoryType());
            if (auto* button = buttonOf(id)) MoveToEnd(button->GetGameObject());
            // A later match replaces an earlier one.
            if (roomType != RoomType::Unknown && category.RooomType() == roomType) priority = id;
        }
    if (priority)
        if (auto* button = buttonOf(*priority)) button->GetGameObject().SetSiblingIndex(0);
    if (!_categories.empty())
        if (auto* all = _categories.front().Get()) all->GetGameObject().SetSiblingIndex(0);
}

// Lays out decorations first, then decoration packs, then the add button. It serves both a change
// of category and a refresh of the open one.
void CatalogView_Decor::InitCategoryContent(CatalogUICategoryItem& item, bool categoryWasChanged) {
    HideAllCatalogItems();
    // On a refresh the cells keep what they hold until Init runs on them again; only a change of
    // category clears them all first.
    if (categoryWasChanged) ForeachUIItem<DecorationUIItem>([](DecorationUIItem& cell) { cell.CleanUp(); });
    SetShown(_itemTemplate, false);
    SetShown(_packItemTemplate, false);
    auto* library = StuffLibrary::Instance();
    if (library && _itemTemplate)
        for (const auto& slot :
             library->GetDecorationInventory(static_cast<DecorationCategoryType>(item.CategoryID()))) {
            auto [cell, created] = GetOrCreateCatalogItem(*_itemTemplate);
            cell->GetGameObject().SetActive(true);
            // A reused cell still has its handler from the first time. Subscribing again would
            // raise _onItemClicked twice for one tap.
            if (created)
                _cellSubscriptions.push_back(
                    cell->OnSelected().Subscribe([this](DecorationUIItem& chosen) { _onItemClicked.Raise(chosen); }));
            cell->Init(slot, _sortingOrder, false);
            cell->SetShowTierBg(false);
            // A reused cell keeps its old place among the children, so without this the order
            // would depend on earlier fills.
            MoveToEnd(cell->GetGameObject());
        }
    if (auto* inventory = Inventory(); inventory && _packItemTemplate) {
        const auto& packs = inventory->Packs();
        for (std::size_t i = 0; i < packs.size(); ++i) {
            if (!InventorySaveData::IsDecorPack(packs[i])) continue;
            auto [cell, created] = GetOrCreateCatalogItem(*_packItemTemplate);
            cell->GetGameObject().SetActive(true);
            if (created)
                _cellSubscriptions.push_back(
                    cell->OnSelected().Subscribe([this](DecorationPackUIItem& pack) { OpenPack(pack); }));
            // The index is the place in the full pack list, not among decoration packs: with a
            // furniture pack at 0 and a decoration pack at 1, the single cell made here gets 1.
            cell->InitContent(packs[i], static_cast<int>(i));
            MoveToEnd(cell->GetGameObject());
        }
    }
    if (auto* add = _addNewItemsButton.Get()) MoveToEnd(add->GetGameObject());
}

// Works on visible cells only, so content loads as it comes into view. MarkItemsAsSeen turns off
// just the seen marks; loading goes on regardless.
void CatalogView_Decor::OnItemsScrollChanged(Platform::ScrollRect& scroll) {
    ForeachVisibleUIItem<DecorationUIItem>([&](DecorationUIItem& cell) {
        cell.StartLoadingIfNeededAndVisible(scroll);
        if (MarkItemsAsSeen) cell.MarkAsSeenIfNeeded(scroll);
    });
}

// Listeners hear of the tap and the hand hints go away before the popup is requested. With
// AllowOpenPopups off none of this happens, not even the event.
void CatalogView_Decor::OpenPack(DecorationPackUIItem& pack) {
    if (!AllowOpenPopups) return;
    _onPackClicked.Raise(pack);
    HideHandHints();
    OpenInventoryPackPopupInput input;
    input.FurnitureMode = false;
    input.PackType = pack.PackType();
    input.RoomType = _roomType;
    if (auto* current = _currentCategory.Get())
        input.DecorationCategoryType = static_cast<DecorationCategoryType>(current->CategoryID());
    input.AnalyticsSource = _analyticsSource;
    // This callback and the one for closing capture the view, so the view must still exist
    // whenever the popup calls them.
    input.ShouldUpdateInventory = [this] { UpdateCurrentCategoryView(); };
    OpenInventoryPackPopup::ShowIfNotShown(std::move(input), [this](const OpenInventoryPackPopupOutput& output) {
        OnPackPopupClosed(output.ItemsWasAddedToOpenedCategory);
    });
}

void CatalogView_Decor::AddMoreItems() {
    if (!AllowOpenPopups) return;
    PacksStoreRequest request;
    request.RoomType = _roomType;
    request.ItemsGroup = ItemsGroupType::Decor;
    request.PacksSettings = IAPPacksSettings::FromHub()._decorPacksSettings;
    // Counts what the open category holds, not the whole inventory; without a library or an open
    // category the request keeps its default count.
    if (auto* library = StuffLibrary::Instance(); library && _currentCategory)
        request.OwnedItemsCount = static_cast<std::int32_t>(
            library->GetDecorationInventory(static_cast<DecorationCategoryType>(_currentCategory->CategoryID()))
                .size());
    request.ActionSource = _analyticsSource;
    request.Initiator = ActionInitiator::User;
    request.InfoAvailable = Level::Current() != nullptr;
    // The refresh goes through the current category, so the player comes back to the same scroll
    // position.
    CatalogueLinks::PacksStore(request, [this] { UpdateCurrentCategoryView(); });
}

void CatalogView_Decor::SetAddMoreItemsButtonInteractive(bool interactive) {
    if (auto* add = _addNewItemsButton.Get()) add->SetInteractable(interactive);
}

// The pack is looked up before the hints are hidden, so with no pack to point at, a hint already
// on screen stays.
void CatalogView_Decor::ShowFirstPackClickTutorial() {
    auto* pack = GetFirstPackItem();
    if (!pack) return;
    HideHandHints();
    if (auto* tutorials = GameFlowLinks::Tutorials())
        tutorials->ShowClickHandAtUiObject(&pack->GetTransform(), {0.0f, 70.0f, 0.0f}, 0.0f);
}

// Only cells in view are animated, as the others could not be seen leaving; the add button is
// animated without that check.
void CatalogView_Decor::AnimateOut() {
    ForeachVisibleUIItem<DecorationUIItem>([this](DecorationUIItem& cell) { AnimateCellOut(cell.GetGameObject()); });
    ForeachVisibleUIItem<DecorationPackUIItem>(
        [this](DecorationPackUIItem& cell) { AnimateCellOut(cell.GetGameObject()); });
    if (auto* add = _addNewItemsButton.Get()) AnimateCellOut(add->GetGameObject());
}

// ---- CatalogView_Furniture

CatalogView_Furniture::CatalogView_Furniture(const CatalogView_Furniture& other)
    : CatalogView_Base(other),
      _itemTemplate(other._itemTemplate),
      _packItemTemplate(other._packItemTemplate),
      _addNewItemsButton(other._addNewItemsButton) {}

void CatalogView_Furniture::RemapReferences(const Platform::ObjectRemap& remap) {
    RemapBase(remap);
    remap.Remap(_itemTemplate);
    remap.Remap(_packItemTemplate);
    remap.Remap(_addNewItemsButton);
}

void CatalogView_Furniture::Awake() {
    CatalogView_Base::Awake();
    if (auto* add = _addNewItemsButton.Get()) _add = add->OnClick().Subscribe([this] { AddMoreItems(); });
}

// The room is ignored and nothing is sorted, so the buttons keep the order in which they are
// created, all-items first.
void CatalogView_Furniture::InitCategoriesIfNeeded(RoomType) {
    if (!_categories.empty() || !_categoryTemplate) return;
    _categories.emplace_back(&CreateCategoryItem(FurnitureAllItemsId, "", "furniture_all_key"));
    auto* library = RedecorLibrary::Instance();
    if (!library) return;
    for (auto& category : library->Categories()) {
        // A category needs catalogue settings to get a button, and those settings also supply its
        // icon; the title key comes from the category itself.
        const auto settings = CatalogueLinks::Furniture(category.CaterogyType());
        if (!settings || !settings->ShowInCatalog) continue;
        _categories.emplace_back(&CreateCategoryItem(static_cast<int>(category.CaterogyType()),
                                                     settings->CatalogCategoryIcon, category.TitleKey()));
    }
}

// Unlike the decoration view, this clears each cell on a refresh too, so the flag for a changed
// category is not used.
void CatalogView_Furniture::InitCategoryContent(CatalogUICategoryItem& item, bool) {
    HideAllCatalogItems();
    ForeachUIItem<RedecorVariant>([](RedecorVariant& cell) { cell.ClearContent(); });
    SetShown(_itemTemplate, false);
    SetShown(_packItemTemplate, false);
    auto* library = RedecorLibrary::Instance();
    if (library && _itemTemplate)
        for (const auto& object : library->GetFurnitureInventory(static_cast<RedecorCategoryType>(item.CategoryID()))) {
            auto [cell, created] = GetOrCreateCatalogItem(*_itemTemplate);
            cell->GetGameObject().SetActive(true);
            if (created)
                _cellSubscriptions.push_back(
                    cell->OnSelected().Subscribe([this](RedecorVariant& chosen) { _onItemClicked.Raise(chosen); }));
            cell->InitContent(object, Platform::Vector3::zero, false, false, true, true, false);
            MoveToEnd(cell->GetGameObject());
        }
    if (auto* inventory = Inventory(); inventory && _packItemTemplate) {
        const auto& packs = inventory->Packs();
        for (std::size_t i = 0; i < packs.size(); ++i) {
            if (!InventorySaveData::IsFurniturePack(packs[i])) continue;
            auto [cell, created] = GetOrCreateCatalogItem(*_packItemTemplate);
            cell->GetGameObject().SetActive(true);
            if (created)
                _cellSubscriptions.push_back(
                    cell->OnSelected().Subscribe([this](DecorationPackUIItem& pack) { OpenPack(pack); }));
            // As with decorations, the index counts packs of all kinds, including those skipped
            // above.
            cell->InitContent(packs[i], static_cast<int>(i));
            MoveToEnd(cell->GetGameObject());
        }
    }
    if (auto* add = _addNewItemsButton.Get()) MoveToEnd(add->GetGameObject());
}

// Furniture cells have no loading step on scroll here; they are only marked as seen.
void CatalogView_Furniture::OnItemsScrollChanged(Platform::ScrollRect& scroll) {
    ForeachVisibleUIItem<RedecorVariant>([&](RedecorVariant& cell) { cell.MarkAsSeenIfNeeded(scroll); });
}

// Sends the open category with the request, and the answer says whether items landed in it, which
// decides what OnPackPopupClosed shows.
void CatalogView_Furniture::OpenPack(DecorationPackUIItem& pack) {
    OpenInventoryPackPopupInput input;
    input.FurnitureMode = true;
    input.PackType = pack.PackType();
    if (auto* current = _currentCategory.Get())
        input.RedecorCategoryType = static_cast<RedecorCategoryType>(current->CategoryID());
    input.AnalyticsSource = _analyticsSource;
    input.ShouldUpdateInventory = [this] { UpdateCurrentCategoryView(); };
    OpenInventoryPackPopup::ShowIfNotShown(std::move(input), [this](const OpenInventoryPackPopupOutput& output) {
        OnPackPopupClosed(output.ItemsWasAddedToOpenedCategory);
    });
}

void CatalogView_Furniture::AddMoreItems() {
    PacksStoreRequest request;
    request.ItemsGroup = ItemsGroupType::Furniture;
    request.PacksSettings = IAPPacksSettings::FromHub()._furniturePacksSettings;
    if (auto* library = RedecorLibrary::Instance(); library && _currentCategory)
        request.OwnedItemsCount = static_cast<std::int32_t>(
            library->GetFurnitureInventory(static_cast<RedecorCategoryType>(_currentCategory->CategoryID())).size());
    request.ActionSource = _analyticsSource;
    request.Initiator = ActionInitiator::User;
    CatalogueLinks::PacksStore(request, [this] { UpdateCurrentCategoryView(); });
}

void CatalogView_Furniture::AnimateOut() {
    ForeachVisibleUIItem<RedecorVariant>([this](RedecorVariant& cell) { AnimateCellOut(cell.GetGameObject()); });
    ForeachVisibleUIItem<DecorationPackUIItem>(
        [this](DecorationPackUIItem& cell) { AnimateCellOut(cell.GetGameObject()); });
    if (auto* add = _addNewItemsButton.Get()) AnimateCellOut(add->GetGameObject());
}

// ---- CatalogView_New

CatalogView_New::CatalogView_New(const CatalogView_New& other)
    : CatalogView_Base(other),
      _decorTemplate(other._decorTemplate),
      _furnitureTemplate(other._furnitureTemplate),
      _packItemTemplate(other._packItemTemplate),
      _addNewItemsButton(other._addNewItemsButton) {}

void CatalogView_New::RemapReferences(const Platform::ObjectRemap& remap) {
    RemapBase(remap);
    remap.Remap(_decorTemplate);
    remap.Remap(_furnitureTemplate);
    remap.Remap(_packItemTemplate);
    remap.Remap(_addNewItemsButton);
}

void CatalogView_New::OnDisable() {
    ForeachUIItem<RedecorVariant>([](RedecorVariant& cell) { cell.ClearContent(); });
    ForeachUIItem<DecorationUIItem>([](DecorationUIItem& cell) { cell.CleanUp(); });
}

// There is just one category. It borrows the furniture all-items id, but InitCategoryContent
// ignores the button, so the id has no effect on what is listed.
void CatalogView_New::InitCategoriesIfNeeded(RoomType) {
    if (_categories.empty() && _categoryTemplate)
        _categories.emplace_back(&CreateCategoryItem(FurnitureAllItemsId, "", "new_all_key"));
}

// Mixes both kinds of item in the inventory's own order of new items and puts packs after them.
// Without a save it stops with the cells and templates hidden.
void CatalogView_New::InitCategoryContent(CatalogUICategoryItem&, bool) {
    HideAllCatalogItems();
    ForeachUIItem<RedecorVariant>([](RedecorVariant& cell) { cell.ClearContent(); });
    ForeachUIItem<DecorationUIItem>([](DecorationUIItem& cell) { cell.CleanUp(); });
    SetShown(_decorTemplate, false);
    SetShown(_furnitureTemplate, false);
    SetShown(_packItemTemplate, false);
    auto* inventory = Inventory();
    if (!inventory) return;
    auto* furniture = RedecorLibrary::Instance();
    auto* items = StuffLibrary::Instance();
    // A hash does not tell its kind, so the inventory is asked, furniture first. One that is of
    // neither kind, or that its library cannot resolve, gets no cell.
    for (const auto hash : inventory->NewItemsInOrder()) {
        if (inventory->IsFurnitureNew(hash)) {
            auto* object = furniture ? furniture->GetObject(hash, true, true) : nullptr;
            if (!object || !_furnitureTemplate) continue;
            auto [cell, created] = GetOrCreateCatalogItem(*_furnitureTemplate);
            cell->GetGameObject().SetActive(true);
            if (created)
                _cellSubscriptions.push_back(cell->OnSelected().Subscribe(
                    [this](RedecorVariant& chosen) { _onFurnitureItemClicked.Raise(chosen); }));
            // The lookup gives a plain pointer while the cell takes a shared one. Locking the weak
            // pointer yields null if no shared owner exists, where shared_from_this would throw.
            cell->InitContent(object->weak_from_this().lock(), Platform::Vector3::zero, false, false, true, true,
                              false);
            MoveToEnd(cell->GetGameObject());
        } else if (inventory->IsDecorSlotNew(hash)) {
            auto slot = items ? items->GetDecorationSlot(hash) : nullptr;
            if (!slot || !_decorTemplate) continue;
            auto [cell, created] = GetOrCreateCatalogItem(*_decorTemplate);
            cell->GetGameObject().SetActive(true);
            if (created)
                _cellSubscriptions.push_back(cell->OnSelected().Subscribe(
                    [this](DecorationUIItem& chosen) { _onDecorItemClicked.Raise(chosen); }));
            cell->Init(slot, _sortingOrder, false);
            MoveToEnd(cell->GetGameObject());
        }
    }
    if (_packItemTemplate) {
        const auto& packs = inventory->Packs();
        for (std::size_t i = 0; i < packs.size(); ++i) {
            auto [cell, created] = GetOrCreateCatalogItem(*_packItemTemplate);
            cell->GetGameObject().SetActive(true);
            cell->InitContent(packs[i], static_cast<int>(i));
            MoveToEnd(cell->GetGameObject());
            // The handler captures the pack's kind, and a reused cell may have held the other kind
            // in the last fill. A cell that had a decoration pack and now gets a furniture pack
            // would still open with furnitureMode false, so old handlers are removed on each fill,
            // unlike those of item cells.
            cell->ClearOnSelectedHandlers();
            const bool furnitureMode = InventorySaveData::IsFurniturePack(packs[i]);
            // A pack of neither kind is still shown but gets no handler, so tapping it opens
            // nothing.
            if (furnitureMode || InventorySaveData::IsDecorPack(packs[i]))
                _packSubscriptions[cell] = cell->OnSelected().Subscribe(
                    [this, furnitureMode](DecorationPackUIItem& pack) { OpenPack(pack, furnitureMode); });
        }
    }
    SetShown(_addNewItemsButton, false);
}

void CatalogView_New::OnItemsScrollChanged(Platform::ScrollRect& scroll) {
    ForeachVisibleUIItem<DecorationUIItem>([&](DecorationUIItem& cell) {
        cell.StartLoadingIfNeededAndVisible(scroll);
        cell.MarkAsSeenIfNeeded(scroll);
    });
    ForeachVisibleUIItem<RedecorVariant>([&](RedecorVariant& cell) { cell.MarkAsSeenIfNeeded(scroll); });
}

// The kind comes in as an argument because this view holds both. No category is sent, so the
// popup's answer is ignored and the single category is shown again from the top.
void CatalogView_New::OpenPack(DecorationPackUIItem& pack, bool furniture) {
    OpenInventoryPackPopupInput input;
    input.FurnitureMode = furniture;
    input.PackType = pack.PackType();
    input.AnalyticsSource = _analyticsSource;
    // Listeners are told here as well, since opening a pack can change the list of new items
    // before the popup closes.
    input.ShouldUpdateInventory = [this] {
        UpdateCurrentCategoryView();
        RaiseOnContentUpdated();
    };
    OpenInventoryPackPopup::ShowIfNotShown(std::move(input), [this](const OpenInventoryPackPopupOutput&) {
        if (auto* current = _currentCategory.Get()) ShowCategory(*current, true, false);
        RaiseOnContentUpdated();
    });
}

// Leaves out the add button, which InitCategoryContent hides in this view.
void CatalogView_New::AnimateOut() {
    ForeachVisibleUIItem<DecorationUIItem>([this](DecorationUIItem& cell) { AnimateCellOut(cell.GetGameObject()); });
    ForeachVisibleUIItem<RedecorVariant>([this](RedecorVariant& cell) { AnimateCellOut(cell.GetGameObject()); });
    ForeachVisibleUIItem<DecorationPackUIItem>(
        [this](DecorationPackUIItem& cell) { AnimateCellOut(cell.GetGameObject()); });
}

}  // namespace Game
