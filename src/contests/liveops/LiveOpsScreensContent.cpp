/*
 * Builds the object trees of the two contest screens in code and registers them under their scene
 * names. Each builder adds the screen component to the root, looks up the named parts of the
 * layout, then places them, dresses them and stores them in the screen's public references. The
 * screens' own code reads those references when it loads, so a part that is not stored there is
 * simply treated as absent.
 */
#include "contests/liveops/LiveOpsScreensContent.h"

#include "contests/liveops/LiveOpsScreens.h"
#include "platform/animation/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/ContentParts.h"
#include "ui/kit/UIBaseAnimatedElement.h"
#include "ui/screens/ScreenDocument.h"

namespace Game::LiveOpsScreensContent {

namespace {

using ContentParts::Elements;
using ContentParts::Place;

}  // namespace

// The element fades through the CanvasGroup, so the group is added first and handed to it. Both
// components belong to `object`, and the returned reference is valid only as long as they exist.
Wendax::UI::UICanvasGroupAnimatedElement& Faded(Platform::GameObject& object) {
    auto& group = object.AddComponent<Platform::CanvasGroup>();
    auto& element = object.AddComponent<Wendax::UI::UICanvasGroupAnimatedElement>();
    element.SetCanvasGroup(&group);
    return element;
}

void Register() {
    Wendax::ScreenDocument::RegisterScene(LiveOpsTutorialScreen::SceneName, "assets/Local/LiveOpsTutorialScreen.json", BuildTutorialScreen);
    Wendax::ScreenDocument::RegisterScene(LiveOpsRewardScreen::SceneName, "assets/Local/LiveOpsRewardScreen.json", BuildRewardScreen);
}

void BuildTutorialScreen(Platform::GameObject& root) {
    auto& screen = root.AddComponent<LiveOpsTutorialScreen>();
    ContentParts::ScreenRoot(root);
    const Elements parts(root, LiveOpsTutorialScreen::SceneName,
                         {"TouchBlocker", "Contents", "Contents/Title", "Contents/Description", "Contents/CloseButton"});
    // When a named part is missing the builder stops here, before any lookup by name, and the
    // screen's references stay empty.
    if (!parts.Complete()) return;
    ContentParts::Shade(parts["TouchBlocker"], 0.7f);
    // Two nested fades: this one covers the whole screen and plays first, the one on Contents
    // plays after it. On closing, only this one plays out.
    screen._globalAnimation = &Faded(root);
    Place(parts["Contents"], {0, 0}, {960, 1300});
    ContentParts::PaperPanel(parts["Contents"]);
    screen._elementsAnimation = &Faded(parts["Contents"]);
    Place(parts["Contents/Title"], {0, 520}, {880, 140});
    ContentParts::LocalizedText(parts["Contents/Title"], "liveops_tutorial_title_key");
    Place(parts["Contents/Description"], {0, 60}, {880, 700});
    ContentParts::LocalizedText(parts["Contents/Description"], "liveops_tutorial_description_key");
    Place(parts["Contents/CloseButton"], {400, 580}, {120, 120});
    screen._closeButton = &ContentParts::Button(parts["Contents/CloseButton"], "");
}

void BuildRewardScreen(Platform::GameObject& root) {
    auto& screen = root.AddComponent<LiveOpsRewardScreen>();
    ContentParts::ScreenRoot(root);
    const Elements parts(root, LiveOpsRewardScreen::SceneName,
                         {"Shade", "Container", "Container/GiftBox", "Container/Reward", "Container/RewardImage", "Container/Amount",
                          "TapText", "ContinueButton"});
    if (!parts.Complete()) return;
    ContentParts::Shade(parts["Shade"], 0.8f);
    screen._animation = &Faded(root);
    // The picture and amount are placed on their own parts under Container, as is the box, so all
    // of them move with it.
    Place(parts["Container"], {0, 160}, {640, 640});
    ContentParts::Stretch(parts["Container/Reward"]);
    // The reward's picture in the box's place, its amount below it.
    Place(parts["Container/RewardImage"], {0, 0}, {420, 420});
    auto& container = parts["Container"].AddComponent<RewardContainerHandler>();
    // The box opens over 1 s and the reward shows at 0.8 s.
    auto& gift = parts["Container/GiftBox"];
    Place(gift, {0, 0}, {480, 480});
    // Shown only: the screen-wide continue button takes the taps.
    auto& box = gift.AddComponent<Platform::Image>();
    box.SetSprite(ContentParts::SpriteNamed("pack_box"));
    box.SetRaycastTarget(false);
    auto& animator = gift.AddComponent<Platform::Animator>();
    animator.AddState("Closed", 0);
    animator.AddState("Opening", 1.0f);
    container._animator = &animator;
    // The reward's callback comes 0.2 s before the opening animation ends. Until it runs, the
    // reward screen ignores taps.
    container._callbackDelay = 0.8f;
    container._rewardRoot = &parts["Container/Reward"];
    container._rewardImage = &parts["Container/RewardImage"].AddComponent<Platform::Image>();
    container._rewardImage->SetRaycastTarget(false);
    // A picture that is not square keeps its proportions inside the 420 x 420 place.
    container._rewardImage->SetPreserveAspect(true);
    Place(parts["Container/Amount"], {0, -270}, {320, 90});
    container._amountText = &parts["Container/Amount"].AddComponent<Platform::Text>();
    // Like the box and the picture, the amount and the tap text take no raycasts, so a tap on them
    // still reaches the continue button.
    container._amountText->SetRaycastTarget(false);
    screen._rewardContainer = &container;
    Place(parts["TapText"], {0, -560}, {900, 120});
    screen._tapText = &parts["TapText"].AddComponent<Platform::Text>();
    screen._tapText->SetRaycastTarget(false);
    // The whole screen takes the taps, unseen: what it lies over stays in sight.
    ContentParts::Stretch(parts["ContinueButton"]);
    screen._continueButton = &ContentParts::Button(parts["ContinueButton"], "");
    // This must follow the Button call, since it relies on an Image being on the object by then.
    // Only the colour turns transparent; the image stays in place as the target for taps.
    parts["ContinueButton"].GetComponent<Platform::Image>()->SetColor({0, 0, 0, 0});
}

}  // namespace Game::LiveOpsScreensContent
