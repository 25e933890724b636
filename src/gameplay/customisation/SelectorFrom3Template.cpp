#include "gameplay/customisation/SelectorFrom3Template.h"

#include <memory>
#include <string>

#include "decor/PackCells.h"
#include "decor/RedecorSelector.h"
#include "decor/RedecorVariant.h"
#include "game/level/LevelUI.h"
#include "platform/core/Console.h"
#include "platform/scene/GameObject.h"
#include "platform/render/Sprite.h"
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

GameObject* Part(GameObject& panel, const char* path) {
    auto* found = panel.Find(path);
    if (!found) Platform::Console::LogError(std::string("LevelCanvas: the variant panel has no object '") + path + "'.");
    return found;
}

template <class T>
T* Add(GameObject& panel, const char* path) {
    auto* object = Part(panel, path);
    if (!object) return nullptr;
    if (auto* existing = object->GetComponent<T>()) return existing;
    return &object->AddComponent<T>();
}

Platform::RectTransform* Rect(GameObject& panel, const char* path) { return Add<Platform::RectTransform>(panel, path); }

/// The rewarded-video use of the ad variant's button.
Wendax::UI::ComplexButton* AdButton(GameObject& panel, const char* path) {
    auto* object = Part(panel, path);
    auto* video = object ? object->Find("Video") : nullptr;
    if (!video) {
        if (object) Platform::Console::LogError(std::string("LevelCanvas: '") + path + "' needs a 'Video' child.");
        return nullptr;
    }
    video->AddComponent<WenButton>();
    video->AddComponent<Wendax::UI::AdsButtonContainer>().SetButton(&video->AddComponent<Wendax::UI::RewardedVideoButtonModule>());
    return &object->AddComponent<Wendax::UI::ComplexButton>();
}

/// The panel along the bottom of the screen: the row of cells above the select button.
constexpr float PanelHeight = 600.0f;
constexpr Platform::Vector2 CellSize{250.0f, 250.0f};
constexpr float CellSpacing = 30.0f;
constexpr Platform::Vector2 SelectButtonSize{420.0f, 130.0f};
constexpr Platform::Vector2 SelectButtonPosition{0.0f, 90.0f};

void LayOut(GameObject& panel) {
    if (auto* rect = panel.GetComponent<Platform::RectTransform>()) {
        rect->SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
        rect->SetPivot({0.5f, 0.0f});
        rect->SetSizeDelta({0.0f, PanelHeight});
    }
    if (auto* grid = panel.Find("Grid"); grid && grid->GetComponent<Platform::RectTransform>())
        grid->GetComponent<Platform::RectTransform>()->SetSizeDelta({3 * CellSize.x + 2 * CellSpacing, CellSize.y});
    if (auto* select = panel.Find("SelectButton")) {
        if (auto* rect = select->GetComponent<Platform::RectTransform>()) {
            rect->SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
            rect->SetPivot({0.5f, 0.5f});
            rect->SetAnchoredPosition(SelectButtonPosition);
            rect->SetSizeDelta(SelectButtonSize);
        }
        if (!select->GetComponent<Platform::Image>()) select->AddComponent<Platform::Image>().SetSprite(std::make_shared<const Platform::Sprite>("button_green"));
    }
}

void BuildVariantTemplate(GameObject& panel, RedecorSelector& selector) {
    auto* cell = Add<RedecorVariant>(panel, "Grid/Variant");
    if (!cell) return;
    auto& object = cell->GetGameObject();
    cell->_root = object.GetComponent<Platform::RectTransform>();
    if (auto* rect = cell->_root.Get()) rect->SetSizeDelta(CellSize);
    // The cell's picture is what a touch meets.
    if (!object.GetComponent<Platform::Image>()) object.AddComponent<Platform::Image>().SetSprite(std::make_shared<const Platform::Sprite>("variant_cell"));
    cell->_button = &object.AddComponent<WenButton>();
    cell->_contentView = Add<Platform::RawImage>(object, "Icon");
    cell->_selectedOutline = Add<Platform::Image>(object, "Outline");
    cell->_adItemBackground = Add<Platform::Image>(object, "AdBackground");
    cell->_gemItemBackground = Add<Platform::Image>(object, "GemBackground");
    cell->_newBadge = Add<Platform::Image>(object, "NewBadge");
    selector._variantTemplate = cell;
}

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

void Install(GameObject& levelCanvasRoot) {
    auto* panel = levelCanvasRoot.Find(PanelPath);
    if (!panel) {
        Platform::Console::LogError(std::string("LevelCanvas: the template has no object '") + PanelPath + "'; no variant panel is shown.");
        return;
    }
    // The panel wakes (binding its buttons, hiding its templates) the first time it shows.
    panel->SetActive(false);
    if (!panel->GetComponent<Platform::RectTransform>()) panel->AddComponent<Platform::RectTransform>();
    auto& selector = panel->AddComponent<RedecorSelector>();
    selector._grid = Rect(*panel, "Grid");
    if (auto* grid = selector._grid.Get(); grid && !grid->GetComponent<Platform::LayoutGroup>())
        grid->GetGameObject().AddComponent<Platform::HorizontalLayoutGroup>().Spacing = CellSpacing;
    LayOut(*panel);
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
    if (auto* ui = levelCanvasRoot.GetComponent<LevelUI>()) ui->SetSelectorFrom3(&selector);
}

}  // namespace Game::SelectorFrom3Template
