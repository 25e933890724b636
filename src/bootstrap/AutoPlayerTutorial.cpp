// The scripted player in a level whose tutorial shows its hands: it touches where they point; and
// the house purchase popup the map's purchase tutorial opens, bought by its button.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "bootstrap/AutoPlayer.h"
#include "game/GameFlowLinks.h"
#include "game/camera/RoomCamera.h"
#include "game/level/Level.h"
#include "gameplay/customisation/RedecorModel.h"
#include "gameplay/renovation/cleaning/RecycleFurniture.h"
#include "gameplay/unpacking/Door.h"
#include "gameplay/unpacking/items/Stuff.h"
#include "gameplay/unpacking/items/StuffHint.h"
#include "map/HouseSalePopups.h"
#include "narrative/TutorialController.h"
#include "narrative/tutorials/AbstractTutorial.h"
#include "narrative/tutorials/LevelTutorials.h"
#include "narrative/tutorials/SortingTutorialScreen.h"
#include "narrative/tutorials/SurfacePoints.h"
#include "platform/core/Console.h"
#include "platform/device/Screen.h"
#include "platform/input/InputScript.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Camera.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/kit/UIBaseAnimatedElement.h"
#include "ui/kit/WenButton.h"

namespace Game {

namespace {

/// Touches of one hint before the player leaves it to the level's ordinary play (a box the hand
/// points at opens over a few taps).
constexpr int MostHintTries = 4;
/// Level seconds a level with tutorial steps is watched before the first touch: its first step
/// starts at 1 s.
constexpr float FirstHintWait = 1.5f;

std::string Pixel(Platform::Vector2 at) {
    char text[48];
    std::snprintf(text, sizeof text, "(%d, %d)", static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.y)));
    return text;
}

/// The end of the first hint arc drawn in the level, as the arc's points are on the screen.
std::optional<Platform::Vector3> ArcEnd(Platform::GameObject& root) {
    for (auto* hint : root.GetComponentsInChildren<StuffHint>()) {
        std::vector<Platform::Vector3> points;
        hint->CalculatePoints(points);
        if (!points.empty()) return points.back();
    }
    return std::nullopt;
}

/// The smallest enabled collider of the level whose bounds hold the point, or null.
const Platform::Collider* ColliderAt(Platform::GameObject& root, Platform::Vector3 point) {
    constexpr float Margin = 0.02f;
    const Platform::Collider* best = nullptr;
    float bestVolume = 0;
    for (auto* collider : root.GetComponentsInChildren<Platform::Collider>()) {
        if (!collider->Enabled()) continue;
        const auto bounds = collider->Bounds();
        const auto lo = bounds.min(), hi = bounds.max();
        if (point.x < lo.x - Margin || point.y < lo.y - Margin || point.z < lo.z - Margin || point.x > hi.x + Margin ||
            point.y > hi.y + Margin || point.z > hi.z + Margin)
            continue;
        const auto size = bounds.size();
        const float volume = size.x * size.y * size.z;
        if (!best || volume < bestVolume) {
            best = collider;
            bestVolume = volume;
        }
    }
    return best;
}

/// The old furniture not yet cleared whose model's centre is the point, or null.
const OldFurnitureBase* OldFurnitureAt(Platform::GameObject& root, Platform::Vector3 point) {
    for (auto* furniture : root.GetComponentsInChildren<OldFurnitureBase>()) {
        if (furniture->IsCompleted()) continue;
        auto* model = furniture->RedecorModel();
        const auto centre = model ? model->Bounds().center : furniture->GetTransform().Position();
        if ((centre - point).SqrMagnitude() < 1e-4f) return furniture;
    }
    return nullptr;
}

}  // namespace

bool AutoPlayer::PlaySortingTutorialScreen() {
    // The sorting tutorial screen is watched to its end: once its text invites a tap, a tap closes it.
    auto* screen = SortingTutorialScreen::Current();
    if (!screen) return false;
    auto* text = screen->_closeText.Get();
    const auto* rect = screen->GetComponent<Platform::RectTransform>();
    if (rect && text && text->GetGameObject().ActiveInHierarchy() && screen->Interactable() && screen->CurrentItem() < 0 &&
        _hintTries["the sorting screen"]++ < MostHintTries) {
        Say("the sorting tutorial screen invites a tap: touching it");
        Tap(*rect);
        // Its fade out takes a moment: a second tap only on a screen still there after it.
        _levelRest = 60;
    }
    return true;
}

bool AutoPlayer::PlayTutorialHint(Level& level, const Platform::Camera* camera) {
    auto* overlay = dynamic_cast<TutorialController*>(GameFlowLinks::Tutorials());
    auto& root = level.GetGameObject();
    const auto steps = root.GetComponentsInChildren<AbstractTutorial>();
    if (!overlay || steps.empty()) return false;
    // A new level's first hint is waited for, as a player looks before touching.
    if (level.TimeSinceLevelStarted < FirstHintWait) return true;
    if (PlaySortingTutorialScreen()) return true;
    // The hands of the level's own steps while one runs; other hints (a panel's, the house's) are
    // met by the ordinary play.
    if (std::none_of(steps.begin(), steps.end(), [](const AbstractTutorial* step) { return step->AlreadyShown(); })) return false;
    // A hint is looked at a moment before it is followed, as a player would.
    if (!overlay->SomeTutorialIsVisible()) _hintSeenSince = -1;
    else if (_hintSeenSince < 0) _hintSeenSince = _clock;
    if (_hintSeenSince >= 0 && _clock - _hintSeenSince < HintLookSeconds) return true;
    if (PlayZoomHint(level, *overlay)) return true;
    auto* surface = overlay->Surface();
    if (!surface) return false;
    const auto pixelOf = [surface](Platform::Vector2 local) { return SurfacePoints::LocalToPixel(*surface, local); };

    // The sliding hand from an item: the item is dragged along the hint's arc to its end.
    auto* slide = overlay->Slide();
    auto* pair = slide && slide->IsVisible() ? dynamic_cast<SlideTutorial::BindToObjectsPair*>(slide->CurrentParams()) : nullptr;
    auto* source = pair ? pair->Source.Target.Get() : nullptr;
    if (auto* item = source ? source->GetGameObject().GetComponent<Stuff>() : nullptr; camera && item && !item->IsDragged()) {
        const std::string name = item->GetGameObject().Name();
        if (_hintTries["slide " + name]++ < MostHintTries) {
            const auto* destination = pair->Destination.Target.Get();
            const auto end = ArcEnd(root);
            if (end || destination) {
                Say("the tutorial's hand slides from " + name + ": dragging it " +
                    (end ? "to the end of its hint" : "to " + destination->GetGameObject().Name()));
                DragItem(*camera, *item, end ? *end : destination->Position());
                _droppedItem = item;
                _levelRest = 30;
                return true;
            }
        }
    }

    // The tapping hand: a tap where it points (a box, a drawer, a button of the HUD).
    auto* click = overlay->Click();
    if (auto* params = click && click->IsVisible() ? click->CurrentParams() : nullptr) {
        // A hand over a HUD element is drawn beside it: the element itself is touched.
        const auto* ui = dynamic_cast<ClickTutorial::BindToUiObject*>(params);
        const auto* element = ui && ui->Target ? ui->Target->GetGameObject().GetComponent<Platform::RectTransform>() : nullptr;
        // A hand at a world point stands on the object there (its base, a drawer's front): its middle is touched.
        const auto* world = dynamic_cast<ClickTutorial::BindToWorldPosition*>(params);
        // A hand on old furniture: the level's ordinary play breaks it where it is still whole.
        if (auto* furniture = world ? OldFurnitureAt(root, world->Position) : nullptr) {
            const std::string name = furniture->GetGameObject().Name();
            if (_hintTries["furniture " + name]++ == 0) Say("the tutorial's hand points at the old furniture " + name + ": breaking it");
            return false;
        }
        const auto* object = world && camera ? ColliderAt(root, world->Position + world->Offset) : nullptr;
        std::optional<Platform::Vector2> at;
        if (element)
            at = Platform::RectTransformUtility::PixelCenter(*element);
        else if (object)
            at = SurfacePoints::WorldToPixel(camera, object->Bounds().center);
        else
            at = pixelOf(params->Point(*overlay));
        if (at && _hintTries["tap " + Pixel(*at)]++ < MostHintTries) {
            Say("the tutorial's hand taps at " + Pixel(*at) + ": touching " +
                (element  ? element->GetGameObject().Name()
                 : object ? object->GetGameObject().Name()
                          : "there"));
            TapAt(*at);
            _levelRest = 45;
            return true;
        }
    }
    return false;
}

bool AutoPlayer::PlayZoomHint(Level& level, TutorialController& overlay) {
    auto* zoom = overlay.Zoom();
    if (!zoom || !zoom->IsVisible()) return false;
    if (_touches && !_touches->Finished()) return true;
    if (_hintTries["zoom"]++ >= MostHintTries) return false;
    // Two fingers near the middle of the screen spread apart, the room camera zooms in; close
    // to its nearest view they come together instead.
    auto* camera = level.GetRoomCamera();
    const bool in = !camera || camera->OrthographicSize() - camera->MinOrtoSize() > 1.5f;
    const Platform::Vector2 centre{Platform::Screen::Width() * 0.5f, Platform::Screen::Height() * 0.5f};
    const auto apart = [&](float spread, Platform::TouchPhase first, Platform::TouchPhase second) {
        return std::vector<Platform::Touch>{{0, centre - Platform::Vector2{spread, 0.0f}, first},
                                            {1, centre + Platform::Vector2{spread, 0.0f}, second}};
    };
    const float From = in ? 60.0f : 420.0f, To = in ? 420.0f : 60.0f;
    constexpr int Moves = 20;
    Say(std::string("the tutorial's zoom hint shows: pinching the room ") + (in ? "apart" : "together"));
    auto& script = StartTouches();
    script.Touch({{0, centre - Platform::Vector2{From, 0.0f}, Platform::TouchPhase::Began}}).Next();
    script.Touch(apart(From, Platform::TouchPhase::Stationary, Platform::TouchPhase::Began)).Next();
    for (int step = 1; step <= Moves; ++step)
        script.Touch(apart(From + (To - From) * static_cast<float>(step) / Moves, Platform::TouchPhase::Moved, Platform::TouchPhase::Moved)).Next();
    script.Touch(apart(To, Platform::TouchPhase::Stationary, Platform::TouchPhase::Ended)).Next();
    script.Touch({{0, centre - Platform::Vector2{To, 0.0f}, Platform::TouchPhase::Ended}}).Next().Touch({});
    script.Play();
    _levelRest = 45;
    return true;
}

bool AutoPlayer::TutorialHoldsDoor(const Door& door) const {
    auto* level = Level::Current();
    if (!level) return false;
    // A drawer step shows its hand once its item comes out of its box: the drawer waits for it.
    for (auto* step : level->GetGameObject().GetComponentsInChildren<Tutorial_Drawer>()) {
        const auto* item = step->tutorialStuff.Get();
        if (door.IsDrawer() == step->onlyForDrawers && item && !item->GetGameObject().ActiveInHierarchy()) return true;
    }
    return false;
}

bool AutoPlayer::PlayPurchasePopup() {
    auto* popup = PurchaseHousePopup::Current();
    if (!popup) {
        _purchaseTaps = 0;
        return false;
    }
    if (_touches && !_touches->Finished()) return true;
    // The button once the popup takes touches and its show is over, scale and fade (a tutorial
    // purchase shows its hand on it first).
    auto* button = popup->_purchaseButton.Get();
    const auto* rect = button ? button->GetComponent<Platform::RectTransform>() : nullptr;
    const auto* show = popup->GetGameObject().GetComponent<Wendax::UI::UIBaseAnimatedElement>();
    if (!rect || popup->IsClosing() || !popup->Interactable() || !button->IsInteractable() ||
        (show && Platform::Tweening::Tweens::IsTweening(show)) ||
        !button->GetGameObject().ActiveInHierarchy() || button->GetTransform().LossyScale().x < 0.99f)
        return true;
    if (_purchaseTaps++ >= MostHintTries) return true;
    Say("the purchase popup of " + popup->Parameters().HouseId + " is open: touching its purchase button");
    Tap(*rect);
    return true;
}

}  // namespace Game
