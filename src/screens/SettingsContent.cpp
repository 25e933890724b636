/*
 * Registers a builder for each of three scenes; a builder takes the scene's object tree and puts
 * the screen component, its controls and their layout on it. Each builder adds the screen
 * component first, then checks the element paths it needs, and after that places elements and
 * stores the finished controls in the screen's fields. When the check fails, _contentMissing stays
 * true and the control fields stay unset, so code using the screen has to look at that flag before
 * the controls. Toggle and RowButton give the settings rows a common shape, so the settings
 * builder mostly chooses heights and text keys.
 */
#include "screens/SettingsContent.h"

#include <utility>

#include "screens/CloudSaveContent.h"
#include "screens/CloudSavesSocialButtonController.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/ContentParts.h"
#include "screens/SettingsScreen.h"
#include "screens/StartScreens.h"
#include "services/localization/LocalizedTextModule.h"
#include "ui/kit/RewardedVideoButtonModule.h"
#include "ui/kit/UIToggle.h"
#include "ui/kit/UiColours.h"
#include "ui/kit/WenButton.h"
#include "ui/screens/ScreenDocument.h"

namespace Game::SettingsContent {

namespace {

using namespace ContentParts;
using Platform::GameObject;
using Platform::Vector2;
namespace Colours = Wendax::UI::UiColours;

constexpr const char* SettingsDocument = "assets/Local/SettingsScreen.json";
constexpr const char* StartDocument = "assets/Local/StartScreen.json";
constexpr const char* PremiumBoxDocument = "assets/Local/OpenPremiumBoxScreen.json";

/// A switch on its row: the label at the left, knob sliding between its two backgrounds.
Wendax::UI::UIToggle& Toggle(GameObject& row, float y, const std::string& labelKey) {
    // The row runs from -380 to 380. The label covers -370 to 90 and the switch 170 to 370, which
    // leaves 10 at each end and a gap of 80 between them.
    Place(row, {0, y}, {760, 120});
    auto& label = row.CreateChild("Label");
    Place(label, {-140, 0}, {460, 100});
    PanelText(label, labelKey);
    auto& object = row.CreateChild("Toggle");
    Place(object, {270, 0}, {200, 90});
    // Both backgrounds stretch over the same area; UIToggle gets the two images below and works
    // with them as a pair.
    auto& off = object.CreateChild("Off");
    Stretch(off);
    auto& offBack = off.AddComponent<Platform::Image>();
    offBack.SetSprite(SpriteNamed("switch_track"));
    offBack.SetColor(Colours::SwitchOff);
    auto& on = object.CreateChild("On");
    Stretch(on);
    auto& onBack = on.AddComponent<Platform::Image>();
    onBack.SetSprite(SpriteNamed("switch_track"));
    onBack.SetColor(Colours::SwitchOn);
    // The On background and the knob lie over the switch, so both have raycasts turned off and
    // don't catch presses themselves.
    onBack.SetRaycastTarget(false);
    auto& knobObject = object.CreateChild("Knob");
    // Starts at -50, the off position handed to SetPositions below, so the layout agrees with a
    // switch that is off.
    Place(knobObject, {-50, 0}, {80, 80});
    auto& knob = knobObject.AddComponent<Platform::Image>();
    knob.SetSprite(SpriteNamed("switch_knob"));
    knob.SetRaycastTarget(false);
    auto& toggle = object.AddComponent<Wendax::UI::UIToggle>();
    toggle.SetParts(&object.AddComponent<Platform::CanvasGroup>(), &knob, &onBack, &offBack, nullptr);
    // The positions follow from the sizes: an 80 wide knob centred at 50 ends at 90, 10 short of
    // the edge of the 200 wide switch. Change the sizes and the positions together.
    toggle.SetPositions({50, 0, 0}, {-50, 0, 0});
    return toggle;
}

/// A row holding one button.
Wendax::UI::WenButton& RowButton(GameObject& row, const char* buttonName, float y, const std::string& labelKey) {
    Place(row, {0, y}, {760, 130});
    // The result of Find is dereferenced unchecked, so the button must exist. BuildSettingsScreen
    // meets this by listing each row's "Button" path among its required elements and returning
    // before this call if one is absent.
    auto& object = *row.Find(buttonName);
    Place(object, {0, 0}, {560, 120});
    return Button(object, labelKey);
}

}  // namespace

void Register(LanguageSelectorFactory languageSelector) {
    // The factory is moved into the builder's closure, which keeps it for as long as the
    // registration holds the builder; each build then borrows it by reference.
    Wendax::ScreenDocument::RegisterScene(SettingsScreen::SceneName, SettingsDocument,
                                          [languageSelector = std::move(languageSelector)](GameObject& root) {
                                              BuildSettingsScreen(root, languageSelector);
                                          });
    // These two builders need only the tree, so they are registered directly, without a closure.
    Wendax::ScreenDocument::RegisterScene(StartScreen::SceneName, StartDocument, BuildStartScreen);
    Wendax::ScreenDocument::RegisterScene(OpenPremiumBoxScreen::SceneName, PremiumBoxDocument, BuildOpenPremiumBoxScreen);
}

void BuildSettingsScreen(GameObject& root, const LanguageSelectorFactory& languageSelector) {
    // Added before the elements are checked, so that even an incomplete tree carries a screen that
    // can load, see _contentMissing and close itself.
    auto& screen = root.AddComponent<SettingsScreen>();
    ScreenRoot(root);
    // Paths are relative to the root, and the same strings are the keys for the lookups below. An
    // element used through parts[...] or RowButton belongs in this list too, or its absence goes
    // unnoticed by Complete().
    const Elements parts(root, SettingsScreen::SceneName,
                         {"Shade", "Panel", "Panel/Title", "Panel/CloseButton", "Panel/Content", "Panel/Content/Music",
                          "Panel/Content/Sound", "Panel/Content/Haptics", "Panel/Content/AmbientOcclusion", "Panel/Content/Language",
                          "Panel/Content/Social", "Panel/Content/Social/Button", "Panel/Content/CopyId",
                          "Panel/Content/CopyId/Button", "Panel/Content/CopyId/Id", "Panel/Content/Gdpr", "Panel/Content/Gdpr/Button",
                          "Panel/Content/Privacy", "Panel/Content/Privacy/Button", "Panel/Content/Ingame",
                          "Panel/Content/Ingame/RestartButton", "Panel/Content/Ingame/HomeButton", "Panel/Content/Version"});
    screen._contentMissing = !parts.Complete();
    if (screen._contentMissing) return;
    screen._shade = &Shade(parts["Shade"], 0.7f);
    auto& panel = parts["Panel"];
    Place(panel, {0, 0}, {900, 1600});
    auto& back = panel.AddComponent<Platform::Image>();
    back.SetSprite(SpriteNamed(Colours::PanelSprite));
    back.SetColor(Colours::Paper);
    screen._back = &back;
    Place(parts["Panel/Title"], {-60, 700}, {640, 120});
    screen._title = &PanelText(parts["Panel/Title"], "settings_title_key");
    Place(parts["Panel/CloseButton"], {380, 700}, {120, 120});
    screen._closeButton = &Button(parts["Panel/CloseButton"], "");
    Stretch(parts["Panel/Content"]);
    // The group sits on the content, not on the panel: the screen fades the content through it,
    // while the panel's background is animated by scale.
    screen._canvasGroup = &parts["Panel/Content"].AddComponent<Platform::CanvasGroup>();

    // Rows step down by 130: the switches stand at 520, 390, 260 and 130, language at 0, social at
    // -130, copy id at -260, GDPR at -390 and privacy at -520. A new row means shifting those
    // below it.
    screen._bgmToggle = &Toggle(parts["Panel/Content/Music"], 520, "settings_music_key");
    screen._sfxToggle = &Toggle(parts["Panel/Content/Sound"], 390, "settings_sound_key");
    screen._hapticToggle = &Toggle(parts["Panel/Content/Haptics"], 260, "settings_haptics_key");
    screen._aoToggle = &Toggle(parts["Panel/Content/AmbientOcclusion"], 130, "settings_ambient_occlusion_key");

    auto& language = parts["Panel/Content/Language"];
    Place(language, {0, 0}, {760, 120});
    // An empty factory leaves the row bare and the wrapper field unset, which OnLoaded allows for.
    // The "Current" text is created first, so it's already on the row when the factory runs.
    if (languageSelector) {
        auto& current = language.CreateChild("Current");
        Stretch(current);
        current.AddComponent<Platform::Text>();
        screen._languageSelectionControllerWrapper = languageSelector(language);
    }

    Place(parts["Panel/Content/Social"], {0, -130}, {760, 130});
    screen._socialButton = CloudSaveContent::SocialButton(parts["Panel/Content/Social"], SettingsScreen::SceneName);
    // A null social button counts as missing content too. The fields below stay unset, which is
    // harmless only because OnLoaded closes the screen before it reads them.
    if (!screen._socialButton) {
        screen._contentMissing = true;
        return;
    }

    screen._copyIdButton = &RowButton(parts["Panel/Content/CopyId"], "Button", -260, "settings_copy_id_key");
    Place(parts["Panel/Content/CopyId/Id"], {0, -70}, {560, 60});
    screen._idText = &PanelText(parts["Panel/Content/CopyId/Id"], "settings_user_id_key");
    screen._gdprButton = &RowButton(parts["Panel/Content/Gdpr"], "Button", -390, "settings_gdpr_key");
    screen._privacyPolicyButton = &RowButton(parts["Panel/Content/Privacy"], "Button", -520, "settings_privacy_policy_key");

    // Shares the height -520 with the privacy row, since the two aren't shown together: pause mode
    // hides the privacy row, and settings mode hides both of these buttons and with them their
    // container.
    Place(parts["Panel/Content/Ingame"], {0, -520}, {760, 140});
    Place(parts["Panel/Content/Ingame/RestartButton"], {-190, 0}, {360, 130});
    screen._restartButton = &Button(parts["Panel/Content/Ingame/RestartButton"], "settings_restart_key");
    Place(parts["Panel/Content/Ingame/HomeButton"], {190, 0}, {360, 130});
    screen._homeButton = &Button(parts["Panel/Content/Ingame/HomeButton"], "settings_home_key");
    Place(parts["Panel/Content/Version"], {0, -720}, {600, 60});
    // Left without text here; OnLoaded fills in the build's version.
    screen._version = &parts["Panel/Content/Version"].AddComponent<Platform::Text>();
    screen._version->SetColor(Colours::InkSoft);
}

void BuildStartScreen(GameObject& root) {
    // As with the settings screen, the component comes before the check so that the flag has
    // somewhere to live.
    auto& screen = root.AddComponent<StartScreen>();
    ScreenRoot(root);
    const Elements parts(root, StartScreen::SceneName, {"Caption", "Caption/Level", "StartButton", "StartButton/Text"});
    screen._contentMissing = !parts.Complete();
    if (screen._contentMissing) return;
    Place(parts["Caption"], {0, 300}, {900, 200});
    // The group is on the caption's parent element, so it covers the level text beneath it as
    // well.
    screen._caption = &parts["Caption"].AddComponent<Platform::CanvasGroup>();
    Stretch(parts["Caption/Level"]);
    screen._level = &LocalizedText(parts["Caption/Level"], "start_screen_level_key");
    Place(parts["StartButton"], {0, -500}, {560, 170});
    screen._startButton = &Button(parts["StartButton"], "");
    Stretch(parts["StartButton/Text"]);
    // The caption is a separate plain Text with a fixed string, not a localization key; the screen
    // keeps it apart from the button to reach it directly.
    auto& text = parts["StartButton/Text"].AddComponent<Platform::Text>();
    text.SetText("START");
    screen._startButtonText = &text;
}

void BuildOpenPremiumBoxScreen(GameObject& root) {
    auto& screen = root.AddComponent<OpenPremiumBoxScreen>();
    ScreenRoot(root);
    const Elements parts(root, OpenPremiumBoxScreen::SceneName, {"Shade", "Text", "OpenBoxButton", "CloseButton"});
    screen._contentMissing = !parts.Complete();
    if (screen._contentMissing) return;
    // The returned shade is dropped here. This screen's _shade is a CanvasGroup on the same
    // object, unlike the settings screen, which keeps what Shade returns.
    Shade(parts["Shade"], 0.8f);
    screen._shade = &parts["Shade"].AddComponent<Platform::CanvasGroup>();
    Place(parts["Text"], {0, 300}, {900, 240});
    LocalizedText(parts["Text"], "premium_box_description_key");
    // Has to follow LocalizedText: the lookup relies on the Text component being on the object by
    // then. The screen keeps that Text, not the localized module.
    screen._text = parts["Text"].GetComponent<Platform::Text>();
    Place(parts["OpenBoxButton"], {0, -400}, {560, 170});
    Button(parts["OpenBoxButton"], "premium_box_open_key");
    // The field holds the rewarded video module, not the button; both sit on the same object.
    screen._openBoxButton = &parts["OpenBoxButton"].AddComponent<Wendax::UI::RewardedVideoButtonModule>();
    Place(parts["CloseButton"], {400, 820}, {120, 120});
    screen._closeButton = &Button(parts["CloseButton"], "");
}

}  // namespace Game::SettingsContent
