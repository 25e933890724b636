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

namespace {

Platform::RectTransform& Place(Platform::GameObject& object, Platform::Vector2 anchor, Platform::Vector2 position, Platform::Vector2 size) {
    auto& rect = *object.GetComponent<Platform::RectTransform>();
    rect.SetAnchors(anchor, anchor);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return rect;
}

}  // namespace

Wendax::CurrencyControl& Counter(Platform::GameObject& parent, const char* name) {
    auto& object = Child(parent, name);
    Place(object, {0, 1}, {0, 0}, {CounterSize.x, CounterSize.y});
    auto& control = object.AddComponent<Wendax::CurrencyControl>();
    object.AddComponent<Platform::Image>().SetColor({0.1f, 0.1f, 0.2f, 0.6f});
    auto& valueObject = Child(object, "Value");
    Place(valueObject, {0.5f, 0.5f}, {CounterSize.y / 2, 0}, {CounterSize.x - CounterSize.y, CounterSize.y});
    auto& value = valueObject.AddComponent<Wendax::UI::UIIntTextValue>();
    value.SetText(&valueObject.AddComponent<Platform::Text>());
    auto& iconObject = Child(object, "Icon");
    Place(iconObject, {0, 0.5f}, {CounterSize.y / 2, 0}, {CounterSize.y - 10, CounterSize.y - 10});
    auto& icon = iconObject.AddComponent<Platform::Image>();
    control.SetValueText(&value);
    control.SetImage(&icon);
    control.SetRoot(object.GetComponent<Platform::RectTransform>());
    return control;
}

/// The energy counter: count of maximum, the full and unlimited marks, the spent label; a tap
/// opens what the energy settings choose, and flying energy aims at it.
void EnergyCounter(Platform::GameObject& parent) {
    auto& energy = Child(parent, "Energy");
    Place(energy, {0, 1}, {CounterSize.x / 2 + 20, -CounterSize.y * 1.5f - 50}, {CounterSize.x, CounterSize.y});
    energy.AddComponent<Platform::Image>().SetColor({0.1f, 0.2f, 0.1f, 0.6f});
    auto& control = energy.AddComponent<UIEnergyControl>();
    control._button = &energy.AddComponent<Wendax::UI::WenButton>();
    auto& content = Child(energy, "Content");
    content.GetComponent<Platform::RectTransform>()->SetAnchors({0, 0}, {1, 1});
    content.GetComponent<Platform::RectTransform>()->SetSizeDelta({0, 0});
    control._content = &content;
    auto& count = Child(content, "Count");
    count.GetComponent<Platform::RectTransform>()->SetAnchors({0, 0}, {1, 1});
    count.GetComponent<Platform::RectTransform>()->SetSizeDelta({0, 0});
    control._nubmerCounter = &count.AddComponent<Platform::Text>();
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
    // The HUD's own canvas over the map hub and the level (order 0, drawn after camera-space
    // canvases of that order), below the popups; it takes no touches but those of its canvases.
    root.AddComponent<Platform::Canvas>().SetSortingOrder(SortingOrder);
    auto& rootScaler = root.AddComponent<Platform::CanvasScaler>();
    rootScaler.SetUiScaleMode(Platform::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    rootScaler.SetReferenceResolution({1080, 1920});
    GameHudManager::Parts parts;
    auto& resources = Child(root, "Resources");
    auto& resourcesRect = *resources.GetComponent<Platform::RectTransform>();
    resourcesRect.SetAnchors({0, 0}, {1, 1});
    resourcesRect.SetSizeDelta({0, 0});
    float x = CounterSize.x / 2 + 20;
    for (auto [currency, name] : {std::pair{Currency::Gems, "Gems"}, std::pair{Currency::Keys, "Keys"},
                                  std::pair{Currency::Tickets, "Tickets"}, std::pair{Currency::Bucks, "Bucks"}}) {
        auto& counter = Counter(resources, name);
        counter.GetComponent<Platform::RectTransform>()->SetAnchoredPosition({x, -CounterSize.y / 2 - 40});
        x += CounterSize.x + 10;
        parts.CurrencyDescriptors.push_back({currency, &counter});
    }
    parts.ResourcesContainer = resources.GetComponent<Platform::RectTransform>();
    EnergyCounter(root);
    // The settings button on a canvas of its own in the screen's top right corner, so that a touch
    // reaches it over the map hub; the screens over the hub, the ones it opens among them, cover it.
    auto& settingsCanvas = Child(root, "SettingsCanvas");
    auto& settingsCanvasCanvas = settingsCanvas.AddComponent<Platform::Canvas>();
    settingsCanvasCanvas.SetOverrideSorting(true);
    settingsCanvasCanvas.SetSortingOrder(SettingsButtonSortingOrder);
    settingsCanvas.GetComponent<Platform::RectTransform>()->SetAnchors({0, 0}, {1, 1});
    settingsCanvas.GetComponent<Platform::RectTransform>()->SetSizeDelta({0, 0});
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
