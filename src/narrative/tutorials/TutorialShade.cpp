/*
 * Darkens the screen around one rectangular hole, catches touches outside it and holds the back
 * button while shown. Show stores a binding that computes the hole from a target, and Update
 * recomputes it while the binding tracks. Touch tests and hole taps both read the rectangle last
 * given to the image. The fades are tagged with the shade, so each Show or Hide first kills those
 * still running, and a tap callback lasts only until the next Show, Hide or tap in the hole.
 */
#include "narrative/tutorials/TutorialShade.h"

#include <utility>

#include "narrative/tutorials/BackButtonRegistration.h"
#include "narrative/tutorials/SurfacePoints.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Camera.h"
#include "ui/screens/BackButtonPressedEventArgs.h"

namespace Game {

using Platform::Tweening::Ease;
using Platform::Tweening::Tweens;

namespace {

// The tween holds a reference object and not a raw pointer, so it can outlast the image: reads
// then give 0 and writes do nothing.
Platform::Tweening::Tween AlphaTo(const Platform::ObjectRef<Wendax::UI::RectHoleImage>& image, float alpha, float duration) {
    return Tweens::To<float>([image] { return image ? image->Alpha() : 0.0f; },
                             [image](float value) {
                                 if (auto* present = image.Get()) present->SetAlpha(value);
                             },
                             alpha, duration);
}

Platform::Tweening::Tween BlendTo(const Platform::ObjectRef<Wendax::UI::RectHoleImage>& image, float blend, float duration) {
    return Tweens::To<float>([image] { return image ? image->RectLerp() : 0.0f; },
                             [image](float value) {
                                 if (auto* present = image.Get()) present->SetRectLerp(value);
                             },
                             blend, duration);
}

}  // namespace

// Takes a box of Size around the target in the world's XY plane and converts two opposite corners:
// centre (2, 1) with size (1, 3) gives (1.5, -0.5) and (2.5, 2.5). If the target is gone or a
// corner can't be converted, the last good rectangle stands.
Platform::Rect TutorialShade::BindToTransform::GetTargetRect(const TutorialShade& shade) {
    auto* target = Target.Get();
    auto* space = shade.GetComponent<Platform::RectTransform>();
    if (!target || !space) return _lastRect;
    const auto centre = target->Position();
    const Platform::Vector3 min{centre.x - Size.x / 2, centre.y - Size.y / 2, centre.z};
    const Platform::Vector3 max{centre.x + Size.x / 2, centre.y + Size.y / 2, centre.z};
    const auto* camera = shade.Surface() ? shade.Surface()->GameCamera() : nullptr;
    if (!camera) camera = Platform::Camera::Main();
    const auto a = SurfacePoints::PixelToLocal(*space, SurfacePoints::WorldToPixel(camera, min));
    const auto b = SurfacePoints::PixelToLocal(*space, SurfacePoints::WorldToPixel(camera, max));
    if (a && b) _lastRect = SurfacePoints::Spanning(*a, *b);
    return _lastRect;
}

Platform::Rect TutorialShade::BindToRectTransform::GetTargetRect(const TutorialShade& shade) {
    auto* target = Target.Get();
    auto* space = shade.GetComponent<Platform::RectTransform>();
    if (!target || !space) return _lastRect;
    if (const auto rect = SurfacePoints::RectInLocalSpace(*target, *space)) _lastRect = *rect;
    return _lastRect;
}

TutorialShade::~TutorialShade() { Register(false); }

void TutorialShade::Register(bool registered) { SetBackButtonRegistered(*this, _registered, registered); }

void TutorialShade::Show(std::shared_ptr<Params> parameters) {
    auto* image = _image.Get();
    if (!_isInited && image) {
        _isInited = true;
        // The image's authored look is read once, before it is zeroed; reading it on a later Show
        // would take the hidden alpha of 0 as the default.
        _defaultAlpha = image->Alpha();
        _defaultMargin = image->Margin();
        _defaultPadding = image->Padding();
        image->SetRectLerp(0.0f);
        image->SetAlpha(0.0f);
    }
    // Must come before the new parameters are stored, since it drops the current ones. With null
    // parameters, Show therefore amounts to an immediate hide.
    HideImmediate();
    if (!parameters) return;
    _params = std::move(parameters);
    Register(true);
    GetGameObject().SetActive(true);
    if (image) {
        // A negative value means "use the image's own": -1 falls back to the default, while 0 is a
        // real setting.
        image->SetPadding(_params->Padding >= 0.0f ? _params->Padding : _defaultPadding);
        image->SetMargin(_params->Margin >= 0.0f ? _params->Margin : _defaultMargin);
    }
    UpdateHole();
    if (!image) return;
    if (_params->Animate) {
        // The delay holds back only the fade. The object is active, the back button taken and the
        // hole in place from the moment of Show.
        const float delay = std::max(0.0f, _params->Delay);
        AlphaTo(_image, _defaultAlpha, AnimationDuration).SetEase(Ease::OutQuad).SetDelay(delay).SetUpdate(true).SetId(this);
        BlendTo(_image, 1.0f, AnimationDuration).SetEase(Ease::OutExpo).SetDelay(delay).SetUpdate(true).SetId(this);
    } else {
        image->SetRectLerp(1.0f);
        image->SetAlpha(_defaultAlpha);
    }
}

// The animated path releases the back button and the tap callback at once but keeps the parameters
// until the fade ends, so the hole goes on following its target meanwhile. A Show during the fade
// kills these tweens, and with them the completion that would hide the new shade.
void TutorialShade::Hide() {
    if (!_params) return;
    if (!_params->Animate || !_image) return HideImmediate();
    Tweens::Kill(this);
    Register(false);
    _holeTapped = nullptr;
    AlphaTo(_image, 0.0f, AnimationDuration).SetEase(Ease::OutExpo).SetUpdate(true).SetId(this);
    BlendTo(_image, 0.0f, AnimationDuration).SetEase(Ease::OutQuad).SetUpdate(true).SetId(this).OnComplete([this] { HideImmediate(); });
}

void TutorialShade::HideImmediate() {
    Register(false);
    Tweens::Kill(this);
    GetGameObject().SetActive(false);
    _params.reset();
    _holeTapped = nullptr;
    if (auto* image = _image.Get(); image && _isInited) {
        image->SetRectLerp(0.0f);
        image->SetAlpha(0.0f);
    }
}

void TutorialShade::ShowBindedToTransform(Platform::Transform* target, Platform::Vector2 size, float delay) {
    auto params = std::make_shared<BindToTransform>();
    params->Target = target;
    params->Size = size;
    params->Delay = delay;
    Show(std::move(params));
}

void TutorialShade::ShowBindedToRectTransform(Platform::RectTransform* target, bool tracking, float delay) {
    auto params = std::make_shared<BindToRectTransform>();
    params->Target = target;
    params->TrackingEnabled = tracking;
    params->Delay = delay;
    Show(std::move(params));
}

void TutorialShade::ShowBindedToRectTransform(Platform::Transform* target, bool tracking, float delay) {
    ShowBindedToRectTransform(target ? target->GetGameObject().GetComponent<Platform::RectTransform>() : nullptr, tracking, delay);
}

void TutorialShade::UpdateHole() {
    auto* image = _image.Get();
    if (!_params || !image) return;
    image->SetFocusedRect(_params->GetTargetRect(*this));
}

// True means the shade itself takes the touch; a point inside the hole gives false and falls
// through to what is below. Without parameters or an image nothing is held back.
bool TutorialShade::IsRaycastLocationValid(Platform::Vector2 localPoint) const {
    const auto* image = _image.Get();
    if (!_params || !image) return false;
    return !image->FocusedRect().Contains(localPoint);
}

bool TutorialShade::CoversPixel(Platform::Vector2 screenPos) const {
    if (!_params || !GetGameObject().ActiveInHierarchy()) return false;
    const auto* space = GetComponent<Platform::RectTransform>();
    const auto local = space ? SurfacePoints::PixelToLocal(*space, screenPos) : std::nullopt;
    // A shade on no canvas holds no hole to pass through.
    return !local || IsRaycastLocationValid(*local);
}

void TutorialShade::OnBackButtonPressed(Wendax::IBackButtonPressedEventArgs& args) {
    Wendax::BackButtonPressedEventArgsExtensions::Suppress(args);
}

void TutorialShade::Update() {
    if (!_params) return;
    if (_params->IsTrackingEnabled()) UpdateHole();
    if (!_holeTapped || !_image) return;
    const auto* space = GetComponent<Platform::RectTransform>();
    for (const auto& touch : Platform::Input::Touches()) {
        // Only a touch that starts this frame counts, so a finger already resting on the hole when
        // the shade appears does not trigger it.
        if (touch.Phase != Platform::TouchPhase::Began || !space) continue;
        const auto local = SurfacePoints::PixelToLocal(*space, touch.Position);
        if (!local || !_image->FocusedRect().Contains(*local)) continue;
        // Taken first: the callback may show the next shade.
        auto tapped = std::exchange(_holeTapped, nullptr);
        tapped();
        // Stops at the first hit, since the callback may have replaced the parameters and the
        // hole; a second touch of the same frame must not be tested against the new ones.
        return;
    }
}

void TutorialShade::OnDestroy() {
    Register(false);
    // The hide fade's completion captures `this`, so it has to end with the shade.
    Tweens::Kill(this);
}

}  // namespace Game
