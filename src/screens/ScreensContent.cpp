/*
 * Builds the result screen and the no-internet popup by finding named objects in a scene tree,
 * placing them, adding components and storing pointers to those components in public fields.
 * Register ties a scene name to its document and to the builder that is given the root object.
 * BuildResultScreen walks the children of "Stages", picks a stage builder by the child's name and
 * collects the stages that come back. A stage builder first resolves its paths through StageParts
 * and returns null before it adds anything if one is missing; the caller then switches that object
 * off. Within a builder a component has to be added before a pointer to it is stored, so the order
 * of lines matters.
 */
#include "screens/ScreensContent.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "economy/EntityViews.h"
#include "economy/UIProgressViews.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/core/Console.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "economy/RewardViews.h"
#include "platform/animation/Animator.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/Renderer.h"
#include "platform/ui/RectMask2D.h"
#include "screens/ContentParts.h"
#include "screens/KeysProgressController.h"
#include "screens/NoInternetConnectionPopup.h"
#include "screens/ResultScreen.h"
#include "screens/ResultScreenCupReward.h"
#include "screens/ResultScreenCurrencyReward.h"
#include "screens/ResultScreenGiftProgress.h"
#include "screens/ResultScreenGiftReward.h"
#include "screens/ResultScreenProgressStage.h"
#include "screens/ResultScreenRewardStage.h"
#include "screens/ResultScreenStuffReward.h"
#include "screens/ResultScreenSubmitJob.h"
#include "ui/kit/Rotators.h"
#include "services/localization/LocalizedTextModule.h"
#include "services/localization/UIText.h"
#include "ui/kit/ComplexButton.h"
#include "ui/kit/Confetti.h"
#include "ui/kit/GiftBox.h"
#include "ui/kit/LinearMultipleGradientImage.h"
#include "ui/kit/RewardedVideoButtonModule.h"
#include "ui/kit/StarsProgress.h"
#include "ui/kit/ShiningRaysController.h"
#include "ui/kit/UIBluredBackgroundImage.h"
#include "ui/kit/UiColours.h"
#include "ui/kit/WenButton.h"
#include "ui/screens/ScreenDocument.h"

namespace Game::ScreensContent {

namespace {

using Platform::GameObject;
using Platform::Vector2;
using Wendax::ScreenDocument::Rect;

using ContentParts::ButtonLabel;
using ContentParts::LocalizedText;
using ContentParts::Place;
using ContentParts::ScreenRoot;
using ContentParts::SpriteNamed;
using ContentParts::Stretch;

// For a button whose content the caller puts together itself: RewardView adds a label child, the
// currency stage an icon and an amount. LabelledButton is the counterpart that passes a text key
// on.
Wendax::UI::WenButton& Button(GameObject& object) { return ContentParts::Button(object, ""); }

// One burst rather than a running effect: the particles neither loop nor start by themselves, so
// nothing flies until something plays them. The Confetti component holds the particle system as
// its root, which is why the system is added first. The callers keep a pointer to the result in
// their stage's `_confetti`.
Wendax::UI::Confetti& MakeConfetti(GameObject& object) {
    auto& particles = object.AddComponent<Platform::ParticleSystem>();
    particles.Loop = false;
    particles.PlayOnAwake = false;
    auto& confetti = object.AddComponent<Wendax::UI::Confetti>();
    confetti._rootParticle = &particles;
    return confetti;
}

/// A stage's elements by path; the first missing one is named and the stage is left out.
class StageParts {
public:
    // Paths are looked up relative to the stage object, in the order given. The loop stops at the
    // first gap: with both "Xp" and "Confetti" absent, the progress stage reports "Xp" alone, and
    // "Confetti" comes up once that is mended.
    StageParts(GameObject& stage, std::vector<const char*> required) {
        for (const char* path : required) {
            auto* found = stage.Find(path);
            if (!found) {
                Platform::Console::LogError(std::string("ResultScreen: the stage '") + stage.Name() + "' has no element '" + path +
                                            "'; the stage is left out.");
                // The map keeps the entries found before the gap, so it may be partly filled.
                // Complete() has to be asked before the first use of the index operator.
                _complete = false;
                return;
            }
            _parts[path] = found;
        }
    }
    bool Complete() const { return _complete; }
    // `at` throws std::out_of_range for a path that was not in the constructor's list, even if the
    // object exists in the tree. A path newly used in a builder, or in RewardView, therefore has
    // to be added to the list of the builder concerned as well.
    GameObject& operator[](const char* path) const { return *_parts.at(path); }

private:
    // Keyed by std::string so that lookups compare the text; a const char* key would compare
    // addresses, and two equal literals need not share one. The objects are not owned here: the
    // pointers serve while a builder runs.
    std::map<std::string, GameObject*> _parts;
    bool _complete = true;
};

/// Icon container with rays, icon and silhouette, description caption and description, next
/// button: the reward's part of the progress and reward stages.
void RewardView(const StageParts& parts, ResultScreenRewardView& view, float top) {
    // Fills the reward part of a stage from paths that both calling builders must list as
    // required. `top` is the height of the icon, and the texts hang from it: the progress stage
    // passes 40, which puts the caption at -175 and the description at -300; the reward stage
    // passes 300, which gives 85 and -40.
    auto& icon = parts["IconContainer"];
    Place(icon, {0, top}, {300, 300});
    view._iconContainer = &Rect(icon);
    auto& rays = parts["IconContainer/Rays"];
    Stretch(rays);
    Stretch(parts["IconContainer/Rays/RaysImage"]);
    // The image is added to the child before the controller on the parent is given that child as
    // its rays image. It takes no touches.
    parts["IconContainer/Rays/RaysImage"].AddComponent<Platform::Image>().SetRaycastTarget(false);
    auto& controller = rays.AddComponent<Wendax::UI::ShiningRaysController>();
    controller._raysImage = &parts["IconContainer/Rays/RaysImage"];
    controller._raysOnTop = false;
    view._raysController = &controller;
    // The same object is handed over twice, once as the controller that runs the rays and once as
    // a plain rectangle.
    view._rays = &Rect(rays);
    // Icon and silhouette are stretched over the same 300 by 300 container, so the dark shape lies
    // exactly on the picture as long as both get sprites of the same proportions. No sprite is set
    // here for either.
    for (const char* path : {"IconContainer/Icon", "IconContainer/IconSilhouette"}) Stretch(parts[path]);
    view._icon = &parts["IconContainer/Icon"].AddComponent<Platform::Image>();
    auto& silhouette = parts["IconContainer/IconSilhouette"].AddComponent<Platform::Image>();
    // Filled, so that a part of the silhouette can be shown instead of the whole. The colour below
    // is black at 0.8 alpha, which leaves a trace of what lies behind it.
    silhouette.SetImageType(Platform::ImageType::Filled);
    silhouette.SetColor({0, 0, 0, 0.8f});
    view._iconSilhouette = &silhouette;
    // The caption over the description; without a caption the description moves up into its place.
    Place(parts["DescriptionCaption"], {0, top - 215}, {900, 90});
    view._descriptionCaption = &LocalizedText(parts["DescriptionCaption"], "");
    Place(parts["Description"], {0, top - 340}, {900, 140});
    view._description = &LocalizedText(parts["Description"], "");
    // The place for a description without a caption, 90 units above the normal one, which is the
    // caption's own height. With `top` at 40 the description would go from -300 to -210. It is
    // stored for the view and not applied here.
    view._descriptionPosition = {0, top - 250};
    // Fixed on the screen and not tied to `top`, so the button stays at the same height in both
    // stages that use this function.
    Place(parts["NextButton"], {0, -640}, {520, 170});
    view._nextButton = &Button(parts["NextButton"]);
    // A second position, 80 units above the one just applied. It is stored for the view and
    // changes nothing at build time.
    view._nextButtonPosition = {0, -560};
    // The label object is created here, so it needs no entry in the required lists.
    ButtonLabel(parts["NextButton"].CreateChild("Label"), "result_screen_next_key");
}

/// A stage on its object: stretched over the screen, its own canvas group.
template <class Stage>
Stage& StageOn(GameObject& object) {
    // Works for a stage type that has a `_canvasGroup` field. The canvas group goes on the stage's
    // own object, so the alpha of one stage can change without touching its neighbours. Call it
    // after the check for completeness: from here on the object carries a stage component.
    Stretch(object);
    auto& stage = object.AddComponent<Stage>();
    stage._canvasGroup = &object.AddComponent<Platform::CanvasGroup>();
    return stage;
}

// Builds the stage with the level badge. It lays out the full arrangement with a reward and also
// stores three marker rectangles that describe the shorter arrangement, so both layouts are set in
// this one function.
ResultScreenStageBase* BuildProgressStage(GameObject& object) {
    const StageParts parts(object, {"Caption", "ProgressDescription", "Progress", "Progress/Bar", "Progress/Bar/Level",
                                    "Progress/Bar/Fill", "IconContainer", "IconContainer/Rays", "IconContainer/Rays/RaysImage",
                                    "IconContainer/Icon", "IconContainer/IconSilhouette", "DescriptionCaption", "Description",
                                    "CaptionMarker", "ProgressDescriptionMarker", "ProgressMarker", "Xp", "NextButton", "Confetti"});
    // Left before StageOn, so a rejected object gets no components and no stage; the null tells
    // BuildResultScreen to switch it off.
    if (!parts.Complete()) return nullptr;
    auto& stage = StageOn<ResultScreenProgressStage>(object);
    // Top down: caption, the level's badge, the experience gained, what the level brings, the
    // reward with its caption and description, the button.
    Place(parts["Caption"], {0, 760}, {900, 140});
    // The stage keeps the localized text itself here, where the reward, submit, currency and gift
    // stages keep just the caption's rectangle.
    stage._caption = &LocalizedText(parts["Caption"], "result_screen_progress_key");
    Place(parts["ProgressDescription"], {0, 255}, {900, 90});
    stage._progressDescription = &LocalizedText(parts["ProgressDescription"], "progress_description_key");
    Place(parts["Progress"], {0, 540}, {240, 240});
    stage._progress = &Rect(parts["Progress"]);
    Stretch(parts["Progress/Bar"]);
    // The whole badge, faded, under its fill: a bar just started still shows its circle.
    auto& badge = parts["Progress/Bar"].AddComponent<Platform::Image>();
    // The cleared sprite and the fill sprite further down are drawn over the same area, both with
    // their aspect preserved. They need the same proportions, or the fill would not lie on the
    // circle.
    badge.SetSprite(SpriteNamed("xp_big_cleared"));
    badge.SetPreserveAspect(true);
    badge.SetRaycastTarget(false);
    // The progress control sits on the same object as the faded badge, while its level text and
    // its fill are children. Fading or scaling "Progress" therefore moves all three together.
    auto& bar = parts["Progress/Bar"].AddComponent<UIProgressControl>();
    bar._level = &parts["Progress/Bar/Level"].AddComponent<Platform::Text>();
    Stretch(parts["Progress/Bar/Fill"]);
    auto& fill = parts["Progress/Bar/Fill"].AddComponent<Platform::Image>();
    // The filled type lets the control show a part of the sprite. With a simple image the badge
    // would look complete at any progress.
    fill.SetImageType(Platform::ImageType::Filled);
    fill.SetSprite(SpriteNamed("xp_big"));
    fill.SetPreserveAspect(true);
    bar._progressFill = &fill;
    stage._progressElement = &bar;
    RewardView(parts, stage._view, 40);
    // The short layout, without a reward: the badge larger and the caption higher, the
    // description where the reward's would be.
    Place(parts["CaptionMarker"], {0, 810}, {10, 10});
    // 40 is also the `top` passed to RewardView above: the description takes the height at which
    // the reward's icon would be. Change the two numbers together.
    Place(parts["ProgressDescriptionMarker"], {0, 40}, {10, 10});
    Place(parts["ProgressMarker"], {0, 560}, {10, 10});
    // The marker carries a scale as well as a position: a badge of 240 units becomes 312 at 1.3.
    parts["ProgressMarker"].GetTransform().SetLocalScale(Platform::Vector3::one * 1.3f);
    // The markers get no image or text. They are passed on purely as rectangles, so their size of
    // 10 by 10 is never seen.
    stage._captionTransform = &Rect(parts["CaptionMarker"]);
    stage._progressDescriptionTransform = &Rect(parts["ProgressDescriptionMarker"]);
    stage._progressTransform = &Rect(parts["ProgressMarker"]);
    // Fits between the badge and the line under it. Measured from the centres, the badge ends at
    // 540 - 120 = 420, this text spans 385 to 315, and the progress description starts at 255 + 45
    // = 300.
    Place(parts["Xp"], {0, 350}, {600, 70});
    stage._xp = &parts["Xp"].AddComponent<Platform::Text>();
    stage._confetti = &MakeConfetti(parts["Confetti"]);
    return &stage;
}

// Builds the stage that shows a reward without a level badge. The shared reward block is the same
// as in the progress stage but sits 260 units higher, since there is no bar above it to leave room
// for.
ResultScreenStageBase* BuildRewardStage(GameObject& object) {
    const StageParts parts(object, {"Caption", "IconContainer", "IconContainer/Rays", "IconContainer/Rays/RaysImage",
                                    "IconContainer/Icon", "IconContainer/IconSilhouette", "DescriptionCaption", "Description",
                                    "NextButton", "Confetti"});
    if (!parts.Complete()) return nullptr;
    auto& stage = StageOn<ResultScreenRewardStage>(object);
    Place(parts["Caption"], {0, 700}, {900, 140});
    stage._caption = &Rect(parts["Caption"]);
    // The returned text is dropped because the key is all it needs; the stage holds the caption's
    // rectangle from the line above.
    LocalizedText(parts["Caption"], "result_screen_reward_key");
    RewardView(parts, stage._view, 300);
    stage._confetti = &MakeConfetti(parts["Confetti"]);
    return &stage;
}

// Builds the stage for handing in a job: two fixed texts and one button with two pictures on it.
// The texts get their keys here, and the stage receives rectangles for them, so it can move or
// hide them but is not given the text components.
ResultScreenStageBase* BuildSubmitJobStage(GameObject& object) {
    const StageParts parts(object, {"Caption", "Description", "SubmitButton", "SubmitButton/Icon", "SubmitButton/Loading"});
    if (!parts.Complete()) return nullptr;
    auto& stage = StageOn<ResultScreenSubmitJob>(object);
    Place(parts["Caption"], {0, 700}, {900, 140});
    LocalizedText(parts["Caption"], "liveops_submit_title_key");
    stage._caption = &Rect(parts["Caption"]);
    Place(parts["Description"], {0, -360}, {900, 200});
    LocalizedText(parts["Description"], "liveops_submit_description_key");
    stage._description = &Rect(parts["Description"]);
    Place(parts["SubmitButton"], {0, -640}, {520, 170});
    stage._submitButton = &Button(parts["SubmitButton"]);
    // Icon and loading picture both belong to the submit button and ignore touches, so a tap on
    // either is left to the button.
    parts["SubmitButton/Icon"].AddComponent<Platform::Image>().SetRaycastTarget(false);
    stage._icon = &Rect(parts["SubmitButton/Icon"]);
    parts["SubmitButton/Loading"].AddComponent<Platform::Image>().SetRaycastTarget(false);
    stage._loading = &Rect(parts["SubmitButton/Loading"]);
    return &stage;
}

/// A labelled button.
Wendax::UI::WenButton& LabelledButton(GameObject& object, const std::string& key) { return ContentParts::Button(object, key); }

/// An image that takes no touches.
Platform::Image& Picture(GameObject& object) {
    // The caller gets the image back and can still change the setting, as the stuff stage does for
    // its drag area. Sprite, type and colour are left to the caller as well.
    auto& image = object.AddComponent<Platform::Image>();
    image.SetRaycastTarget(false);
    return image;
}

/// A bar's fill from the left edge, its right anchor the shown part.
Platform::RectTransform& LeftFill(GameObject& object, Platform::Color colour) {
    // With both size deltas at zero the rectangle is exactly the span between its anchors, so
    // moving the right anchor alone sets the length. It starts full; on the key bar, 560 wide, a
    // right anchor of 0.25 would leave 140. A size delta other than zero would add a fixed length
    // to that.
    auto& rect = Rect(object);
    rect.SetAnchors(Vector2::zero, Vector2::one);
    rect.SetSizeDelta(Vector2::zero);
    rect.SetPivot({0, 0.5f});
    Picture(object).SetColor(colour);
    return rect;
}

// Builds the stage with the two photos, the stars, the key bar, the collected items and the payout
// with its two buttons. The sections are independent of each other apart from the one stage object
// that collects their pointers, and they run from the top of the screen downwards except for the
// claim button.
ResultScreenStageBase* BuildCurrencyStage(GameObject& object) {
    const StageParts parts(object, {"Caption", "BeforePhoto", "AfterPhoto", "Stars", "Stars/Items", "Stars/StarTemplate",
                                    "Stars/StarTemplate/Fill", "Keys", "Keys/Fill", "Keys/KeyIcon", "Collected",
                                    "Collected/ItemTemplate", "Collected/ItemTemplate/Icon", "Collected/ItemTemplate/Count", "Reward",
                                    "Reward/Icon", "Reward/Amount", "ClaimButton", "ExtraButton", "ExtraButton/Video",
                                    "ExtraButton/Video/Icon", "ExtraButton/Video/Amount", "ExtraButton/Video/Counter",
                                    "ExtraButton/Tickets", "ExtraButton/Tickets/Icon", "ExtraButton/Tickets/Amount", "Confetti"});
    if (!parts.Complete()) return nullptr;
    auto& stage = StageOn<ResultScreenCurrencyReward>(object);
    Place(parts["Caption"], {0, 760}, {900, 140});
    stage._caption = &Rect(parts["Caption"]);
    LocalizedText(parts["Caption"], "result_screen_caption_key");
    // The photos are 460 units apart and 420 wide, which leaves a gap of 40 between them. The
    // rectangles go to the stage as a list besides the two images, so the pair can be handled
    // together.
    Place(parts["BeforePhoto"], {-230, 430}, {420, 420});
    Place(parts["AfterPhoto"], {230, 430}, {420, 420});
    stage._beforeLevelView = &Picture(parts["BeforePhoto"]);
    stage._afterLevelView = &Picture(parts["AfterPhoto"]);
    stage._levelViewParts = {&Rect(parts["BeforePhoto"]), &Rect(parts["AfterPhoto"])};

    Place(parts["Stars"], {0, 160}, {480, 140});
    Stretch(parts["Stars/Items"]);
    // The layout group is on "Items" while the template is its sibling, so the template takes no
    // place in the row. Three stars of 140 with two gaps of 20 need 460 of the 480 units.
    auto& row = parts["Stars/Items"].AddComponent<Platform::HorizontalLayoutGroup>();
    row.ChildAlignment = Platform::TextAnchor::MiddleCenter;
    row.Spacing = 20;
    Place(parts["Stars/StarTemplate"], {0, 0}, {140, 140});
    auto& star = parts["Stars/StarTemplate"].AddComponent<Wendax::UI::StarsProgressItem>();
    Picture(parts["Stars/StarTemplate"]).SetSprite(SpriteNamed("star_empty"));
    Stretch(parts["Stars/StarTemplate/Fill"]);
    auto& starFill = Picture(parts["Stars/StarTemplate/Fill"]);
    // The empty star is the image on the template itself and the full one lies stretched over it
    // as a filled image, so a star can be shown in part.
    starFill.SetImageType(Platform::ImageType::Filled);
    starFill.SetSprite(SpriteNamed("star_fill"));
    star._fillImage = &starFill;
    auto& stars = parts["Stars"].AddComponent<Wendax::UI::StarsProgress>();
    stars._progressItemsRoot = &Rect(parts["Stars/Items"]);
    stars._progressItemTemplate = &star;
    stage.roomStarsProgress = &stars;

    // The bar is shifted 40 to the left to make room for the key: half its width is 280 and the
    // icon sits at 300, so the icon's centre lies 20 beyond the right end of the bar.
    Place(parts["Keys"], {-40, 10}, {560, 50});
    Picture(parts["Keys"]).SetSprite(SpriteNamed("progress_back"));
    auto& keys = parts["Keys"].AddComponent<KeysProgressController>();
    keys._fill = &LeftFill(parts["Keys/Fill"], {0.95f, 0.75f, 0.2f, 1});
    // LeftFill returns the rectangle, so the image it added is fetched again to get its sprite.
    // This line has to stay after that call.
    parts["Keys/Fill"].GetComponent<Platform::Image>()->SetSprite(SpriteNamed("progress_fill"));
    Place(parts["Keys/KeyIcon"], {300, 0}, {90, 90});
    keys._keyIcon = &Picture(parts["Keys/KeyIcon"]);
    keys._keyIcon->SetSprite(NamedSprite("keys_small_0"));
    stage._keysProgressController = &keys;

    Place(parts["Collected"], {0, -140}, {800, 120});
    auto& collectedRow = parts["Collected"].AddComponent<Platform::HorizontalLayoutGroup>();
    collectedRow.ChildAlignment = Platform::TextAnchor::MiddleCenter;
    collectedRow.Spacing = 30;
    // Icon and count share the item evenly: at -50 and 50, each 100 wide, they cover the full 200
    // units of the template.
    auto& item = parts["Collected/ItemTemplate"].AddComponent<CollectedResourceItem>();
    Place(parts["Collected/ItemTemplate"], {0, 0}, {200, 110});
    Place(parts["Collected/ItemTemplate/Icon"], {-50, 0}, {100, 100});
    item._icon = &Picture(parts["Collected/ItemTemplate/Icon"]);
    Place(parts["Collected/ItemTemplate/Count"], {50, 0}, {100, 100});
    item._count = &parts["Collected/ItemTemplate/Count"].AddComponent<Platform::Text>();
    auto& collected = parts["Collected"].AddComponent<ResultScreenCollectedResources>();
    collected._collectedResourceItem = &item;
    stage._resultScreenCollectedResources = &collected;

    Place(parts["Reward"], {0, -300}, {420, 140});
    stage._rewardCurrencyContainer = &Rect(parts["Reward"]);
    Place(parts["Reward/Icon"], {-100, 0}, {120, 120});
    stage._rewardCurrencyIcon = &Picture(parts["Reward/Icon"]);
    Place(parts["Reward/Amount"], {80, 0}, {220, 120});
    stage._rewardCurrencyAmount = &parts["Reward/Amount"].AddComponent<Platform::Text>();

    // The claim button comes before the extra one, so a player reaching for the first live
    // button takes the plain amount.
    Place(parts["ClaimButton"], {0, -720}, {420, 130});
    stage._getRewardButton = &LabelledButton(parts["ClaimButton"], "result_screen_claim_key");

    // Two versions of one button, paid by a video or by tickets, are stretched over the same area.
    // Their icons and amounts use the same offsets, so switching from one to the other moves
    // nothing; change the numbers in both places.
    Place(parts["ExtraButton"], {0, -500}, {560, 170});
    auto& video = parts["ExtraButton/Video"];
    Stretch(video);
    // The returned button is not kept. The container below is given the rewarded video module on
    // the same object, whereas the tickets container gets its WenButton directly.
    Button(video);
    auto& ads = video.AddComponent<Wendax::UI::AdsButtonContainer>();
    ads.SetButton(&video.AddComponent<Wendax::UI::RewardedVideoButtonModule>());
    Place(parts["ExtraButton/Video/Icon"], {-140, 0}, {110, 110});
    stage._extraRewardAdsCurrencyIcon = &Picture(parts["ExtraButton/Video/Icon"]);
    Place(parts["ExtraButton/Video/Amount"], {40, 0}, {220, 110});
    stage._extraRewardAdsCurrencyAmount = &parts["ExtraButton/Video/Amount"].AddComponent<Platform::Text>();
    Place(parts["ExtraButton/Video/Counter"], {200, 60}, {120, 50});
    auto& counter = parts["ExtraButton/Video/Counter"].AddComponent<ResultScreenCurrentRewardAdsCounter>();
    counter._counter = &parts["ExtraButton/Video/Counter"].AddComponent<Platform::Text>();
    // The counter belongs to the video version alone and is tied to its container, which is why
    // `ads` is kept as a reference.
    counter._buttonContainer = &ads;
    auto& tickets = parts["ExtraButton/Tickets"];
    Stretch(tickets);
    tickets.AddComponent<Wendax::UI::TicketsButtonContainer>().SetButton(&Button(tickets));
    Place(parts["ExtraButton/Tickets/Icon"], {-140, 0}, {110, 110});
    stage._extraRewardTicketsCurrencyIcon = &Picture(parts["ExtraButton/Tickets/Icon"]);
    Place(parts["ExtraButton/Tickets/Amount"], {40, 0}, {220, 110});
    stage._extraRewardTicketsCurrencyAmount = &parts["ExtraButton/Tickets/Amount"].AddComponent<Platform::Text>();
    // Added to the parent once both versions below it carry their containers and buttons; the
    // stuff stage keeps the same order for its unlock button.
    stage._getExtraRewardButton = &parts["ExtraButton"].AddComponent<Wendax::UI::ComplexButton>();
    stage._confetti = &MakeConfetti(parts["Confetti"]);
    return &stage;
}

/// A part of the gift box: a quad drawn with a material of its own.
Wendax::UI::GiftBox& GiftBoxPart(GameObject& object, float y) {
    // The parts sit at -60 and 60 and are 120 tall, so for a cube of side 1 they span -120 to 0
    // and 0 to 120 and meet in the middle. If the height changes, the offsets passed by the
    // callers have to follow.
    object.GetTransform().SetLocalPosition({0, y, 0});
    object.GetTransform().SetLocalScale({250, 120, 250});
    object.AddComponent<Platform::MeshFilter>().SetSharedMesh(Platform::Mesh::BuiltIn("Cube"));
    auto& renderer = object.AddComponent<Platform::MeshRenderer>();
    // A new material is made on every call. With one shared between the parts, a colour or value
    // set on the lid's material would show on the bottom too.
    renderer.SetSharedMaterial(std::make_shared<Platform::Material>("GiftBox"));
    auto& part = object.AddComponent<Wendax::UI::GiftBox>();
    part._renderer = &renderer;
    return part;
}

// Builds the gift stage: the progress bar over several gifts, the box, the preview of its content
// and two buttons. The bar needs the most care, because its segment, fade segment and item
// templates are finished first and then passed to the controller together with the empty roots
// "Segments" and "Items".
ResultScreenStageBase* BuildGiftStage(GameObject& object) {
    const StageParts parts(object, {"Caption", "Description", "Bar", "Bar/Back", "Bar/BackFade", "Bar/Segments", "Bar/SegmentTemplate",
                                    "Bar/SegmentTemplate/Fill", "Bar/FadeSegmentTemplate", "Bar/FadeSegmentTemplate/FillClip",
                                    "Bar/FadeSegmentTemplate/FillClip/Fill", "Bar/FadeSegmentTemplate/BackClip",
                                    "Bar/FadeSegmentTemplate/BackClip/Back", "Bar/Items", "Bar/ItemTemplate", "Bar/ItemTemplate/Back",
                                    "Bar/ItemTemplate/GiftIcon", "Bar/ItemTemplate/Reward", "Bar/ItemTemplate/Reward/Icon",
                                    "Bar/ItemTemplate/Reward/Amount", "Bar/ItemTemplate/Check", "Gift", "Gift/Box", "Gift/Box/Bottom",
                                    "Gift/Box/Top", "PreviewRoot", "Amount", "OpenButton", "NextButton", "Confetti"});
    if (!parts.Complete()) return nullptr;
    auto& stage = StageOn<ResultScreenGiftReward>(object);
    Place(parts["Caption"], {0, 760}, {900, 140});
    LocalizedText(parts["Caption"], "result_screen_gift_key");
    stage._caption = &Rect(parts["Caption"]);
    Place(parts["Description"], {0, -330}, {900, 160});
    LocalizedText(parts["Description"], "result_screen_gift_description_key");
    stage._description = &Rect(parts["Description"]);

    Place(parts["Bar"], {0, 560}, {1000, 90});
    Place(parts["Bar/Back"], {0, 0}, {760, 70});
    Picture(parts["Bar/Back"]).SetSprite(SpriteNamed("progress_back"));
    // 380 is half of the back's width of 760, which puts the faded piece at the back's right end.
    // If the back changes its width, this offset has to change too. The piece has the same sprite
    // and height, at half the alpha.
    Place(parts["Bar/BackFade"], {380, 0}, {100, 70});
    Picture(parts["Bar/BackFade"]).SetSprite(SpriteNamed("progress_back"));
    parts["Bar/BackFade"].GetComponent<Platform::Image>()->SetColor({1, 1, 1, 0.5f});
    Stretch(parts["Bar/Segments"]);
    Place(parts["Bar/SegmentTemplate"], {0, 0}, {100, 60});
    auto& segment = parts["Bar/SegmentTemplate"].AddComponent<ResultScreenGiftProgressSegment>();
    Stretch(parts["Bar/SegmentTemplate/Fill"]);
    segment._fill = &Picture(parts["Bar/SegmentTemplate/Fill"]);
    Place(parts["Bar/FadeSegmentTemplate"], {0, 0}, {100, 60});
    auto& fade = parts["Bar/FadeSegmentTemplate"].AddComponent<ResultScreenGiftProgressFadeSegment>();
    for (const char* clip : {"Bar/FadeSegmentTemplate/FillClip", "Bar/FadeSegmentTemplate/BackClip"}) Stretch(parts[clip]);
    // The two clips have pivots on opposite sides: when their widths change, the fill's clip keeps
    // its left edge and the back's clip its right edge. One segment can thus be divided between
    // fill and back.
    Rect(parts["Bar/FadeSegmentTemplate/FillClip"]).SetPivot({0, 0.5f});
    Rect(parts["Bar/FadeSegmentTemplate/BackClip"]).SetPivot({1, 0.5f});
    fade._fillContainer = &parts["Bar/FadeSegmentTemplate/FillClip"].AddComponent<Platform::RectMask2D>();
    fade._backContainer = &parts["Bar/FadeSegmentTemplate/BackClip"].AddComponent<Platform::RectMask2D>();
    for (const char* path : {"Bar/FadeSegmentTemplate/FillClip/Fill", "Bar/FadeSegmentTemplate/BackClip/Back"}) {
        auto& rect = Rect(parts[path]);
        // Anchored to one side of the clip with a fixed width of 100, the width of the segment
        // template, and the clip's full height. Narrowing the clip then cuts the gradient off
        // instead of squeezing it: a fill clip of 30 shows the first 30 of its 100 units.
        // Stretching these images would lose that.
        rect.SetAnchors({0, 0}, {0, 1});
        rect.SetPivot({0, 0.5f});
        rect.SetSizeDelta({100, 0});
    }
    // The back is anchored to the segment's left edge through its container's own left side.
    Rect(parts["Bar/FadeSegmentTemplate/BackClip/Back"]).SetAnchors({0, 0}, {0, 1});
    fade._fill = &parts["Bar/FadeSegmentTemplate/FillClip/Fill"].AddComponent<Wendax::UI::LinearMultipleGradientImage>();
    fade._back = &parts["Bar/FadeSegmentTemplate/BackClip/Back"].AddComponent<Wendax::UI::LinearMultipleGradientImage>();
    // These two are not made by Picture, so touches are turned off by hand.
    for (auto* image : {fade._fill.Get(), fade._back.Get()}) image->SetRaycastTarget(false);

    Stretch(parts["Bar/Items"]);
    Place(parts["Bar/ItemTemplate"], {0, 0}, {130, 130});
    auto& giftItem = parts["Bar/ItemTemplate"].AddComponent<ResultScreenGiftProgressItem>();
    Stretch(parts["Bar/ItemTemplate/Back"]);
    auto& itemBack = Picture(parts["Bar/ItemTemplate/Back"]);
    itemBack.SetSprite(SpriteNamed("variant_cell"));
    giftItem._back = &itemBack;
    Stretch(parts["Bar/ItemTemplate/GiftIcon"]);
    giftItem._giftIcon = &Picture(parts["Bar/ItemTemplate/GiftIcon"]);
    giftItem._giftIcon->SetSprite(SpriteNamed("reward_default"));
    Stretch(parts["Bar/ItemTemplate/Reward"]);
    // The reward view lies inside the item, on the same square as the gift icon. The item gets
    // both, so it can show the closed gift or what came out of it.
    auto& reward = parts["Bar/ItemTemplate/Reward"].AddComponent<RewardItem>();
    reward._view = &Rect(parts["Bar/ItemTemplate/Reward"]);
    Stretch(parts["Bar/ItemTemplate/Reward/Icon"]);
    reward._icon = &Picture(parts["Bar/ItemTemplate/Reward/Icon"]);
    Place(parts["Bar/ItemTemplate/Reward/Amount"], {0, -50}, {130, 40});
    reward._amount = &parts["Bar/ItemTemplate/Reward/Amount"].AddComponent<Platform::Text>();
    giftItem._view = &reward;
    Place(parts["Bar/ItemTemplate/Check"], {45, 45}, {50, 50});
    Picture(parts["Bar/ItemTemplate/Check"]).SetSprite(SpriteNamed("check_mark"));
    giftItem._check = &Rect(parts["Bar/ItemTemplate/Check"]);

    auto& bar = parts["Bar"].AddComponent<ResultScreenGiftProgressController>();
    bar._segmentsRoot = &Rect(parts["Bar/Segments"]);
    bar._progressBack = &Rect(parts["Bar/Back"]);
    bar._progressBackFade = &Rect(parts["Bar/BackFade"]);
    bar._progressSegmentTemplate = &segment;
    bar._progressFadeSegmentTemplate = &fade;
    // Three segment colours, in the order in which they are handed to the controller.
    bar._segmentColors = {{0.98f, 0.55f, 0.25f, 1}, {0.35f, 0.75f, 0.95f, 1}, {0.6f, 0.85f, 0.35f, 1}};
    bar._itemsRoot = &Rect(parts["Bar/Items"]);
    bar._itemTemplate = &giftItem;
    stage._progressController = &bar;

    Place(parts["Gift"], {0, 120}, {500, 500});
    auto& box = parts["Gift/Box"];
    auto& animator = box.AddComponent<Platform::Animator>();
    animator.AddState("Closed", 1.0f);
    // The animator is switched off as built. Nothing in this function turns it on, so the box
    // keeps its pose until other code enables it.
    animator.SetEnabled(false);
    auto& gift = parts["Gift"].AddComponent<ResultScreenGiftController>();
    gift._giftBoxTransform = &box;
    gift._animator = &animator;
    gift._bottomPart = &GiftBoxPart(parts["Gift/Box/Bottom"], -60);
    gift._topPart = &GiftBoxPart(parts["Gift/Box/Top"], 60);
    // The two relative heights add up to 1; keep that sum when changing one of them.
    gift._bottomRelativeHeight = 0.6f;
    gift._topRelativeHeight = 0.4f;
    stage._giftController = &gift;

    // Same centre as the gift box, so the reward appears where the box stood. Move "Gift" and
    // "PreviewRoot" together.
    Place(parts["PreviewRoot"], {0, 120}, {300, 300});
    stage._giftRewardPreviewRoot = &parts["PreviewRoot"];
    Place(parts["Amount"], {0, -170}, {300, 100});
    stage._giftRewardAmount = &parts["Amount"].AddComponent<Platform::Text>();
    Place(parts["OpenButton"], {0, -520}, {520, 170});
    stage._openButton = &LabelledButton(parts["OpenButton"], "result_screen_open_key");
    Place(parts["NextButton"], {0, -720}, {420, 130});
    stage._nextButton = &LabelledButton(parts["NextButton"], "result_screen_next_key");
    stage._confetti = &MakeConfetti(parts["Confetti"]);
    return &stage;
}

// Builds the stage for a place in a competition: the place, its description and a reward container
// whose shine depends on the tier. The place and description texts get no fixed wording here,
// since it differs by place; the pairs of keys go to the stage instead.
ResultScreenStageBase* BuildCupStage(GameObject& object) {
    const StageParts parts(object, {"Place", "Caption", "Description", "Container", "Container/Rays", "Container/BackSpot",
                                    "Container/FrontSpot", "Container/Reward", "Container/RewardImage", "Container/Amount",
                                    "ContinueButton"});
    if (!parts.Complete()) return nullptr;
    auto& stage = StageOn<ResultScreenCupReward>(object);
    Place(parts["Place"], {0, 600}, {900, 140});
    stage._place = &LocalizedText(parts["Place"], "");
    Place(parts["Caption"], {0, 760}, {900, 120});
    LocalizedText(parts["Caption"], "liveops_cup_caption_key");
    stage._caption = &Rect(parts["Caption"]);
    Place(parts["Description"], {0, -330}, {900, 200});
    stage._description = &LocalizedText(parts["Description"], "");

    Place(parts["Container"], {0, 140}, {600, 600});
    for (const char* path : {"Container/Rays", "Container/BackSpot", "Container/FrontSpot", "Container/Reward", "Container/RewardImage"})
        Stretch(parts[path]);
    // The shine and the handler share the container object, and the handler refers to the shine,
    // so the shine is set up first.
    auto& shine = parts["Container"].AddComponent<RewardContainerTierShine>();
    shine._rays = &Picture(parts["Container/Rays"]);
    shine._backgroundSpot = &Picture(parts["Container/BackSpot"]);
    shine._foregroundSpot = &Picture(parts["Container/FrontSpot"]);
    // A config names its tier explicitly, so a colour is tied to its tier and not just to a
    // position in the list.
    shine._configs = {{RewardContainerTier::Tier1, {1, 0.82f, 0.2f, 1}},
                      {RewardContainerTier::Tier2, {0.78f, 0.8f, 0.85f, 1}},
                      {RewardContainerTier::Tier3, {0.8f, 0.5f, 0.25f, 1}}};
    auto& container = parts["Container"].AddComponent<RewardContainerHandler>();
    container._rewardRoot = &parts["Container/Reward"];
    container._rewardImage = &Picture(parts["Container/RewardImage"]);
    container._tierShine = &shine;
    Place(parts["Container/Amount"], {0, -250}, {300, 80});
    container._amountText = &parts["Container/Amount"].AddComponent<Platform::Text>();
    stage._rewardContainer = &container;
    // Pairs of title key and description key, running from place 1 to place 3.
    stage._cupRewardSettings = {{"liveops_place_1_key", "liveops_place_1_description_key"},
                                {"liveops_place_2_key", "liveops_place_2_description_key"},
                                {"liveops_place_3_key", "liveops_place_3_description_key"}};
    Place(parts["ContinueButton"], {0, -640}, {520, 170});
    stage._continueButton = &LabelledButton(parts["ContinueButton"], "result_screen_continue_key");
    return &stage;
}

/// The box opens over 1 s; the object shows at 0.8 s.
ResultScreenStageBase* BuildStuffStage(GameObject& object) {
    // Many parts of this stage use the same area at different moments, so some positions coincide
    // on purpose. Placement and pictures come first, then the container gets all its references,
    // and last come the three components for the phases: ready to open, opening and opened.
    const StageParts parts(object, {"Caption", "Container", "Container/CaptionDescription", "Container/Gift", "Container/PreviewRoot",
                                    "Container/PreviewRoot/Rotatable", "Container/Shine", "Container/Shine/Rays",
                                    "Container/Shine/BackSpot", "Container/Shine/FrontSpot", "Container/IconContainer",
                                    "Container/IconContainer/Name", "Container/IconShine", "Container/TierContainer",
                                    "Container/TierContainer/Name", "Container/Description", "Container/UnlockNextButton",
                                    "Container/UnlockNextButton/Video", "Container/UnlockNextButton/Video/Title",
                                    "Container/UnlockNextButton/Tickets", "Container/UnlockNextButton/Tickets/Title",
                                    "Container/UnlockAllButton", "Container/UnlockAllButton/Title", "Container/UnlockAllButton/PriceIcon",
                                    "Container/UnlockAllButton/Price", "Container/NextButton", "Container/OpenButton",
                                    "Container/SkipButton", "Container/SmallObjects", "Container/SmallObjectTemplate",
                                    "Container/SmallObjectTemplate/Name", "Container/Flare"});
    if (!parts.Complete()) return nullptr;
    auto& stage = StageOn<ResultScreenStuffReward>(object);
    Place(parts["Caption"], {0, 760}, {900, 140});
    LocalizedText(parts["Caption"], "result_screen_stuff_key");
    stage._caption = &Rect(parts["Caption"]);

    auto& root = parts["Container"];
    Stretch(root);
    Place(parts["Container/CaptionDescription"], {0, 620}, {900, 100});
    LocalizedText(parts["Container/CaptionDescription"], "result_screen_stuff_description_key");

    auto& gift = parts["Container/Gift"];
    Place(gift, {0, 120}, {500, 500});
    auto& animator = gift.AddComponent<Platform::Animator>();
    // The closed state has length 0 and serves as a still pose. The opening state's name comes
    // from the container's constant both here and in the clip event, so the event cannot end up on
    // a state of another name.
    animator.AddState("Closed", 0);
    animator.AddState(ResultScreenStuffRewardContainer::OpeningState, 1.0f);
    animator.AddClipEvent(ResultScreenStuffRewardContainer::OpeningState, 0.8f, StuffRewardAnimationsObserver::GiftOpenedEvent);
    // The observer is on the same object as the animator, and the event's name is its own
    // constant. The container receives both further down.
    auto& observer = gift.AddComponent<StuffRewardAnimationsObserver>();
    // The halves of this box are created here, so they are not among the required paths; the gift
    // stage instead expects them in its tree. The returned parts are not kept, as nothing in this
    // stage refers to them.
    GiftBoxPart(gift.CreateChild("Bottom"), -60);
    GiftBoxPart(gift.CreateChild("Top"), 60);

    Place(parts["Container/PreviewRoot"], {0, 120}, {420, 420});
    auto& rotatable = parts["Container/PreviewRoot/Rotatable"];
    Stretch(rotatable);
    // An invisible area for dragging: the image has alpha 0 but must take touches. Picture turns
    // touches off, so the call that turns them on has to come after it, or the object could not be
    // rotated by hand.
    auto& area = Picture(parts["Container/PreviewRoot"]);
    area.SetColor({1, 1, 1, 0});
    area.SetRaycastTarget(true);
    auto& rotator = parts["Container/PreviewRoot"].AddComponent<Wendax::UI::UIElementRotator>();
    // Touches are read on the fixed preview area while the child inside it turns, so the sensitive
    // area does not rotate along with the object.
    rotator.SetElementRoot(&rotatable);
    rotator.SetRaycastTargetArea(&area);

    auto& shineObject = parts["Container/Shine"];
    // Gift, preview, shine, icon and icon shine are all centred at 120. Moving one of them means
    // moving all five, or the object would no longer appear in the middle of its rays.
    Place(shineObject, {0, 120}, {600, 600});
    for (const char* path : {"Container/Shine/Rays", "Container/Shine/BackSpot", "Container/Shine/FrontSpot"}) Stretch(parts[path]);
    auto& shine = shineObject.AddComponent<RewardContainerTierShine>();
    shine._rays = &Picture(parts["Container/Shine/Rays"]);
    shine._backgroundSpot = &Picture(parts["Container/Shine/BackSpot"]);
    shine._foregroundSpot = &Picture(parts["Container/Shine/FrontSpot"]);
    // One table for the large shine and for the small object cards below, so a tier has the same
    // colour in both.
    const std::vector<RewardContainerTierShineConfig> tierColours = {{RewardContainerTier::Tier1, {0.55f, 0.75f, 0.95f, 1}},
                                                                     {RewardContainerTier::Tier2, {0.7f, 0.5f, 0.95f, 1}},
                                                                     {RewardContainerTier::Tier3, {1, 0.75f, 0.25f, 1}}};
    shine._configs = tierColours;

    Place(parts["Container/IconContainer"], {0, 120}, {420, 420});
    // Relative to the icon container: 120 - 250 puts the name at -130 on the screen, above the
    // description at -250. With heights of 80 and 120 that leaves 20 units between them.
    Place(parts["Container/IconContainer/Name"], {0, -250}, {700, 80});
    Place(parts["Container/IconShine"], {0, 120}, {520, 520});
    Picture(parts["Container/IconShine"]).SetColor({1, 1, 0.8f, 0.5f});
    Place(parts["Container/TierContainer"], {0, 520}, {500, 90});
    auto& header = parts["Container/TierContainer"].AddComponent<StuffTierHeader>();
    header._back = &Picture(parts["Container/TierContainer"]);
    Stretch(parts["Container/TierContainer/Name"]);
    header._name = &parts["Container/TierContainer/Name"].AddComponent<Platform::Text>();
    Place(parts["Container/Description"], {0, -250}, {900, 120});
    LocalizedText(parts["Container/Description"], "result_screen_stuff_object_key");

    auto& unlockNext = parts["Container/UnlockNextButton"];
    Place(unlockNext, {0, -450}, {560, 150});
    auto& video = parts["Container/UnlockNextButton/Video"];
    Stretch(video);
    Button(video);
    // As in the currency stage, the video version hands the rewarded video module to its container
    // and the tickets version its plain button.
    video.AddComponent<Wendax::UI::AdsButtonContainer>().SetButton(&video.AddComponent<Wendax::UI::RewardedVideoButtonModule>());
    Stretch(parts["Container/UnlockNextButton/Video/Title"]);
    auto& tickets = parts["Container/UnlockNextButton/Tickets"];
    Stretch(tickets);
    tickets.AddComponent<Wendax::UI::TicketsButtonContainer>().SetButton(&Button(tickets));
    Stretch(parts["Container/UnlockNextButton/Tickets/Title"]);

    auto& unlockAll = parts["Container/UnlockAllButton"];
    Place(unlockAll, {0, -620}, {560, 150});
    // Taken as centres and widths, the title covers -250 to 10, the price icon 15 to 105 and the
    // price 110 to 250, inside a button that reaches from -280 to 280. There are 5 units between
    // neighbours, so a wider title needs the other two moved.
    Place(parts["Container/UnlockAllButton/Title"], {-120, 0}, {260, 110});
    Place(parts["Container/UnlockAllButton/PriceIcon"], {60, 0}, {90, 90});
    Place(parts["Container/UnlockAllButton/Price"], {180, 0}, {140, 110});
    Place(parts["Container/NextButton"], {0, -790}, {420, 130});
    // The open button overlaps the unlock buttons: its centre is 70 from the first, and their half
    // heights add up to 160. Next and skip have exactly the same place and size. These buttons
    // have to be shown at different times, or one would cover another.
    Place(parts["Container/OpenButton"], {0, -520}, {520, 170});
    Place(parts["Container/SkipButton"], {0, -790}, {420, 130});
    Place(parts["Container/SmallObjects"], {0, 120}, {900, 700});
    auto& grid = parts["Container/SmallObjects"].AddComponent<Platform::GridLayoutGroup>();
    grid.CellSize = {200, 200};
    Place(parts["Container/SmallObjectTemplate"], {0, 0}, {200, 200});
    // A card gets a background spot but no rays or front spot; the card's own image serves as the
    // spot.
    auto& smallShine = parts["Container/SmallObjectTemplate"].AddComponent<RewardContainerTierShine>();
    smallShine._backgroundSpot = &Picture(parts["Container/SmallObjectTemplate"]);
    smallShine._configs = tierColours;
    Stretch(parts["Container/SmallObjectTemplate/Name"]);
    parts["Container/SmallObjectTemplate/Name"].AddComponent<Platform::Text>();
    Stretch(parts["Container/Flare"]);

    auto& container = root.AddComponent<ResultScreenStuffRewardContainer>();
    // A second canvas group, besides the one StageOn puts on the stage: the container can fade
    // while the stage's caption stays as it is.
    container._canvasGroup = &root.AddComponent<Platform::CanvasGroup>();
    container._rewardBoxAnimator = &animator;
    container._animationsObserver = &observer;
    container._objectPreviewRoot = &Rect(parts["Container/PreviewRoot"]);
    // The rotated child is passed separately from the preview root, since the root stays still and
    // holds the touch area.
    container._objectRotatableRoot = &Rect(rotatable);
    container._giftBox = &Rect(gift);
    container._captionDescription = &Rect(parts["Container/CaptionDescription"]);
    container._objectTierContainer = &Rect(parts["Container/TierContainer"]);
    container._iconContainer = &Rect(parts["Container/IconContainer"]);
    container._description = &Rect(parts["Container/Description"]);
    container._tierHeader = &header;
    container._tierShine = &shine;
    container._objectName = &parts["Container/IconContainer/Name"].AddComponent<Platform::Text>();
    container._unlockNextItemADsTitle = &parts["Container/UnlockNextButton/Video/Title"].AddComponent<Platform::Text>();
    container._unlockNextItemTicketsTitle = &parts["Container/UnlockNextButton/Tickets/Title"].AddComponent<Platform::Text>();
    // Added after the video and tickets versions have been given their containers, the same order
    // as for the extra reward button.
    container._unlockNextItemButton = &unlockNext.AddComponent<Wendax::UI::ComplexButton>();
    container._unlockAllItemsTitle = &parts["Container/UnlockAllButton/Title"].AddComponent<Platform::Text>();
    container._unlockAllItemsButton = &Button(unlockAll);
    container._unlockAllItemsPriceIcon = &Picture(parts["Container/UnlockAllButton/PriceIcon"]);
    container._unlockAllItemsPrice = &parts["Container/UnlockAllButton/Price"].AddComponent<Platform::Text>();
    container._nextButton = &LabelledButton(parts["Container/NextButton"], "result_screen_next_key");
    container._openButton = &LabelledButton(parts["Container/OpenButton"], "result_screen_open_key");
    container._skipButton = &LabelledButton(parts["Container/SkipButton"], "result_screen_skip_key");
    container._smallObjectsRoot = &Rect(parts["Container/SmallObjects"]);
    container._smallObjectViewTemplate = &Rect(parts["Container/SmallObjectTemplate"]);
    // The flare is stretched over the whole container. It has to be a Picture, because an image of
    // that size that took touches could keep them from the buttons.
    container._flare = &Picture(parts["Container/Flare"]);

    // The ready and opened phases share one rotator and so act on the same object; the phase in
    // between gets no references here. All three sit on the container's object.
    auto& ready = root.AddComponent<ResultScreenStuffRewardContainerReadyToOpen>();
    ready._rotator = &rotator;
    ready._holder = &Rect(rotatable);
    root.AddComponent<ResultScreenStuffRewardContainerOpenInProgress>();
    auto& opened = root.AddComponent<ResultScreenStuffRewardContainerOpened>();
    opened._rotator = &rotator;
    opened._iconShine = &Rect(parts["Container/IconShine"]);
    stage._rewardContainer = &container;
    return &stage;
}

using StageBuilder = std::function<ResultScreenStageBase*(GameObject&)>;

// Maps the name of a child of "Stages" to the function that builds it. A new kind of stage needs
// an entry here, under exactly the name its object has in the scene. The table is made on the
// first call, and later calls return the same one.
const std::map<std::string, StageBuilder>& StageBuilders() {
    static const std::map<std::string, StageBuilder> builders = {
        {"Progress", BuildProgressStage}, {"Reward", BuildRewardStage},     {"SubmitJob", BuildSubmitJobStage},
        {"CurrencyRewards", BuildCurrencyStage}, {"GiftRewards", BuildGiftStage}, {"CupReward", BuildCupStage},
        {"StuffRewards", BuildStuffStage}};
    return builders;
}

}  // namespace

// Makes both scenes known by name, with their document and builder. The scene names come from the
// screen classes, so they are written in one place. It has to run before either scene is asked
// for.
void Register() {
    Wendax::ScreenDocument::RegisterScene(ResultScreen::SceneName, ResultScreenDocument, BuildResultScreen);
    Wendax::ScreenDocument::RegisterScene(NoInternetConnectionPopup::SceneName, NoInternetConnectionPopupDocument,
                                          BuildNoInternetConnectionPopup);
}

// Builds the frame of the result screen and then its stages. Background, blurred background and
// stages are looked up separately, so a missing backdrop leaves its field unset and the stages are
// still built.
void BuildResultScreen(GameObject& root) {
    ScreenRoot(root);
    auto& screen = root.AddComponent<ResultScreen>();
    if (auto* background = Wendax::ScreenDocument::Part(root, "Background", "ResultScreen")) {
        Stretch(*background);
        auto& image = background->AddComponent<Platform::Image>();
        image.SetColor({0.05f, 0.07f, 0.12f, 0.85f});
        screen._background = &image;
    }
    if (auto* blurred = Wendax::ScreenDocument::Part(root, "BluredBackground", "ResultScreen")) {
        Stretch(*blurred);
        screen._bluredBackground = &Wendax::UI::UIBluredBackgroundImage::AddTo(*blurred, false);
    }
    auto* stages = Wendax::ScreenDocument::Part(root, "Stages", "ResultScreen");
    // Without the "Stages" object the screen component and its backgrounds remain, with an empty
    // list of stages.
    if (!stages) return;
    Stretch(*stages);
    // The stages enter the list in the order of the children, with the rejected ones left out. An
    // index in `_stages` therefore need not match the child's index under "Stages".
    for (auto* object : stages->Children()) {
        const auto builder = StageBuilders().find(object->Name());
        ResultScreenStageBase* stage = nullptr;
        // Two calls to StageBuilders() may be compared like this because both return the same
        // static map; with a map returned by value the iterators would belong to different
        // objects. The unknown name is tested before the iterator is used.
        if (builder == StageBuilders().end())
            Platform::Console::LogError("ResultScreen: there is no stage of the kind '" + object->Name() + "'.");
        else
            stage = builder->second(*object);
        // Null stands for both failures, an unknown name and an incomplete stage. In either case
        // the object is deactivated and not removed, so the list being walked stays unchanged and
        // undressed elements do not show.
        if (stage)
            screen._stages.emplace_back(stage);
        else
            object->SetActive(false);
    }
}

// Builds the popup part by part. The parts are independent: one that is missing is skipped, and
// its field in the popup, if it has one, stays unset.
void BuildNoInternetConnectionPopup(GameObject& root) {
    ScreenRoot(root);
    auto& popup = root.AddComponent<NoInternetConnectionPopup>();
    if (auto* shade = Wendax::ScreenDocument::Part(root, "Shade", "NoInternetConnectionPopup")) {
        Stretch(*shade);
        shade->AddComponent<Platform::Image>().SetColor({0, 0, 0, 0.6f});
    }
    if (auto* window = Wendax::ScreenDocument::Part(root, "Window", "NoInternetConnectionPopup")) {
        // The children are placed relative to this window. Taken around their centres, the title
        // spans 310 to 190, the text 140 to -60 and the button -165 to -315, all within the 350
        // units above and below the middle.
        Place(*window, {0, 0}, {900, 700});
        auto& panel = window->AddComponent<Platform::Image>();
        panel.SetSprite(SpriteNamed(Wendax::UI::UiColours::PanelSprite));
        panel.SetColor(Wendax::UI::UiColours::Paper);
    }
    // Dark texts on the paper panel.
    if (auto* title = Wendax::ScreenDocument::Part(root, "Window/Title", "NoInternetConnectionPopup")) {
        Place(*title, {0, 250}, {800, 120});
        LocalizedText(*title, "no_internet_connection_key");
        // The text component used here is the one LocalizedText leaves on the title, so the colour
        // has to be set after that call.
        title->GetComponent<Platform::Text>()->SetColor(Wendax::UI::UiColours::Ink);
    }
    if (auto* text = Wendax::ScreenDocument::Part(root, "Window/AdditionalText", "NoInternetConnectionPopup")) {
        Place(*text, {0, 40}, {800, 200});
        // A plain text with no key, unlike the title: the popup gets the component and its wording
        // is not decided here.
        popup._additionalText = &text->AddComponent<Platform::Text>();
        popup._additionalText->SetColor(Wendax::UI::UiColours::Ink);
        popup._additionalText->SetRaycastTarget(false);
    }
    if (auto* ok = Wendax::ScreenDocument::Part(root, "Window/OkButton", "NoInternetConnectionPopup")) {
        Place(*ok, {0, -240}, {420, 150});
        popup._okButton = &Button(*ok);
    }
}

}  // namespace Game::ScreensContent
