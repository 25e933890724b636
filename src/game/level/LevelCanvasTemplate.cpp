#include "game/level/LevelCanvasTemplate.h"

#include <string>

#include "game/GameHudManager.h"
#include "game/level/LevelUI.h"
#include "platform/assets/SceneObjectResources.h"
#include "platform/core/Console.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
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

PulsingButton* Pulsing(Platform::GameObject& root, const char* path) {
    auto* object = Part(root, path);
    if (!object) return nullptr;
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

ButtonWithCounter* Counter(Platform::GameObject& root, const char* path) {
    auto* object = Part(root, path);
    if (!object) return nullptr;
    object->AddComponent<WenButton>();
    auto& counter = object->AddComponent<ButtonWithCounter>();
    if (auto* text = object->Find("Counter")) counter.SetCounterText(&text->AddComponent<Platform::Text>());
    return &counter;
}

/// A video container and a tickets container below the complex button.
ComplexButton* Complex(Platform::GameObject& root, const char* path) {
    auto* object = Part(root, path);
    if (!object) return nullptr;
    auto* video = object->Find("Video");
    auto* tickets = object->Find("Tickets");
    if (!video || !tickets) {
        // A complex button with no way of paying cannot wake.
        Platform::Console::LogError(std::string("LevelCanvas: '") + path + "' needs a 'Video' and a 'Tickets' child.");
        return nullptr;
    }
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
    parts.ExitButton = Plain(root, "SafeArea/TopPanel/ExitButton");
    parts.OpenRedecorCatalogButton = Plain(root, "SafeArea/TopPanel/OpenRedecorCatalogButton");
    parts.NextButton = Pulsing(root, "SafeArea/BottomPanel/NextButton");
    parts.CompleteButton = Pulsing(root, "SafeArea/BottomPanel/CompleteButton");
    if (auto* boosters = Part(root, "SafeArea/BottomPanel/Boosters"))
        parts.BoostersContainer = boosters->GetComponent<Platform::RectTransform>();
    parts.FreeHintButton = Counter(root, "SafeArea/BottomPanel/Boosters/FreeHintButton");
    parts.HintComplexButton = Complex(root, "SafeArea/BottomPanel/Boosters/HintComplexButton");
    parts.FreeSkipButton = Counter(root, "SafeArea/BottomPanel/Boosters/FreeSkipButton");
    parts.SkipComplexButton = Complex(root, "SafeArea/BottomPanel/Boosters/SkipComplexButton");
    if (auto* pin = Part(root, "Overlay/KeyPin")) parts.KeyPin = &pin->AddComponent<Platform::Image>();
    root.AddComponent<LevelUI>().SetParts(parts);
}

}  // namespace Game::LevelCanvasTemplate
