/*
 * Lays out the two cloud-save screens and the sign-in button by adding components to the objects
 * of a loaded document. Each screen builder adds its screen component, checks that the elements it
 * names are there, and only then places them and stores pointers to them in the screen. Card
 * builds one save preview and is used twice; SocialButton builds a row below a given object, and
 * its null result marks the sign-in screen as incomplete.
 */
#include "screens/CloudSaveContent.h"

#include <memory>
#include <tuple>

#include "platform/core/Console.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/CloudSavesSocialButtonController.h"
#include "screens/ContentParts.h"
#include "screens/SaveSelectionScreen.h"
#include "screens/SocialLoginScreen.h"
#include "services/localization/LocalizedTextModule.h"
#include "ui/kit/UiColours.h"
#include "ui/kit/WenButton.h"
#include "ui/screens/OverlayLoadingController.h"
#include "ui/screens/ScreenDocument.h"

namespace Game::CloudSaveContent {

namespace {

using ContentParts::Button;
using ContentParts::Elements;
using ContentParts::LocalizedText;
using ContentParts::PanelText;
using ContentParts::Place;
using ContentParts::ScreenRoot;
using ContentParts::SpriteNamed;
using ContentParts::Stretch;
using Platform::GameObject;
namespace Colours = Wendax::UI::UiColours;

/// The panel's picture on paper.
Platform::Image& PanelBack(GameObject& object) {
    auto& image = object.AddComponent<Platform::Image>();
    image.SetSprite(SpriteNamed(Colours::PanelSprite));
    image.SetColor(Colours::Paper);
    return image;
}

std::shared_ptr<const Platform::Sprite> Icon(const char* name) {
    return std::make_shared<const Platform::Sprite>(name, Platform::Rect{0, 0, 96, 96});
}

Platform::Text& PlainText(GameObject& object, Platform::Vector2 position, Platform::Vector2 size) {
    Place(object, position, size);
    return object.AddComponent<Platform::Text>();
}

/// A panel with its canvas group.
SaveSelectionScreenView& Panel(GameObject& object, Platform::Vector2 size) {
    // Both panels are centred on the same point, and nothing here hides either. The canvas group
    // becomes the view's root, through which a panel can be faded as one.
    Place(object, {0, 0}, size);
    PanelBack(object);
    auto& view = object.AddComponent<SaveSelectionScreenView>();
    view._root = &object.AddComponent<Platform::CanvasGroup>();
    return view;
}

/// A save card that is its own button.
SavePreview& Card(const Elements& parts, const std::string& path, float x, Wendax::UI::WenButton*& button) {
    auto& card = parts[path.c_str()];
    Place(card, {x, -40}, {400, 760});
    button = &Button(card, "");
    auto& preview = card.AddComponent<SavePreview>();
    // With the path Selection/EarlierSave and the name Level this looks up
    // Selection/EarlierSave/Level. The names used below must all stand in CardElements, since that
    // list is what the caller checks before it builds the cards.
    auto child = [&](const char* name) -> GameObject& { return parts[(path + "/" + name).c_str()]; };
    preview._iconSpot = &child("IconSpot").AddComponent<Platform::Image>();
    preview._iconSpot->SetSprite(SpriteNamed("switch_knob"));
    preview._iconSpot->SetRaycastTarget(false);
    Place(child("IconSpot"), {0, 240}, {160, 160});
    Place(child("Icon"), {0, 240}, {96, 96});
    preview._iconSaveType = &child("Icon").AddComponent<Platform::Image>();
    // Both icons are handed over and neither is set on the image: which one applies depends on the
    // save shown.
    preview._localSaveIcon = Icon("ui/save_local");
    preview._cloudSaveIcon = Icon("ui/save_cloud");
    // What each figure is: the level under its caption, the bucks and the gems after their icons.
    Place(child("LevelCaption"), {0, 135}, {360, 50});
    LocalizedText(child("LevelCaption"), "cloud_save_level_caption_key");
    preview._levelText = &PlainText(child("Level"), {0, 65}, {360, 80});
    // The 64 wide icons around x -120 end at -88, and the 240 wide figures around x 40 begin at
    // -80, so 8 units stay between them. The rows lie 80 apart for texts 70 high.
    for (const auto& [name, sprite, y] : {std::tuple{"MoneyIcon", "bucks_small_0", -10.0f}, std::tuple{"GemsIcon", "gems_small_0", -90.0f}}) {
        Place(child(name), {-120, y}, {64, 64});
        auto& icon = child(name).AddComponent<Platform::Image>();
        icon.SetSprite(SpriteNamed(sprite));
        icon.SetPreserveAspect(true);
        icon.SetRaycastTarget(false);
    }
    preview._moneyText = &PlainText(child("Money"), {40, -10}, {240, 70});
    preview._gemsText = &PlainText(child("Gems"), {40, -90}, {240, 70});
    preview._dateText = &PlainText(child("Date"), {0, -200}, {360, 60});
    preview._timeText = &PlainText(child("Time"), {0, -270}, {360, 60});
    return preview;
}

// A name added here becomes required on both cards; one missing from the document then leaves the
// whole screen unbuilt.
const std::vector<std::string> CardElements = {"IconSpot", "Icon", "LevelCaption", "Level", "MoneyIcon", "Money", "GemsIcon", "Gems", "Date", "Time"};

}  // namespace

void Register() {
    Wendax::ScreenDocument::RegisterScene(SaveSelectionScreen::SceneName, "assets/Local/SaveSelectionScreen.json",
                                          BuildSaveSelectionScreen);
    Wendax::ScreenDocument::RegisterScene(SocialLoginScreen::SceneName, "assets/Local/SocialLoginScreen.json", BuildSocialLoginScreen);
}

void BuildSaveSelectionScreen(GameObject& root) {
    // The component goes on before the check, so an incomplete document still gives a screen that
    // carries _contentMissing.
    auto& screen = root.AddComponent<SaveSelectionScreen>();
    ScreenRoot(root);
    std::vector<std::string> paths = {"Shade", "Selection", "Selection/Title", "Selection/EarlierSave", "Selection/LaterSave",
                                      "Warning", "Warning/Text", "Warning/AcceptButton", "Warning/DeclineButton"};
    for (const char* card : {"Selection/EarlierSave", "Selection/LaterSave"})
        for (const auto& element : CardElements) paths.push_back(std::string(card) + "/" + element);
    // These pointers look into the strings of paths, so they are taken once that vector has
    // stopped growing; a later push_back could move the strings and leave the pointers dangling.
    std::vector<const char*> required;
    for (const auto& path : paths) required.push_back(path.c_str());
    const Elements parts(root, SaveSelectionScreen::SceneName, required);
    screen._contentMissing = !parts.Complete();
    if (screen._contentMissing) return;
    screen._shade = &ContentParts::Shade(parts["Shade"], 0.8f);

    screen._selectionView = &Panel(parts["Selection"], {940, 1100});
    Place(parts["Selection/Title"], {0, 440}, {860, 120});
    PanelText(parts["Selection/Title"], "cloud_save_selection_title_key");
    Wendax::UI::WenButton* earlier = nullptr;
    Wendax::UI::WenButton* later = nullptr;
    // Cards 400 wide around -220 and 220 span -420 to -20 and 20 to 420: a gap of 40, inside a
    // panel that reaches from -470 to 470.
    screen._earlierSavePreview = &Card(parts, "Selection/EarlierSave", -220, earlier);
    screen._laterSavePreview = &Card(parts, "Selection/LaterSave", 220, later);
    screen._earlierSaveSelectionButton = earlier;
    screen._laterSaveSelectionButton = later;

    screen._warningView = &Panel(parts["Warning"], {900, 800});
    Place(parts["Warning/Text"], {0, 120}, {800, 400});
    PanelText(parts["Warning/Text"], "cloud_save_selection_warning_key");
    Place(parts["Warning/AcceptButton"], {-210, -260}, {380, 150});
    screen._acceptButton = &Button(parts["Warning/AcceptButton"], "cloud_save_selection_accept_key");
    Place(parts["Warning/DeclineButton"], {210, -260}, {380, 150});
    screen._declineButton = &Button(parts["Warning/DeclineButton"], "cloud_save_selection_decline_key");
}

CloudSavesSocialButtonController* SocialButton(GameObject& row, const std::string& screen) {
    // The names are relative to the row, not to the screen's root. The check precedes the first
    // AddComponent, so a null result leaves the row without a half-built controller.
    const Elements parts(row, screen, {"Button", "Button/PlayServicesIcon", "Button/GameCenterIcon", "InfoButton", "InfoBubble",
                                       "InfoBubble/Text", "Loading"});
    if (!parts.Complete()) return nullptr;
    auto& object = parts["Button"];
    Place(object, {0, 0}, {560, 120});
    auto& controller = object.AddComponent<CloudSavesSocialButtonController>();
    controller._button = &Button(object, "");
    // The caption beside the service's icon, never under it.
    auto& caption = object.CreateChild("Label");
    // A starting key only; ShowLook puts in the one for the platform and the sign-in state when
    // the controller may change the text.
    controller._socialButtonText = &ContentParts::ButtonLabel(caption, CloudSavesSocialButtonController::PlayServicesInKey);
    // With both anchors in one point the size below is the label's own, not an addition to the
    // button's. The label then spans -165 to 265, clear of the icon, which ends at -180.
    Wendax::ScreenDocument::Rect(caption).SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    Place(caption, {50, 0}, {430, 110});
    // Both service icons share one spot; the controller's Init leaves just the platform's own
    // active.
    Place(parts["Button/PlayServicesIcon"], {-220, 0}, {80, 80});
    controller._playServicesIcon = &parts["Button/PlayServicesIcon"].AddComponent<Platform::Image>();
    controller._playServicesIcon->SetSprite(Icon("ui/play_services"));
    Place(parts["Button/GameCenterIcon"], {-220, 0}, {80, 80});
    controller._gameCenterIcon = &parts["Button/GameCenterIcon"].AddComponent<Platform::Image>();
    controller._gameCenterIcon->SetSprite(Icon("ui/game_center"));
    Place(parts["InfoButton"], {330, 0}, {90, 90});
    controller._loginInfoButton = &Button(parts["InfoButton"], "");
    // The object has to carry its image by this point, so these lines stay after the Button call.
    // White as the tint leaves the sprite's own colours.
    parts["InfoButton"].GetComponent<Platform::Image>()->SetSprite(SpriteNamed("info_button"));
    parts["InfoButton"].GetComponent<Platform::Image>()->SetColor(Platform::Color::white);
    Place(parts["InfoBubble"], {120, 150}, {600, 200});
    PanelBack(parts["InfoBubble"]);
    controller._loginInfoPopup = &parts["InfoBubble"];
    Stretch(parts["InfoBubble/Text"]);
    PanelText(parts["InfoBubble/Text"], "cloud_save_login_info_key");
    auto& loading = parts["Loading"];
    Stretch(loading);
    auto& spinner = loading.AddComponent<Platform::Image>();
    spinner.SetSprite(SpriteNamed("LoadingIndicator"));
    spinner.SetPreserveAspect(true);
    controller._loadingOverlay = &loading.AddComponent<Wendax::OverlayLoadingController>();
    // Switched off last; the controller activates the overlay while a sign-in or sign-out runs.
    loading.SetActive(false);
    return &controller;
}

void BuildSocialLoginScreen(GameObject& root) {
    auto& screen = root.AddComponent<SocialLoginScreen>();
    ScreenRoot(root);
    const Elements parts(root, SocialLoginScreen::SceneName, {"Shade", "Panel", "Panel/Title", "Panel/Social", "Panel/CloseButton"});
    screen._contentMissing = !parts.Complete();
    if (screen._contentMissing) return;
    screen._shade = &ContentParts::Shade(parts["Shade"], 0.7f);
    auto& panel = parts["Panel"];
    Place(panel, {0, 0}, {900, 700});
    screen._back = &PanelBack(panel);
    screen._canvasGroup = root.GetComponent<Platform::CanvasGroup>();
    // The title sits 50 left of the middle: it spans -400 to 300, and the close button, 120 wide
    // around 380, begins at 320.
    Place(parts["Panel/Title"], {-50, 240}, {700, 120});
    PanelText(parts["Panel/Title"], "cloud_save_login_title_key");
    Place(parts["Panel/Social"], {0, 0}, {760, 130});
    screen._socialButton = SocialButton(parts["Panel/Social"], SocialLoginScreen::SceneName);
    // Replaces the false left by the check above: a part missing inside the row makes the whole
    // screen count as incomplete, though the rest is still laid out.
    screen._contentMissing = !screen._socialButton;
    Place(parts["Panel/CloseButton"], {380, 280}, {120, 120});
    screen._closeButton = &Button(parts["Panel/CloseButton"], "");
}

}  // namespace Game::CloudSaveContent
