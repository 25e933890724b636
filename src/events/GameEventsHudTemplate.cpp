// The HUD's events column, built in code like the HUD around it.
#include "events/GameEventsHud.h"

#include <memory>

#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "services/localization/LocalizedTextModule.h"
#include "services/localization/UIText.h"
#include "ui/kit/NotificationBadgeKinds.h"
#include "ui/kit/UiColours.h"
#include "ui/kit/WenButton.h"

namespace Game::GameEventsHudTemplate {

namespace {

constexpr float ButtonSize = 160.0f;
/// The plate a button's countdown reads on, over the bottom of its picture.
constexpr Platform::Vector2 PlateSize{150, 36};
constexpr Platform::Vector2 PlatePosition{0, -62};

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

/// A clear picture over the whole of the button that takes its touches: the event's views, loaded
/// into it, take none.
void TouchArea(Platform::GameObject& object) {
    object.AddComponent<Platform::Image>().SetColor({1, 1, 1, 0});
}

/// The parts every side button has: its button, layout height, content, view root and countdown.
void BuildButton(Platform::GameObject& object, HudButton& button) {
    TouchArea(object);
    button._button = &object.AddComponent<Wendax::UI::WenButton>();
    auto& element = object.AddComponent<Platform::LayoutElement>();
    element.PreferredWidth = ButtonSize;
    button._layoutElement = &element;
    button._height = ButtonSize;
    auto& content = Part(object, "Content");
    button._content = content.GetComponent<Platform::RectTransform>();
    button._viewRoot = Part(content, "View").GetComponent<Platform::RectTransform>();
    // The countdown on one line, on a dark plate of its own inside the button.
    auto& timerObject = Part(content, "Timer");
    Place(timerObject, {0.5f, 0.5f}, PlatePosition, PlateSize);
    auto& plate = timerObject.AddComponent<Platform::Image>();
    plate.SetSprite(std::make_shared<const Platform::Sprite>("progress_back"));
    plate.SetRaycastTarget(false);
    auto& timer = timerObject.AddComponent<Wendax::UI::TextTimerView>();
    auto& textObject = Part(timerObject, "Text");
    auto& textRect = *textObject.GetComponent<Platform::RectTransform>();
    textRect.SetAnchors({0, 0}, {1, 1});
    textRect.SetSizeDelta({-12, -4});
    auto& text = textObject.AddComponent<Platform::Text>();
    text.SetRaycastTarget(false);
    text.SetResizeTextMaxSize(26);
    timer._timerText = &text;
    button._timerView = &timer;
    timerObject.SetActive(false);
}

}  // namespace

ActiveGameEventsController& Build(Platform::GameObject& parent) {
    auto& column = Part(parent, "GameEvents");
    column.SetActive(false);
    // The right edge: the location button on top, the event buttons below. It starts below the
    // recycling button's label (its top 392 from the screen's top) and keeps room for three event
    // buttons; the map's profile button stands below it.
    Place(column, {1, 1}, {-100, -(392 + ButtonSize * 2)}, {ButtonSize, ButtonSize * 4});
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
    // The number on the star in the middle of the button's picture, in ink.
    auto& level = Part(button._content->GetGameObject(), "Level");
    Place(level, {0.5f, 0.5f}, {0, 2}, {44, 36});
    auto& levelText = level.AddComponent<Wendax::Localization::UIText>();
    levelText.SetColor(Wendax::UI::UiColours::Ink);
    levelText.SetRaycastTarget(false);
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
    TouchArea(locationObject);
    location._button = &locationObject.AddComponent<Platform::Button>();
    location._root = Part(locationObject, "Root").GetComponent<Platform::RectTransform>();
    column.SetActive(true);
    return controller;
}

}  // namespace Game::GameEventsHudTemplate
