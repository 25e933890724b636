#include "game/GameHudTemplate.h"

#include <utility>

#include "game/GameHudManager.h"
#include "game/SplashTransition.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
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

GameHudManager& Build(Platform::GameObject& root, const GameHudNeighbours& neighbours) {
    root.SetActive(false);
    if (!root.GetComponent<Platform::RectTransform>()) root.AddComponent<Platform::RectTransform>();
    GameHudManager::Parts parts;
    auto& resources = Child(root, "Resources");
    for (auto [currency, name] : {std::pair{Currency::Gems, "Gems"}, std::pair{Currency::Keys, "Keys"},
                                  std::pair{Currency::Tickets, "Tickets"}, std::pair{Currency::Bucks, "Bucks"}})
        parts.CurrencyDescriptors.push_back({currency, &Counter(resources, name)});
    parts.ResourcesContainer = resources.GetComponent<Platform::RectTransform>();
    auto& settings = Child(root, "Settings");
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
