/*
 * Builds the start, complete, pass and reward preview screens by adding components to a tree of
 * named objects and storing them in the screens' fields. Each build first checks its list of
 * required paths. If a path is missing, it marks the screen's content as missing and wires
 * nothing; past that check, children are dereferenced without tests, so the path lists and the
 * build code must change together. Registration ties the builders to scene names, and opening a
 * screen by request guarantees that the request's close callback runs at most once, whether the
 * screen closes, fails to open or throws.
 */
#include "events/GameEventScreensContent.h"

#include <memory>

#include "events/GameEventRewardTrack.h"
#include "events/GameEventScreens.h"
#include "events/GameEventsHud.h"
#include "events/GameEventsViewLibrary.h"
#include "platform/core/Console.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/Text.h"
#include "screens/ContentParts.h"
#include "services/localization/LocalizedTextModule.h"
#include "ui/kit/UiColours.h"
#include "ui/screens/ScreenDocument.h"

namespace Game::GameEventScreensContent {

namespace {

using namespace ContentParts;
using Platform::GameObject;
using Platform::Vector2;
namespace Colours = Wendax::UI::UiColours;

Platform::RectTransform& Rect(GameObject& object) { return Wendax::ScreenDocument::Rect(object); }

// Raycasts are off so that a picture lying over a button does not take its taps. With an empty
// name the image is left without a sprite and nothing is looked up.
Platform::Image& Picture(GameObject& object, Vector2 position, Vector2 size, const std::string& sprite) {
    Place(object, position, size);
    auto& image = object.AddComponent<Platform::Image>();
    image.SetRaycastTarget(false);
    image.SetPreserveAspect(true);
    if (!sprite.empty()) image.SetSprite(SpriteNamed(sprite));
    return image;
}

// Sets place and colour only. The text itself stays unset, for values such as levels and amounts
// that are not localized here.
Platform::Text& Label(GameObject& object, Vector2 position, Vector2 size, Platform::Color colour) {
    Place(object, position, size);
    auto& text = object.AddComponent<Platform::Text>();
    text.SetRaycastTarget(false);
    text.SetColor(colour);
    return text;
}

/// A countdown text: its label child in the panels' ink.
Wendax::UI::TextTimerView& Timer(GameObject& object, Vector2 position, Vector2 size) {
    // The "Text" child is reused when the tree has one and created otherwise, which is why the
    // path lists name the timers but not their text.
    Place(object, position, size);
    auto& view = object.AddComponent<Wendax::UI::TextTimerView>();
    auto* child = object.Find("Text");
    auto& text = child ? *child : object.CreateChild("Text");
    Stretch(text);
    auto& shown = text.AddComponent<Platform::Text>();
    shown.SetRaycastTarget(false);
    shown.SetColor(Colours::Ink);
    view._timerText = &shown;
    return view;
}

/// A touch area with nothing drawn: it may hold the buttons drawn inside it.
Wendax::UI::WenButton& TouchArea(GameObject& object) {
    // Alpha 0 hides the image, but its raycast flag is left alone, unlike in Picture, which clears
    // it. The image is there to be hit, not seen.
    auto& image = object.AddComponent<Platform::Image>();
    image.SetColor({1, 1, 1, 0});
    return object.AddComponent<Wendax::UI::WenButton>();
}

// The pointers borrow from the strings in `paths`, so that vector must outlive the result and stay
// unchanged. Callers therefore keep it in a named local beside the Elements built from it.
std::vector<const char*> Pointers(const std::vector<std::string>& paths) {
    std::vector<const char*> pointers;
    for (const auto& path : paths) pointers.push_back(path.c_str());
    return pointers;
}

// Both notice screens share these paths. BuildStart and BuildComplete look up "Shade",
// "Window/Button" and "Window/CloseButton" again by the same names, so a rename has to reach them
// too.
const char* const NoticePaths[] = {"Shade", "Window", "Window/Title", "Window/Picture", "Window/Body", "Window/Button", "Window/CloseButton"};

/// The start and complete screens share one layout: a title, the event's picture, a text, the
/// main button and a close button.
template <class TScreen>
TScreen& BuildNotice(GameObject& root, const std::string& screenName, const char* titleKey, const char* bodyKey, const char* buttonKey,
                     bool& complete) {
    // The screen component is added before the content check, so even an incomplete tree yields a
    // screen that can carry `_contentMissing`.
    auto& screen = root.AddComponent<TScreen>();
    ScreenRoot(root);
    // Asking for the Start kind serves the complete screen as well: RequiredPaths returns the same
    // list for both.
    const auto paths = RequiredPaths(GameEventScreenKind::Start);
    const Elements parts(root, screenName, Pointers(paths));
    // Passed back through the reference because the caller wires the fields that differ between
    // the two screen types, and may do so only when the objects exist.
    complete = parts.Complete();
    screen._contentMissing = !complete;
    if (!complete) return screen;
    screen._animation = &PopupWindow(root, parts["Shade"], parts["Window"], {900, 1100});
    Place(parts["Window/Title"], {0, 430}, {760, 120});
    PanelText(parts["Window/Title"], titleKey);
    Picture(parts["Window/Picture"], {0, 160}, {360, 360}, "ev_a_banner");
    Place(parts["Window/Body"], {0, -110}, {780, 190});
    PanelText(parts["Window/Body"], bodyKey);
    Place(parts["Window/Button"], {0, -390}, {480, 140});
    Button(parts["Window/Button"], buttonKey);
    Place(parts["Window/CloseButton"], {380, 480}, {110, 110});
    Button(parts["Window/CloseButton"], "");
    return screen;
}

// BuildNotice does the layout and creates both buttons; this step only fetches them by path and
// stores them in this screen's own fields. The shade gets its button here because BuildNotice adds
// none to it.
void BuildStart(GameObject& root, const std::string& name) {
    bool complete = false;
    auto& screen = BuildNotice<GameEventStartScreen>(root, name, "event_start_title_key", "event_start_body_key", "event_start_button_key",
                                                     complete);
    if (!complete) return;
    screen._touchBlocker = &root.Find("Shade")->AddComponent<Wendax::UI::WenButton>();
    screen._startButton = root.Find("Window/Button")->GetComponent<Wendax::UI::WenButton>();
    screen._closeButton = root.Find("Window/CloseButton")->GetComponent<Wendax::UI::WenButton>();
    // With this off, a tap on the shade does not start the event; that is left to the start and
    // close buttons.
    screen._needTouchBlockerAction = false;
}

// Works like BuildStart, with the main button stored as the complete button. There is no touch
// blocker flag to set, since here the shade completes the event just as the two buttons do.
void BuildComplete(GameObject& root, const std::string& name) {
    bool complete = false;
    auto& screen = BuildNotice<GameEventCompleteScreen>(root, name, "event_complete_title_key", "event_complete_body_key",
                                                        "event_complete_button_key", complete);
    if (!complete) return;
    screen._touchBlocker = &root.Find("Shade")->AddComponent<Wendax::UI::WenButton>();
    screen._completeButton = root.Find("Window/Button")->GetComponent<Wendax::UI::WenButton>();
    screen._closeButton = root.Find("Window/CloseButton")->GetComponent<Wendax::UI::WenButton>();
}

// RowHeight sizes the row template and is also handed to the rewards section as its item height,
// so the two cannot drift apart. PlateX is shared by the level plates, the level number and the
// fill line, which keeps them in one column.
constexpr float RowHeight = 190, RowSpacing = 14, PlateX = -330;
// The scroll's content object. RequiredPaths and BuildPass both derive the paths of the fill line
// and the row template from it, so moving the track means changing this one string, along with the
// trees themselves.
const char* const Track = "Window/Sections/Rewards/Scroll/Content";

// Builds one reward cell of the row template. The type sets the cell's reward type and its card
// tint, and `x` its place in the row; everything else is the same for both cells. Every Find here
// is dereferenced at once and relies on the cell parts listed in RequiredPaths.
void BuildCell(GameObject& object, GameEventRewardType type, float x) {
    Place(object, {x, 0}, {260, 176});
    auto& cell = object.AddComponent<GameEventReward>();
    cell._rewardType = type;
    // The whole cell is tappable through this area, while the claim button further down is a
    // separate button inside it. The card, pictures and labels between them ignore raycasts.
    cell._button = &TouchArea(object);
    auto& back = *object.Find("Back");
    Stretch(back);
    auto& card = back.AddComponent<Platform::Image>();
    card.SetSprite(SpriteNamed(Colours::CardSprite));
    card.SetColor(type == GameEventRewardType::Premium ? Platform::Color{1.0f, 0.93f, 0.72f, 1} : Colours::Card);
    card.SetRaycastTarget(false);
    auto& view = *object.Find("View");
    Stretch(view);
    cell._view = &view;
    cell._rewardImage = &Picture(*view.Find("Image"), {0, 22}, {104, 104}, "");
    auto& raw = view.Find("RawImage")->AddComponent<Platform::RawImage>();
    // Same place and size as the sprite image above, so either can stand in for the other. The raw
    // image starts hidden, leaving only the sprite image active.
    Place(*view.Find("RawImage"), {0, 22}, {104, 104});
    raw.SetRaycastTarget(false);
    raw.GetGameObject().SetActive(false);
    cell._rewardRawImage = &raw;
    auto& loader = *object.Find("Loader");
    Picture(loader, {0, 22}, {80, 80}, "LoadingIndicator");
    cell._loader = &loader;
    auto& lock = *object.Find("Lock");
    Picture(lock, {0, 22}, {80, 80}, "lock_icon");
    cell._lock = &Rect(lock);
    auto& claimed = *object.Find("Claimed");
    Stretch(claimed);
    // A group rather than a single image, so that one alpha covers the claimed overlay together
    // with its check mark.
    cell._claimed = &claimed.AddComponent<Platform::CanvasGroup>();
    Picture(*claimed.Find("Mark"), {0, -48}, {70, 70}, "check_mark");
    auto& counter = *object.Find("Counter");
    Place(counter, {62, -50}, {120, 48});
    cell._counterRoot = &Rect(counter);
    cell._counterIcon = &Picture(*counter.Find("Icon"), {-36, 0}, {40, 40}, "");
    cell._counterValue = &Label(*counter.Find("Value"), {20, 0}, {80, 44}, Colours::Ink);
    auto& claim = *object.Find("ClaimButton");
    Place(claim, {0, -52}, {220, 64});
    cell._claimButton = &Button(claim, "event_claim_key");
    // The bounce is attached to the view, which holds only the reward's images. The loader, lock,
    // counter and claim button are siblings of the view, not children of it.
    auto& bounce = view.AddComponent<Wendax::UI::BouncingAnimatedElement>();
    cell._bouncingAnimatedElement = &bounce;
}

// Builds the one row that serves as the template for the track's levels. The reached and not
// reached plates lie on the same spot with the level number over them, so changing state means
// swapping plates, not moving anything.
void BuildRow(GameObject& object) {
    Place(object, {0, 0}, {0, RowHeight});
    auto& row = object.AddComponent<GameEventLevelReward>();
    row._notReachedLevel = &Rect(*object.Find("NotReached"));
    Picture(*object.Find("NotReached"), {PlateX, 0}, {100, 100}, "ev_a_level_plate");
    row._reachedLevel = &Rect(*object.Find("Reached"));
    Picture(*object.Find("Reached"), {PlateX, 0}, {100, 100}, "ev_a_level_plate_reached");
    row._level = &Label(*object.Find("Level"), {PlateX, 0}, {90, 70}, Colours::Ink);
    auto& defaultCell = *object.Find("Default");
    // The cells are 260 wide and their positions, -110 and 180, are 290 apart, which leaves a gap
    // of 30 between them. A wider cell needs new positions as well.
    BuildCell(defaultCell, GameEventRewardType::Default, -110);
    auto& premiumCell = *object.Find("Premium");
    BuildCell(premiumCell, GameEventRewardType::Premium, 180);
    row._rewards = {defaultCell.GetComponent<GameEventReward>(), premiumCell.GetComponent<GameEventReward>()};
    // Both cells start hidden, so a row made from the template shows neither until it is
    // activated. This comes last, after the row holds its references to them.
    defaultCell.SetActive(false);
    premiumCell.SetActive(false);
}

// Each tab is 420 wide, and the two are placed at -220 and 220, so together they span 440 + 420 =
// 860, the width of their parent, with 20 between them.
void BuildTab(GameObject& object, GameEventSectionType type, float x, const char* key) {
    Place(object, {x, 0}, {420, 100});
    auto& tab = object.AddComponent<GameEventSectionTab>();
    tab._sectionType = type;
    tab._tabButton = &TouchArea(object);
    // The two states are full-size overlays that differ only in colour and carry the same label
    // key. The tab shows one and hides the other, so the text must be set on both.
    const std::pair<const char*, Platform::Color> states[] = {{"Active", Colours::Primary}, {"Inactive", Colours::Quiet}};
    for (const auto& [name, colour] : states) {
        auto& state = *object.Find(name);
        Stretch(state);
        auto& image = state.AddComponent<Platform::Image>();
        image.SetSprite(SpriteNamed(Colours::ButtonSprite));
        image.SetColor(colour);
        image.SetRaycastTarget(false);
        ButtonLabel(*state.Find("Label"), key);
    }
    tab._activeState = object.Find("Active");
    tab._inactiveState = object.Find("Inactive");
}

// Wires the pass screen from top to bottom: header, progress bar, premium reward, tabs, sections
// and level button. Each part gets its component and inner references first and is then stored in
// the screen's field.
void BuildPass(GameObject& root, const std::string& name) {
    auto& screen = root.AddComponent<GameEventScreen>();
    ScreenRoot(root);
    const auto paths = RequiredPaths(GameEventScreenKind::Pass);
    const Elements parts(root, name, Pointers(paths));
    screen._contentMissing = !parts.Complete();
    // Leaves before any lookup through `parts`. The screen's other references stay unset, so code
    // using them has to respect `_contentMissing`.
    if (screen._contentMissing) return;
    auto& shade = parts["Shade"];
    Shade(shade, 0.7f);
    screen._touchBlocker = &shade.AddComponent<Wendax::UI::WenButton>();
    auto& window = parts["Window"];
    Place(window, {0, 0}, {1000, 1800});
    PaperPanel(window);
    Place(parts["Window/Title"], {-60, 820}, {700, 100});
    PanelText(parts["Window/Title"], "event_pass_title_key");
    Place(parts["Window/CloseButton"], {430, 830}, {110, 110});
    screen._closeButton = &Button(parts["Window/CloseButton"], "");
    screen._timerView = &Timer(parts["Window/Timer"], {0, 720}, {500, 70});

    auto& progress = parts["Window/Progress"];
    Place(progress, {40, 610}, {780, 60});
    auto& progressBack = progress.AddComponent<Platform::Image>();
    progressBack.SetSprite(SpriteNamed("progress_back"));
    progressBack.SetRaycastTarget(false);
    // The screen's field has the abstract progress control type; this is the concrete control, so
    // its own fields must be filled here, before it is known only by its base.
    auto& bar = progress.AddComponent<GameEventDefaultProgressControl>();
    auto& fillObject = parts["Window/Progress/Fill"];
    Stretch(fillObject);
    auto& fill = fillObject.AddComponent<Wendax::UI::RoundedRectFillImage>();
    fill.SetSprite(SpriteNamed("progress_fill"));
    // Half of the bar's height of 60, which gives the fill fully round ends. Change it together
    // with the height.
    fill.SetRadius(30);
    fill.SetRaycastTarget(false);
    bar._fill = &fill;
    auto& levelContainer = parts["Window/Progress/Level"];
    Picture(levelContainer, {-420, 0}, {110, 110}, "ev_a_level_plate_reached");
    bar._levelContainer = &Rect(levelContainer);
    bar._level = &Label(parts["Window/Progress/Level/Value"], {0, 0}, {90, 70}, Colours::Ink);
    screen._progressControl = &bar;

    auto& premiumObject = parts["Window/Premium"];
    Place(premiumObject, {0, 440}, {860, 200});
    auto& premium = premiumObject.AddComponent<GameEventPremiumControl>();
    auto& premiumBack = parts["Window/Premium/Back"];
    Stretch(premiumBack);
    auto& backImage = premiumBack.AddComponent<Platform::Image>();
    backImage.SetSprite(SpriteNamed(Colours::CardSprite));
    backImage.SetColor(Colours::Card);
    backImage.SetRaycastTarget(false);
    // The group sits on the card alone. The caption, icon, claim button and timer are siblings of
    // the card, so fading the group leaves them as they are.
    premium._back = &premiumBack.AddComponent<Platform::CanvasGroup>();
    Place(parts["Window/Premium/Caption"], {-20, 50}, {420, 70});
    PanelText(parts["Window/Premium/Caption"], "event_premium_daily_key");
    auto& icon = parts["Window/Premium/Icon"];
    Picture(icon, {-320, 0}, {160, 160}, "ev_a_premium_chest");
    premium._readyIcon = &Rect(icon);
    auto& iconShade = parts["Window/Premium/Icon/Shade"];
    // The shade is stretched over the icon and uses the same sprite and aspect rule, so dimming
    // follows the outline of the chest instead of darkening a rectangle.
    Stretch(iconShade);
    auto& shadeImage = iconShade.AddComponent<Platform::Image>();
    shadeImage.SetSprite(SpriteNamed("ev_a_premium_chest"));
    shadeImage.SetPreserveAspect(true);
    shadeImage.SetRaycastTarget(false);
    premium._readyIconShade = &shadeImage;
    auto& claim = parts["Window/Premium/ClaimButton"];
    Place(claim, {200, -40}, {300, 100});
    premium._claimButton = &Button(claim, "event_claim_key");
    // Shares the claim button's position on purpose: the control shows the button while a reward
    // waits and the countdown otherwise, so the two are not meant to be visible together.
    premium._timerView = &Timer(parts["Window/Premium/Timer"], {200, -40}, {360, 70});
    auto& feedback = parts["Window/Premium/Feedback"];
    Stretch(feedback);
    auto& handler = feedback.AddComponent<StoreProductPurchaseFeedbackHandler>();
    auto& item = parts["Window/Premium/Feedback/Item"];
    Place(item, {0, 0}, {100, 100});
    auto& flying = item.AddComponent<StoreProductPurchaseFeedbackItem>();
    flying._view = &Picture(item, {0, 0}, {100, 100}, "");
    // The item is only a template, so it is hidden once its component and picture are in place.
    // The handler keeps a reference to it and to the target point.
    item.SetActive(false);
    handler._itemTemplate = &flying;
    handler._targetPoint = &Rect(parts["Window/Premium/Feedback/Target"]);
    Place(parts["Window/Premium/Feedback/Target"], {400, 500}, {10, 10});
    premium._feedbackHandler = &handler;
    screen._premiumControl = &premium;

    auto& tabs = parts["Window/Tabs"];
    Place(tabs, {0, 270}, {860, 100});
    // The tabs and sections are matched by type, not by order or name. Each tab type needs a
    // section of the same type under the sections controller, because selecting a type without one
    // throws, and no type may occur twice.
    screen._sectionTabsController = &tabs.AddComponent<GameEventSectionTabsController>();
    BuildTab(parts["Window/Tabs/Rewards"], GameEventSectionType::Rewards, -220, "event_tab_rewards_key");
    BuildTab(parts["Window/Tabs/Goals"], GameEventSectionType::Goals, 220, "event_tab_goals_key");

    auto& sections = parts["Window/Sections"];
    Place(sections, {0, -260}, {900, 920});
    screen._sectionsController = &sections.AddComponent<GameEventSectionsController>();
    auto& rewardsObject = parts["Window/Sections/Rewards"];
    Stretch(rewardsObject);
    auto& rewards = rewardsObject.AddComponent<GameEventRewardsSection>();
    rewards._paddingTop = 20;
    rewards._paddingBottom = 30;
    // Must equal the height BuildRow gives the template; both take it from RowHeight.
    rewards._itemHeight = RowHeight;
    rewards._spacing = RowSpacing;
    rewards._bouncingController = &rewardsObject.AddComponent<Wendax::UI::AnimatedElementsController>();
    auto& scroll = parts["Window/Sections/Rewards/Scroll"];
    Stretch(scroll);
    // Points of the viewport count down from its top, as the content's do.
    Rect(scroll).SetPivot({0.5f, 1});
    // The scroll object is its own viewport: the mask clips the rows to its rectangle, and the
    // same rectangle is handed to the scroll as viewport below.
    scroll.AddComponent<Platform::RectMask2D>();
    auto& scrollRect = scroll.AddComponent<Platform::ScrollRect>();
    scrollRect.SetHorizontal(false);
    rewards._itemsScroll = &scrollRect;
    auto& content = parts[Track];
    auto& contentRect = Rect(content);
    // Anchored along the viewport's top edge with the pivot at the top, the content keeps the
    // viewport's width and grows downward when its height is raised. Its height starts at 0 and is
    // not set by this build.
    contentRect.SetAnchors({0, 1}, {1, 1});
    contentRect.SetPivot({0.5f, 1});
    contentRect.SetSizeDelta({0, 0});
    scrollRect.SetContent(&contentRect);
    scrollRect.SetViewport(&Rect(scroll));
    rewards._itemsRoot = &contentRect;
    // The joined path is a temporary string that lives until the end of this statement. That is
    // enough for the lookup, but its pointer must not be kept.
    auto& fillLine = parts[(std::string(Track) + "/Fill").c_str()];
    auto& fillRect = Rect(fillLine);
    // Fixed to the top of the content with a top pivot, so the line lengthens downward from the
    // first row as its height grows from 0, and its start stays put when the content is resized.
    fillRect.SetAnchors({0.5f, 1}, {0.5f, 1});
    fillRect.SetPivot({0.5f, 1});
    fillRect.SetAnchoredPosition({PlateX, 0});
    fillRect.SetSizeDelta({24, 0});
    auto& line = fillLine.AddComponent<Platform::Image>();
    line.SetSprite(SpriteNamed("progress_fill"));
    line.SetRaycastTarget(false);
    auto& fillControl = fillLine.AddComponent<GameEventRewardsProgressControl>();
    fillControl._fill = &fillRect;
    rewards._progressControl = &fillControl;
    auto& rowTemplate = parts[(std::string(Track) + "/RowTemplate").c_str()];
    BuildRow(rowTemplate);
    rewards._levelRewardTemplate = rowTemplate.GetComponent<GameEventLevelReward>();
    // Hidden only after BuildRow and the reference above, so the template does not show as an
    // extra row among the real ones.
    rowTemplate.SetActive(false);
    auto& goals = parts["Window/Sections/Goals"];
    Stretch(goals);
    // No type is set here because the goals section's constructor sets it to Goals.
    goals.AddComponent<GameEventGoalsSection>();
    Place(parts["Window/Sections/Goals/Text"], {0, 0}, {780, 300});
    PanelText(parts["Window/Sections/Goals/Text"], "event_goals_text_key");

    auto& levelObject = parts["Window/LevelButton"];
    Place(levelObject, {0, -810}, {640, 120});
    auto& levelButton = levelObject.AddComponent<GameEventScreenLevelButton>();
    levelButton._button = &Button(levelObject, "");
    ButtonLabel(parts["Window/LevelButton/Label"], "event_go_to_house_key");
    // Beside the progress view, not over the whole button.
    Rect(parts["Window/LevelButton/Label"]).SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    // Placed after the anchors are collapsed to one point: with stretched anchors the size would
    // be added to the parent's instead of standing alone. Counted from their centres, the label
    // ends at -110 + 190 = 80 and the progress view begins at 200 - 100 = 100.
    Place(parts["Window/LevelButton/Label"], {-110, 0}, {380, 100});
    auto& viewObject = parts["Window/LevelButton/View"];
    Place(viewObject, {200, 0}, {200, 44});
    auto& view = viewObject.AddComponent<ActiveGameEventControlView>();
    auto& viewBack = viewObject.AddComponent<Platform::Image>();
    viewBack.SetSprite(SpriteNamed("progress_back"));
    viewBack.SetRaycastTarget(false);
    auto& viewFillObject = parts["Window/LevelButton/View/Fill"];
    Stretch(viewFillObject);
    auto& viewFill = viewFillObject.AddComponent<Wendax::UI::RoundedRectFillImage>();
    viewFill.SetSprite(SpriteNamed("progress_fill"));
    // Half of the view's height of 44, as with the main bar.
    viewFill.SetRadius(22);
    viewFill.SetRaycastTarget(false);
    view._progressFill = &viewFill;
    view._progressValue = &Label(parts["Window/LevelButton/View/Value"], {0, 0}, {200, 44}, Colours::OnDark);
    levelButton._controlView = &view;
    screen._levelButton = &levelButton;
}

// Follows the same pattern as the pass screen, but with its own path list and a scene name fixed
// by the screen class instead of one taken from the view settings.
void BuildPreview(GameObject& root) {
    auto& screen = root.AddComponent<GameEventRewardPreviewScreen>();
    ScreenRoot(root);
    const auto paths = PreviewRequiredPaths();
    const Elements parts(root, GameEventRewardPreviewScreen::SceneName, Pointers(paths));
    screen._contentMissing = !parts.Complete();
    if (screen._contentMissing) return;
    screen._shade = &Shade(parts["Shade"], 0.85f);
    auto& caption = parts["Caption"];
    Place(caption, {0, 520}, {860, 130});
    LocalizedText(caption, "event_reward_preview_title_key");
    screen._caption = &Rect(caption);
    auto& container = parts["Reward"];
    Place(container, {0, 100}, {600, 600});
    screen._rewardContainer = &Rect(container);
    auto& rewardRoot = parts["Reward/Root"];
    Place(rewardRoot, {0, 40}, {420, 420});
    screen._rewardRoot = &Rect(rewardRoot);
    // Starts hidden while its container stays active, so the container's layout is there before a
    // reward is shown.
    rewardRoot.SetActive(false);
    screen._rewardAmount = &Label(parts["Reward/Amount"], {0, -250}, {420, 100}, Colours::OnDark);
    auto& claim = parts["ClaimButton"];
    Place(claim, {0, -400}, {480, 140});
    screen._claimButton = &Button(claim, "event_claim_key");
    auto& tap = parts["TapToContinue"];
    Place(tap, {0, -640}, {720, 110});
    auto& pulsing = tap.AddComponent<Wendax::UI::PulsingButton>();
    auto& tapButton = TouchArea(tap);
    ButtonLabel(parts["TapToContinue/Label"], "event_tap_to_continue_key");
    // The button that takes the tap covers the whole area, while the rectangle handed over with it
    // is only the label's. Both must exist before this call.
    pulsing.SetParts(&tapButton, &Rect(parts["TapToContinue/Label"]));
    screen._tapToContinueButton = &pulsing;
}

// For a request that cannot even be tried. It still runs the close callback, if there is one,
// because the action behind the request waits for it and would otherwise never complete.
void CloseAtOnce(const GameEventScreenRequest& request, const std::string& why) {
    Platform::Console::LogError("Game events: the screen '" + request.SceneName + "' of " + request.EventId + " " + why +
                                "; its action completes.");
    if (request.Closed) request.Closed();
}

}  // namespace

// Every kind except Pass gets the shared notice list. For Pass, the list must name each object
// BuildPass, BuildTab, BuildRow and BuildCell touch without a test; one left out here turns a
// reported missing part into a null dereference.
std::vector<std::string> RequiredPaths(GameEventScreenKind kind) {
    if (kind != GameEventScreenKind::Pass) return {std::begin(NoticePaths), std::end(NoticePaths)};
    std::vector<std::string> paths = {"Shade", "Window", "Window/Title", "Window/CloseButton", "Window/Timer", "Window/Progress",
                                      "Window/Progress/Fill", "Window/Progress/Level", "Window/Progress/Level/Value", "Window/Premium",
                                      "Window/Premium/Back", "Window/Premium/Caption", "Window/Premium/Icon", "Window/Premium/Icon/Shade",
                                      "Window/Premium/ClaimButton", "Window/Premium/Timer", "Window/Premium/Feedback",
                                      "Window/Premium/Feedback/Item", "Window/Premium/Feedback/Target", "Window/Tabs"};
    // The empty suffix adds the tab object itself, so each tab yields five paths, from
    // "Window/Tabs/Rewards" to "Window/Tabs/Rewards/Inactive/Label".
    for (const char* tab : {"Window/Tabs/Rewards", "Window/Tabs/Goals"})
        for (const char* part : {"", "/Active", "/Active/Label", "/Inactive", "/Inactive/Label"}) paths.push_back(std::string(tab) + part);
    for (const char* part : {"Window/Sections", "Window/Sections/Rewards", "Window/Sections/Rewards/Scroll", Track})
        paths.emplace_back(part);
    const std::string row = std::string(Track) + "/RowTemplate";
    for (const char* part : {"/Fill", "/RowTemplate", "/RowTemplate/NotReached", "/RowTemplate/Reached", "/RowTemplate/Level"})
        paths.push_back(std::string(Track) + part);
    // Two cells of 13 parts give 26 paths, for example the row's path followed by "/Premium" and
    // "/Counter/Icon". The empty part is again the cell itself.
    for (const char* cell : {"/Default", "/Premium"})
        for (const char* part : {"", "/Back", "/View", "/View/Image", "/View/RawImage", "/Loader", "/Lock", "/Claimed", "/Claimed/Mark",
                                 "/Counter", "/Counter/Icon", "/Counter/Value", "/ClaimButton"})
            paths.push_back(row + cell + part);
    for (const char* part : {"Window/Sections/Goals", "Window/Sections/Goals/Text", "Window/LevelButton", "Window/LevelButton/Label",
                             "Window/LevelButton/View", "Window/LevelButton/View/Fill", "Window/LevelButton/View/Value"})
        paths.emplace_back(part);
    return paths;
}

// Must cover every path BuildPreview looks up, just as the pass list does for its screen.
std::vector<std::string> PreviewRequiredPaths() {
    return {"Shade", "Caption", "Reward", "Reward/Root", "Reward/Amount", "ClaimButton", "TapToContinue", "TapToContinue/Label"};
}

void Register() {
    // Registered before the library is consulted, because its name does not depend on the view
    // settings. Without a library this is the only screen registered.
    Wendax::ScreenDocument::RegisterBundledScene(GameEventRewardPreviewScreen::SceneName, BuildPreview);
    const auto* library = GameEventsViewLibrary::Instance();
    if (!library) return;
    for (const auto& view : library->_viewSettings) {
        // An empty name means that the view has no such screen, and it is skipped. The lambda
        // captures the name by value, so the builder holds its own copy and does not depend on the
        // settings staying alive.
        if (const auto& name = view._startEventScreenName; !name.empty())
            Wendax::ScreenDocument::RegisterBundledScene(name, [name](GameObject& root) { BuildStart(root, name); });
        if (const auto& name = view._completeEventScreenScreen; !name.empty())
            Wendax::ScreenDocument::RegisterBundledScene(name, [name](GameObject& root) { BuildComplete(root, name); });
        if (const auto& name = view._eventScreenName; !name.empty())
            Wendax::ScreenDocument::RegisterBundledScene(name, [name](GameObject& root) { BuildPass(root, name); });
    }
}

void Open(GameEventScreenRequest request) {
    // Checked before the callback is moved out below, since CloseAtOnce still reads it from the
    // request.
    if (request.SceneName.empty()) return CloseAtOnce(request, "has no scene");
    // Both handlers share this one slot, so whichever runs first uses up the callback for the
    // other. The request's own copy is then reset, as a moved-from function has no dependable
    // content.
    auto closed = std::make_shared<std::function<void()>>(std::move(request.Closed));
    request.Closed = {};
    auto onClosed = [closed](const std::any&) {
        // The slot is emptied before the callback is called, so a second close, or one triggered
        // from inside the callback, finds nothing to run. The screen's result is ignored.
        if (auto callback = std::exchange(*closed, {})) callback();
    };
    // Copies the scene and event id because this may run after Open has returned and the request
    // is gone.
    auto onFailed = [closed, scene = request.SceneName, id = request.EventId] {
        Platform::Console::LogError("Game events: the screen '" + scene + "' of " + id + " did not open; its action completes.");
        if (auto callback = std::exchange(*closed, {})) callback();
    };
    try {
        switch (request.Kind) {
            case GameEventScreenKind::Start:
                GameEventStartScreen::TryShow(request.SceneName, {request.EventId, {}}, onClosed, onFailed);
                break;
            case GameEventScreenKind::Complete:
                GameEventCompleteScreen::TryShow(request.SceneName, {request.EventId, {}}, onClosed, onFailed);
                break;
            case GameEventScreenKind::Pass:
                // Only the pass screen is told which scene it was opened from; the notices receive
                // just the event.
                GameEventScreen::TryShow(request.SceneName, {request.EventId, Platform::ObjectRef<Platform::Scene>(request.SourceScene)},
                                         onClosed, onFailed);
                break;
        }
    } catch (const std::exception& error) {
        Platform::Console::LogError(std::string("Game events: ") + error.what());
        // Failing to open and throwing end the same way. If TryShow had already reported a failure
        // before it threw, this logs once more, but the callback does not run again, as the slot
        // is empty.
        onFailed();
    }
}

}  // namespace Game::GameEventScreensContent
