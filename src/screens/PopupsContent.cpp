/*
 * Binds popup and screen components to the named child objects of their scenes. Register ties a
 * scene name to its JSON document and to a builder. A scene builder adds the popup component
 * first, looks up the children it needs by path and records in `_contentMissing` whether any is
 * absent. Only with a complete set does it place the parts, add texts, images and buttons to them
 * and hand their addresses to the component, which otherwise keeps its members unset. The currency
 * pack group is the exception: it is a resource rather than a scene, and has no such flag. No
 * click handlers are attached here; that is left to the components.
 */
#include "screens/PopupsContent.h"

#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "economy/StoreProductsContainerBase.h"
#include "platform/core/Console.h"
#include "platform/math/Vector2.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "screens/AdsInformationPopup.h"
#include "screens/EnergyPopups.h"
#include "screens/ContentParts.h"
#include "screens/CurrencyPackTransferViews.h"
#include "platform/assets/SceneObjectResources.h"
#include "platform/ui/LayoutGroup.h"
#include "screens/NoticePopups.h"
#include "screens/ShortagePopups.h"
#include "screens/VersionScreens.h"
#include "services/localization/LocalizedTextModule.h"
#include "services/localization/UIText.h"
#include "platform/ui/Text.h"
#include "ui/kit/TimerView.h"
#include "ui/kit/ComplexButton.h"
#include "ui/kit/RewardedVideoButtonModule.h"
#include "ui/kit/UIBaseAnimatedElement.h"
#include "ui/kit/WenButton.h"
#include "ui/screens/ScreenDocument.h"

namespace Game::PopupsContent {

namespace {

using Platform::GameObject;
using Platform::Vector2;
using Wendax::ScreenDocument::Rect;

using ContentParts::Button;
using ContentParts::Elements;
using ContentParts::LocalizedText;
using ContentParts::Place;
using ContentParts::ScreenRoot;
using ContentParts::Stretch;

// Fixes the shade strength of the version screens at 0.7. The ContentParts qualifier is needed,
// because an unqualified call would find this one-argument function instead. The animated popups
// do not come through here; their shade is handed to ContentParts::PopupWindow.
Platform::Image& Shade(GameObject& object) { return ContentParts::Shade(object, 0.7f); }

/// The shade, the window and its message and button of the two version screens.
template <class Screen>
bool VersionScreen(GameObject& root, Screen& screen, const char* buttonPath, const std::string& messageKey,
                   const std::string& buttonKey) {
    // The root is prepared even when parts turn out to be missing, so a screen with incomplete
    // content still has a set-up root.
    ScreenRoot(root);
    // The button path differs per screen, so it is both looked up here and used as the index
    // below; the two uses must stay the same string.
    const Elements parts(root, Screen::SceneName, {"Shade", "Window", "Window/Message", buttonPath});
    // Must come before the first `parts[...]`, since the code below uses the looked-up objects
    // without further checks. The callers store the negated result in `_contentMissing`.
    if (!parts.Complete()) return false;
    screen._look._shade = &Shade(parts["Shade"]);
    // Offsets count from the window's centre. The window reaches down to -380, the 420-high
    // message at 90 spans -120 to 300, and the 160-high button at -250 spans -330 to -170, which
    // leaves 50 between message and button and 50 under the button.
    Place(parts["Window"], {0, 0}, {900, 760});
    ContentParts::PaperPanel(parts["Window"]);
    Place(parts["Window/Message"], {0, 90}, {800, 420});
    screen._message = &LocalizedText(parts["Window/Message"], messageKey);
    Place(parts[buttonPath], {0, -250}, {460, 160});
    auto& button = Button(parts[buttonPath], buttonKey);
    // The branch has to be chosen at compile time: the screens name their button member
    // differently, and with a plain `if` both assignments would have to compile for both types.
    // Another Screen type would take the else branch and so need a `_goToStoreButton`.
    if constexpr (std::is_same_v<Screen, CloudSaveAlertScreen>)
        screen._closeButton = &button;
    else
        screen._goToStoreButton = &button;
    return true;
}

/// A popup's shade and window, the window animated in and out by the returned sequence.
Wendax::UI::UIAnimatedElementsSequence& PopupWindow(GameObject& root, const Elements& parts, Vector2 size) {
    // The callers keep the address of the returned sequence as `_animation` or `_sequence`,
    // depending on the popup. The shade and window must already be known to exist, so this runs
    // after the Complete check.
    return ContentParts::PopupWindow(root, parts["Shade"], parts["Window"], size);
}

/// Title, body and the buttons (path, label key), placed down the window.
void WindowTexts(const Elements& parts, const std::string& titleKey, const std::string& bodyKey) {
    // The offsets do not depend on the window's size: the title spans 220 to 340 and the body -40
    // to 200 above the centre. The lowest window in use is 800 high, so its top edge at 400 leaves
    // 60 over the title. Buttons are not handled here but through WindowButton.
    Place(parts["Window/Title"], {0, 280}, {800, 120});
    LocalizedText(parts["Window/Title"], titleKey);
    Place(parts["Window/Body"], {0, 80}, {800, 240});
    LocalizedText(parts["Window/Body"], bodyKey);
}

// The size is fixed so that two buttons fit side by side. At x -210 and 210 the inner edges lie at
// -20 and 20, a gap of 40, and the outer edges at -400 and 400, which is 50 inside a 900-wide
// window.
Wendax::UI::WenButton& WindowButton(const Elements& parts, const char* path, Vector2 position, const std::string& labelKey) {
    Place(parts[path], position, {380, 150});
    return Button(parts[path], labelKey);
}

}  // namespace

// A SceneName is used twice, here as the registration key and in the builder as the name given to
// Elements. A new popup needs an entry here as well as a builder, or its name is tied to no
// document.
void Register() {
    Wendax::ScreenDocument::RegisterScene(AdsInformationPopup::SceneName, "assets/Local/AdsInformationPopup.json",
                                          BuildAdsInformationPopup);
    Wendax::ScreenDocument::RegisterScene(NotEnoughEnergyPopup::SceneName, "assets/Local/NotEnoughEnergyPopup.json",
                                          BuildNotEnoughEnergyPopup);
    Wendax::ScreenDocument::RegisterScene(EnergyLossPopup::SceneName, "assets/Local/EnergyLossPopup.json", BuildEnergyLossPopup);
    Wendax::ScreenDocument::RegisterScene(EnergyTutorialPopup::SceneName, "assets/Local/EnergyTutorialPopup.json",
                                          BuildEnergyTutorialPopup);
    Wendax::ScreenDocument::RegisterScene(InvalidBoosterPopup::SceneName, "assets/Local/InvalidBoosterPopup.json",
                                          BuildInvalidBoosterPopup);
    Wendax::ScreenDocument::RegisterScene(ResultBonusInfoPopup::SceneName, "assets/Local/ResultBonusInfoPopup.json",
                                          BuildResultBonusInfoPopup);
    Wendax::ScreenDocument::RegisterScene(WallPaintingInfoPopup::SceneName, "assets/Local/WallPaintingInfoPopup.json",
                                          BuildWallPaintingInfoPopup);
    Wendax::ScreenDocument::RegisterScene(CurrencyPackTransferSkipPopup::SceneName, "assets/Local/CurrencyPackTransferSkipPopup.json",
                                          BuildCurrencyPackTransferSkipPopup);
    // Registered as a resource under the group's path, with no JSON document. That is why its
    // builder calls AddRectTransforms itself instead of ScreenRoot.
    Platform::Assets::SceneObjectResources::RegisterBuilder(CurrencyPackTransfersUIController::GroupPath, BuildCurrencyPackTransferViewsGroup);
    Wendax::ScreenDocument::RegisterScene(NotEnoughCashInHousePopup::SceneName, "assets/Local/NotEnoughCashInHousePopup.json",
                                          BuildNotEnoughCashInHousePopup);
    Wendax::ScreenDocument::RegisterScene(NotEnoughCurrencyPopup::SceneName, "assets/Local/NotEnoughCurrencyPopup.json",
                                          BuildNotEnoughCurrencyPopup);
    Wendax::ScreenDocument::RegisterScene(NotEnoughGemsPopup::SceneName, "assets/Local/NotEnoughGemsPopup.json", BuildNotEnoughGemsPopup);
    Wendax::ScreenDocument::RegisterScene(NoLikesPopup::SceneName, "assets/Local/NoLikesPopup.json", BuildNoLikesPopup);
    Wendax::ScreenDocument::RegisterScene(CloudSaveAlertScreen::SceneName, "assets/Local/CloudSaveAlertScreen.json",
                                          BuildCloudSaveAlertScreen);
    Wendax::ScreenDocument::RegisterScene(GameVersionLockScreen::SceneName, "assets/Local/GameVersionLockScreen.json",
                                          BuildGameVersionLockScreen);
}

// The component is added before the content is checked, so that there is something to carry the
// flag when the check fails. VersionScreen returns true on success, hence the negation.
void BuildCloudSaveAlertScreen(GameObject& root) {
    auto& screen = root.AddComponent<CloudSaveAlertScreen>();
    screen._contentMissing = !VersionScreen(root, screen, "Window/CloseButton", "cloud_save_newer_version_key", "ok_key");
}

// The template resolves to the branch that fills `_goToStoreButton`; the path given here is the
// one VersionScreen looks up, places and turns into a button.
void BuildGameVersionLockScreen(GameObject& root) {
    auto& screen = root.AddComponent<GameVersionLockScreen>();
    screen._contentMissing = !VersionScreen(root, screen, "Window/GoToStoreButton", "game_version_lock_key", "update_key");
}

void BuildAdsInformationPopup(GameObject& root) {
    auto& popup = root.AddComponent<AdsInformationPopup>();
    ScreenRoot(root);
    // `parts` lives only for the length of the builder. What the popup keeps are addresses of
    // components sitting on the scene's objects, not of anything inside `parts`.
    const Elements parts(root, AdsInformationPopup::SceneName,
                         {"Shade", "Window", "Window/Title", "Window/Body", "Window/PlayButton", "Window/ExploreButton"});
    // Written on success too, so the flag holds the outcome of this build whichever way it goes.
    // On failure the return leaves the animation and button members unset, and users of the popup
    // have to check the flag first.
    popup._contentMissing = !parts.Complete();
    if (popup._contentMissing) return;
    popup._animation = &PopupWindow(root, parts, {900, 900});
    WindowTexts(parts, "ads_information_title_key", "ads_information_description_key");
    popup._playButton = &WindowButton(parts, "Window/PlayButton", {-210, -300}, "ads_information_play_key");
    popup._exploreButton = &WindowButton(parts, "Window/ExploreButton", {210, -300}, "ads_information_explore_key");
}

void BuildNotEnoughEnergyPopup(GameObject& root) {
    auto& popup = root.AddComponent<NotEnoughEnergyPopup>();
    ScreenRoot(root);
    const Elements parts(root, NotEnoughEnergyPopup::SceneName,
                         {"Shade", "Window", "Window/Title", "Window/Body", "Window/Timer", "Window/CloseButton", "Window/OpenStoreButton"});
    popup._contentMissing = !parts.Complete();
    if (popup._contentMissing) return;
    popup._sequence = &PopupWindow(root, parts, {900, 1000});
    WindowTexts(parts, "not_enough_energy_title_key", "not_enough_energy_description_key");
    Place(parts["Window/Timer"], {0, -80}, {500, 100});
    // The timer view and the text it shows through share one object. The popup keeps the view and
    // not the text, so `_timerText` has to be set here for the view to reach its text.
    auto& timer = parts["Window/Timer"].AddComponent<Wendax::UI::TextTimerView>();
    timer._timerText = &parts["Window/Timer"].AddComponent<Platform::Text>();
    popup._timerView = &timer;
    // The centre lies 70 in from the right and top edges of the 900 by 1000 window: 450 - 70 = 380
    // and 500 - 70 = 430. With half the button's size being 60, a margin of 10 remains. Resizing
    // the window means recalculating this by hand.
    Place(parts["Window/CloseButton"], {380, 430}, {120, 120});
    popup._closeButton = &Button(parts["Window/CloseButton"], "");
    popup._openStoreButton = &WindowButton(parts, "Window/OpenStoreButton", {0, -350}, "not_enough_energy_store_key");
}

void BuildEnergyLossPopup(GameObject& root) {
    auto& popup = root.AddComponent<EnergyLossPopup>();
    ScreenRoot(root);
    const Elements parts(root, EnergyLossPopup::SceneName, {"Shade", "Window", "Window/Title", "Window/Body", "Window/ExitButton", "Window/StayButton"});
    popup._contentMissing = !parts.Complete();
    if (popup._contentMissing) return;
    // A window 800 high has its lower edge at -400, so the 150-high buttons at -260, reaching down
    // to -335, leave 65 beneath them.
    popup._sequence = &PopupWindow(root, parts, {900, 800});
    WindowTexts(parts, "energy_loss_title_key", "energy_loss_description_key");
    popup._exitButton = &WindowButton(parts, "Window/ExitButton", {-210, -260}, "energy_loss_exit_key");
    popup._stayButton = &WindowButton(parts, "Window/StayButton", {210, -260}, "energy_loss_stay_key");
}

void BuildEnergyTutorialPopup(GameObject& root) {
    auto& popup = root.AddComponent<EnergyTutorialPopup>();
    ScreenRoot(root);
    const Elements parts(root, EnergyTutorialPopup::SceneName, {"Shade", "Window", "Window/Title", "Window/Body", "Window/Counter", "Window/GetButton"});
    popup._contentMissing = !parts.Complete();
    if (popup._contentMissing) return;
    popup._sequence = &PopupWindow(root, parts, {900, 900});
    WindowTexts(parts, "energy_tutorial_title_key", "energy_tutorial_description_key");
    Place(parts["Window/Counter"], {0, -100}, {500, 120});
    // A plain text without a localization key, unlike the title and body; no string is set here,
    // the popup just receives the component.
    popup._unlimitedEnergyCounter = &parts["Window/Counter"].AddComponent<Platform::Text>();
    popup._getButton = &WindowButton(parts, "Window/GetButton", {0, -320}, "energy_tutorial_get_key");
}

void BuildInvalidBoosterPopup(GameObject& root) {
    auto& popup = root.AddComponent<InvalidBoosterPopup>();
    ScreenRoot(root);
    const Elements parts(root, InvalidBoosterPopup::SceneName,
                         {"Shade", "Window", "Window/Title", "Window/Body", "Window/Icon", "Window/YesButton", "Window/NoButton"});
    popup._contentMissing = !parts.Complete();
    if (popup._contentMissing) return;
    popup._animation = &PopupWindow(root, parts, {900, 1000});
    WindowTexts(parts, "invalid_booster_title_key", "invalid_booster_description_key");
    // WindowTexts does not return the title's component, so it is fetched from the object
    // afterwards. This has to follow WindowTexts, which is what puts the localized text on the
    // title; earlier there would be nothing to find.
    popup._title = parts["Window/Title"].GetComponent<Wendax::Localization::LocalizedTextModule>();
    Place(parts["Window/Icon"], {0, -90}, {260, 260});
    // The image gets no sprite here; the popup is given the component to set one.
    popup._icon = &parts["Window/Icon"].AddComponent<Platform::Image>();
    popup._yesButton = &WindowButton(parts, "Window/YesButton", {-210, -360}, "yes_key");
    popup._noButton = &WindowButton(parts, "Window/NoButton", {210, -360}, "no_key");
}

/// The two info popups: a touch blocker over the shade, the window with its close button.
template <class Popup>
void InfoPopup(GameObject& root, Popup& popup, const std::string& titleKey, const std::string& bodyKey) {
    // The popup type supplies both the SceneName for the lookup and the members filled below, so a
    // type used here needs `_contentMissing`, `_animation`, `_touchBlocker` and `_closeButton`.
    // The component is already on the root by now, because the callers add it while passing the
    // argument.
    ScreenRoot(root);
    const Elements parts(root, Popup::SceneName, {"Shade", "Window", "Window/Title", "Window/Body", "Window/CloseButton"});
    popup._contentMissing = !parts.Complete();
    if (popup._contentMissing) return;
    popup._animation = &PopupWindow(root, parts, {900, 800});
    // Makes the shade itself clickable, so that a tap beside the window can reach the popup. What
    // such a tap does is up to the popup.
    popup._touchBlocker = &parts["Shade"].AddComponent<Wendax::UI::WenButton>();
    WindowTexts(parts, titleKey, bodyKey);
    // Same 70 inset as in the other windows, here for 900 by 800: 450 - 70 = 380 and 400 - 70 =
    // 330.
    Place(parts["Window/CloseButton"], {380, 330}, {120, 120});
    popup._closeButton = &Button(parts["Window/CloseButton"], "");
}

void BuildResultBonusInfoPopup(GameObject& root) {
    InfoPopup(root, root.AddComponent<ResultBonusInfoPopup>(), "result_bonus_info_title_key", "result_bonus_info_description_key");
}

void BuildWallPaintingInfoPopup(GameObject& root) {
    InfoPopup(root, root.AddComponent<WallPaintingInfoPopup>(), "wall_painting_info_title_key", "wall_painting_info_description_key");
}

void BuildCurrencyPackTransferSkipPopup(GameObject& root) {
    auto& popup = root.AddComponent<CurrencyPackTransferSkipPopup>();
    ScreenRoot(root);
    const Elements parts(root, CurrencyPackTransferSkipPopup::SceneName,
                         {"Shade", "Window", "Window/Title", "Window/Body", "Window/Amount", "Window/Timer", "Window/CloseButton",
                          "Window/SkipButton", "Window/SkipButton/Price"});
    popup._contentMissing = !parts.Complete();
    if (popup._contentMissing) return;
    popup._animation = &PopupWindow(root, parts, {900, 900});
    popup._touchBlocker = &parts["Shade"].AddComponent<Wendax::UI::WenButton>();
    WindowTexts(parts, "currency_pack_transfer_skip_title_key", "currency_pack_transfer_skip_description_key");
    Place(parts["Window/Amount"], {0, -60}, {500, 110});
    popup._amount = &parts["Window/Amount"].AddComponent<Platform::Text>();
    Place(parts["Window/Timer"], {0, -170}, {500, 100});
    popup._timer = &parts["Window/Timer"].AddComponent<Platform::Text>();
    Place(parts["Window/CloseButton"], {380, 380}, {120, 120});
    popup._closeButton = &Button(parts["Window/CloseButton"], "");
    // The button's 150 height at -330 spans -405 to -255, which clears the timer above, ending at
    // -220, and stays 45 inside the window's lower edge at -450.
    popup._skipButton = &WindowButton(parts, "Window/SkipButton", {0, -330}, "currency_pack_transfer_skip_key");
    // The price sits at the button's right end, beside its label.
    Place(parts["Window/SkipButton/Price"], {120, 0}, {120, 100});
    // The price is a child of the button, so its offset counts from the button's centre. At x 120
    // and 120 wide it spans 60 to 180, ending 10 before the right edge of the 380-wide button at
    // 190.
    popup._skipPrice = &parts["Window/SkipButton/Price"].AddComponent<Platform::Text>();
}

void BuildCurrencyPackTransferViewsGroup(GameObject& root) {
    static const char* const Owner = "CurrencyPackTransferViewsGroup";
    // Has to come first: the lookups are followed by Rect and Place calls, which work on the rect
    // transforms this adds.
    Wendax::ScreenDocument::AddRectTransforms(root);
    const Elements parts(root, Owner,
                         {"Packs", "Packs/Pack", "Packs/Pack/Content", "Packs/Pack/Content/Icon", "Packs/Pack/Content/Amount",
                          "Packs/Pack/Content/TransferIcon", "Packs/Pack/Content/Timer"});
    // The group component is added only after this check. With a part missing, the root is left
    // without a CurrencyPackTransferViewsGroup, so a failed build shows as an absent component
    // rather than as a flag.
    if (!parts.Complete()) return;
    auto& group = root.AddComponent<CurrencyPackTransferViewsGroup>();
    // Hangs from the counter's bottom-right corner, its right edge under the counter's.
    auto& rect = Rect(root);
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetPivot({1, 1});
    rect.SetSizeDelta({240, 600});
    rect.SetAnchoredPosition({0, -10});
    auto& packs = parts["Packs"];
    auto& packsRect = Rect(packs);
    // Anchored along the root's whole top edge with the pivot at its top centre, so the list grows
    // downwards. The width delta of 0 means exactly the root's width, 240 + 0 = 240, while the
    // height is a fixed 600.
    packsRect.SetAnchors({0, 1}, {1, 1});
    packsRect.SetPivot({0.5f, 1});
    packsRect.SetSizeDelta({0, 600});
    auto& layout = packs.AddComponent<Platform::VerticalLayoutGroup>();
    // Taken from the group's own setting, so the list starts out with its collapsed spacing and
    // the number is kept in one place. The group also gets the layout and its rect, which lets it
    // alter them later.
    layout.Spacing = group._collapsedPacksSpacing;
    group._packsRoot = &packsRect;
    group._packsLayoutGroup = &layout;

    auto& pack = parts["Packs/Pack"];
    auto& view = pack.AddComponent<CurrencyPackTransferView>();
    view._root = &pack.AddComponent<Platform::LayoutElement>();
    // The layout element sits on the pack, the direct child of the layout group, because that is
    // the level at which the group reads heights. The starting value is the view's own full
    // height, so the row begins in its full form.
    view._root->PreferredHeight = view._fullViewHeight;
    view._fullViewColor = Platform::Color(1.0f, 1.0f, 1.0f, 1.0f);
    view._shortViewColor = Platform::Color(0.85f, 0.85f, 0.9f, 1.0f);
    view._button = &pack.AddComponent<Wendax::UI::WenButton>();
    auto& content = parts["Packs/Pack/Content"];
    // The content fills the pack, so the panel and the parts on it follow when the pack's height
    // changes.
    Stretch(content);
    view._content = &Rect(content);
    view._back = &ContentParts::PaperPanel(content);
    // The four parts form two columns and two rows. Icons centre on x -80 and texts on 40: the
    // 70-wide icon ends at -45 and the 150-wide texts span -35 to 115, just within half of the
    // list's 240 width. The rows centre on y 20 and -40, and the two icons meet at -15.
    Place(parts["Packs/Pack/Content/Icon"], {-80, 20}, {70, 70});
    view._icon = &parts["Packs/Pack/Content/Icon"].AddComponent<Platform::Image>();
    view._icon->SetSprite(ContentParts::SpriteNamed("bucks_small_0"));
    Place(parts["Packs/Pack/Content/Amount"], {40, 20}, {150, 70});
    view._amount = &parts["Packs/Pack/Content/Amount"].AddComponent<Platform::Text>();
    Place(parts["Packs/Pack/Content/TransferIcon"], {-80, -40}, {50, 50});
    auto& transferIcon = parts["Packs/Pack/Content/TransferIcon"].AddComponent<Platform::Image>();
    transferIcon.SetSprite(ContentParts::SpriteNamed("map_pin_Timer"));
    view._transferIcon = &transferIcon;
    Place(parts["Packs/Pack/Content/Timer"], {40, -40}, {150, 50});
    view._timer = &parts["Packs/Pack/Content/Timer"].AddComponent<Platform::Text>();
    group._packViewTemplate = &view;
    // Done last, once the template is fully wired. The template stays in the list as a child, and
    // deactivating it keeps it from showing up as a pack of its own.
    pack.SetActive(false);
}

// --- the shortage popups

namespace {

/// A popup's shade as its touch blocker, the window with its title and body, and a close button
/// at the window's top right corner.
template <class Popup>
bool ShortageWindow(Popup& popup, GameObject& root, const Elements& parts, Vector2 size, const std::string& titleKey,
                    const std::string& bodyKey) {
    // The caller does the lookup, since the part lists differ, but its list must contain the
    // shade, window, title, body and close button used here. On false the caller has to return at
    // once without indexing `parts`; the flag is already set by then.
    popup._contentMissing = !parts.Complete();
    if (popup._contentMissing) return false;
    popup._animation = &PopupWindow(root, parts, size);
    WindowTexts(parts, titleKey, bodyKey);
    // Half the button's 120 plus a margin of 10 gives the 70. A 1000 by 1100 window puts the
    // centre at (430, 480), and a 900 by 800 one at (380, 330).
    Place(parts["Window/CloseButton"], {size.x / 2 - 70, size.y / 2 - 70}, {120, 120});
    popup._closeButton = &Button(parts["Window/CloseButton"], "");
    return true;
}

/// A rewarded-video complex button: one ads container with its video module.
Wendax::UI::ComplexButton& VideoButton(GameObject& button, GameObject& video) {
    // The inner object covers the whole outer button, so placing and sizing the outer one is
    // enough.
    Stretch(video);
    Button(video, "watch_video_key");
    // The button, the container and the video module all go on the inner object, and the container
    // is told which module it wraps. The complex button goes on the outer object afterwards, when
    // its child is complete.
    video.AddComponent<Wendax::UI::AdsButtonContainer>().SetButton(&video.AddComponent<Wendax::UI::RewardedVideoButtonModule>());
    return button.AddComponent<Wendax::UI::ComplexButton>();
}

}  // namespace

void BuildNotEnoughCashInHousePopup(GameObject& root) {
    auto& popup = root.AddComponent<NotEnoughCashInHousePopup>();
    ScreenRoot(root);
    const Elements parts(root, NotEnoughCashInHousePopup::SceneName,
                         {"Shade", "Window", "Window/Title", "Window/Body", "Window/Offers", "Window/CloseButton", "Window/ToMapButton"});
    if (!ShortageWindow(popup, root, parts, {1000, 1100}, "not_enough_cash_in_house_title_key",
                        "not_enough_cash_in_house_description_key"))
        return;
    // ShortageWindow does not add the touch blocker, so the builders whose popup has one add it
    // themselves after the helper succeeds.
    popup._touchBlocker = &parts["Shade"].AddComponent<Wendax::UI::WenButton>();
    Place(parts["Window/Offers"], {0, -110}, {900, 340});
    // The container is created through the store's own function instead of AddComponent, so the
    // concrete type stays out of this code.
    popup._offersContainer = StoreProductsContainerBase::AddTo(parts["Window/Offers"]);
    popup._toMapButton = &WindowButton(parts, "Window/ToMapButton", {0, -420}, "to_the_map_key");
}

void BuildNotEnoughCurrencyPopup(GameObject& root) {
    auto& popup = root.AddComponent<NotEnoughCurrencyPopup>();
    ScreenRoot(root);
    const Elements parts(root, NotEnoughCurrencyPopup::SceneName,
                         {"Shade", "Window", "Window/Title", "Window/Body", "Window/CurrencyIcon", "Window/CurrencyAmount",
                          "Window/VideoButton", "Window/CloseButton"});
    if (!ShortageWindow(popup, root, parts, {900, 1000}, "not_enough_currency_title_key", "not_enough_currency_description_key"))
        return;
    popup._touchBlocker = &parts["Shade"].AddComponent<Wendax::UI::WenButton>();
    // Icon and amount sit side by side: the 140-wide icon at -90 ends at x -20, exactly where the
    // 200-wide amount at 80 begins.
    Place(parts["Window/CurrencyIcon"], {-90, -90}, {140, 140});
    popup._currencyIcon = &parts["Window/CurrencyIcon"].AddComponent<Platform::Image>();
    Place(parts["Window/CurrencyAmount"], {80, -90}, {200, 120});
    popup._currencyAmount = &parts["Window/CurrencyAmount"].AddComponent<Platform::Text>();
    Place(parts["Window/VideoButton"], {0, -340}, {420, 150});
    Button(parts["Window/VideoButton"], "watch_video_key");
    // Here the video module sits directly on the button's object, after Button has set it up.
    // There is no ComplexButton or ads container as in the no-likes popup, so this button has the
    // video as its sole form.
    popup._rewardedVideoButton = &parts["Window/VideoButton"].AddComponent<Wendax::UI::RewardedVideoButtonModule>();
}

void BuildNotEnoughGemsPopup(GameObject& root) {
    auto& popup = root.AddComponent<NotEnoughGemsPopup>();
    ScreenRoot(root);
    const Elements parts(root, NotEnoughGemsPopup::SceneName, {"Shade", "Window", "Window/Title", "Window/Body", "Window/CloseButton"});
    if (!ShortageWindow(popup, root, parts, {900, 800}, "not_enough_gems_title_key", "not_enough_gems_description_key")) return;
    // Apart from the blocker this popup adds nothing to the shared window; title, body and close
    // button all come from ShortageWindow.
    popup._touchBlocker = &parts["Shade"].AddComponent<Wendax::UI::WenButton>();
}

void BuildNoLikesPopup(GameObject& root) {
    auto& popup = root.AddComponent<NoLikesPopup>();
    ScreenRoot(root);
    const Elements parts(root, NoLikesPopup::SceneName,
                         {"Shade", "Window", "Window/Title", "Window/Body", "Window/VideoButton", "Window/VideoButton/Video",
                          "Window/GemButton", "Window/CloseButton"});
    if (!ShortageWindow(popup, root, parts, {900, 900}, "no_likes_title_key", "no_likes_description_key")) return;
    // The size repeats the 380 by 150 of WindowButton, because the complex button does not go
    // through that helper and should still match the gem button beside it. A change to one needs
    // the same change to the other.
    Place(parts["Window/VideoButton"], {-210, -300}, {380, 150});
    popup._rewardedButton = &VideoButton(parts["Window/VideoButton"], parts["Window/VideoButton/Video"]);
    popup._gemButton = &WindowButton(parts, "Window/GemButton", {210, -300}, "no_likes_gems_key");
}

}  // namespace Game::PopupsContent
