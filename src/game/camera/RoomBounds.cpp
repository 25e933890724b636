#include "game/camera/RoomBounds.h"

#include "app/AppHost.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "services/ads/AdsService.h"

namespace Game {

const Platform::Bounds& RoomBounds::Bounds() {
    CalculateRoomBounds(false);
    return _cachedBounds;
}

void RoomBounds::CalculateRoomBounds(bool force) {
    if (_boundsCalculated && !force) return;
    _boundsCalculated = true;
    if (auto* box = GetComponent<Platform::BoxCollider>()) {
        // The collider only describes the room: it stays off so nothing hits it.
        box->SetEnabled(true);
        _cachedBounds = box->Bounds();
        box->SetEnabled(false);
    } else {
        _cachedBounds = Platform::Bounds(GetTransform().Position(), {10, 10, 10});
    }
    float extraHeight = 2.0f;
    // Without a host (tools, tests) there is no ads facade to ask.
    auto* ads = Vornis::AppHost::Instance() ? Wendax::AdsService::Instance() : nullptr;
    if (ads && ads->IsBannerAvailable()) extraHeight += 3.0f;
    _cachedBounds.extents.y += extraHeight * 0.5f;
}

}  // namespace Game
