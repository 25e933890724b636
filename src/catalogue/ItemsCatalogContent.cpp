/*
 * Turns the object trees loaded from the catalogue's content documents into working screens,
 * popups and cells. Each screen or popup builder first collects its named parts through Parts,
 * stops when one is missing, then sizes the parts, adds components and stores references to them
 * in the screen's own fields. Small helpers (Child, Stretch, Picture, TierPattern) feed the cell
 * builders. Cells must be built before CopyInto clones them into the grids that BuildView makes.
 * Register ties the builders to scene names, so they run later with the root of the loaded scene.
 */
#include "catalogue/ItemsCatalogContent.h"

#include <memory>
#include <string>

#include "catalogue/CatalogItemPopups.h"
#include "catalogue/CatalogueViewParts.h"
#include "catalogue/DecorationIconsPool.h"
#include "catalogue/IconRenderers.h"
#include "catalogue/ItemViewsLibrary.h"
#include "catalogue/ItemsCatalogScreen.h"
#include "catalogue/RedecorObjectCollectionItemPattern.h"
#include "decor/OpenInventoryPackPopupContent.h"
#include "platform/core/Console.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "screens/ContentParts.h"
#include "services/localization/LocalizedTextModule.h"
#include "services/localization/UIText.h"
#include "ui/kit/LinearSimpleGradientImage.h"
#include "ui/kit/Rotators.h"
#include "ui/kit/UiColours.h"
#include "ui/kit/WenButton.h"
#include "ui/screens/ScreenDocument.h"

namespace Game::ItemsCatalogContent {

namespace {

using CatalogueViewParts::Picture;
using CatalogueViewParts::PlainText;
using ContentParts::Place;
using Platform::GameObject;
using Platform::Vector2;
using Wendax::ScreenDocument::Rect;
using Wendax::UI::WenButton;

/// The parts by path; each missing one is logged once and marks the document incomplete.
class Parts {
public:
    // Keeps a reference to the root and the bare owner pointer, so both must outlive this object;
    // the builders use it as a local and pass a scene name constant or their own argument.
    Parts(GameObject& root, const char* owner) : _root(root), _owner(owner) {}
    // Returns null for a missing part instead of stopping. The builders look up their whole list
    // first and test afterwards, so one run logs every absent path rather than just the first.
    GameObject* operator()(const std::string& path) {
        auto* found = _root.Find(path);
        if (!found) {
            Platform::Console::LogError(std::string(_owner) + ": the scene has no element '" + path + "'.");
            _complete = false;
        }
        return found;
    }
    // Stays false after one failed lookup, however many later ones succeed. The builders
    // dereference the collected pointers once this has returned true, or after a null check of
    // their own.
    bool Complete() const { return _complete; }

private:
    GameObject& _root;
    const char* _owner;
    bool _complete = true;
};

/// The child at `path`, made (with its rectangle) when the document has none.
GameObject& Child(GameObject& parent, const std::string& path) {
    // An object that is already there comes back untouched, so a caller that needs a certain size
    // has to set it itself.
    if (auto* found = parent.Find(path)) return *found;
    auto* at = &parent;
    std::size_t start = 0;
    // Walks the path one name at a time and makes just the segments that are absent. With
    // "Badge/Count" and an existing "Badge", the first round takes "Badge" (start 0, end 5) as it
    // is and the second, from 6, makes "Count" below it. Running out of slashes ends the loop.
    while (start <= path.size()) {
        const auto end = path.find('/', start);
        const auto name = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        auto* next = at->Find(name);
        at = next ? next : &at->CreateChild(name);
        Rect(*at);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return *at;
}

// With anchors on the parent's opposite corners and both offset and size delta at zero, the object
// has exactly the parent's rectangle and follows it when it is resized.
void Stretch(GameObject& object) {
    auto& rect = Rect(object);
    rect.SetAnchors(Vector2::zero, Vector2::one);
    rect.SetAnchoredPosition(Vector2::zero);
    rect.SetSizeDelta(Vector2::zero);
}

// Puts the drawn text and its localisation module on the same object. The text takes no touches,
// so a tap on a caption reaches the button behind it. The module is returned because some callers
// keep it to change the caption later.
Wendax::Localization::LocalizedTextModule& LocalizedText(GameObject& object, const std::string& key, int size,
                                                         Platform::Color colour) {
    auto& text = object.AddComponent<Wendax::Localization::UIText>();
    text.SetFontSize(size);
    text.SetColor(colour);
    text.SetAlignment(Platform::TextAnchor::MiddleCenter);
    text.SetRaycastTarget(false);
    auto& module = object.AddComponent<Wendax::Localization::LocalizedTextModule>();
    module.SetKey(key);
    return module;
}

// The picture goes on before the button, on the same object: it is the face the button is pressed
// on. TouchBlocker relies on this image being present.
WenButton& Button(GameObject& object, const char* sprite) {
    Picture(object, sprite, true);
    return object.AddComponent<WenButton>();
}

// All positions and sizes in these builders are in units of the 1080 by 1920 reference resolution,
// which the scaler fits to the real display. The close button at x 450 with width 120, for
// instance, reaches to 510 of the 540 units on that side.
void Canvas(GameObject& root, Wendax::UIScreenCore& screen) {
    root.AddComponent<Platform::Canvas>();
    auto& scaler = root.AddComponent<Platform::CanvasScaler>();
    scaler.SetUiScaleMode(Platform::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({1080, 1920});
    screen.SetRootCanvasGroup(&root.AddComponent<Platform::CanvasGroup>());
}

/// A screen of the document on the root: its rectangles, the screen's component and its canvas.
template <class TScreen>
TScreen& ScreenOn(GameObject& root) {
    // Rectangles come first, so the whole tree has them before the canvas is added and before a
    // builder starts to place its parts.
    Wendax::ScreenDocument::AddRectTransforms(root);
    auto& screen = root.AddComponent<TScreen>();
    Canvas(root, screen);
    return screen;
}

/// A popup's dark shade over the whole display, a button that takes every touch.
WenButton& TouchBlocker(GameObject& blocker) {
    Stretch(blocker);
    auto& button = Button(blocker, nullptr);
    // Button has just added this image, so the lookup needs no null check. The colour is black at
    // 60% opacity, which leaves the screen behind visible.
    blocker.GetComponent<Platform::Image>()->SetColor({0, 0, 0, 0.6f});
    return button;
}

/// A popup's tier gradient, which takes no touches.
Wendax::UI::LinearSimpleGradientImage& TierGradient(GameObject& object, Vector2 position, Vector2 size) {
    Place(object, position, size);
    auto& gradient = object.AddComponent<Wendax::UI::LinearSimpleGradientImage>();
    gradient.SetRaycastTarget(false);
    return gradient;
}

/// An object's 3D preview over the whole view, its model fitted into the stretched "Content".
RedecorObjectContent& ObjectPreview(GameObject& view) {
    Stretch(view);
    auto& content = Child(view, "Content");
    Stretch(content);
    auto& preview = view.AddComponent<RedecorObjectContent>();
    preview._content = &Rect(content);
    return preview;
}

/// The tier background of a cell: a flat layer and a gradient over it.
RedecorObjectCollectionItemPattern& TierPattern(GameObject& tier) {
    // "Back" is requested before "Gradient", so when both are made here the gradient comes later
    // in the hierarchy and is drawn on top.
    Stretch(tier);
    auto& back = Child(tier, "Back");
    auto& gradient = Child(tier, "Gradient");
    Stretch(back);
    Stretch(gradient);
    auto& pattern = tier.AddComponent<RedecorObjectCollectionItemPattern>();
    pattern._back = &Picture(back, "variant_cell");
    auto& shade = gradient.AddComponent<Wendax::UI::LinearSimpleGradientImage>();
    shade.SetRaycastTarget(false);
    pattern._backGradient = &shade;
    // Left inactive, so a freshly built cell shows no tier until something turns this object on.
    tier.SetActive(false);
    return pattern;
}

// The edge of the square cells, shared by the cell builders and the grid, which must agree. Four
// cells side by side take 944 of the grid's 1040 units and leave 96 for gaps and margins; a fifth
// would need 1180.
constexpr float CellSize = 236.0f;

/// The furniture cell's 3D preview over the whole cell, its samples those of the icon atlas.
RedecorObjectContent& FurniturePreview(GameObject& cell, Platform::RawImage* icon) {
    auto& holder = Child(cell, "Preview");
    // Drawn in hierarchy order: the model right over the picture, under whatever follows it
    // (the new badge), wherever the document puts it or leaves it out.
    if (auto* picture = icon ? &icon->GetGameObject() : nullptr; picture && picture->Parent() == &cell) {
        // The indices can be compared only because the picture is a direct child of the cell, like
        // the holder. With the picture at 0, a badge at 1 and the holder at 2, the holder moves to
        // 1 and the badge ends above it. With the holder at 0 and the picture at 1, taking the
        // holder out drops the picture to 0, so slot 1 is again right above it; using `at + 1`
        // there would go one too far.
        const auto at = picture->GetSiblingIndex();
        holder.SetSiblingIndex(holder.GetSiblingIndex() > at ? at + 1 : at);
    }
    auto& preview = ObjectPreview(holder);
    preview._iconImage = icon;
    // The library or its furniture renderer may be absent; the preview is then returned without
    // any templates set.
    if (auto* library = ItemViewsLibrary::Instance())
        if (auto* samples = library->_furnitureRenderer.Get()) {
            preview._floorTemplate = samples->_floorTemplate;
            preview._podiumTemplate = samples->_podiumTemplate;
            preview._wallTemplate = samples->_wallTemplate;
            preview._wallPaintTemplate = samples->_wallPaintTemplate;
        }
    return preview;
}

}  // namespace

// Children that the document lacks are made in the order tier background, icon, preview, badge,
// which is also the order they are drawn in. The button sits on the cell itself, so the picture
// above it has its touches turned off. Unlike the decoration cell, this one is set to CellSize
// whatever size it had before.
RedecorVariant& BuildFurnitureCell(GameObject& cell) {
    Place(cell, {}, {CellSize, CellSize});
    auto& variant = cell.AddComponent<RedecorVariant>();
    variant._root = &Rect(cell);
    variant._button = &Button(cell, "variant_cell");
    variant._tierBackground = &TierPattern(Child(cell, "TierBg"));
    auto& icon = Child(cell, "Icon");
    Stretch(icon);
    auto& raw = icon.AddComponent<Platform::RawImage>();
    raw.SetRaycastTarget(false);
    variant._contentView = &raw;
    variant._content = &FurniturePreview(cell, &raw);
    auto& badge = Child(cell, "NewBadge");
    // Measured from the cell's centre, the badge covers 44 to 116 on both axes, 2 units inside the
    // corner at 118.
    Place(badge, {80, 80}, {72, 72});
    variant._newBadge = &Picture(badge, "notification_badge_new");
    badge.SetActive(false);
    return variant;
}

namespace {

// The icon picture starts without a sprite and is kept in `_icon` to be filled per pack. At 180
// units it leaves a border of 28 on each side of the 236 cell.
DecorationPackUIItem& BuildPackCell(GameObject& cell) {
    Place(cell, {}, {CellSize, CellSize});
    auto& pack = cell.AddComponent<DecorationPackUIItem>();
    pack._button = &Button(cell, "pack_cell");
    auto& icon = Child(cell, "Icon");
    Place(icon, {}, {180, 180});
    pack._icon = &Picture(icon, nullptr);
    return pack;
}

// Has the size of a cell because it is copied into the same grid and takes up a slot there like
// the items do.
WenButton& BuildAddButton(GameObject& button) {
    Place(button, {}, {CellSize, CellSize});
    auto& made = Button(button, "add_decoration_button");
    // Inside the button's face, below its plus, in the buttons' light ink.
    auto& label = Child(button, "Label");
    Place(label, {0, -66}, {196, 44});
    LocalizedText(label, "catalog_more_packs_key", 22, Wendax::UI::UiColours::OnDark);
    return made;
}

// `x` is the tab's centre inside the bar. The parts are requested in the order label, dimming
// layer, badge, so with none of them in the document the dimming also covers the caption while the
// badge stays bright on top.
BigCatalogTabItem& BuildTab(GameObject& tab, float x, const char* key) {
    Place(tab, {x, 0}, {250, 120});
    auto& item = tab.AddComponent<BigCatalogTabItem>();
    item._button = &Button(tab, "button_blue");
    auto& label = Child(tab, "Label");
    Stretch(label);
    LocalizedText(label, key, 36, Wendax::UI::UiColours::OnDark);
    // The dimming of a tab not selected takes the button's own rounded shape.
    auto& inner = Child(tab, "Inner");
    Stretch(inner);
    item._innerColor = &Picture(inner, "button_blue");
    item._innerColor->SetColor({0, 0, 0, 0.35f});
    auto& badge = Child(tab, "Badge");
    Place(badge, {105, 45}, {64, 64});
    item._notificationBadge = &Picture(badge, "UI/Catalog/count_badge");
    // "Badge" exists by now, so only "Count" is made, as its child. That is why switching the
    // badge off below hides the number too.
    auto& count = Child(tab, "Badge/Count");
    Stretch(count);
    item._countText = &PlainText(count, 30, Wendax::UI::UiColours::OnDark);
    badge.SetActive(false);
    return item;
}

/// A view: its category bar above the scrolling grid, the category template in the bar's row,
/// copies of the cell templates it needs in the grid.
template <class TView>
TView& BuildView(GameObject& view, GameObject& templates, GameObject*& categoriesOut) {
    // Works for any view type that has the `_categoriesContainer`, `_categoryTemplate`,
    // `_itemsGrid` and `_itemsScroll` fields. The grid comes back without cells; the caller clones
    // the templates into it afterwards with CopyInto, and so decides which kinds the view holds.
    Stretch(view);
    auto& made = view.AddComponent<TView>();
    auto& categories = Child(view, "Categories");
    // The bar covers heights 370 to 490 and the scroll area below covers -930 to 330, so 40 units
    // stay free between them. Moving or resizing one means checking the other.
    Place(categories, {0, 430}, {1040, 120});
    auto& row = Child(categories, "Row");
    auto& rowRect = Rect(row);
    // Anchor and pivot both lie on the left edge, so the row keeps its left end fixed and any
    // change of width goes to the right.
    rowRect.SetAnchors({0, 0.5f}, {0, 0.5f});
    rowRect.SetPivot({0, 0.5f});
    rowRect.SetSizeDelta({1040, 120});
    auto& rowLayout = row.AddComponent<Platform::HorizontalLayoutGroup>();
    rowLayout.Spacing = 6;
    // Without forced expansion the categories keep their own widths, so a selected one can be
    // wider than its neighbours instead of all sharing the row equally.
    rowLayout.ChildForceExpandWidth = false;
    rowLayout.ChildForceExpandHeight = false;
    rowLayout.ChildAlignment = Platform::TextAnchor::MiddleLeft;
    made._categoriesContainer = &rowRect;
    auto& category = Child(row, "Category");
    Place(category, {}, {96, 110});
    auto& button = category.AddComponent<CatalogUICategoryItem>();
    button._root = &Rect(category);
    button._button = &Button(category, "button");
    button._bg = category.GetComponent<Platform::Image>();
    button._normalColor = Wendax::UI::UiColours::Card;
    button._selectedColor = {1.0f, 0.85f, 0.45f, 1.0f};
    // The normal size repeats the template's width of 96 set above; keep the two equal.
    button._normalSize = 96;
    button._selectedSize = 220;
    auto& icon = Child(category, "Icon");
    auto& iconRect = Rect(icon);
    // Anchored to the left edge with its centre at 48, half of 96: the icon is centred in a button
    // of normal width and stays at the left when the button grows.
    iconRect.SetAnchors({0, 0.5f}, {0, 0.5f});
    iconRect.SetAnchoredPosition({48, 0});
    iconRect.SetSizeDelta({80, 80});
    button._icon = &Picture(icon, "UI/Catalog/category_table_decor");
    auto& title = Child(category, "Title");
    auto& titleRect = Rect(title);
    titleRect.SetAnchors({0, 0}, {1, 1});
    // The title starts at 90, just past the icon's right edge at 88, and ends 4 units before the
    // button's edge. At width 96 that leaves 2 units, at 220 it leaves 126, so the caption has
    // room only in the wide state.
    titleRect.SetOffsetMin({90, 0});
    titleRect.SetOffsetMax({-4, 0});
    button._title = &LocalizedText(title, "", 26, Wendax::UI::UiColours::Ink);
    // The template remains in the row but inactive, so it does not appear as a category of its
    // own.
    category.SetActive(false);
    made._categoryTemplate = &button;
    categoriesOut = &categories;

    auto& scroll = Child(view, "Scroll");
    Place(scroll, {0, -300}, {1040, 1260});
    scroll.AddComponent<Platform::RectMask2D>();
    // A nearly transparent picture gives the scroll area a surface of its own, so a drag that
    // starts in a gap between cells still has something to hit.
    Picture(scroll, nullptr, true).SetColor({1, 1, 1, 0.01f});
    auto& grid = Child(scroll, "Grid");
    made._itemsGrid =
        &CatalogueViewParts::TopGrid(grid, {{1040, 1260}, CellSize, 18, 4, Platform::TextAnchor::UpperLeft, 12, 17});
    // The scroll moves the grid's rectangle, so the grid has to exist before this call.
    made._itemsScroll = &CatalogueViewParts::VerticalScroll(scroll, Rect(grid));
    (void)templates;
    return made;
}

/// A copy of a cell template of the document into the grid, inactive.
GameObject& CopyInto(GameObject& original, GameObject& grid) {
    auto& copy = Platform::Object::Instantiate(original, &grid.GetTransform());
    // The name is set outright, so the copy is called the same as its original whatever name
    // cloning gave it.
    copy.SetName(original.Name());
    // Copies serve as templates and start hidden. A caller that wants the copy itself on show, as
    // with the add button, activates it afterwards.
    copy.SetActive(false);
    return copy;
}

}  // namespace

// Serves three uses: the grid template, the large view in the item popup and the cell of the
// pack-opening screen. Call it once per object, since each call adds the components again.
DecorationUIItem& BuildDecorationCell(GameObject& cell) {
    Rect(cell);
    // An object that already has a size keeps it, which is how the popup gets a 600 unit cell. The
    // test is on the size delta, so a stretched object, whose delta is zero, is also set to
    // CellSize.
    if (Rect(cell).SizeDelta() == Vector2::zero) Place(cell, {}, {CellSize, CellSize});
    auto& item = cell.AddComponent<DecorationUIItem>();
    auto& bg = Child(cell, "Bg");
    Stretch(bg);
    item._bg = &Picture(bg, "variant_cell", true);
    // The button is on the background child and not on the cell, so the background's touch setting
    // decides whether the cell can be pressed; BuildPopup makes use of that.
    item._button = &bg.AddComponent<WenButton>();
    item._tierBg = &TierPattern(Child(cell, "TierBg"));
    auto& content = Child(cell, "Content");
    Stretch(content);
    item._content = &content;
    auto& holder = Child(content, "item_icon");
    // 236 less 40 gives 196, a margin of 20 on each side of a cell of normal size.
    Place(holder, {}, {CellSize - 40, CellSize - 40});
    item._item_icon = &Rect(holder);
    auto& view = Child(content, "IconView");
    Place(view, {}, {CellSize - 40, CellSize - 40});
    auto& raw = view.AddComponent<Platform::RawImage>();
    raw.SetRaycastTarget(false);
    item._itemIconView = &raw;
    // The cell has two places for its item, the "item_icon" holder and this flat picture. The
    // picture starts inactive, so the two do not show together at first.
    view.SetActive(false);
    auto& mask = Child(content, "DepthMask");
    Stretch(mask);
    item._contentDepthMask = &mask;
    auto& removed = Child(cell, "Removed");
    Place(removed, {}, {120, 120});
    item._removedItemIcon = &Picture(removed, "check_mark");
    removed.SetActive(false);
    auto& loading = Child(cell, "Loading");
    Place(loading, {}, {96, 96});
    Picture(loading, "LoadingIndicator");
    // Left active, unlike the removed, error and new marks, so a new cell shows as loading until
    // its item changes that.
    item._loadingIndicator = &loading;
    auto& error = Child(cell, "Error");
    Place(error, {}, {96, 96});
    Picture(error, "invalid_stuff_badge");
    error.SetActive(false);
    item._errorIndicator = &error;
    auto& badge = Child(cell, "NewBadge");
    Place(badge, {80, 80}, {72, 72});
    Picture(badge, "notification_badge_new");
    badge.SetActive(false);
    item._newBadge = &badge;
    item._normalColor = Wendax::UI::UiColours::Paper;
    item._normalExtraColor = Wendax::UI::UiColours::Card;
    item._coolDownColor = {0.8f, 0.8f, 0.8f, 1.0f};
    return item;
}

// Runs in a fixed order: collect the parts, secure the close button, check for completeness, then
// build tabs, templates and views. The later steps dereference the pointers without checks and
// depend on that.
void BuildScreen(GameObject& root) {
    auto& screen = ScreenOn<ItemsCatalogScreen>(root);
    Parts part(root, ItemsCatalogScreen::SceneName);
    auto* shade = part("Shade");
    auto* content = part("Content");
    auto* title = part("Content/Title");
    auto* close = part("Content/CloseButton");
    auto* newTab = part("Content/Tabs/NewTab");
    auto* decorTab = part("Content/Tabs/DecorTab");
    auto* furnitureTab = part("Content/Tabs/FurnitureTab");
    auto* resourcesTab = part("Content/Tabs/ResourcesTab");
    auto* newView = part("Content/Views/NewView");
    auto* decorView = part("Content/Views/DecorView");
    auto* furnitureView = part("Content/Views/FurnitureView");
    auto* templates = part("CellTemplates");
    auto* decorCell = part("CellTemplates/DecorCell");
    auto* furnitureCell = part("CellTemplates/FurnitureCell");
    auto* packCell = part("CellTemplates/PackCell");
    auto* addButton = part("CellTemplates/AddButton");
    auto* overlay = part("Overlay");
    // The close button is built before the completeness check, so a screen with some other part
    // missing still offers a way out.
    if (!close) return;
    Place(*close, {450, 720}, {120, 120});
    screen._closeButton = &Button(*close, "button_close");
    if (!part.Complete()) return;

    Stretch(*shade);
    Picture(*shade, nullptr, true).SetColor(Wendax::UI::UiColours::Paper);
    Stretch(*content);
    screen._content = &Rect(*content);
    Place(*title, {-100, 720}, {700, 100});
    LocalizedText(*title, "catalog_title_key", 64, Wendax::UI::UiColours::Ink);
    // "Tabs" is not in the list above, but "Content/Tabs/NewTab" was found, so its parent must
    // exist. The same holds for "Views" below.
    Place(*content->Find("Tabs"), {0, 580}, {1040, 130});
    // Centres 260 apart with tabs 250 wide leave gaps of 10, and the outer edges at -515 and 515
    // fit the 1040 bar. A new tab or another width means recomputing all four positions.
    screen._newTab = &BuildTab(*newTab, -390, "catalog_tab_new_key");
    screen._decorTab = &BuildTab(*decorTab, -130, "catalog_tab_decor_key");
    screen._furnitureTab = &BuildTab(*furnitureTab, 130, "catalog_tab_furniture_key");
    screen._resourcesTab = &BuildTab(*resourcesTab, 390, "catalog_tab_resources_key");
    Stretch(*content->Find("Views"));

    // The cell templates first, so that each view takes its copies.
    templates->SetActive(false);
    BuildDecorationCell(*decorCell);
    BuildFurnitureCell(*furnitureCell);
    BuildPackCell(*packCell);
    BuildAddButton(*addButton);

    // Reused for all three views: each BuildView call overwrites it, so it has to be stored in the
    // screen before the next call.
    GameObject* bar = nullptr;
    auto& news = BuildView<CatalogView_New>(*newView, *templates, bar);
    screen._newCategories = bar;
    auto* newGrid = news._itemsGrid->GetGameObject().Parent() ? &news._itemsGrid->GetGameObject() : nullptr;
    // This view mixes kinds, so it takes both the decoration and the furniture template, while the
    // two views below take one of them each.
    news._decorTemplate = CopyInto(*decorCell, *newGrid).GetComponent<DecorationUIItem>();
    news._furnitureTemplate = CopyInto(*furnitureCell, *newGrid).GetComponent<RedecorVariant>();
    news._packItemTemplate = CopyInto(*packCell, *newGrid).GetComponent<DecorationPackUIItem>();
    // Stays inactive as CopyInto left it; the other two views activate their add button straight
    // away.
    news._addNewItemsButton = CopyInto(*addButton, *newGrid).GetComponent<WenButton>();
    screen._new = &news;

    auto& decor = BuildView<CatalogView_Decor>(*decorView, *templates, bar);
    screen._decorationsCategories = bar;
    auto& decorGrid = decor._itemsGrid->GetGameObject();
    decor._itemTemplate = CopyInto(*decorCell, decorGrid).GetComponent<DecorationUIItem>();
    decor._packItemTemplate = CopyInto(*packCell, decorGrid).GetComponent<DecorationPackUIItem>();
    auto& decorAdd = CopyInto(*addButton, decorGrid);
    decorAdd.SetActive(true);
    decor._addNewItemsButton = decorAdd.GetComponent<WenButton>();
    // Set for this view alone among the three; BuildDecorView leaves the flag at its default.
    decor.MarkItemsAsSeen = true;
    screen._decorations = &decor;

    auto& furniture = BuildView<CatalogView_Furniture>(*furnitureView, *templates, bar);
    screen._furnitureCategories = bar;
    auto& furnitureGrid = furniture._itemsGrid->GetGameObject();
    furniture._itemTemplate = CopyInto(*furnitureCell, furnitureGrid).GetComponent<RedecorVariant>();
    furniture._packItemTemplate = CopyInto(*packCell, furnitureGrid).GetComponent<DecorationPackUIItem>();
    auto& furnitureAdd = CopyInto(*addButton, furnitureGrid);
    furnitureAdd.SetActive(true);
    furniture._addNewItemsButton = furnitureAdd.GetComponent<WenButton>();
    screen._furniture = &furniture;

    // All views start hidden, so one has to be activated before any items can be seen. Three views
    // face four tabs: the resources tab gets no view here.
    for (auto* view : {newView, decorView, furnitureView}) view->SetActive(false);
    Stretch(*overlay);
    auto& overlayCanvas = overlay->AddComponent<Platform::Canvas>();
    // With its own sorting the overlay is ordered apart from the root canvas and not by its place
    // in the hierarchy.
    overlayCanvas.SetOverrideSorting(true);
    screen._overlay = &overlayCanvas;
}

void BuildPopup(GameObject& root) {
    auto& popup = ScreenOn<CatalogItemPopup>(root);
    Parts part(root, CatalogItemPopup::SceneName);
    auto* blocker = part("TouchBlocker");
    auto* window = part("Window");
    auto* tierBg = part("Window/TierBg");
    auto* tierGradient = part("Window/TierGradient");
    auto* tierLight = part("Window/TierLight");
    auto* rotator = part("Window/Rotator");
    auto* objectView = part("Window/Rotator/ObjectView");
    auto* decorView = part("Window/Rotator/DecorView");
    auto* decorPacks = part("Window/DecorPacks");
    auto* packButton = part("Window/DecorPacks/PackOfferButton");
    auto* packLabel = part("Window/DecorPacks/PackOfferButton/Label");
    auto* furniturePacks = part("Window/FurniturePacks");
    auto* tapToClose = part("Window/TapToClose");
    // Built before the completeness check for the same reason as the catalogue's close button: an
    // incomplete popup keeps a control to be dismissed with.
    if (blocker) popup._touchBlocker = &TouchBlocker(*blocker);
    if (!part.Complete()) return;
    Place(*window, {0, 0}, {860, 1100});
    Picture(*window, "popup_window");
    Place(*tierBg, {0, 120}, {760, 760});
    popup._tierBg = &Picture(*tierBg, "variant_cell");
    popup._tierGradient = &TierGradient(*tierGradient, {0, 120}, {760, 760});
    Place(*tierLight, {0, 320}, {600, 300});
    popup._tierLight = &Picture(*tierLight, nullptr);
    Place(*rotator, {0, 120}, {720, 720});
    // The object view and the decoration view are both children of the rotator, so turning it
    // turns whichever is shown.
    auto& turning = rotator->AddComponent<Wendax::UI::UIElementRotator>();
    popup._elementRotator = &turning;
    popup._objectView = &ObjectPreview(*objectView);
    // The size has to be set before the cell is built: BuildDecorationCell keeps a size it finds
    // and would otherwise fall back to 236.
    Place(*decorView, {}, {600, 600});
    auto& cell = BuildDecorationCell(*decorView);
    // In the popup the cell is only looked at. Its background would otherwise catch touches meant
    // for what lies beneath it.
    if (auto* bg = cell._bg.Get()) bg->SetRaycastTarget(false);
    popup._decorView = &cell;
    Place(*decorPacks, {0, -400}, {700, 150});
    Place(*packButton, {}, {520, 130});
    popup._packOfferButton = &Button(*packButton, "button_green");
    Stretch(*packLabel);
    LocalizedText(*packLabel, "catalog_more_packs_key", 44, Wendax::UI::UiColours::OnDark);
    // Same rectangle as the decoration packs, so the two overlap if both are active at once.
    Place(*furniturePacks, {0, -400}, {700, 150});
    Place(*tapToClose, {380, 500}, {110, 110});
    popup._tapToClose = &Button(*tapToClose, "button_close");
    // A sorted colour per tier: the fourth tier's value is 4.
    popup._colors = {{RedecorObjectTier::Tier1, {0.96f, 0.93f, 0.88f, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}},
                     {RedecorObjectTier::Tier2, {0.62f, 0.82f, 0.95f, 1}, {0.85f, 0.94f, 1, 1}, {1, 1, 1, 1}},
                     {RedecorObjectTier::Tier3, {0.78f, 0.66f, 0.93f, 1}, {0.93f, 0.87f, 1, 1}, {1, 1, 1, 1}},
                     {RedecorObjectTier::Tier4, {0.98f, 0.8f, 0.36f, 1}, {1, 0.93f, 0.7f, 1}, {1, 1, 1, 1}}};
}

// Follows the same order as BuildPopup: parts, touch blocker, completeness check, then the
// window's contents.
void BuildPurchasePopup(GameObject& root) {
    auto& popup = ScreenOn<CatalogItemPurchasePopup>(root);
    Parts part(root, CatalogItemPurchasePopup::SceneName);
    auto* blocker = part("TouchBlocker");
    auto* window = part("Window");
    auto* tierBack = part("Window/TierBack");
    auto* tierGradient = part("Window/TierBackGradient");
    auto* title = part("Window/Title");
    auto* rotator = part("Window/Rotator");
    auto* objectView = part("Window/Rotator/ObjectView");
    auto* count = part("Window/ItemsCount");
    auto* simple = part("Window/SimpleButton");
    auto* pack = part("Window/PackButton");
    auto* freeItems = part("Window/PackButton/FreeItems");
    if (blocker) popup._touchBlocker = &TouchBlocker(*blocker);
    if (!part.Complete()) return;
    Place(*window, {0, 0}, {860, 1200});
    Picture(*window, "popup_window");
    Place(*tierBack, {0, 150}, {700, 700});
    popup._tierBack = &Picture(*tierBack, "variant_cell");
    popup._tierBackGradient = &TierGradient(*tierGradient, {0, 150}, {700, 700});
    Place(*title, {0, 540}, {760, 90});
    popup._title = &LocalizedText(*title, "catalog_title_key", 52, Wendax::UI::UiColours::Ink);
    Place(*rotator, {0, 150}, {660, 660});
    popup._elementRotator = &rotator->AddComponent<Wendax::UI::UIElementRotator>();
    popup._objectView = &ObjectPreview(*objectView);
    Place(*count, {300, -170}, {140, 70});
    popup._itemsCount = &PlainText(*count, 44, Wendax::UI::UiColours::Ink);
    // Both purchase buttons look alike but fill different fields of the popup, so the fields come
    // in by reference and are assigned here.
    const auto purchaseButton = [](GameObject& button, float x,
                                   Platform::ObjectRef<Wendax::Localization::LocalizedTextModule>& titleRef,
                                   Platform::ObjectRef<Platform::Image>& iconRef,
                                   Platform::ObjectRef<Platform::Text>& amountRef) -> WenButton& {
        Place(button, {x, -380}, {360, 150});
        auto& made = Button(button, "button_green");
        auto& label = Child(button, "Title");
        Place(label, {0, 35}, {340, 60});
        titleRef = &LocalizedText(label, "catalog_buy_items_key", 36, Wendax::UI::UiColours::OnDark);
        auto& icon = Child(button, "CurrencyIcon");
        Place(icon, {-60, -30}, {56, 56});
        iconRef = &Picture(icon, "bucks_icon");
        auto& amount = Child(button, "CurrencyAmount");
        Place(amount, {30, -30}, {160, 56});
        amountRef = &PlainText(amount, 36, Wendax::UI::UiColours::OnDark);
        return made;
    };
    // Centres at -190 and 190 with a width of 360 leave 20 units between the buttons and keep both
    // inside the 860 window.
    popup._simpleButton = &purchaseButton(*simple, -190, popup._simpleButtonTitle, popup._simpleButtonCurrencyIcon,
                                          popup._simpleButtonCurrencyAmount);
    popup._packButton = &purchaseButton(*pack, 190, popup._packButtonTitle, popup._packButtonCurrencyIcon,
                                        popup._packButtonCurrencyAmount);
    // Placed relative to the pack button, whose right edge is at 180. The badge covers 105 to 195
    // and so sticks out by 15.
    Place(*freeItems, {150, 70}, {90, 64});
    Picture(*freeItems, "UI/Catalog/count_badge");
    popup._packButtonFreeItems = &Rect(*freeItems);
    auto& value = Child(*freeItems, "Value");
    Stretch(value);
    popup._packButtonFreeItemsValue = &PlainText(value, 30, Wendax::UI::UiColours::OnDark);
}

// Builds one decoration view outside the catalogue screen. The parts are looked up below
// `templates`, while the view's own children are made as needed. With a cell missing it returns
// null before changing anything. Use a templates object once, as a second call would add the
// components again.
CatalogView_Decor* BuildDecorView(GameObject& view, GameObject& templates, const char* owner) {
    Parts part(templates, owner);
    auto* decorCell = part("DecorCell");
    auto* packCell = part("PackCell");
    auto* addButton = part("AddButton");
    if (!part.Complete()) return nullptr;
    templates.SetActive(false);
    BuildDecorationCell(*decorCell);
    BuildPackCell(*packCell);
    BuildAddButton(*addButton);
    GameObject* bar = nullptr;
    auto& decor = BuildView<CatalogView_Decor>(view, templates, bar);
    auto& grid = decor._itemsGrid->GetGameObject();
    decor._itemTemplate = CopyInto(*decorCell, grid).GetComponent<DecorationUIItem>();
    decor._packItemTemplate = CopyInto(*packCell, grid).GetComponent<DecorationPackUIItem>();
    auto& add = CopyInto(*addButton, grid);
    add.SetActive(true);
    decor._addNewItemsButton = add.GetComponent<WenButton>();
    return &decor;
}

// Makes a new pool object on every call without looking for an existing one, so the caller has to
// see to it that a scene gets just one.
DecorationIconsPool& MakeIconsPool(Platform::Scene& scene) {
    auto& root = GameObject::Create("DecorationIconsPool", scene);
    auto& pool = root.AddComponent<DecorationIconsPool>();
    return pool;
}

// Only hands over functions and document paths; nothing is built here. It has to run before one of
// these scenes is opened.
void Register() {
    Wendax::ScreenDocument::RegisterScene(ItemsCatalogScreen::SceneName, ScreenDocument, BuildScreen);
    Wendax::ScreenDocument::RegisterScene(CatalogItemPopup::SceneName, PopupDocument, BuildPopup);
    Wendax::ScreenDocument::RegisterScene(CatalogItemPurchasePopup::SceneName, PurchasePopupDocument,
                                          BuildPurchasePopup);
    // The pack-opening screen gets its cell as an IDecorationUIItem pointer, so it does not depend
    // on the concrete cell class.
    OpenInventoryPackPopupContent::SetDecorCellBuilder(
        [](GameObject& cell) -> IDecorationUIItem* { return &BuildDecorationCell(cell); });
}

}  // namespace Game::ItemsCatalogContent
