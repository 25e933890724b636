/*
 * Shows how full a gift box is through its renderer's material and plays its idle and open
 * animations. PlayOpen keeps two actions and sets a trigger; the animator's clip events,
 * subscribed in Awake, later run those actions. The idle effect starts through a delayed tween
 * whose id is the effect itself, which is how StopIdleVfx finds it. The setters write to the
 * material at once, while Update refreshes the fill heights each frame.
 */
#include "ui/kit/GiftBox.h"

#include "platform/render/Material.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"

namespace Wendax::UI {

namespace {

const int FillState = Platform::Material::PropertyToID("_FillState");
const int FillColor = Platform::Material::PropertyToID("_FillColor");
const int FillStart = Platform::Material::PropertyToID("_FillStart");
const int FillEnd = Platform::Material::PropertyToID("_FillEnd");
const int LerpValue = Platform::Material::PropertyToID("_LerpValue");

const int IdleTrigger = Platform::Animator::StringToHash("Idle");
const int OpenTrigger = Platform::Animator::StringToHash("Open");
const int OpenResultTrigger = Platform::Animator::StringToHash("Open_Result");

}  // namespace

void GiftBox::Awake() {
    UpdateProgressionTint();
    // Without an animator nothing is subscribed, and the kept actions run only if DoOpenVfx and
    // DoOpenCallback are called directly.
    if (auto* animator = _animator.Get())
        _clipEvents = animator->ClipEventRaised().Subscribe([this](const std::string& name) {
            if (name == "DoOpenVfx") DoOpenVfx();
            else if (name == "DoOpenCallback") DoOpenCallback();
        });
}

void GiftBox::OnDestroy() {
    // The handler captures `this`, so the subscription must not outlive the box.
    _clipEvents = {};
    StopIdleVfx();
}

void GiftBox::PlayIdle() {
    SetFilled(true);
    if (auto* animator = _animator.Get()) animator->SetTrigger(IdleTrigger);
    auto* vfx = _idleVfx.Get();
    if (!vfx) return;
    Platform::ObjectRef<Platform::ParticleSystem> ref(vfx);
    auto sequence = Platform::Tweening::Tweens::CreateSequence();
    sequence.AppendInterval(0.1f);
    sequence.AppendCallback([ref] {
        if (auto* effect = ref.Get()) effect->Play();
    });
    // PlayOpen called 0.05 s after PlayIdle kills this sequence by its id, so the effect never
    // starts.
    sequence.SetId(vfx);
}

void GiftBox::PlayOpen(bool jumpOn, std::function<void()> openVfx, std::function<void()> openCallback) {
    _openVfx = std::move(openVfx);
    _openCallback = std::move(openCallback);
    SetFilled(true);
    if (auto* animator = _animator.Get()) animator->SetTrigger(jumpOn ? OpenResultTrigger : OpenTrigger);
    StopIdleVfx();
}

void GiftBox::DoOpenVfx() {
    // The member is emptied before the call, so an action that calls PlayOpen keeps its new
    // actions, and a repeated event finds nothing to run.
    if (auto action = std::exchange(_openVfx, {})) action();
}

void GiftBox::DoOpenCallback() {
    if (auto action = std::exchange(_openCallback, {})) action();
}

void GiftBox::StopIdleVfx() {
    auto* vfx = _idleVfx.Get();
    if (!vfx) return;
    // Killed first, or a start still waiting out its 0.1 s would play the effect after the stop.
    Platform::Tweening::Tweens::Kill(vfx);
    vfx->Stop();
}

void GiftBox::SetProgress(float value) {
    _progress = value;
    if (auto* renderer = _renderer.Get())
        if (auto material = renderer->GetMaterial()) material->SetFloat(FillState, value);
}

void GiftBox::SetFilled(bool value) {
    _isFilled = value;
    UpdateProgressionTint();
}

void GiftBox::SetOverlayIntensity(float value) {
    _overlayIntensity = value;
    if (auto* renderer = _renderer.Get())
        if (auto material = renderer->GetMaterial()) material->SetFloat(LerpValue, value);
}

bool GiftBox::Visible() const {
    const auto* renderer = _renderer.Get();
    return renderer && renderer->Enabled();
}

// With y position 10, y scale 2 and bounds -100 and 150, the local heights are 10 - 200 = -190 and
// 10 + 300 = 310. Without a parent they are returned as they are.
std::pair<Platform::Vector3, Platform::Vector3> GiftBox::FillRange() const {
    const auto& transform = GetTransform();
    const auto at = transform.LocalPosition();
    const auto scale = transform.LocalScale();
    Platform::Vector3 low{at.x - scale.x * halfSize, at.y + _bottomBound * scale.y, at.z - scale.z * halfSize};
    Platform::Vector3 high{at.x + scale.x * halfSize, at.y + _topBound * scale.y, at.z + scale.z * halfSize};
    if (const auto* parent = transform.Parent()) {
        low = parent->TransformPoint(low);
        high = parent->TransformPoint(high);
    }
    return {low, high};
}

void GiftBox::Update() {
    auto* renderer = _renderer.Get();
    auto material = renderer ? renderer->GetMaterial() : nullptr;
    if (!material) return;
    const auto [low, high] = FillRange();
    material->SetFloat(FillStart, low.y);
    material->SetFloat(FillEnd, high.y);
}

// A tint set while filled is only stored; it shows once SetFilled(false) runs.
void GiftBox::UpdateProgressionTint() {
    if (auto* renderer = _renderer.Get())
        if (auto material = renderer->GetMaterial()) material->SetColor(FillColor, _isFilled ? Platform::Color::white : _progressionTint);
}

}  // namespace Wendax::UI
