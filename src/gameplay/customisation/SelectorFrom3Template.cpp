/*
 * Builds the working variant panel of a level's canvas out of a template object tree. Install
 * finds the panel, switches it off, gives it a selector component, lays out the parts, fills in
 * the two cell templates and the buttons, and at the end hands the selector to the level's UI.
 * Parts are found by path. A missing part is logged and leaves its link null while the rest is
 * still built, whereas a missing panel ends the work. Layout has to run before the cell builders,
 * because they read the rect transforms it adds.
 */
#include "gameplay/customisation/SelectorFrom3Template.h"

#include <memory>
#include <string>

#include "catalogue/IconRenderers.h"
#include "catalogue/ItemViewsLibrary.h"
#include "catalogue/RedecorObjectContent.h"
#include "decor/PackCells.h"
#include "decor/RedecorSelector.h"
#include "decor/RedecorVariant.h"
#include "game/level/LevelUI.h"
#include "platform/core/Console.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/kit/ComplexButton.h"
#include "ui/kit/RewardedVideoButtonModule.h"
#include "ui/kit/WenButton.h"

namespace Game::SelectorFrom3Template {

namespace {

using Platform::GameObject;
using Wendax::UI::WenButton;

// The path is relative to the object passed in, which is the panel itself or one of its cells, so
// a logged "Icon" belongs to a cell and not to the panel's root.
GameObject* Part(GameObject& panel, const char* path) {
    auto* found = panel.Find(path);
    if (!found) Platform::Console::LogError(std::string("LevelCanvas: the variant panel has no object '") + path + "'.");
    return found;
}

// Reuses a component that is already there, so asking twice for one path is harmless: Install
// takes the rect of "Grid" and Layout later places that same rect. Null means the object was not
// found.
template <class T>
T* Add(GameObject& panel, const char* path) {
    auto* object = Part(panel, path);
    if (!object) return nullptr;
    if (auto* existing = object->GetComponent<T>()) return existing;
    return &object->AddComponent<T>();
}

Platform::RectTransform* Rect(GameObject& panel, const char* path) { return Add<Platform::RectTransform>(panel, path); }

/// Where a part sits on the panel and how big it is; with a picture, a touch meets it.
void Place(GameObject& panel, const char* path, Platform::Vector2 anchor, Platform::Vector2 position, Platform::Vector2 size,
           const char* picture = nullptr) {
    auto* rect = Rect(panel, path);
    if (!rect) return;
    // Both anchors are one point, so the size delta is the part's full size, and the position runs
    // from that point to the part's centre.
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot({0.5f, 0.5f});
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    // An image already on the part keeps its own sprite.
    if (picture && !rect->GetComponent<Platform::Image>())
        rect->GetGameObject().AddComponent<Platform::Image>().SetSprite(std::make_shared<const Platform::Sprite>(picture));
}

/// The panel along the bottom of the screen: the offers in a row, the choosing buttons below
/// them, back and add-more in its upper corners.
void Layout(GameObject& panel) {
    if (auto* rect = panel.GetComponent<Platform::RectTransform>()) {
        // The anchors span the parent's width, so a size delta of 0 across means full width, while
        // the height is PanelHeight exactly.
        rect->SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
        rect->SetPivot({0.5f, 0.0f});
        rect->SetSizeDelta({0.0f, PanelHeight});
    }
    if (!panel.GetComponent<Platform::Image>()) panel.AddComponent<Platform::Image>().SetSprite(std::make_shared<const Platform::Sprite>("panel_bottom"));
    Place(panel, "Grid", {0.5f, 0.5f}, {0.0f, 40.0f}, {1000.0f, CellSize});
    Place(panel, "Grid/Variant", {0.5f, 0.5f}, {}, {CellSize, CellSize}, "variant_cell");
    Place(panel, "Grid/Pack", {0.5f, 0.5f}, {}, {CellSize, CellSize}, "variant_cell");
    Place(panel, "Grid/AddMore", {0.5f, 0.5f}, {}, {CellSize, CellSize}, "variant_cell");
    // The three buttons share one rectangle, so any that are active together cover each other.
    // With the centre at 80 and a height of 120 they reach from 20 to 140 above the panel's bottom
    // edge.
    for (const char* button : {"SelectButton", "AdButton", "GemButton"})
        Place(panel, button, {0.5f, 0.0f}, {0.0f, 80.0f}, {380.0f, 120.0f}, "button_green");
    Place(panel, "AdButton/Video", {0.5f, 0.5f}, {}, {380.0f, 120.0f}, "button_video");
    // Offsets run inwards from the corner: a centre at 90 with a width of 120 leaves 30 free at
    // the side, and 70 down leaves 10 free at the top.
    Place(panel, "BackButton", {0.0f, 1.0f}, {90.0f, -70.0f}, {120.0f, 120.0f}, "button_back");
    Place(panel, "AddMoreButton", {1.0f, 1.0f}, {-90.0f, -70.0f}, {120.0f, 120.0f}, "button_add");
}

/// The rewarded-video use of the ad variant's button.
Wendax::UI::ComplexButton* AdButton(GameObject& panel, const char* path) {
    auto* object = Part(panel, path);
    auto* video = object ? object->Find("Video") : nullptr;
    if (!video) {
        // Part has already logged a missing button object, so this reports just the missing child.
        if (object) Platform::Console::LogError(std::string("LevelCanvas: '") + path + "' needs a 'Video' child.");
        return nullptr;
    }
    video->AddComponent<WenButton>();
    video->AddComponent<Wendax::UI::AdsButtonContainer>().SetButton(&video->AddComponent<Wendax::UI::RewardedVideoButtonModule>());
    return &object->AddComponent<Wendax::UI::ComplexButton>();
}

/// The cell's 3D preview: the object posed and fitted in a rectangle over the whole cell, its
/// samples for materials those of the icon atlas's renderer.
RedecorObjectContent& BuildPreview(GameObject& cell, Platform::RawImage* icon) {
    // Anchors on opposite corners with no size delta make the rectangle follow its parent's size.
    const auto stretch = [](GameObject& object) -> Platform::RectTransform& {
        auto& rect = object.AddComponent<Platform::RectTransform>();
        rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        rect.SetSizeDelta({});
        return rect;
    };
    auto& holder = cell.CreateChild("Preview");
    stretch(holder);
    auto& rect = stretch(holder.CreateChild("Content"));
    auto& preview = holder.AddComponent<RedecorObjectContent>();
    preview._content = &rect;
    preview._iconImage = icon;
    // The samples are copied once, during this build. Without the library or its furniture
    // renderer the preview keeps its default templates.
    if (auto* library = ItemViewsLibrary::Instance()) {
        if (auto* samples = library->_furnitureRenderer.Get()) {
            preview._floorTemplate = samples->_floorTemplate;
            preview._podiumTemplate = samples->_podiumTemplate;
            preview._wallTemplate = samples->_wallTemplate;
            preview._wallPaintTemplate = samples->_wallPaintTemplate;
        }
    }
    return preview;
}

// The cell's root is looked up and not added, so it relies on Layout having placed "Grid/Variant"
// first. The icon must exist before the preview is built, since the preview is given it.
void BuildVariantTemplate(GameObject& panel, RedecorSelector& selector) {
    auto* cell = Add<RedecorVariant>(panel, "Grid/Variant");
    if (!cell) return;
    auto& object = cell->GetGameObject();
    cell->_root = object.GetComponent<Platform::RectTransform>();
    cell->_button = &object.AddComponent<WenButton>();
    cell->_contentView = Add<Platform::RawImage>(object, "Icon");
    cell->_content = &BuildPreview(object, cell->_contentView.Get());
    cell->_selectedOutline = Add<Platform::Image>(object, "Outline");
    cell->_adItemBackground = Add<Platform::Image>(object, "AdBackground");
    cell->_gemItemBackground = Add<Platform::Image>(object, "GemBackground");
    cell->_newBadge = Add<Platform::Image>(object, "NewBadge");
    selector._variantTemplate = cell;
}

// Follows the variant cell's order, with a flat icon in place of the 3D preview. If the cell is
// missing, the selector's pack template stays unset.
void BuildPackTemplate(GameObject& panel, RedecorSelector& selector) {
    auto* cell = Add<RedecorPackVariant>(panel, "Grid/Pack");
    if (!cell) return;
    auto& object = cell->GetGameObject();
    cell->_root = object.GetComponent<Platform::RectTransform>();
    cell->_button = &object.AddComponent<WenButton>();
    cell->_icon = Add<Platform::Image>(object, "Icon");
    cell->_selectedOutline = Add<Platform::Image>(object, "Outline");
    cell->_invalidBadge = Add<Platform::Image>(object, "Invalid");
    selector._packVariantTemplate = cell;
}

}  // namespace

// Meant to run once per canvas: the selector and several buttons are added without checking for
// existing ones.
void Install(GameObject& levelCanvasRoot) {
    auto* panel = levelCanvasRoot.Find(PanelPath);
    if (!panel) {
        Platform::Console::LogError(std::string("LevelCanvas: the template has no object '") + PanelPath + "'; no variant panel is shown.");
        return;
    }
    // The panel wakes (binding its buttons, hiding its templates) the first time it shows.
    panel->SetActive(false);
    // Layout skips stretching a panel that has no rect transform, so one is ensured here.
    if (!panel->GetComponent<Platform::RectTransform>()) panel->AddComponent<Platform::RectTransform>();
    auto& selector = panel->AddComponent<RedecorSelector>();
    selector._grid = Rect(*panel, "Grid");
    // A layout group already on the grid is kept with its own settings.
    if (auto* grid = selector._grid.Get(); grid && !grid->GetComponent<Platform::LayoutGroup>()) {
        auto& row = grid->GetGameObject().AddComponent<Platform::HorizontalLayoutGroup>();
        row.Spacing = 30.0f;
        row.ChildForceExpandWidth = false;
        row.ChildForceExpandHeight = false;
    }
    Layout(*panel);
    BuildVariantTemplate(*panel, selector);
    BuildPackTemplate(*panel, selector);
    selector._addMoreItems = Rect(*panel, "Grid/AddMore");
    selector._selectButton = Add<WenButton>(*panel, "SelectButton");
    selector._backButton = Add<WenButton>(*panel, "BackButton");
    selector._addMoreButton = Add<WenButton>(*panel, "AddMoreButton");
    selector._gemButton = Add<WenButton>(*panel, "GemButton");
    selector._gemIcon = Add<Platform::Image>(*panel, "GemButton/Icon");
    selector._gemPrice = Add<Platform::Text>(*panel, "GemButton/Price");
    selector._adButton = AdButton(*panel, "AdButton");
    // Comes last, so the level's UI receives a selector whose links are already filled in.
    if (auto* ui = levelCanvasRoot.GetComponent<LevelUI>()) ui->SetSelectorFrom3(&selector);
}

}  // namespace Game::SelectorFrom3Template
