#include "game/level/LevelCanvasTemplate.h"

#include <memory>
#include <string>

#include "game/GameHudManager.h"
#include "game/level/LevelUI.h"
#include "platform/assets/SceneObjectResources.h"
#include "platform/core/Console.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/kit/ButtonPieces.h"
#include "ui/kit/ComplexButton.h"
#include "ui/kit/RewardedVideoButtonModule.h"
#include "ui/kit/WenButton.h"

namespace Game::LevelCanvasTemplate {

namespace {

using namespace Wendax::UI;

/// Every object of a canvas is a UI element.
void AddRectTransforms(Platform::GameObject& object) {
    if (!object.GetComponent<Platform::RectTransform>()) object.AddComponent<Platform::RectTransform>();
    for (auto* child : object.Children()) AddRectTransforms(*child);
}

Platform::GameObject* Part(Platform::GameObject& root, const char* path) {
    auto* found = root.Find(path);
    if (!found) Platform::Console::LogError(std::string("LevelCanvas: the template has no object '") + path + "'.");
    return found;
}

/// The element fills its parent.
void Stretch(Platform::GameObject* object) {
    if (auto* rect = object ? object->GetComponent<Platform::RectTransform>() : nullptr) {
        rect->SetAnchors(Platform::Vector2::zero, Platform::Vector2::one);
        rect->SetSizeDelta(Platform::Vector2::zero);
    }
}

/// Next and Complete share the bottom centre of the screen (one shows at a time); the picture
/// is what a touch meets.
constexpr Platform::Vector2 ConfirmButtonSize{420.0f, 150.0f};
constexpr Platform::Vector2 ConfirmButtonPosition{0.0f, 260.0f};

PulsingButton* Pulsing(Platform::GameObject& root, const char* path) {
    auto* object = Part(root, path);
    if (!object) return nullptr;
    if (auto* rect = object->GetComponent<Platform::RectTransform>()) {
        rect->SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
        rect->SetPivot({0.5f, 0.5f});
        rect->SetAnchoredPosition(ConfirmButtonPosition);
        rect->SetSizeDelta(ConfirmButtonSize);
    }
    if (!object->GetComponent<Platform::Image>()) object->AddComponent<Platform::Image>().SetSprite(std::make_shared<const Platform::Sprite>("button_green"));
    auto& pulsing = object->AddComponent<PulsingButton>();
    auto* content = object->Find("Content");
    pulsing.SetParts(&object->AddComponent<WenButton>(),
                     content ? content->GetComponent<Platform::RectTransform>() : nullptr);
    return &pulsing;
}

WenButton* Plain(Platform::GameObject& root, const char* path) {
    auto* object = Part(root, path);
    return object ? &object->AddComponent<WenButton>() : nullptr;
}

/// The booster buttons stand at the right edge above the bottom corner, the skip button under the
/// hint button; a free button and its rewarded twin share a place (one shows at a time).
constexpr Platform::Vector2 BoosterSize{150.0f, 150.0f};
constexpr Platform::Vector2 HintBoosterPosition{-120.0f, 510.0f};
constexpr Platform::Vector2 SkipBoosterPosition{-120.0f, 330.0f};
constexpr Platform::Vector2 CounterBadgeSize{72.0f, 72.0f};

void PlaceBooster(Platform::GameObject& object, Platform::Vector2 position) {
    if (auto* rect = object.GetComponent<Platform::RectTransform>()) {
        rect->SetAnchors({1.0f, 0.0f}, {1.0f, 0.0f});
        rect->SetPivot({0.5f, 0.5f});
        rect->SetAnchoredPosition(position);
        rect->SetSizeDelta(BoosterSize);
    }
}

Platform::Image& Picture(Platform::GameObject& object, const char* sprite) {
    auto* image = object.GetComponent<Platform::Image>();
    if (!image) image = &object.AddComponent<Platform::Image>();
    image->SetSprite(std::make_shared<const Platform::Sprite>(sprite));
    return *image;
}

/// The count badge: inside the button's top right corner, so that a tutorial's hole around the
/// button shows it whole, in white on red, large enough to read at a glance.
constexpr Platform::Color CounterBadgeColour{0.78f, 0.16f, 0.14f, 1.0f};
constexpr int CounterFontSize = 44;

/// The free booster button: its picture, and its count on a badge at its top right corner.
ButtonWithCounter* Counter(Platform::GameObject& root, const char* path, const char* sprite, Platform::Vector2 position) {
    auto* object = Part(root, path);
    if (!object) return nullptr;
    PlaceBooster(*object, position);
    Picture(*object, sprite);
    object->AddComponent<WenButton>();
    auto& counter = object->AddComponent<ButtonWithCounter>();
    if (auto* badge = object->Find("Counter")) {
        if (auto* rect = badge->GetComponent<Platform::RectTransform>()) {
            rect->SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
            rect->SetPivot({1.0f, 1.0f});
            rect->SetAnchoredPosition(Platform::Vector2::zero);
            rect->SetSizeDelta(CounterBadgeSize);
        }
        auto& back = Picture(*badge, "counter_back");
        back.SetColor(CounterBadgeColour);
        back.SetRaycastTarget(false);
        auto& value = badge->CreateChild("Value");
        Stretch(&value);
        auto& text = value.AddComponent<Platform::Text>();
        text.SetColor(Platform::Color::white);
        text.SetFontSize(CounterFontSize);
        text.SetFontStyle(Platform::FontStyle::Bold);
        text.SetRaycastTarget(false);
        counter.SetCounterText(&text);
    }
    return &counter;
}

/// A video container and a tickets container below the complex button.
ComplexButton* Complex(Platform::GameObject& root, const char* path, const char* sprite, Platform::Vector2 position) {
    auto* object = Part(root, path);
    if (!object) return nullptr;
    auto* video = object->Find("Video");
    auto* tickets = object->Find("Tickets");
    if (!video || !tickets) {
        // A complex button with no way of paying cannot wake.
        Platform::Console::LogError(std::string("LevelCanvas: '") + path + "' needs a 'Video' and a 'Tickets' child.");
        return nullptr;
    }
    PlaceBooster(*object, position);
    Stretch(video);
    Picture(*video, sprite);
    Stretch(tickets);
    Picture(*tickets, "tickets_big_0");
    video->AddComponent<WenButton>();
    video->AddComponent<AdsButtonContainer>().SetButton(&video->AddComponent<RewardedVideoButtonModule>());
    tickets->AddComponent<TicketsButtonContainer>().SetButton(&tickets->AddComponent<WenButton>());
    return &object->AddComponent<ComplexButton>();
}

}  // namespace

void Register() { Platform::Assets::SceneObjectResources::RegisterBuilder(GameHudManager::LevelCanvasPath, Build); }

void Build(Platform::GameObject& root) {
    AddRectTransforms(root);
    LevelUI::Parts parts;
    parts.LevelCanvas = &root.AddComponent<Platform::Canvas>();
    // Scaled like the HUD, and reached by touches: its buttons are pressed as any other.
    auto& scaler = root.AddComponent<Platform::CanvasScaler>();
    scaler.SetUiScaleMode(Platform::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({1080.0f, 1920.0f});
    root.AddComponent<Platform::GraphicRaycaster>();
    Stretch(root.Find("SafeArea"));
    Stretch(root.Find("SafeArea/BottomPanel"));
    parts.ExitButton = Plain(root, "SafeArea/TopPanel/ExitButton");
    parts.OpenRedecorCatalogButton = Plain(root, "SafeArea/TopPanel/OpenRedecorCatalogButton");
    parts.NextButton = Pulsing(root, "SafeArea/BottomPanel/NextButton");
    parts.CompleteButton = Pulsing(root, "SafeArea/BottomPanel/CompleteButton");
    if (auto* boosters = Part(root, "SafeArea/BottomPanel/Boosters")) {
        Stretch(boosters);
        parts.BoostersContainer = boosters->GetComponent<Platform::RectTransform>();
    }
    parts.FreeHintButton = Counter(root, "SafeArea/BottomPanel/Boosters/FreeHintButton", "hint_big_0", HintBoosterPosition);
    parts.HintComplexButton = Complex(root, "SafeArea/BottomPanel/Boosters/HintComplexButton", "hint_big_outlined_0", HintBoosterPosition);
    parts.FreeSkipButton = Counter(root, "SafeArea/BottomPanel/Boosters/FreeSkipButton", "skip_big_0", SkipBoosterPosition);
    parts.SkipComplexButton = Complex(root, "SafeArea/BottomPanel/Boosters/SkipComplexButton", "skip_big_outlined_0", SkipBoosterPosition);
    if (auto* pin = Part(root, "Overlay/KeyPin")) parts.KeyPin = &pin->AddComponent<Platform::Image>();
    root.AddComponent<LevelUI>().SetParts(parts);
}

}  // namespace Game::LevelCanvasTemplate
