#include "ui/screens/AlertsControllerTemplate.h"

#include "framework/records/ContentAssets.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "services/localization/LocalizedTextModule.h"
#include "services/localization/UIText.h"
#include "ui/screens/CommonAlert.h"

namespace Wendax {
namespace {

using Platform::GameObject;
using Platform::RectTransform;
using Platform::Vector2;

Platform::Color ReadColor(const Platform::JsonValue& document, const char* member, Platform::Color fallback) {
    auto it = document.find(member);
    if (it == document.end()) return fallback;
    return {it->value("r", fallback.r), it->value("g", fallback.g), it->value("b", fallback.b),
            it->value("a", fallback.a)};
}

Vector2 ReadSize(const Platform::JsonValue& document, const char* member, Vector2 fallback) {
    auto it = document.find(member);
    if (it == document.end()) return fallback;
    return {it->value("x", fallback.x), it->value("y", fallback.y)};
}

RectTransform& Stretched(GameObject& object) {
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetAnchors(Vector2::zero, Vector2::one);
    rect.SetSizeDelta(Vector2::zero);
    return rect;
}

RectTransform& Sized(GameObject& object, Vector2 size, Vector2 position = Vector2::zero) {
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

CommonAlert& BuildAlert(GameObject& alertObject, const AlertsControllerTemplate::Look& look) {
    Stretched(alertObject);
    auto& alert = alertObject.AddComponent<CommonAlert>();

    auto& shadeObject = alertObject.CreateChild("Shade");
    Stretched(shadeObject);
    auto& shade = shadeObject.AddComponent<Platform::Image>();
    shade.SetColor(look.ShadeColor);

    auto& content = alertObject.CreateChild("Content");
    Sized(content, look.PanelSize, look.PanelPosition);
    auto& group = content.AddComponent<Platform::CanvasGroup>();
    content.AddComponent<Platform::Image>().SetColor(look.PanelColor);

    auto& textObject = content.CreateChild("Text");
    Stretched(textObject);
    auto& text = textObject.AddComponent<Localization::UIText>();
    text.SetFontSize(look.FontSize);
    text.SetColor(look.TextColor);
    text.SetRaycastTarget(false);
    auto& localized = textObject.AddComponent<Localization::LocalizedTextModule>();

    auto& indicator = content.CreateChild("LoadingIndicator");
    Sized(indicator, look.IndicatorSize);
    auto& spinner = indicator.AddComponent<Platform::Image>();
    spinner.SetSprite(std::make_shared<const Platform::Sprite>(look.IndicatorSprite,
                                                               Platform::Rect({0.0f, 0.0f}, look.IndicatorSize)));
    spinner.SetRaycastTarget(false);
    indicator.SetActive(false);

    alert.SetContent(&content);
    alert.SetContentCanvasGroup(&group);
    alert.SetShade(&shade);
    alert.SetTextView(&text);
    alert.SetLocalizedText(&localized);
    alert.SetLoadingIndicator(&indicator);
    return alert;
}

}  // namespace

std::shared_ptr<AlertsControllerTemplate> AlertsControllerTemplate::Load(const std::string& name) {
    return ContentAssets::LoadAsset<AlertsControllerTemplate>(
        name, [] { return CreateInstance<AlertsControllerTemplate>(); },
        [](AlertsControllerTemplate& asset, const Platform::JsonValue& document) { asset.Read(document); });
}

void AlertsControllerTemplate::Read(const Platform::JsonValue& document) {
    Look look;
    look.SortingOrder = document.value("SortingOrder", look.SortingOrder);
    look.ReferenceResolution = ReadSize(document, "ReferenceResolution", look.ReferenceResolution);
    look.ShadeColor = ReadColor(document, "ShadeColor", look.ShadeColor);
    look.PanelSize = ReadSize(document, "PanelSize", look.PanelSize);
    look.PanelPosition = ReadSize(document, "PanelPosition", look.PanelPosition);
    look.PanelColor = ReadColor(document, "PanelColor", look.PanelColor);
    look.FontSize = document.value("FontSize", look.FontSize);
    look.TextColor = ReadColor(document, "TextColor", look.TextColor);
    look.IndicatorSize = ReadSize(document, "IndicatorSize", look.IndicatorSize);
    look.IndicatorSprite = document.value("IndicatorSprite", look.IndicatorSprite);
    _look = std::move(look);
}

AlertsController* AlertsControllerTemplate::Instantiate() const {
    if (IsDestroyed()) return nullptr;
    auto& root = GameObject::Create(Name() + "(Clone)");
    // Built inactive, as a copied prefab is: nothing wakes before its references are set.
    root.SetActive(false);
    Stretched(root);
    auto& canvas = root.AddComponent<Platform::Canvas>();
    canvas.SetRenderMode(Platform::RenderMode::ScreenSpaceOverlay);
    canvas.SetSortingOrder(_look.SortingOrder);
    canvas.SetEnabled(false);
    auto& scaler = root.AddComponent<Platform::CanvasScaler>();
    scaler.SetUiScaleMode(Platform::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution(_look.ReferenceResolution);
    scaler.SetMatchWidthOrHeight(0.5f);
    root.AddComponent<Platform::GraphicRaycaster>();
    auto& controller = root.AddComponent<AlertsController>();
    auto& alertObject = root.CreateChild("Alert");
    alertObject.SetActive(false);
    controller.SetCanvas(&canvas);
    controller.SetAlertTemplate(&BuildAlert(alertObject, _look));
    root.SetActive(true);
    return &controller;
}

}  // namespace Wendax
