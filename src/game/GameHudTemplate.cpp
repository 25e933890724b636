#include "game/GameHudTemplate.h"

#include <utility>

#include "economy/UIEnergyViews.h"
#include "game/GameHudManager.h"
#include "game/SplashTransition.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/kit/CurrencyControl.h"
#include "ui/kit/UITextValue.h"
#include "ui/kit/WenButton.h"

namespace Game::GameHudTemplate {

Platform::GameObject& Child(Platform::GameObject& parent, const char* name) {
    auto& object = parent.CreateChild(name);
    object.AddComponent<Platform::RectTransform>();
    return object;
}

Wendax::CurrencyControl& Counter(Platform::GameObject& parent, const char* name) {
    auto& object = Child(parent, name);
    auto& control = object.AddComponent<Wendax::CurrencyControl>();
    auto& value = Child(object, "Value").AddComponent<Wendax::UI::UIIntTextValue>();
    auto& icon = Child(object, "Icon").AddComponent<Platform::Image>();
    control.SetValueText(&value);
    control.SetImage(&icon);
    control.SetRoot(object.GetComponent<Platform::RectTransform>());
    return control;
}

/// The energy counter: count of maximum, the full and unlimited marks, the spent label; a tap
/// opens what the energy settings choose, and flying energy aims at it.
void EnergyCounter(Platform::GameObject& parent) {
    auto& energy = Child(parent, "Energy");
    auto& control = energy.AddComponent<UIEnergyControl>();
    control._button = &energy.AddComponent<Wendax::UI::WenButton>();
    auto& content = Child(energy, "Content");
    control._content = &content;
    control._nubmerCounter = &Child(content, "Count").AddComponent<Platform::Text>();
    control._maxCounter = &Child(content, "Full");
    control._unlimitedCounter = &Child(content, "Unlimited");
    auto& decrease = Child(energy, "Decrease");
    decrease.SetActive(false);
    control._decreaseGroupRect = decrease.GetComponent<Platform::RectTransform>();
    control._decreaseCounter = &Child(decrease, "Text").AddComponent<Platform::Text>();
    energy.AddComponent<UIEnergyController>()._energyControl = &control;
    energy.AddComponent<UIEnergyCounterTarget>()._counterTarget = energy.GetComponent<Platform::RectTransform>();
}

GameHudManager& Build(Platform::GameObject& root, const GameHudNeighbours& neighbours) {
    root.SetActive(false);
    if (!root.GetComponent<Platform::RectTransform>()) root.AddComponent<Platform::RectTransform>();
    GameHudManager::Parts parts;
    auto& resources = Child(root, "Resources");
    for (auto [currency, name] : {std::pair{Currency::Gems, "Gems"}, std::pair{Currency::Keys, "Keys"},
                                  std::pair{Currency::Tickets, "Tickets"}, std::pair{Currency::Bucks, "Bucks"}})
        parts.CurrencyDescriptors.push_back({currency, &Counter(resources, name)});
    parts.ResourcesContainer = resources.GetComponent<Platform::RectTransform>();
    EnergyCounter(root);
    // The settings button on a canvas of its own in the screen's top right corner, above the map
    // hub and below the screens it opens, so that a touch reaches it.
    auto& settingsCanvas = Child(root, "SettingsCanvas");
    settingsCanvas.AddComponent<Platform::Canvas>().SetSortingOrder(SettingsButtonSortingOrder);
    auto& scaler = settingsCanvas.AddComponent<Platform::CanvasScaler>();
    scaler.SetUiScaleMode(Platform::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({1080, 1920});
    settingsCanvas.AddComponent<Platform::GraphicRaycaster>();
    auto& settings = Child(settingsCanvas, "Settings");
    auto& settingsRect = *settings.GetComponent<Platform::RectTransform>();
    settingsRect.SetAnchors({1, 1}, {1, 1});
    settingsRect.SetAnchoredPosition({-100, -100});
    settingsRect.SetSizeDelta({140, 140});
    settings.AddComponent<Platform::Image>();
    parts.SettingsButton = &settings.AddComponent<Wendax::UI::WenButton>();
    parts.PauseIcon = &Child(settings, "Pause").AddComponent<Platform::Image>();
    parts.SettingsIcon = &Child(settings, "Gear").AddComponent<Platform::Image>();
    parts.LoadingSplash = &SplashTransition::Build(Child(root, "Splash"));
    parts.RecyclingControl = neighbours.RecyclingControl;
    parts.ShadedHint = neighbours.ShadedHint;
    parts.DebugControls = neighbours.DebugControls;
    auto& hud = root.AddComponent<GameHudManager>();
    hud.SetParts(parts);
    return hud;
}

}  // namespace Game::GameHudTemplate
