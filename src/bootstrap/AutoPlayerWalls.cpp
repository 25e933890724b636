// The scripted player's wall work: the wall's pin, a variant of the panel and its select button,
// a tap on the material box once it has landed, then each unfinished tile rubbed (paint) or
// tapped (wallpaper) at its middle. Touches only; the scene tells where.
#include <string>
#include <vector>

#include "bootstrap/AutoPlayer.h"
#include "decor/RedecorSelector.h"
#include "decor/RedecorVariant.h"
#include "game/level/Level.h"
#include "gameplay/customisation/MaterialBox.h"
#include "gameplay/customisation/RedecorWall.h"
#include "gameplay/customisation/UiPin.h"
#include "gameplay/customisation/WallBrushTile.h"
#include "platform/core/Console.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "ui/kit/WenButton.h"

namespace Game {

namespace {

// Written to _levelRest before a true return: a tap leaves 30, a rub or a wait for the box leaves
// 20.
constexpr int WallRestAfterTap = 30;
constexpr int WallRestAfterRub = 20;
// Tries allowed per wall, kept in _boxTaps between calls. Once the count reaches 40 the wall is
// skipped, so one that cannot be finished does not hold up the walls after it.
constexpr int MostWallTouches = 40;

// Null is accepted and counts as not pressable. The button's own flag is not enough: a canvas
// group above it can switch input off as well.
bool Pressable(const Platform::Button* button) {
    return button && button->GetGameObject().ActiveInHierarchy() && button->IsInteractable() &&
           Platform::CanvasGroup::InteractableInHierarchy(button->GetGameObject());
}

}  // namespace

// Each call works on the first wall that has something to do and makes at most one move there.
// True means a touch was made or a box is still on its way; false means there was nothing to touch
// now.
bool AutoPlayer::PlayWalls(Level& level, const Platform::Camera& camera) {
    auto& root = level.GetGameObject();
    for (auto* wall : root.GetComponentsInChildren<RedecorWall>()) {
        if (wall->WallTiles().empty() || wall->IsCompleted() || !wall->AllowEdit()) continue;
        const std::string name = wall->GetGameObject().Name();
        // The count is keyed by the wall's object name, so walls with the same name share one
        // limit.
        int& touches = _boxTaps["wall " + name];
        if (touches >= MostWallTouches) continue;

        // The variant panel the wall's pin opened: a variant, then its select button.
        if (auto* selector = ObjectWithPinAndV3Selector::LevelSelector(); selector && wall->IsEditing() && !wall->IsPainting()) {
            // A hidden panel ends the call before the count goes up, so waiting for it costs no
            // tries.
            if (!selector->GetGameObject().ActiveInHierarchy()) return false;
            // Counted before anything is found to press, so a panel whose buttons stay disabled
            // still runs into the limit.
            ++touches;
            // Without a selected variant the first pressable one is tapped and the select button
            // waits for a later call. If none can be pressed, control falls through to the select
            // button.
            if (!selector->SelectedObject()) {
                for (const auto& variant : selector->Variants()) {
                    auto* button = variant ? variant->Button() : nullptr;
                    const auto* rect = button ? button->GetComponent<Platform::RectTransform>() : nullptr;
                    if (!rect || !Pressable(button)) continue;
                    Say("choosing a paint for the wall " + name + " in the variant panel");
                    Tap(*rect);
                    _levelRest = WallRestAfterTap;
                    return true;
                }
            }
            auto* select = selector->_selectButton.Get();
            const auto* rect = select ? select->GetComponent<Platform::RectTransform>() : nullptr;
            if (!rect || !Pressable(select)) return false;
            Say("touching the select button of the wall " + name);
            Tap(*rect);
            _levelRest = WallRestAfterTap;
            return true;
        }
        if (!wall->IsPainting()) {
            auto* pin = wall->ScreenPin();
            const auto* rect = pin ? pin->Root() : nullptr;
            // A pin that cannot be clicked yet moves on to the next wall instead of ending the
            // call.
            if (!rect || !wall->IsPinVisible() || !pin->CanClick()) continue;
            ++touches;
            Say("touching the pin of the wall " + name);
            Tap(*rect);
            _levelRest = WallRestAfterTap;
            return true;
        }

        // The box drops in; once it has landed it is tapped once for its material.
        auto* box = wall->SelectedBox();
        // Waiting for the box returns true but is not counted as a try.
        if (!box || !box->IsInPlace) {
            _levelRest = WallRestAfterRub;
            return true;
        }
        // The box's address is part of the key, so another box on the same wall gets a tap of its
        // own. The reference in touches is used again below, so _boxTaps must keep references
        // valid when a key is added.
        int& boxTaps = _boxTaps["box " + name + " " + std::to_string(reinterpret_cast<std::uintptr_t>(box))];
        if (boxTaps == 0) {
            // Marked before the collider is looked up: a box without one is not retried, and the
            // tiles are worked on in this same call.
            ++boxTaps;
            if (auto* collider = box->Collider()) {
                Say(std::string("tapping the ") + (box->IsWallpaperBox() ? "wallpaper" : "paint") +
                    " box of the wall " + name);
                TapWorld(camera, collider->Bounds().center);
                _levelRest = WallRestAfterTap;
                return true;
            }
        }

        ++touches;
        std::vector<std::vector<Platform::Vector3>> strokes;
        const auto& tiles = wall->WallTiles();
        for (std::size_t i = 0; i < tiles.size(); ++i) {
            auto* paint = tiles[i].paintTile.Get();
            // WallTiles() and Tiles are read with the same index, so both must list the tiles in
            // the same order and Tiles must be at least as long.
            if (tiles[i].hardToPaint || wall->Tiles[i].Object || !paint || !paint->GetGameObject().ActiveInHierarchy()) continue;
            const auto& at = paint->GetTransform();
            // Wallpaper takes one tap per call, on the first tile left; the remaining ones are
            // looked at afresh next time.
            if (box->IsWallpaperBox()) {
                Say("wallpapering the column of " + tiles[i].placeholder->GetGameObject().Name() + " of the wall " +
                    name);
                TapWorld(camera, at.Position());
                _levelRest = WallRestAfterTap;
                return true;
            }
            // Middle, then 0.1 to one side and 0.1 to the other in the tile's own space, so the
            // rub follows the tile's rotation and scale: at scale 2 it reaches 0.2 each way in the
            // world.
            strokes.push_back({at.TransformPoint({0.0f, 0.0f, 0.0f}), at.TransformPoint({0.1f, 0.0f, 0.0f}), at.TransformPoint({-0.1f, 0.0f, 0.0f})});
        }
        // Nothing left to rub, though the try was already counted, so a wall stuck in this state
        // is skipped in the end.
        if (strokes.empty()) return false;
        Say("painting the wall " + name + " (" + std::to_string(strokes.size()) + " tiles left)");
        Rub(camera, strokes);
        _levelRest = WallRestAfterRub;
        return true;
    }
    return false;
}

}  // namespace Game
