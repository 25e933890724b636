/*
 * Turns the bare objects of the dialogs document into a working screen by adding components to
 * them and storing references to them in the fields of NarrativeDialogsScreen. Register ties the
 * scene name and the document to Build, which then runs from top to bottom over one root. The
 * canvas and the screen component come first, because the later steps write into the screen. Parts
 * are found by path; when one is absent its fields stay unset, and the screen's methods check for
 * that. The speaker's camera is made before the view, since the two share one render texture.
 */
#include "narrative/story/NarrativeDialogsContent.h"

#include <memory>
#include <string>

#include "narrative/story/NarrativeCharacterController.h"
#include "narrative/story/NarrativeDialogsScreen.h"
#include "platform/core/Console.h"
#include "platform/render/Material.h"
#include "platform/render/GpuResources.h"
#include "platform/scene/LayerMask.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "services/localization/LocalizedTextModule.h"
#include "services/localization/UIText.h"
#include "ui/kit/UiColours.h"
#include "ui/screens/ScreenDocument.h"

namespace Game::NarrativeDialogsContent {

namespace {

using Platform::GameObject;
using Platform::Vector2;
using Wendax::ScreenDocument::Rect;

constexpr const char* Owner = "NarrativeDialogsScreen";
// Positions and sizes in Build are in these units, not in device pixels. On a 540 x 960 display
// the 1000 wide dialog box covers 500 pixels.
constexpr Vector2 ReferenceResolution{1080, 1920};
/// Where the speakers stand, far below the world.
constexpr Platform::Vector3 CharacterStagePosition{0, -1000, 0};
/// The portrait's pixels (the view's 900 x 1100 at a third).
struct PixelSize {
    int x, y;
};
// Keep the proportions close to those of the view in Build: 300 / 366 is about 0.82, as is 780 /
// 953. If only one of them changes, the speaker looks squashed or drawn out.
constexpr PixelSize PortraitSize{300, 366};

GameObject* Part(GameObject& root, const std::string& path) { return Wendax::ScreenDocument::Part(root, path, Owner); }

// A size delta is measured against the span of the anchors, so zero with anchors at the corners
// gives the parent's own size. The anchored position stays as the document has it.
Platform::RectTransform& Stretch(GameObject& object) {
    auto& rect = Rect(object);
    rect.SetAnchors(Vector2::zero, Vector2::one);
    rect.SetSizeDelta(Vector2::zero);
    return rect;
}

// Leaves the anchors alone, so the position counts from wherever the document anchors the part.
Platform::RectTransform& Place(GameObject& object, Vector2 position, Vector2 size) {
    auto& rect = Rect(object);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return rect;
}

// Touches are off by default so that decoration does not swallow taps meant for a button behind
// it. A null sprite leaves the image without one, to be tinted or given its sprite later.
Platform::Image& Picture(GameObject& object, const char* sprite, bool takesTouches = false) {
    auto& image = object.AddComponent<Platform::Image>();
    image.SetRaycastTarget(takesTouches);
    if (sprite) image.SetSprite(std::make_shared<const Platform::Sprite>(sprite));
    return image;
}

// The image is added even without a sprite: the raycaster needs a graphic that takes touches, or
// the button would get no taps.
Wendax::UI::WenButton& Button(GameObject& object, const char* sprite) {
    Picture(object, sprite, true);
    return object.AddComponent<Wendax::UI::WenButton>();
}

Platform::Text& Label(GameObject& object) {
    auto& text = object.AddComponent<Wendax::Localization::UIText>();
    text.SetRaycastTarget(false);
    return text;
}

}  // namespace

void Register() { Wendax::ScreenDocument::RegisterScene(NarrativeDialogsScreen::SceneName, Document, Build); }

// Rect transforms must be added before anything else, as Stretch and Place work on them.
void Build(GameObject& root) {
    Wendax::ScreenDocument::AddRectTransforms(root);
    auto& canvas = root.AddComponent<Platform::Canvas>();
    // The plane distance that OnLoaded sets has a meaning only in this camera mode.
    canvas.SetRenderMode(Platform::RenderMode::ScreenSpaceCamera);
    auto& scaler = root.AddComponent<Platform::CanvasScaler>();
    scaler.SetUiScaleMode(Platform::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution(ReferenceResolution);
    root.AddComponent<Platform::GraphicRaycaster>();
    auto& group = root.AddComponent<Platform::CanvasGroup>();
    auto& screen = root.AddComponent<NarrativeDialogsScreen>();
    screen.SetCanvas(&canvas);
    screen.SetRootCanvasGroup(&group);

    if (auto* blurred = Part(root, "Background")) {
        Stretch(*blurred);
        screen._background = &Wendax::UI::UIBluredBackgroundImage::AddTo(*blurred, true);
    }
    if (auto* shade = Part(root, "Shade")) {
        Stretch(*shade);
        // Black at 0.6 lets 40% of the picture behind through: a channel of 200 comes out as 80.
        Picture(*shade, nullptr).SetColor({0.0f, 0.0f, 0.0f, 0.6f});
        screen._shade = shade;
    }
    if (auto* area = Part(root, "FullScreenSkipButton")) {
        Stretch(*area);
        auto& button = Button(*area, nullptr);
        // Invisible, yet still a touch target, so a tap anywhere on the area reaches the button.
        area->GetComponent<Platform::Image>()->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
        screen._fullScreenSkipButton = &button;
        screen._skipTargetArea = area;
    }
    // The speaker stands in a little scene of its own, away from the world's cameras, whose camera
    // draws only the characters' layer into the view's picture.
    std::shared_ptr<Platform::RenderTexture> portrait;
    // Has to be found before the stage is detached below, since the path starts at the root.
    if (auto* holder = Part(root, "CharacterScene/Holder")) screen._characterScene = holder;
    if (auto* stage = Part(root, "CharacterScene")) {
        // Without a parent the stage is free of the canvas's scaling, and its local position is
        // its world position.
        stage->GetTransform().SetParent(nullptr, false);
        stage->GetTransform().SetLocalPosition(CharacterStagePosition);
        if (auto* cameraObject = stage->Find("Camera")) {
            cameraObject->GetTransform().SetLocalPosition({0, 1.2f, -5});
            auto& camera = cameraObject->AddComponent<Platform::Camera>();
            camera.SetOrthographic(true);
            // Half the visible height: with the camera at 1.2 it sees from 0.1 to 2.3 above the
            // stage's origin.
            camera.SetOrthographicSize(1.1f);
            camera.SetClearFlags(Platform::CameraClearFlags::SolidColor);
            // Clears to full transparency so that the screen's background shows around the speaker
            // in the view.
            camera.SetBackgroundColor({0, 0, 0, 0});
            camera.SetCullingMask(Platform::LayerMask::GetMask({NarrativeDialogsScreen::CharacterLayer}));
            portrait = std::make_shared<Platform::RenderTexture>(PortraitSize.x, PortraitSize.y, 24);
            camera.SetTargetTexture(portrait);
            screen._characterCamera = &camera;
        }
    }
    if (auto* view = Part(root, "CharacterView")) {
        // Narrow enough to stay on the screen when the speaker stands off the middle.
        Place(*view, {0, 200}, {780, 953});
        auto& image = view->AddComponent<Platform::RawImage>();
        image.SetRaycastTarget(false);
        if (portrait) image.SetTexture(portrait);
        screen._characterView = &Rect(*view);
    }

    if (auto* templates = Part(root, "Characters")) {
        // The search for a speaker's object starts at the root, so a descriptor's characterObject
        // is resolved from there and not from the Characters part.
        screen._characterTemplates = &root;
        // Posed through the animator each copy gets.
        for (auto* character : templates->Children()) character->AddComponent<NarrativeCharacterController>();
    }
    screen._defaultRootConfig = {CharacterType::None, {0, 200}};
    // The offsets go with the view's width: at 120 off the centre its edge is at 120 + 390 = 510,
    // inside the half width of 540. Speakers not listed here get the default position.
    screen._characterRootConfigs = {{CharacterType::Wai, {-120, 200}}, {CharacterType::Sarah, {120, 200}}};
    if (auto* name = Part(root, "Name")) {
        screen._characterNameTransform = &Place(*name, {-250, -420}, {500, 90});
        Label(*name);
        screen._characterName = &name->AddComponent<Wendax::Localization::LocalizedTextModule>();
    }
    if (auto* box = Part(root, "Dialog")) {
        screen._dialogContainer = &Place(*box, {0, -620}, {1000, 360});
        if (auto* back = Part(root, "Dialog/Back")) {
            Stretch(*back);
            auto& image = Picture(*back, "dialog_box");
            // ShowTyped reads this colour to hide the letters not typed yet, so it should match
            // what the player sees behind the text.
            image.SetColor({0.96f, 0.93f, 0.86f, 1.0f});
            screen._dialogBack = &image;
        }
        if (auto* text = Part(root, "Dialog/Text")) {
            Place(*text, {0, 0}, {920, 300});
            screen._dialogText = &Label(*text);
            // Dark on the pale box.
            screen._dialogText->SetColor(Wendax::UI::UiColours::Ink);
        }
    }
    if (auto* skip = Part(root, "SkipButton")) {
        Place(*skip, {420, 860}, {180, 110});
        screen._skipButton = &Button(*skip, "skip_button");
    }
    if (auto* progress = Part(root, "SkipProgress")) {
        screen._skipProgress = &Place(*progress, {420, 720}, {140, 140});
        progress->SetActive(false);
        if (auto* fill = Part(root, "SkipProgress/Fill")) {
            Stretch(*fill);
            auto& image = Picture(*fill, "skip_progress");
            // The fill amount set by SetSkipProgress shows only on an image of the filled type.
            image.SetImageType(Platform::ImageType::Filled);
            screen._skipProgressFill = &image;
        }
        if (auto* start = Part(root, "SkipProgress/Start")) screen._skipProgressStart = start;
        if (auto* end = Part(root, "SkipProgress/End")) screen._skipProgressEnd = &Rect(*end);
    }
    // Lays out both reward panels alike. The references are the screen's own fields, filled in as
    // the parts are found; with no panel, all four stay unset.
    const auto rewardPanel = [&](const std::string& path, Platform::ObjectRef<Platform::RectTransform>& container,
                                 Platform::ObjectRef<Platform::Image>& icon, Platform::ObjectRef<Platform::Text>& amount,
                                 Platform::ObjectRef<Wendax::UI::WenButton>& take) {
        auto* panel = Part(root, path);
        if (!panel) return;
        container = &Place(*panel, {0, -200}, {600, 500});
        if (auto* picture = Part(root, path + "/Icon")) icon = &Picture(Place(*picture, {0, 80}, {260, 260}).GetGameObject(), nullptr);
        if (auto* label = Part(root, path + "/Amount")) {
            Place(*label, {0, -80}, {300, 90});
            amount = &Label(*label);
        }
        if (auto* button = Part(root, path + "/TakeButton")) {
            Place(*button, {0, -190}, {360, 130});
            take = &Button(*button, "take_button");
        }
    };
    rewardPanel("Reward", screen._rewardContainer, screen._rewardIcon, screen._rewardAmount, screen._takeRewardButton);
    rewardPanel("Packs", screen._packsRewardContainer, screen._packsIcon, screen._packsAmount, screen._takePacksButton);
    if (auto* resources = Part(root, "Resources")) {
        screen._resourcesContainer = &Place(*resources, {0, -200}, {900, 200});
        resources->SetActive(false);
        // Four icons land at -300, -100, 100 and 300, a centred row with gaps of 40. A fifth would
        // land at 500, beyond the container's half width of 450, so another count needs a new
        // start or step.
        float x = -300.0f;
        for (auto* icon : resources->Children()) {
            Picture(*icon, nullptr);
            screen._resources.emplace_back(&Place(*icon, {x, 0}, {160, 160}));
            x += 200.0f;
        }
    }
}

}  // namespace Game::NarrativeDialogsContent
