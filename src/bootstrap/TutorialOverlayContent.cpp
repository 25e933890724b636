/*
 * Builds the tutorial overlay, the shaded hint and the level canvas in code, from small helpers
 * that give an object its rectangle, canvas or picture. The overlay is made at once and handed to
 * the tutorial controller; the level canvas is only registered as a builder, which runs when its
 * path is instantiated. That builder adds the hold ring, then loads the renovation and house
 * panels from documents of their own and passes their parts to the level UI, if the canvas has
 * one.
 */
#include "bootstrap/TutorialOverlayContent.h"

#include <exception>
#include <memory>
#include <string>

#include "events/GameEventsHud.h"
#include "game/GameHudManager.h"
#include "game/level/LevelCanvasTemplate.h"
#include "gameplay/renovation/hud/HouseRoomProgress.h"
#include "gameplay/renovation/hud/InvalidStuffBadge.h"
#include "gameplay/renovation/hud/MissionCards.h"
#include "gameplay/renovation/hud/RoomEditControls.h"
#include "gameplay/renovation/hud/RoomStarsProgress.h"
#include "gameplay/renovation/hud/RenovationTaskItemsListUI.h"
#include "gameplay/renovation/hud/RenovationTasksMenu.h"
#include "game/level/LevelUI.h"
#include "store/inbox/InboxPopup.h"
#include "gameplay/customisation/PinManager.h"
#include "gameplay/customisation/SelectorFrom3Template.h"
#include "map/houses/HouseControls.h"
#include "narrative/ShadedHint.h"
#include "narrative/TutorialController.h"
#include "narrative/tutorials/InputGating.h"
#include "platform/assets/SceneObjectResources.h"
#include "platform/core/Console.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/localization/LocalizedTextModule.h"
#include "services/localization/UIText.h"
#include "ui/kit/RectHoleImage.h"

namespace Game::TutorialOverlayContent {

namespace {

using Platform::GameObject;

// RenovationHud and HouseHud are loaded under the canvas root, EventHouseHud inside the house
// panel.
constexpr const char* RenovationHudPath = "level_ui/RenovationHud";
constexpr const char* HouseHudPath = "level_ui/HouseHud";
constexpr const char* EventHouseHudPath = "level_ui/EventHouseHud";
using Platform::Vector2;

// The size that overlay units are measured in: on a 2160 x 3840 screen the scale is 2, so a
// 200-unit hand covers 400 pixels.
constexpr Vector2 ReferenceResolution{1080, 1920};

// Anchors at the parent's two corners with no size of its own make the object follow the parent's
// rectangle. An existing RectTransform is reused, so this may be called on an object that already
// has one.
Platform::RectTransform& Stretch(GameObject& object) {
    auto* rect = object.GetComponent<Platform::RectTransform>();
    if (!rect) rect = &object.AddComponent<Platform::RectTransform>();
    rect->SetAnchors(Vector2::zero, Vector2::one);
    rect->SetSizeDelta(Vector2::zero);
    return *rect;
}

// Unlike Stretch, adds the RectTransform without looking for one first: pass an object that has
// none yet. The same holds for Picture, which calls this.
Platform::RectTransform& Sized(GameObject& object, Vector2 size) {
    auto& rect = object.AddComponent<Platform::RectTransform>();
    rect.SetSizeDelta(size);
    return rect;
}

/// A root canvas scaled for the display, above the screens, that takes touches.
Platform::Canvas& OverlayCanvas(GameObject& object, int sortingOrder) {
    Stretch(object);
    auto& canvas = object.AddComponent<Platform::Canvas>();
    // A canvas nested under another, as the shaded hint's may be, would otherwise take its
    // parent's order and ignore the one set next.
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(sortingOrder);
    auto& scaler = object.AddComponent<Platform::CanvasScaler>();
    scaler.SetUiScaleMode(Platform::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution(ReferenceResolution);
    // Without a raycaster the graphics on this canvas would receive no touches.
    object.AddComponent<Platform::GraphicRaycaster>();
    return canvas;
}

/// A picture drawn over the overlay that never takes a touch.
Platform::Image& Picture(GameObject& object, Vector2 size, const std::string& sprite) {
    Sized(object, size);
    auto& image = object.AddComponent<Platform::Image>();
    // The hands lie over the very place the player is asked to touch, so they must let the touch
    // through.
    image.SetRaycastTarget(false);
    if (!sprite.empty()) image.SetSprite(std::make_shared<const Platform::Sprite>(sprite));
    return image;
}

std::shared_ptr<const Platform::Sprite> Sprite(const char* name) { return std::make_shared<const Platform::Sprite>(name); }

}  // namespace

// The overlay struct is a local that carries plain pointers; the components they point to belong
// to the objects created in the scene.
void Build(Platform::Scene& scene, TutorialController& tutorials) {
    auto& root = GameObject::Create("TutorialCanvas", scene);
    TutorialOverlay overlay;
    overlay.Canvas = &OverlayCanvas(root, OverlaySortingOrder);
    auto& surface = root.CreateChild("TutorialController");
    overlay.Surface = &Stretch(surface);

    // Made before the hands, so that as later siblings they are drawn over the shade and not
    // dimmed by it.
    auto& shadeObject = surface.CreateChild("Shade");
    Stretch(shadeObject);
    auto& hole = shadeObject.AddComponent<Wendax::UI::RectHoleImage>();
    // Black at 0.7 leaves 30% of what lies beneath: a white of 1.0 shows as 0.3.
    hole.SetColor({0.0f, 0.0f, 0.0f, 0.7f});
    hole.SetMargin(40.0f);
    hole.SetPadding(10.0f);
    overlay.Shade = &shadeObject.AddComponent<TutorialShade>();
    overlay.Shade->SetImage(&hole);

    auto& click = surface.CreateChild("ClickTutorial");
    Sized(click, {200, 200});
    overlay.Click = &click.AddComponent<ClickTutorial>();
    overlay.Click->SetArt(&Picture(click.CreateChild("Hand"), {200, 200}, "tutorial_hand"), Sprite("tutorial_hand"),
                          Sprite("tutorial_hand_pressed"));

    // The hand is the tutorial's own object here, not a child as for the click and the hold.
    auto& slide = surface.CreateChild("SlideTutorial");
    overlay.Slide = &slide.AddComponent<SlideTutorial>();
    overlay.Slide->SetHand(&Picture(slide, {200, 200}, "tutorial_hand"));

    auto& rub = surface.CreateChild("RubTutorial");
    Picture(rub, {200, 200}, "tutorial_hand_rub");
    overlay.Rub = &rub.AddComponent<RubTutorial>();

    auto& hold = surface.CreateChild("TapAndHoldTutorial");
    Sized(hold, {200, 200});
    auto& holdHand = Picture(hold.CreateChild("Hand"), {200, 200}, "tutorial_hand");
    auto& ringBack = Picture(hold.CreateChild("ProgressBackground"), {160, 160}, "tutorial_ring_back");
    auto& ring = Picture(hold.CreateChild("Progress"), {160, 160}, "tutorial_ring");
    // A filled image draws only the share given by its fill amount, which lets the ring show
    // progress over its full background.
    ring.SetImageType(Platform::ImageType::Filled);
    overlay.TapAndHold = &hold.AddComponent<TapAndHoldTutorial>();
    overlay.TapAndHold->SetArt(&holdHand, &ringBack, &ring, Sprite("tutorial_hand"), Sprite("tutorial_hand_pressed"));

    auto& zoom = surface.CreateChild("ZoomTutorial");
    Picture(zoom, {400, 300}, "tutorial_zoom");
    overlay.Zoom = &zoom.AddComponent<ZoomTutorial>();

    // Attached before the hiding below, so that the controller already has the parts it is to
    // hide.
    tutorials.Attach(overlay);
    // Everything starts hidden; the overlay itself is visible.
    tutorials.HideAllImmediate();
}

ShadedHint& BuildShadedHint(GameObject& parent) {
    auto& object = parent.CreateChild("ShadedHint");
    // Switched off before any part is added, so nothing half built shows; the hint is returned
    // hidden.
    object.SetActive(false);
    OverlayCanvas(object, ShadedHintSortingOrder);
    auto& shade = object.AddComponent<Wendax::UI::RectHoleImage>();
    // The same dimming as the tutorial shade, but margin and padding stay at the image's defaults.
    shade.SetColor({0.0f, 0.0f, 0.0f, 0.7f});
    auto& textObject = object.CreateChild("Text");
    Sized(textObject, {0, 160});
    auto& text = textObject.AddComponent<Wendax::Localization::UIText>();
    text.SetRaycastTarget(false);
    auto& localized = textObject.AddComponent<Wendax::Localization::LocalizedTextModule>();
    auto& hint = object.AddComponent<ShadedHint>();
    hint.SetParts(&shade, &text, &localized);
    return hint;
}

namespace {

/// An event house's countdown and progress, a document of its own so that the house panel loads
/// without the events' types; it sits in the panel's button group, hidden until the house is an
/// event's.
void AddEventHousePanel(HouseControls& controls) {
    // Without a button group the panel goes directly under the house controls' object.
    auto* buttons = controls._buttons.Get();
    try {
        auto& panel = Platform::Assets::SceneObjectResources::Instantiate(EventHouseHudPath,
                                                                          &(buttons ? *buttons : controls.GetGameObject()).GetTransform());
        controls._eventHouse = &panel;
        // The search includes inactive objects, as the panel may be hidden.
        controls._eventHouseProgress = panel.GetComponentInChildren<GameEventHouseProgress>(true);
    } catch (const std::exception& error) {
        // A failed load stops here, so the rest of the level canvas is still built.
        Platform::Console::LogError(std::string("The event house panel did not load; event houses show the house's own progress: ") + error.what());
    }
}

}  // namespace

// Must run before the level canvas is first instantiated. The builder captures nothing, so it
// depends on no object that has to outlive this call.
void RegisterLevelCanvas() {
    Platform::Assets::SceneObjectResources::RegisterBuilder(GameHudManager::LevelCanvasPath, [](GameObject& root) {
        LevelCanvasTemplate::Build(root);
        PinManagerTemplate::Install(root);
        SelectorFrom3Template::Install(root);
        auto& ringObject = root.CreateChild("TapAndHoldIndicator");
        Sized(ringObject, {160, 160});
        auto& fill = Picture(ringObject.CreateChild("Progress"), {160, 160}, "tutorial_ring");
        fill.SetImageType(Platform::ImageType::Filled);
        auto& ring = ringObject.AddComponent<TapAndHoldIndicator>();
        ring.SetProgressImage(&fill);
        ringObject.SetActive(false);
        // Looked up only after the template has built the root. Without a LevelUI the ring stays
        // on the canvas, hidden, and no panels are loaded.
        if (auto* ui = root.GetComponent<LevelUI>()) {
            ui->SetTapAndHoldIndicator(&ring);
            // The renovation pieces are a document of their own, so the canvas loads without
            // the gameplay types.
            auto& renovation = Platform::Assets::SceneObjectResources::Instantiate(RenovationHudPath, &root.GetTransform());
            // A piece the document lacks arrives as null, here and in the room panels below.
            ui->SetRenovationPanels(renovation.GetComponentInChildren<RenovationTasksMenu>(true),
                                    renovation.GetComponentInChildren<RenovationTaskItemsListUI>(true),
                                    renovation.GetComponentInChildren<MissionViews>(true));
            ui->SetRoomPanels(renovation.GetComponentInChildren<RoomStarsProgress>(true), renovation.GetComponentInChildren<InvalidStuffBadge>(true),
                              renovation.GetComponentInChildren<DecorationControls>(true),
                              renovation.GetComponentInChildren<MoveFurnitureControls>(true),
                              renovation.GetComponentInChildren<HouseRoomProgress>(true));
            // The house panel, hidden until a house level shows it.
            auto& house = Platform::Assets::SceneObjectResources::Instantiate(HouseHudPath, &root.GetTransform());
            auto* controls = house.GetComponentInChildren<HouseControls>(true);
            // The event panel is added before the controls are handed to the level UI, which
            // therefore gets them with the event fields already set.
            if (controls) AddEventHousePanel(*controls);
            ui->SetHomeControls(controls);
            ui->SetInboxPopup(InboxPopupContent::Build(root));
        }
    });
}

}  // namespace Game::TutorialOverlayContent
