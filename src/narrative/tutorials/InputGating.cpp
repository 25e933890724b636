/*
 * Forwards pointer-downs as an event and keeps the hold ring over a world point. Show picks the
 * camera, ShowProgress places and fills the ring, and LateUpdate takes it away again.
 */
#include "narrative/tutorials/InputGating.h"

#include "game/GameFlowLinks.h"
#include "narrative/tutorials/SurfacePoints.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace Game {

void ScreenTapDetector::OnPointerDown(Platform::PointerEventData& /*eventData*/) { Tap.Raise(); }

void TapAndHoldIndicator::ShowProgress(Platform::Vector3 pos, const Platform::Camera* camera, float progress) {
    GetGameObject().SetActive(true);
    auto* rect = GetComponent<Platform::RectTransform>();
    auto* parent = rect ? rect->ParentRect() : nullptr;
    if (parent) {
        const auto pixel = SurfacePoints::WorldToPixel(camera, pos + Platform::Vector3{0.0f, HeightAbove, 0.0f});
        // A pixel that has no point on the parent leaves the ring where it was.
        if (const auto local = SurfacePoints::PixelToLocal(*parent, pixel)) rect->SetAnchoredPosition(*local);
    }
    if (auto* fill = _progress.Get()) fill->SetFillAmount(progress);
    _hideOnNextUpdate = false;
}

void TapAndHoldIndicator::Show(Platform::Vector3 worldPos, float progress) {
    const auto* tutorials = GameFlowLinks::Tutorials();
    const Platform::Camera* camera = tutorials ? tutorials->GameCamera() : nullptr;
    ShowProgress(worldPos, camera ? camera : Platform::Camera::Main(), progress);
}

void TapAndHoldIndicator::Hide() { GetGameObject().SetActive(false); }

void TapAndHoldIndicator::LateUpdate() {
    // ShowProgress clears the flag and this call sets it again. Refreshed in frame 10 only, the
    // ring survives frame 10's LateUpdate and is hidden in frame 11's.
    if (_hideOnNextUpdate) GetGameObject().SetActive(false);
    _hideOnNextUpdate = true;
}

}  // namespace Game
