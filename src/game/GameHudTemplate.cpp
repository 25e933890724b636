/*
 * Assembles the HUD as a tree of objects under a caller's root: a row of currency counters, an
 * energy counter, a settings button with two icons, and the transition splash. Build switches the
 * root off first, creates each group on a touch canvas of its own, and collects pointers to the
 * pieces in a Parts value. The GameHudManager is added last and receives that value, so it starts
 * with its references in place. Positions are fixed numbers in a 1080 by 1920 reference space that
 * the root and its touch canvases share.
 */
#include "game/GameHudTemplate.h"

#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include "economy/CounterButton.h"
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
#include "services/localization/LocalizedTextModule.h"
#include "services/localization/UIText.h"
#include "platform/ui/Sprite.h"
#include "ui/kit/CurrencyControl.h"
#include "ui/kit/SortingOrderComponent.h"
#include "ui/kit/UiColours.h"
#include "ui/kit/UITextValue.h"
#include "ui/kit/WenButton.h"

namespace Game::GameHudTemplate {

// Callers such as Place and TouchCanvas dereference the rectangle without a check, so a child made
// for them has to come from here rather than from CreateChild alone.
Platform::GameObject& Child(Platform::GameObject& parent, const char* name) {
    auto& object = parent.CreateChild(name);
    object.AddComponent<Platform::RectTransform>();
    return object;
}

// Anchors at opposite corners with a zero size delta stretch the canvas over its parent. The
// sorting override makes the canvas use its own order instead of the parent canvas's, which is
// also what lets a SortingOrderComponent lift one group alone.
Platform::GameObject& TouchCanvas(Platform::GameObject& parent, const char* name) {
    auto& object = Child(parent, name);
    auto& rect = *object.GetComponent<Platform::RectTransform>();
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    auto& canvas = object.AddComponent<Platform::Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(SettingsButtonSortingOrder);
    auto& scaler = object.AddComponent<Platform::CanvasScaler>();
    scaler.SetUiScaleMode(Platform::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    // Same reference resolution as the root's scaler in Build; a different one here would put the
    // groups on another scale.
    scaler.SetReferenceResolution({1080, 1920});
    object.AddComponent<Platform::GraphicRaycaster>();
    return object;
}

namespace {

// Both anchors go to one point, so the position is an offset from that point and the size delta is
// the full size, whatever the parent measures. The object must already have a rectangle.
Platform::RectTransform& Place(Platform::GameObject& object, Platform::Vector2 anchor, Platform::Vector2 position, Platform::Vector2 size) {
    auto& rect = *object.GetComponent<Platform::RectTransform>();
    rect.SetAnchors(anchor, anchor);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return rect;
}

std::shared_ptr<const Platform::Sprite> Named(const char* name) { return std::make_shared<const Platform::Sprite>(name); }

/// The counter's picture of its currency.
const char* CounterIcon(const std::string& name) {
    if (name == "Gems") return "gems_small_0";
    if (name == "Keys") return "keys_small_0";
    if (name == "Tickets") return "tickets_small_0";
    if (name == "Bucks") return "bucks_small_0";
    return "";
}

}  // namespace

// The name does three jobs: it names the child object, picks the icon, and decides through
// ParseDefined whether the counter becomes a store button. The counter is placed at the anchor
// itself; Build moves it into the row afterwards.
Wendax::CurrencyControl& Counter(Platform::GameObject& parent, const char* name) {
    auto& object = Child(parent, name);
    Place(object, {0, 1}, {0, 0}, {CounterSize.x, CounterSize.y});
    auto& control = object.AddComponent<Wendax::CurrencyControl>();
    auto& back = object.AddComponent<Platform::Image>();
    back.SetSprite(Named("counter_back"));
    back.SetColor({0.1f, 0.1f, 0.2f, 0.75f});
    auto& valueObject = Child(object, "Value");
    // The value takes what the icon leaves: with a 200 by 80 counter it is 120 wide and shifted 40
    // right of the centre, while the icon is a 70 unit square set 40 in from the left edge.
    Place(valueObject, {0.5f, 0.5f}, {CounterSize.y / 2, 0}, {CounterSize.x - CounterSize.y, CounterSize.y});
    auto& value = valueObject.AddComponent<Wendax::UI::UIIntTextValue>();
    value.SetText(&valueObject.AddComponent<Platform::Text>());
    auto& iconObject = Child(object, "Icon");
    Place(iconObject, {0, 0.5f}, {CounterSize.y / 2, 0}, {CounterSize.y - 10, CounterSize.y - 10});
    auto& icon = iconObject.AddComponent<Platform::Image>();
    // The dereference reads the first character, so an empty picture name leaves the image without
    // a sprite.
    if (*CounterIcon(name)) icon.SetSprite(Named(CounterIcon(name)));
    icon.SetPreserveAspect(true);
    // The icon lets touches through, so they land on the counter's back image and its button.
    icon.SetRaycastTarget(false);
    control.SetValueText(&value);
    control.SetImage(&icon);
    control.SetRoot(object.GetComponent<Platform::RectTransform>());
    // A store currency's counter opens the store at its section.
    if (const auto currency = CurrencyInfo::ParseDefined(name))
        if (*currency == Currency::Gems || *currency == Currency::Keys || *currency == Currency::Tickets || *currency == Currency::Bucks) {
            // The button is set before the counter button wakes.
            const bool active = object.ActiveSelf();
            object.SetActive(false);
            // The counter button is added before the WenButton, because the object expression is
            // evaluated before the arguments. Being inactive meanwhile keeps it from waking
            // without its button.
            object.AddComponent<CounterButton>().SetParts(*currency, &object.AddComponent<Wendax::UI::WenButton>());
            object.SetActive(active);
        }
    return control;
}

/// The energy counter: count of maximum, the full and unlimited marks, the spent label; a tap
/// opens what the energy settings choose, and flying energy aims at it.
void EnergyCounter(Platform::GameObject& parent) {
    auto& energy = Child(parent, "Energy");
    // Sits under the first currency counter: x is 200 / 2 + 20 = 120, the same as the row's start,
    // and y is -(80 * 1.5) - 50 = -170 against the row's -80.
    Place(energy, {0, 1}, {CounterSize.x / 2 + 20, -CounterSize.y * 1.5f - 50}, {CounterSize.x, CounterSize.y});
    auto& back = energy.AddComponent<Platform::Image>();
    back.SetSprite(Named("counter_back"));
    back.SetColor({0.1f, 0.2f, 0.1f, 0.75f});
    auto& control = energy.AddComponent<UIEnergyControl>();
    control._button = &energy.AddComponent<Wendax::UI::WenButton>();
    auto& content = Child(energy, "Content");
    // The content fills the energy rectangle, so the icon and count below can use the same offsets
    // as in Counter.
    content.GetComponent<Platform::RectTransform>()->SetAnchors({0, 0}, {1, 1});
    content.GetComponent<Platform::RectTransform>()->SetSizeDelta({0, 0});
    control._content = &content;
    auto& bolt = Child(content, "Icon");
    Place(bolt, {0, 0.5f}, {CounterSize.y / 2, 0}, {CounterSize.y - 10, CounterSize.y - 10});
    auto& boltImage = bolt.AddComponent<Platform::Image>();
    boltImage.SetSprite(Named("energy_small"));
    boltImage.SetPreserveAspect(true);
    boltImage.SetRaycastTarget(false);
    auto& count = Child(content, "Count");
    Place(count, {0.5f, 0.5f}, {CounterSize.y / 2, 0}, {CounterSize.x - CounterSize.y, CounterSize.y});
    control._nubmerCounter = &count.AddComponent<Platform::Text>();
    // A full stock reads as such where the count stands, not as a bolt alone.
    auto& full = Child(content, "Full");
    // Same rectangle as the count, since this label stands in the count's place; it starts hidden.
    Place(full, {0.5f, 0.5f}, {CounterSize.y / 2, 0}, {CounterSize.x - CounterSize.y, CounterSize.y});
    full.AddComponent<Wendax::Localization::UIText>().SetRaycastTarget(false);
    full.AddComponent<Wendax::Localization::LocalizedTextModule>().SetKey("energy_full_key");
    full.SetActive(false);
    control._maxCounter = &full;
    control._unlimitedCounter = &Child(content, "Unlimited");
    // A child of the energy object and not of its content, so switching the content off does not
    // hide it. It starts hidden.
    auto& decrease = Child(energy, "Decrease");
    decrease.SetActive(false);
    control._decreaseGroupRect = decrease.GetComponent<Platform::RectTransform>();
    control._decreaseCounter = &Child(decrease, "Text").AddComponent<Platform::Text>();
    energy.AddComponent<UIEnergyController>()._energyControl = &control;
    energy.AddComponent<UIEnergyCounterTarget>()._counterTarget = energy.GetComponent<Platform::RectTransform>();
}

GameHudManager& Build(Platform::GameObject& root, const GameHudNeighbours& neighbours) {
    // Comes before any component is added: the controls below get their references only after
    // AddComponent, and must not wake in between. The root is still inactive on return, and
    // activating it is the caller's step.
    root.SetActive(false);
    // A root that already has a rectangle keeps it as it is.
    if (!root.GetComponent<Platform::RectTransform>()) root.AddComponent<Platform::RectTransform>();
    // The HUD's own canvas over the map hub and the level (order 0, drawn after camera-space
    // canvases of that order), below the popups; it takes no touches but those of its touch
    // canvases, which hold its buttons.
    root.AddComponent<Platform::Canvas>().SetSortingOrder(SortingOrder);
    auto& rootScaler = root.AddComponent<Platform::CanvasScaler>();
    rootScaler.SetUiScaleMode(Platform::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    rootScaler.SetReferenceResolution({1080, 1920});
    GameHudManager::Parts parts;
    // The counters are buttons: their canvas takes their touches.
    auto& resources = TouchCanvas(root, "Resources");
    // Centres of the row: x runs 120, 330, 540, 750, each step being the 200 width plus a 10 gap,
    // and y is -80 / 2 - 40 = -80 for the four of them.
    float x = CounterSize.x / 2 + 20;
    for (auto [currency, name] : {std::pair{Currency::Gems, "Gems"}, std::pair{Currency::Keys, "Keys"},
                                  std::pair{Currency::Tickets, "Tickets"}, std::pair{Currency::Bucks, "Bucks"}}) {
        auto& counter = Counter(resources, name);
        counter.GetComponent<Platform::RectTransform>()->SetAnchoredPosition({x, -CounterSize.y / 2 - 40});
        x += CounterSize.x + 10;
        // Each currency may be listed once only; a repeat makes CurrencyDescriptorsByType throw.
        parts.CurrencyDescriptors.push_back({currency, &counter});
    }
    parts.ResourcesContainer = resources.GetComponent<Platform::RectTransform>();
    // Screens that show the balances (the store, the result screen) lift the counters over them.
    auto& resourcesOrder = resources.AddComponent<Wendax::UI::SortingOrderComponent>();
    resourcesOrder.SetCanvas(resources.GetComponent<Platform::Canvas>());
    parts.ResourcesSortingOrder = &resourcesOrder;
    // On a canvas apart from the resources, so lifting the counters over a screen leaves the
    // energy counter where it was.
    EnergyCounter(TouchCanvas(root, "EnergyCanvas"));
    // The settings button on a canvas of its own in the screen's top right corner, so that a touch
    // reaches it over the map hub; the screens over the hub, the ones it opens among them, cover it.
    auto& settingsCanvas = TouchCanvas(root, "SettingsCanvas");
    auto& settings = Child(settingsCanvas, "Settings");
    auto& settingsRect = *settings.GetComponent<Platform::RectTransform>();
    settingsRect.SetAnchors({1, 1}, {1, 1});
    // Measured from the top right corner, so negative offsets move the button inwards.
    settingsRect.SetAnchoredPosition({-100, -100});
    settingsRect.SetSizeDelta({140, 140});
    auto& settingsBack = settings.AddComponent<Platform::Image>();
    settingsBack.SetSprite(Named(Wendax::UI::UiColours::ButtonSprite));
    settingsBack.SetColor(Wendax::UI::UiColours::Primary);
    parts.SettingsButton = &settings.AddComponent<Wendax::UI::WenButton>();
    // Each tuple carries the address of a Parts field, and writing through it stores the new image
    // as PauseIcon or SettingsIcon. The two icons share one place on the button; SetIsPauseButton
    // chooses between them.
    for (auto [name, sprite, icon] : {std::tuple{"Pause", "icon_pause", &parts.PauseIcon}, std::tuple{"Gear", "icon_gear", &parts.SettingsIcon}}) {
        auto& object = Child(settings, name);
        Place(object, {0.5f, 0.5f}, {0, 4}, {96, 96});
        auto& image = object.AddComponent<Platform::Image>();
        image.SetSprite(Named(sprite));
        image.SetRaycastTarget(false);
        *icon = &image;
    }
    parts.LoadingSplash = &SplashTransition::Build(Child(root, "Splash"));
    // The neighbours are handed on unchecked, and each may be null.
    parts.RecyclingControl = neighbours.RecyclingControl;
    parts.ShadedHint = neighbours.ShadedHint;
    parts.DebugControls = neighbours.DebugControls;
    auto& hud = root.AddComponent<GameHudManager>();
    hud.SetParts(parts);
    return hud;
}

}  // namespace Game::GameHudTemplate
