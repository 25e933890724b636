/*
 * Turns a loaded scene document into the pack-opening screen: finds the elements by path, adds
 * their components and stores references to them in the fields of OpenInventoryPackPopup. Register
 * ties the scene name to the document and to Build. Build looks up the required parts first, stops
 * if one is absent, and otherwise passes them to a helper for each larger area. The helpers read
 * back components that earlier calls added, so their inner order matters. The decoration cell
 * builder is state shared between builds and must be installed before Build runs. No press
 * handlers are attached here.
 */
#include "decor/OpenInventoryPackPopupContent.h"

#include <memory>
#include <string>

#include "decor/OpenInventoryPackPopup.h"
#include "platform/animation/Animation.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/core/Console.h"
#include "platform/core/ProcessState.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "services/localization/LocalizedTextModule.h"
#include "services/localization/UIText.h"
#include "ui/kit/UIBaseAnimatedElement.h"
#include "ui/kit/WenButton.h"
#include "ui/kit/UiColours.h"
#include "ui/screens/ScreenDocument.h"

namespace Game::OpenInventoryPackPopupContent {

namespace {

using Platform::GameObject;
using Platform::Vector2;
using Wendax::ScreenDocument::Rect;
using Wendax::UI::WenButton;

// The same string as OpenInventoryPackPopup::Placement; change the two together. It also prefixes
// the log lines about absent elements.
constexpr const char* SceneName = "OpenInventoryPackPopup";

/// The parts by path; each missing one is logged once, and the screen is left without its
/// references (it then shows nothing to press but its close button, if that exists).
class Parts {
public:
    explicit Parts(GameObject& root) : _root(root) {}
    // Returns null for an absent element and carries on, so one build logs the full list of absent
    // paths instead of stopping at the first. Callers must not dereference a result before
    // Complete() has been checked.
    GameObject* operator()(const char* path) {
        auto* found = _root.Find(path);
        if (!found) {
            Platform::Console::LogError(std::string(SceneName) + ": the scene has no element '" + path + "'.");
            _complete = false;
        }
        return found;
    }
    bool Complete() const { return _complete; }

private:
    GameObject& _root;
    // Goes from true to false at the first failed lookup and is not set back, so one check after
    // the last lookup covers them all.
    bool _complete = true;
};

// Leaves anchors and pivot as they are. The size delta equals the real size only while the anchors
// coincide; on an element that went through Stretch it would be added to the parent's size.
void Place(GameObject& object, Vector2 position, Vector2 size) {
    auto& rect = Rect(object);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
}

/// Lays the object's children out in a centred row, each at its own size.
void CentredRow(GameObject& object, float spacing) {
    auto& layout = object.AddComponent<Platform::HorizontalLayoutGroup>();
    layout.Spacing = spacing;
    layout.ChildForceExpandWidth = false;
    layout.ChildForceExpandHeight = false;
    layout.ChildAlignment = Platform::TextAnchor::MiddleCenter;
}

// Anchors on the parent's opposite corners plus a zero size delta make the element exactly as
// large as its parent, and keep it so when the parent is resized. The anchored position is not
// touched.
void Stretch(GameObject& object) {
    auto& rect = Rect(object);
    rect.SetAnchors(Vector2::zero, Vector2::one);
    rect.SetSizeDelta(Vector2::zero);
}

// A null sprite gives an image with no picture set: the shade needs only a colour, and the pack
// entry's icon has no fixed picture.
Platform::Image& Picture(GameObject& object, const char* sprite) {
    auto& image = object.AddComponent<Platform::Image>();
    if (sprite) image.SetSprite(std::make_shared<const Platform::Sprite>(sprite));
    return image;
}

// The UIText added here is also what later GetComponent<Platform::Text>() calls find, in Button
// and BuildInfo. Those calls dereference the result at once, so this has to run before them.
void LocalizedText(GameObject& object, const std::string& key) {
    object.AddComponent<Wendax::Localization::UIText>();
    object.AddComponent<Wendax::Localization::LocalizedTextModule>().SetKey(key);
}

/// A button with its picture and, unless the key is empty, a label child.
WenButton& Button(GameObject& object, const char* sprite, const std::string& labelKey) {
    Picture(object, sprite);
    auto& button = object.AddComponent<WenButton>();
    // An empty key is used where the picture says enough (info, close) or where the caller puts
    // its own count text on the button.
    if (!labelKey.empty()) {
        auto& label = object.CreateChild("Label");
        Stretch(label);
        LocalizedText(label, labelKey);
        // The label covers the whole button, so it must not catch the press meant for the picture
        // beneath it.
        label.GetComponent<Platform::Text>()->SetRaycastTarget(false);
    }
    return button;
}

/// A scroll view of its first child, scrolled along one axis.
Platform::ScrollRect& Scroll(GameObject& view, GameObject& content, bool horizontal) {
    auto& scroll = view.AddComponent<Platform::ScrollRect>();
    // The view serves as its own viewport, so its size is the visible window and the content moves
    // within it.
    scroll.SetViewport(&Rect(view));
    scroll.SetContent(&Rect(content));
    scroll.SetHorizontal(horizontal);
    scroll.SetVertical(!horizontal);
    return scroll;
}

/// The 3D pack: its clips on the clip player beside it, one look for every type (the effects
/// switched by their objects), and the second opening effect.
void BuildPack(OpenInventoryPackPopup& screen, GameObject& pack, GameObject& model, GameObject& idleFx, GameObject& openFx,
               GameObject& itemsFx) {
    Place(pack, {0, 120}, {520, 520});
    Place(model, {0, 0}, {480, 480});
    Picture(model, "pack_box").SetRaycastTarget(false);
    auto& player = pack.AddComponent<Platform::Animation>();
    // Added before the clips because the clip names are read from its fields. Registering them
    // under those names lets the component and the player agree without repeating the strings
    // here.
    auto& animated = pack.AddComponent<AnimatedGatchaPack>();
    // The idle clip is the one that repeats; the three below are given a length only and keep the
    // default wrap mode.
    player.AddClip({animated._idleClip, 1.5f, Platform::WrapMode::Loop});
    player.AddClip({animated._jumpClip, 0.6f});
    player.AddClip({animated._openClip, 1.2f});
    player.AddClip({animated._hideClip, 0.5f});
    PackTypeSettings look;
    // The particle systems must be added in this loop before the lookups below, which would
    // otherwise find nothing. The objects start inactive, so no effect shows until its object is
    // switched on.
    for (auto* effect : {&idleFx, &openFx, &itemsFx}) {
        Stretch(*effect);
        effect->AddComponent<Platform::ParticleSystem>();
        effect->SetActive(false);
    }
    look.IdleFx = idleFx.GetComponent<Platform::ParticleSystem>();
    look.OpenFx = openFx.GetComponent<Platform::ParticleSystem>();
    animated._packTypeSettings.push_back(look);
    // Kept outside the look: the idle and first opening effects belong to the pack type settings,
    // this one to the pack itself.
    animated._openFx2 = itemsFx.GetComponent<Platform::ParticleSystem>();
    screen._animatedPack = &animated;
}

/// The row of held packs: the entry template beside which the screen makes one entry a type.
void BuildRow(OpenInventoryPackPopup& screen, GameObject& view, GameObject& row, GameObject& entry, GameObject& icon, GameObject& count) {
    Place(view, {0, 620}, {1000, 220});
    Place(row, {0, 0}, {1000, 220});
    // Entries are 180 wide with gaps of 20, so five take 5 * 180 + 4 * 20 = 980 of the 1000 units
    // in view; a sixth brings the row to 1180.
    CentredRow(row, 20.0f);
    screen._packsScroll = &Scroll(view, row, true);
    // The position is only a placeholder, since the row's layout group places its children.
    Place(entry, {}, {180, 200});
    auto& info = entry.AddComponent<OpenPack_PackInfo>();
    info._button = &Button(entry, "pack_cell", "");
    Place(icon, {0, 10}, {150, 150});
    info._icon = &Picture(icon, nullptr);
    // Icon and count lie over the entry's button, so both give up raycasts and the press reaches
    // the button.
    info._icon->SetRaycastTarget(false);
    Place(count, {60, -75}, {80, 50});
    info._countText = &count.AddComponent<Platform::Text>();
    info._countText->SetRaycastTarget(false);
    screen._packTemplate = &info;
}

/// The multiple-open buttons: one from the template a count, laid out in the container.
void BuildOpenButtons(OpenInventoryPackPopup& screen, GameObject& buttons, GameObject& container, GameObject& prototype,
                      GameObject& text, GameObject& fade) {
    Place(buttons, {0, -420}, {1000, 140});
    Place(container, {0, 0}, {1000, 140});
    CentredRow(container, 30.0f);
    auto& open = buttons.AddComponent<OpenInventoryPack_OpenButtons>();
    open._container = &Rect(container);
    // The template stands beside the container, not inside it, so the container's layout does not
    // reserve a place for it.
    Place(prototype, {}, {380, 130});
    auto& button = prototype.AddComponent<OpenInventoryPackButton>();
    button._button = &Button(prototype, "button_green", "");
    // The count reads in white: the green is darkened under it.
    prototype.GetComponent<Platform::Image>()->SetColor({0.12f, 0.37f, 0.15f, 1});
    Stretch(text);
    button._countText = &text.AddComponent<Platform::Text>();
    button._countText->SetRaycastTarget(false);
    Stretch(fade);
    button._fade = &Picture(fade, "button_fade");
    button._fade->SetColor({0, 0, 0, 0.5f});
    // The half-transparent black cover starts hidden, so a button looks enabled until its fade is
    // switched on.
    fade.SetActive(false);
    open._buttonTemplate = &button;
    screen._multipleOpenButtons = &open;
}

/// The furniture grid of revealed cells (each an icon rendered from the model) and the
/// decoration grid, each in its vertical scroll view.
void BuildGrids(OpenInventoryPackPopup& screen, GameObject& furnitureView, GameObject& furnitureGrid, GameObject& cell, GameObject& icon,
                GameObject& decorView, GameObject& decorGrid) {
    for (auto* view : {&furnitureView, &decorView}) {
        Place(*view, {0, -40}, {1000, 1100});
        // With centred pivots the views reach from 510 down to -590, over the pack and the open
        // buttons, so they stay off until there are cells to show.
        view->SetActive(false);
    }
    for (auto* grid : {&furnitureGrid, &decorGrid}) {
        auto& rect = Rect(*grid);
        // Anchor and pivot at the top centre pin the grid's upper edge. When its height follows
        // the cells, say from 1100 to 2200, it grows downwards only and the first row stays in
        // place.
        rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        rect.SetPivot({0.5f, 1.0f});
        rect.SetSizeDelta({1000, 1100});
        auto& layout = grid->AddComponent<Platform::GridLayoutGroup>();
        layout.ChildAlignment = Platform::TextAnchor::UpperCenter;
        // Gives the grid valid settings before there are cells; the same function takes the real
        // number later.
        OpenInventoryPackPopup::AdaptGridLayout(layout, 0);
    }
    screen._furnitureScroll = &Scroll(furnitureView, furnitureGrid, false);
    screen._furnitureGrid = furnitureGrid.GetComponent<Platform::GridLayoutGroup>();
    screen._decorScroll = &Scroll(decorView, decorGrid, false);
    screen._decorGrid = decorGrid.GetComponent<Platform::GridLayoutGroup>();
    Place(cell, {}, {244, 244});
    Picture(cell, "variant_cell").SetRaycastTarget(false);
    auto& item = cell.AddComponent<RedecorNewItem>();
    item._root = &Rect(cell);
    Stretch(icon);
    item._contentView = &icon.AddComponent<Platform::RawImage>();
    // The template sits inside the grid it serves, so it is switched off to keep it from appearing
    // as a cell.
    cell.SetActive(false);
    screen._furnitureCellTemplate = &item;
}

// Function-local statics, created at the first call, so it does not matter which of the setter and
// Build comes first. The callback registered for the Decor layer empties the builder, after which
// it must be installed again.
DecorCellBuilder& InstalledDecorCellBuilder() {
    static DecorCellBuilder builder;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Decor, [] { builder = {}; });
    return builder;
}

/// The decoration cell template from the catalogue's builder; none without one.
void BuildDecorCell(OpenInventoryPackPopup& screen, GameObject* cell) {
    // This cell is optional, unlike the parts looked up through Parts: null simply leaves the
    // screen without a decoration template.
    if (!cell) return;
    const auto& build = InstalledDecorCellBuilder();
    Place(*cell, {}, {244, 244});
    // Both an empty builder and a null result leave the template reference unset. A builder
    // installed later does not reach a screen that has already been built.
    if (build)
        if (auto* item = build(*cell)) screen._decorCellTemplate = item;
    // Runs whether or not a builder made an item, so a bare cell never shows in the grid.
    cell->SetActive(false);
}

/// An information panel: its text, its OK button, shown and hidden by its faded element.
InventoryPackPopupInfo& BuildInfo(GameObject& panel, GameObject& text, GameObject& ok, const char* key) {
    Place(panel, {0, 0}, {900, 900});
    Picture(panel, "popup_window");
    auto& group = panel.AddComponent<Platform::CanvasGroup>();
    // The animated element works on the group it is given, so the group is created first.
    panel.AddComponent<Wendax::UI::UICanvasGroupAnimatedElement>().SetCanvasGroup(&group);
    auto& info = panel.AddComponent<InventoryPackPopupInfo>();
    Place(text, {0, 80}, {820, 600});
    LocalizedText(text, key);
    // Dark on the panel's paper.
    text.GetComponent<Platform::Text>()->SetColor(Wendax::UI::UiColours::Ink);
    Place(ok, {0, -340}, {380, 130});
    info._okButton = &Button(ok, "button_green", "ok_key");
    // The panel is a template and starts hidden.
    panel.SetActive(false);
    return info;
}

}  // namespace

void Register() { Wendax::ScreenDocument::RegisterScene(SceneName, DocumentPath, Build); }

// Replaces the builder set before; passing an empty one removes it.
void SetDecorCellBuilder(DecorCellBuilder builder) { InstalledDecorCellBuilder() = std::move(builder); }

void Build(GameObject& root) {
    auto& screen = root.AddComponent<OpenInventoryPackPopup>();
    // Must precede the first Place, Stretch or Scroll, since these work on the elements' rect
    // transforms.
    Wendax::ScreenDocument::AddRectTransforms(root);
    root.AddComponent<Platform::Canvas>();
    auto& scaler = root.AddComponent<Platform::CanvasScaler>();
    scaler.SetUiScaleMode(Platform::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    // The positions and sizes in the helpers are units of this 1080 by 1920 layout, not screen
    // pixels.
    scaler.SetReferenceResolution({1080, 1920});
    screen.SetRootCanvasGroup(&root.AddComponent<Platform::CanvasGroup>());

    Parts part(root);
    auto* shade = part("Shade");
    auto* content = part("Content");
    auto* title = part("Content/Title");
    auto* pack = part("Content/Pack");
    auto* model = part("Content/Pack/Model");
    auto* idleFx = part("Content/Pack/IdleFx");
    auto* openFx = part("Content/Pack/OpenFx");
    auto* itemsFx = part("Content/Pack/ItemsFx");
    auto* packs = part("Content/Packs");
    auto* row = part("Content/Packs/Row");
    auto* entry = part("Content/Packs/Row/Entry");
    auto* entryIcon = part("Content/Packs/Row/Entry/Icon");
    auto* entryCount = part("Content/Packs/Row/Entry/Count");
    auto* openButtons = part("Content/OpenButtons");
    auto* container = part("Content/OpenButtons/Container");
    auto* buttonTemplate = part("Content/OpenButtons/Template");
    auto* buttonText = part("Content/OpenButtons/Template/Text");
    auto* buttonFade = part("Content/OpenButtons/Template/Fade");
    auto* tapToOpen = part("Content/TapToOpen");
    auto* furnitureItems = part("Content/FurnitureItems");
    auto* furnitureGrid = part("Content/FurnitureItems/Grid");
    auto* cell = part("Content/FurnitureItems/Grid/Cell");
    auto* cellIcon = part("Content/FurnitureItems/Grid/Cell/Icon");
    auto* decorItems = part("Content/DecorItems");
    auto* decorGrid = part("Content/DecorItems/Grid");
    auto* tapToContinue = part("Content/TapToContinue");
    auto* showMore = part("Content/ShowMore");
    auto* infoButton = part("Content/InfoButton");
    auto* closeButton = part("Content/CloseButton");
    auto* infoRoot = part("InfoRoot");
    auto* furnitureInfo = part("FurnitureInfo");
    auto* furnitureInfoText = part("FurnitureInfo/Text");
    auto* furnitureInfoOk = part("FurnitureInfo/OK");
    auto* decorInfo = part("DecorInfo");
    auto* decorInfoText = part("DecorInfo/Text");
    auto* decorInfoOk = part("DecorInfo/OK");
    // From here on the pointers above are known to be non-null and are dereferenced without
    // further checks. A new required part has to be looked up before this line.
    if (!part.Complete()) return;

    Stretch(*shade);
    auto& shadeImage = Picture(*shade, nullptr);
    shadeImage.SetColor({0, 0, 0, 0.85f});
    screen._shade = &shadeImage;
    Stretch(*content);
    screen._content = &Rect(*content);
    Place(*title, {0, 820}, {900, 140});
    LocalizedText(*title, "open_pack_title_key");
    screen._title = &Rect(*title);

    BuildPack(screen, *pack, *model, *idleFx, *openFx, *itemsFx);
    BuildRow(screen, *packs, *row, *entry, *entryIcon, *entryCount);
    BuildOpenButtons(screen, *openButtons, *container, *buttonTemplate, *buttonText, *buttonFade);
    // Below the row of open buttons, which stand at the same time.
    Place(*tapToOpen, {0, -580}, {600, 140});
    // Open and continue buttons are lists on the screen; this scene supplies one of each.
    screen._tapToOpenButtons.emplace_back(&Button(*tapToOpen, "button_green", "tap_to_open_key"));
    BuildGrids(screen, *furnitureItems, *furnitureGrid, *cell, *cellIcon, *decorItems, *decorGrid);
    // Looked up directly rather than through part, so a scene without this cell neither logs an
    // error nor stops the build.
    BuildDecorCell(screen, root.Find("Content/DecorItems/Grid/Cell"));
    Place(*tapToContinue, {0, -760}, {600, 140});
    screen._tapToContinueButtons.emplace_back(&Button(*tapToContinue, "button_green", "tap_to_continue_key"));
    // Stands 160 above the continue button; both are 140 high, which leaves a gap of 20. It
    // overlaps the place of the tap-to-open button, so the two should not be visible together.
    Place(*showMore, {0, -600}, {600, 140});
    screen._showMoreButton = &Button(*showMore, "button_blue", "open_more_key");
    Place(*infoButton, {420, 820}, {120, 120});
    screen._infoButton = &Button(*infoButton, "button_info", "");
    Place(*closeButton, {-420, 820}, {120, 120});
    screen._closeButton = &Button(*closeButton, "button_close", "");

    Stretch(*infoRoot);
    screen._infoRoot = &Rect(*infoRoot);
    // The pack and the row of packs, which give way while an information panel is open.
    screen._hideWhileInfo = {&Rect(*pack), &Rect(*packs)};
    // The two panels differ only in their text key; the templates stand beside InfoRoot, not under
    // it.
    screen._furnitureInfoTemplate = &BuildInfo(*furnitureInfo, *furnitureInfoText, *furnitureInfoOk, "furniture_packs_info_key");
    screen._decorInfoTemplate = &BuildInfo(*decorInfo, *decorInfoText, *decorInfoOk, "decor_packs_info_key");
}

}  // namespace Game::OpenInventoryPackPopupContent
