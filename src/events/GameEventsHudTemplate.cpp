// The HUD's events column, built in code like the HUD around it.
#include "events/GameEventsHud.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/LayoutGroup.h"
#include "services/localization/LocalizedTextModule.h"
#include "services/localization/UIText.h"
#include "ui/kit/NotificationBadgeKinds.h"
#include "ui/kit/WenButton.h"

namespace Game::GameEventsHudTemplate {

namespace {

constexpr float ButtonSize = 160.0f;

Platform::GameObject& Part(Platform::GameObject& parent, const char* name) {
    auto& object = parent.CreateChild(name);
    object.AddComponent<Platform::RectTransform>();
    return object;
}

void Place(Platform::GameObject& object, Platform::Vector2 anchor, Platform::Vector2 position, Platform::Vector2 size) {
    auto& rect = *object.GetComponent<Platform::RectTransform>();
    rect.SetAnchors(anchor, anchor);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
}

/// The parts every side button has: its button, layout height, content, view root and countdown.
void BuildButton(Platform::GameObject& object, HudButton& button) {
    button._button = &object.AddComponent<Wendax::UI::WenButton>();
    auto& element = object.AddComponent<Platform::LayoutElement>();
    element.PreferredWidth = ButtonSize;
    button._layoutElement = &element;
    button._height = ButtonSize;
    auto& content = Part(object, "Content");
    button._content = content.GetComponent<Platform::RectTransform>();
    button._viewRoot = Part(content, "View").GetComponent<Platform::RectTransform>();
    auto& timerObject = Part(content, "Timer");
    auto& timer = timerObject.AddComponent<Wendax::UI::TextTimerView>();
    timer._timerText = &timerObject.AddComponent<Platform::Text>();
    button._timerView = &timer;
    timerObject.SetActive(false);
}

}  // namespace

ActiveGameEventsController& Build(Platform::GameObject& parent) {
    auto& column = Part(parent, "GameEvents");
    column.SetActive(false);
    // The right edge under the settings button: the location button on top, the event buttons below.
    Place(column, {1, 1}, {-100, -500}, {ButtonSize, ButtonSize * 4});
    auto& controller = column.AddComponent<ActiveGameEventsController>();
    column.AddComponent<GameEventProgressFeedbacksController>();
    auto& root = Part(column, "Buttons");
    Place(root, {0.5f, 1}, {0, -ButtonSize * 2.5f}, {ButtonSize, ButtonSize * 3});
    root.AddComponent<Platform::VerticalLayoutGroup>();
    controller._buttonsRoot = root.GetComponent<Platform::RectTransform>();

    auto& buttonObject = Part(column, "EventButton");
    buttonObject.SetActive(false);
    auto& button = buttonObject.AddComponent<ActiveGameEventButton>();
    BuildButton(buttonObject, button);
    auto& level = Part(button._content->GetGameObject(), "Level");
    level.AddComponent<Wendax::Localization::UIText>();
    auto& label = level.AddComponent<Wendax::Localization::LocalizedTextModule>();
    // The number of levels completed; no words to translate.
    label.SetCustomText("{0}", false);
    level.SetActive(false);
    button._level = &label;
    // The badge in the button's top right corner, named the button's event when it is set up.
    auto& badge = Part(button._content->GetGameObject(), "NotificationBadge");
    Place(badge, {0.5f, 0.5f}, {ButtonSize * 0.35f, ButtonSize * 0.35f}, {ButtonSize * 0.3f, ButtonSize * 0.3f});
    button._badge = &badge.AddComponent<GameEventNotificationBadge>();
    Wendax::UI::AddNotificationBadgeViews(badge, {ButtonSize * 0.3f, ButtonSize * 0.3f});
    controller._buttonTemplate = &button;

    auto& storeObject = Part(column, "EventStoreButton");
    storeObject.SetActive(false);
    auto& store = storeObject.AddComponent<ActiveGameEventStoreButton>();
    BuildButton(storeObject, store);
    controller._buttonStoreTemplate = &store;

    auto& locationObject = Part(column, "EventLocation");
    Place(locationObject, {0.5f, 1}, {0, -ButtonSize / 2}, {ButtonSize, ButtonSize});
    auto& location = locationObject.AddComponent<ActiveGameEventControl>();
    auto& element = locationObject.AddComponent<Platform::LayoutElement>();
    auto& layout = locationObject.AddComponent<Wendax::UI::UILayoutElement>();
    layout.Configure(&element, {ButtonSize, ButtonSize}, false, true, ActiveGameEventControl::AnimationDuration);
    location._layoutElement = &layout;
    location._button = &locationObject.AddComponent<Platform::Button>();
    location._root = Part(locationObject, "Root").GetComponent<Platform::RectTransform>();
    column.SetActive(true);
    return controller;
}

}  // namespace Game::GameEventsHudTemplate
