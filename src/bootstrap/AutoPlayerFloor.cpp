// The scripted player's floor work: the floor's pin (the covering is then chosen in the variant
// panel by the pins' routine), a tap on the floor box once it has landed, then one sweep over the
// middles of the counted tiles still bare; Next is the level's. Touches only; the scene tells where.
#include <string>
#include <vector>

#include "bootstrap/AutoPlayer.h"
#include "game/level/Level.h"
#include "gameplay/customisation/AbstractRedecorItem.h"
#include "gameplay/customisation/MaterialBox.h"
#include "gameplay/customisation/RedecorFloor.h"
#include "gameplay/customisation/UiPin.h"
#include "platform/core/Console.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/RectTransform.h"

namespace Game {

namespace {

constexpr int FloorRestAfterTap = 30;
constexpr int FloorRestAfterSweep = 20;
constexpr int MostFloorTouches = 40;

}  // namespace

bool AutoPlayer::PlayFloors(Level& level, const Platform::Camera& camera) {
    for (auto* floor : level.GetGameObject().GetComponentsInChildren<RedecorFloor>()) {
        if (floor->FloorTiles().empty() || !floor->AllowEdit() || floor->IsCompleted()) continue;
        // The covering is chosen in the variant panel by the pins' routine.
        if (RedecorFloor::PanelOpened()) return false;
        const std::string name = floor->GetGameObject().Name();
        int& touches = _boxTaps["floor " + name];
        if (touches >= MostFloorTouches) continue;

        if (!floor->IsLaying()) {
            auto* pin = floor->ScreenPin();
            const auto* rect = pin ? pin->Root() : nullptr;
            if (!rect || !floor->IsPinVisible() || !pin->CanClick()) continue;
            ++touches;
            Say("touching the pin of the floor " + name);
            Tap(*rect);
            _levelRest = FloorRestAfterTap;
            return true;
        }

        // The box drops in; once it has landed it is tapped once for its covering.
        auto* box = floor->SelectedBox();
        if (!box || !box->IsInPlace) {
            _levelRest = FloorRestAfterSweep;
            return true;
        }
        int& boxTaps = _boxTaps["floor box " + name + " " + std::to_string(reinterpret_cast<std::uintptr_t>(box))];
        if (boxTaps == 0) {
            ++boxTaps;
            if (auto* collider = box->Collider()) {
                Say("tapping the floor box of the floor " + name);
                TapWorld(camera, collider->Bounds().center);
                _levelRest = FloorRestAfterTap;
                return true;
            }
        }

        ++touches;
        std::vector<Platform::Vector3> sweep;
        for (std::size_t i = 0; i < floor->FloorTiles().size(); ++i) {
            auto* tile = floor->TileAt(i);
            auto* collider = tile ? tile->GetComponent<Platform::Collider>() : nullptr;
            if (!collider || !floor->IsCountedTile(i) || floor->TileObjects[i]) continue;
            const auto bounds = collider->Bounds();
            sweep.push_back({bounds.center.x, bounds.max().y, bounds.center.z});
        }
        if (sweep.empty()) return false;
        Say("laying the floor " + name + " (" + std::to_string(sweep.size()) + " tiles left)");
        Rub(camera, {sweep});
        _levelRest = FloorRestAfterSweep;
        return true;
    }
    return false;
}

}  // namespace Game
