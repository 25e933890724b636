/*
 * Builds the common pieces of a screen on objects that the caller hands in, adding components and
 * returning references to them so the caller can adjust further. The larger pieces are made from
 * the smaller: a popup window uses the shade, the placement and the paper panel, and a button's
 * label uses the stretch and the localized text. No state is kept here between calls. Components
 * are added without looking for existing ones, except for the raycaster, so a piece is meant to be
 * put on an object once.
 */
#include "screens/ContentParts.h"

#include <algorithm>

#include "platform/core/Console.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/localization/LocalizedTextModule.h"
#include "services/localization/UIText.h"
#include "platform/ui/Sprite.h"
#include "ui/kit/UIBaseAnimatedElement.h"
#include "ui/kit/UiColours.h"
#include "ui/kit/WenButton.h"
#include "ui/screens/ScreenDocument.h"
#include "ui/screens/UIScreenLayout.h"

namespace Game::ContentParts {

using Platform::GameObject;
using Platform::Vector2;
using Wendax::ScreenDocument::Rect;

// No raycaster is added here; a root opened by itself above the layout gets one from
// AboveTheScreens, which also needs the canvas made here in order to set its sorting.
void ScreenRoot(GameObject& root) {
    Wendax::ScreenDocument::AddRectTransforms(root);
    root.AddComponent<Platform::Canvas>();
    auto& scaler = root.AddComponent<Platform::CanvasScaler>();
    scaler.SetUiScaleMode(Platform::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({1080, 1920});
    root.AddComponent<Platform::CanvasGroup>();
}

void AboveTheScreens(GameObject& root) {
    int highest = Wendax::UIScreenLayout::Order();
    // The search starts from the layout's own order, so an empty screen list still gives a result.
    // With the layout at 5 and screens at 7 and 9, the root's canvas is sorted at 10.
    for (const auto* screen : Wendax::UIScreenLayout::Screens()) highest = std::max(highest, screen->Order());
    if (auto* canvas = root.GetComponent<Platform::Canvas>()) canvas->SetSortingOrder(highest + 1);
    if (!root.GetComponent<Platform::GraphicRaycaster>()) root.AddComponent<Platform::GraphicRaycaster>();
}

void Stretch(GameObject& object) {
    auto& rect = Rect(object);
    rect.SetAnchors(Vector2::zero, Vector2::one);
    rect.SetSizeDelta(Vector2::zero);
}

// The anchors stay as they are, and the size delta is measured against them. On an object that was
// stretched before, a width of 100 means the parent's width plus 100, not 100.
void Place(GameObject& object, Vector2 position, Vector2 size) {
    auto& rect = Rect(object);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
}

std::shared_ptr<const Platform::Sprite> SpriteNamed(const std::string& name) {
    return name.empty() ? nullptr : std::make_shared<const Platform::Sprite>(name);
}

Platform::Image& Shade(GameObject& object, float alpha) {
    Stretch(object);
    auto& image = object.AddComponent<Platform::Image>();
    image.SetColor({0, 0, 0, alpha});
    return image;
}

Wendax::Localization::LocalizedTextModule& LocalizedText(GameObject& object, const std::string& key) {
    // A text is read, not touched: what it lies on takes the touch.
    object.AddComponent<Wendax::Localization::UIText>().SetRaycastTarget(false);
    auto& text = object.AddComponent<Wendax::Localization::LocalizedTextModule>();
    text.SetKey(key);
    return text;
}

Wendax::UI::WenButton& Button(GameObject& object, const std::string& labelKey) {
    namespace Colours = Wendax::UI::UiColours;
    auto& image = object.AddComponent<Platform::Image>();
    // A close or back button is its round picture; any other the button that the colour tints.
    const std::string& name = object.Name();
    // The match is case-sensitive and finds the word anywhere in the name. A name with both words
    // gets the close picture, and a label key rules out both round pictures.
    const bool closes = name.find("Close") != std::string::npos, goesBack = name.find("Back") != std::string::npos;
    if (labelKey.empty() && (closes || goesBack)) {
        image.SetSprite(SpriteNamed(closes ? Colours::CloseSprite : Colours::BackSprite));
        image.SetPreserveAspect(true);
    } else {
        image.SetSprite(SpriteNamed(Colours::ButtonSprite));
        image.SetColor(Colours::Primary);
    }
    auto& button = object.AddComponent<Wendax::UI::WenButton>();
    if (!labelKey.empty()) ButtonLabel(object.CreateChild("Label"), labelKey);
    return button;
}

Wendax::Localization::LocalizedTextModule& ButtonLabel(GameObject& label, const std::string& key) {
    Stretch(label);
    auto& text = LocalizedText(label, key);
    if (auto* shown = label.GetComponent<Platform::Text>()) {
        shown->SetColor(Wendax::UI::UiColours::OnDark);
        shown->SetRaycastTarget(false);
    }
    return text;
}

Wendax::Localization::LocalizedTextModule& PanelText(GameObject& object, const std::string& key) {
    auto& text = LocalizedText(object, key);
    if (auto* shown = object.GetComponent<Platform::Text>()) shown->SetColor(Wendax::UI::UiColours::Ink);
    return text;
}

Wendax::UI::UIAnimatedElementsSequence& PopupWindow(GameObject& root, GameObject& shade, GameObject& window, Vector2 size) {
    Shade(shade, 0.7f);
    Place(window, {0, 0}, size);
    PaperPanel(window);
    auto& group = window.AddComponent<Platform::CanvasGroup>();
    auto& element = window.AddComponent<Wendax::UI::UICanvasGroupAnimatedElement>();
    element.SetCanvasGroup(&group);
    auto& sequence = root.AddComponent<Wendax::UI::UIAnimatedElementsSequence>();
    sequence.AddElements(&element);
    return sequence;
}

// The default white is the only mark of a text nobody has coloured, so a text set to white on
// purpose is inked too unless it sits on a button. A text added after this pass keeps its own
// colour.
void PaperInk::Awake() {
    for (auto* text : GetGameObject().GetComponentsInChildren<Platform::Text>(true)) {
        if (text->GetColor() != Platform::Color::white || text->GetComponentInParent<Wendax::UI::WenButton>(true)) continue;
        text->SetColor(Wendax::UI::UiColours::Ink);
    }
}

Platform::Image& PaperPanel(GameObject& object) {
    auto& back = object.AddComponent<Platform::Image>();
    back.SetSprite(SpriteNamed(Wendax::UI::UiColours::PanelSprite));
    back.SetColor(Wendax::UI::UiColours::Paper);
    object.AddComponent<PaperInk>();
    return back;
}

// The loop goes on after a missing element, so one run logs all the gaps. Check Complete() before
// using operator[]: it reads the map with at(), which throws for a path that was not found or not
// listed as required.
Elements::Elements(GameObject& root, const std::string& screen, std::vector<const char*> required) {
    for (const char* path : required) {
        if (auto* found = root.Find(path)) {
            _found[path] = found;
            continue;
        }
        Platform::Console::LogError(screen + ": the scene has no element '" + path + "'; the screen closes when it opens.");
        _complete = false;
    }
}

}  // namespace Game::ContentParts
