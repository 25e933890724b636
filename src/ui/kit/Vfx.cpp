#include "ui/kit/Vfx.h"

#include <utility>

#include "framework/Random.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/GameObject.h"

namespace Wendax::UI {

Platform::ParticleSystem* Vfx::ParticleSystem() const { return GetComponent<Platform::ParticleSystem>(); }

Platform::AudioSource* Vfx::AudioSource() const { return GetComponent<Platform::AudioSource>(); }

void Vfx::Play() {
    if (auto* particles = ParticleSystem()) {
        particles->Clear(true);
        particles->Play(true);
    }
    if (auto* source = AudioSource()) {
        if (!_clips.empty())
            source->SetClip(_clips[static_cast<std::size_t>(Tovik::Random::Range(0, static_cast<int>(_clips.size())))]);
        source->Play();
    }
}

void Vfx::Stop(std::function<void()> callback) {
    if (auto* particles = ParticleSystem()) particles->Stop(true);
    _stopCallback = std::move(callback);
    // Only an active effect ages its particles; any other is done now.
    if (!IsAlive() || !IsActiveAndEnabled()) RunStopCallback();
}

bool Vfx::IsAlive() const {
    const auto* particles = ParticleSystem();
    return particles && particles->IsAlive(true);
}

void Vfx::Update() {
    if (_stopCallback && !IsAlive()) RunStopCallback();
}

void Vfx::OnDisable() { RunStopCallback(); }

void Vfx::RunStopCallback() {
    // Taken out first: the callback may stop the effect again with a new one.
    if (auto callback = std::exchange(_stopCallback, nullptr)) callback();
}

}  // namespace Wendax::UI
