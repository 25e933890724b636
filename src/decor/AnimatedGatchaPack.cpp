/*
 * Shows a pack in the look of its type and runs it through its clips and particle effects.
 * UpdateView selects the settings entry that the opening effect later relies on, so it comes
 * before the play calls. Appearing leads into the idle clip through an end callback, while hiding
 * switches the object off after a fixed delay.
 */
#include "decor/AnimatedGatchaPack.h"

#include "framework/EngineClassesExtensions.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Game {

namespace {

void SetEffect(const Platform::ObjectRef<Platform::ParticleSystem>& effect, bool on) {
    if (auto* fx = effect.Get()) fx->GetGameObject().SetActive(on);
}

}  // namespace

AnimatedGatchaPack::AnimatedGatchaPack(const AnimatedGatchaPack& other)
    : Component(other),
      _renderers(other._renderers),
      _packTypeSettings(other._packTypeSettings),
      _idleClip(other._idleClip),
      _jumpClip(other._jumpClip),
      _hideClip(other._hideClip),
      _openClip(other._openClip),
      _openFx2(other._openFx2) {}

void AnimatedGatchaPack::RemapReferences(const Platform::ObjectRemap& remap) {
    for (auto& renderer : _renderers) remap.Remap(renderer);
    // The effects sit inside the per-type settings, so each entry has to be visited for a clone to
    // use its own.
    for (auto& settings : _packTypeSettings) {
        remap.Remap(settings.IdleFx);
        remap.Remap(settings.OpenFx);
    }
    remap.Remap(_openFx2);
}

Platform::Animation* AnimatedGatchaPack::Player() const { return GetComponent<Platform::Animation>(); }

const PackTypeSettings* AnimatedGatchaPack::Current() const {
    // UpdateView leaves a valid index whenever there are settings, so null means the list is
    // empty.
    return _current < _packTypeSettings.size() ? &_packTypeSettings[_current] : nullptr;
}

void AnimatedGatchaPack::UpdateView(InventoryPackType packType) {
    _currentType = packType;
    // A type without an entry falls back to the first one; among several entries for a type, the
    // first wins.
    _current = 0;
    for (std::size_t i = 0; i < _packTypeSettings.size(); ++i) {
        if (_packTypeSettings[i].PackType == packType) {
            _current = i;
            break;
        }
    }
    const auto* settings = Current();
    if (!settings) return;
    for (auto& renderer : _renderers)
        if (auto* target = renderer.Get()) target->SetSharedMaterial(settings->Material);
    // Effects of every type are switched off, not just the current one's, because the previous
    // type's idle effect may still be on.
    StopAllFx();
    SetEffect(settings->IdleFx, true);
}

void AnimatedGatchaPack::PlayAppearAnimation() {
    GetGameObject().SetActive(true);
    PlayAnimation(_jumpClip, [this] { PlayIdleAnimation(); });
}

void AnimatedGatchaPack::PlayIdleAnimation() { PlayAnimation(_idleClip); }

void AnimatedGatchaPack::PlayOpenAnimation() {
    if (const auto* settings = Current()) SetEffect(settings->OpenFx, true);
    PlayAnimation(_openClip);
}

void AnimatedGatchaPack::PlayItemsStartFx() { SetEffect(_openFx2, true); }

void AnimatedGatchaPack::MoveDown() {
    PlayAnimation(_hideClip);
    // Switching off depends on the delay and not on the clip's end, so the pack disappears even if
    // the hide clip could not start.
    Tovik::EngineClassesExtensions::Delayed(
        *this,
        [this] {
            if (auto* player = Player()) player->Stop(_hideClip);
            GetGameObject().SetActive(false);
        },
        MoveDownTime);
}

void AnimatedGatchaPack::StopAllFx() {
    for (const auto& settings : _packTypeSettings) {
        SetEffect(settings.IdleFx, false);
        SetEffect(settings.OpenFx, false);
    }
    SetEffect(_openFx2, false);
}

void AnimatedGatchaPack::MoveToInitialPosition() { GetTransform().SetLocalPosition(Platform::Vector3::zero); }

// The callback is dropped without being called when there is no player or the cross-fade is
// refused; after a refused jump clip, for instance, the idle clip does not follow.
void AnimatedGatchaPack::PlayAnimation(const std::string& clip, std::function<void()> onEnd) {
    auto* player = Player();
    if (!player || !player->CrossFade(clip, TransitionTime)) return;
    if (onEnd) player->GetState(clip)->AddEndCallback(std::move(onEnd));
}

}  // namespace Game
