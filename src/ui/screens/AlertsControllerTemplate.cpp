/*
 * Reads the look of the alerts from a JSON document and builds the matching object tree in code.
 * Load hands ContentAssets a factory and a reader; the reader calls Read, which fills a Look
 * member by member, with the built-in defaults as fallbacks. Instantiate turns the stored look
 * into a canvas root with a controller and one inactive alert, which serves as the template for
 * the alerts shown later.
 */
#include "ui/screens/AlertsControllerTemplate.h"

#include "framework/records/ContentAssets.h"
#include "platform/core/Console.h"
#include "platform/data/JsonText.h"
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

/// The members of one look document, each read on its own.
struct LookReader {
    // Both members are references, so a reader must not outlive the document and the name it was
    // made from.
    const Platform::JsonValue& document;
    const std::string& asset;

    // The member is the key within the given object, while the path is its full place in the
    // document, such as "PanelColor.a".
    template <class T>
    T MemberOf(const Platform::JsonValue& object, const std::string& member, T fallback, const std::string& path) const {
        return ContentAssets::ReadMember<T>(object, member, fallback, asset, path);
    }
    template <class T>
    T Member(const std::string& member, T fallback) const {
        return MemberOf(document, member, fallback, member);
    }
    // Channels fall back one by one: an object holding only "a" changes the alpha and keeps the
    // fallback's red, green and blue.
    Platform::Color Color(const std::string& member, Platform::Color fallback) const {
        const auto* object = Object(member);
        if (!object) return fallback;
        auto part = [&](const char* name, float value) { return MemberOf(*object, name, value, member + "." + name); };
        return {part("r", fallback.r), part("g", fallback.g), part("b", fallback.b), part("a", fallback.a)};
    }
    Vector2 Size(const std::string& member, Vector2 fallback) const {
        const auto* object = Object(member);
        if (!object) return fallback;
        auto part = [&](const char* name, float value) { return MemberOf(*object, name, value, member + "." + name); };
        return {part("x", fallback.x), part("y", fallback.y)};
    }
    // An absent member gives null silently, while one of another kind, JSON null included, is
    // logged first; either way the caller keeps its whole fallback. The pointer leads into the
    // document and lives only as long as it does.
    const Platform::JsonValue* Object(const std::string& member) const {
        auto it = document.find(member);
        if (it == document.end()) return nullptr;
        if (it->is_object()) return &*it;
        Platform::Console::LogError(asset + ": Cannot read member '" + member + "': expected an object but found " +
                                    std::string(Platform::JsonText::KindName(*it)) + ". The member is skipped.");
        return nullptr;
    }
};

// Anchors on the parent's opposite corners with a zero size delta make the rectangle match its
// parent and follow its resizing.
RectTransform& Stretched(GameObject& object) {
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetAnchors(Vector2::zero, Vector2::one);
    rect.SetSizeDelta(Vector2::zero);
    return rect;
}

// Leaves the anchors as the new component has them, so size and position are relative to those.
RectTransform& Sized(GameObject& object, Vector2 size, Vector2 position = Vector2::zero) {
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

// Builds Shade and Content under the alert, with Text and LoadingIndicator inside Content, and
// returns the alert once its parts are set. The shade is created before the content because later
// siblings are drawn over earlier ones.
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
    // The text and the indicator ignore raycasts, so a tap on them reaches the panel's image
    // behind.
    text.SetRaycastTarget(false);
    auto& localized = textObject.AddComponent<Localization::LocalizedTextModule>();

    auto& indicator = content.CreateChild("LoadingIndicator");
    Sized(indicator, look.IndicatorSize);
    auto& spinner = indicator.AddComponent<Platform::Image>();
    // One size serves both the indicator's rectangle and the sprite's region: a size of 64 by 64
    // shows the 64 by 64 area starting at the image's origin.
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
    // The reader captures the name by value, so it does not depend on the caller's string.
    return ContentAssets::LoadAsset<AlertsControllerTemplate>(
        name, [] { return CreateInstance<AlertsControllerTemplate>(); },
        [name](AlertsControllerTemplate& asset, const Platform::JsonValue& document) { asset.Read(document, name); });
}

void AlertsControllerTemplate::Read(const Platform::JsonValue& document, const std::string& name) {
    const LookReader read{document, name};
    // Filled from fresh defaults and stored only at the end, so an exception midway leaves the old
    // look in place and values from an earlier document do not linger.
    Look look;
    look.SortingOrder = read.Member("SortingOrder", look.SortingOrder);
    look.ReferenceResolution = read.Size("ReferenceResolution", look.ReferenceResolution);
    look.ShadeColor = read.Color("ShadeColor", look.ShadeColor);
    look.PanelSize = read.Size("PanelSize", look.PanelSize);
    look.PanelPosition = read.Size("PanelPosition", look.PanelPosition);
    look.PanelColor = read.Color("PanelColor", look.PanelColor);
    look.FontSize = read.Member("FontSize", look.FontSize);
    look.TextColor = read.Color("TextColor", look.TextColor);
    look.IndicatorSize = read.Size("IndicatorSize", look.IndicatorSize);
    look.IndicatorSprite = read.Member("IndicatorSprite", look.IndicatorSprite);
    _look = std::move(look);
}

// Each call builds a separate tree; a destroyed asset gives null.
AlertsController* AlertsControllerTemplate::Instantiate() const {
    if (IsDestroyed()) return nullptr;
    auto& root = GameObject::Create(Name() + "(Clone)");
    // Built inactive, as a copied prefab is: nothing wakes before its references are set.
    root.SetActive(false);
    Stretched(root);
    auto& canvas = root.AddComponent<Platform::Canvas>();
    canvas.SetRenderMode(Platform::RenderMode::ScreenSpaceOverlay);
    canvas.SetSortingOrder(_look.SortingOrder);
    // Stays off until the controller's Awake enables it.
    canvas.SetEnabled(false);
    auto& scaler = root.AddComponent<Platform::CanvasScaler>();
    scaler.SetUiScaleMode(Platform::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution(_look.ReferenceResolution);
    // Weighs width and height equally in the scale.
    scaler.SetMatchWidthOrHeight(0.5f);
    root.AddComponent<Platform::GraphicRaycaster>();
    auto& controller = root.AddComponent<AlertsController>();
    auto& alertObject = root.CreateChild("Alert");
    // The alert stays inactive when the root is activated, so the template itself does not appear;
    // only its copies are switched on.
    alertObject.SetActive(false);
    controller.SetCanvas(&canvas);
    controller.SetAlertTemplate(&BuildAlert(alertObject, _look));
    // Must come last: it lets the controller's Awake run, which skips an unset canvas and would
    // leave it disabled.
    root.SetActive(true);
    return &controller;
}

}  // namespace Wendax
