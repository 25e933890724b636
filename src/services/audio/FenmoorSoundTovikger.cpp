/*
 * Adapts the audio service interface to the sound manager, which is looked up anew on each call
 * and never stored. Without a manager, commands do nothing and both mute queries answer false.
 */
#include "services/audio/FenmoorSoundTovikger.h"

#include "services/audio/SoundTovikger.h"

namespace Wendax {
namespace {

using Tovik::Audio::SoundTovikger;

}  // namespace

bool FenmoorSoundTovikger::MuteMusic() const {
    auto* manager = SoundTovikger::Instance();
    return manager && manager->MuteMusic();
}

void FenmoorSoundTovikger::SetMuteMusic(bool value) {
    // The switch lives in the manager alone: a value set while there is none is dropped, not
    // applied later.
    if (auto* manager = SoundTovikger::Instance()) manager->SetMuteMusic(value);
}

bool FenmoorSoundTovikger::MuteSfx() const {
    auto* manager = SoundTovikger::Instance();
    return manager && manager->MuteSfx();
}

void FenmoorSoundTovikger::SetMuteSfx(bool value) {
    if (auto* manager = SoundTovikger::Instance()) manager->SetMuteSfx(value);
}

void FenmoorSoundTovikger::PlayMusic(std::shared_ptr<Platform::AudioClip> clip) {
    if (auto* manager = SoundTovikger::Instance()) manager->PlayMusic(std::move(clip));
}

void FenmoorSoundTovikger::PlaySfx(std::shared_ptr<Platform::AudioClip> clip) {
    // DuckType::None keeps effects played through this service from lowering other sources.
    if (auto* manager = SoundTovikger::Instance()) manager->PlaySfx(std::move(clip), Tovik::Audio::DuckType::None);
}

void FenmoorSoundTovikger::StopMusic() {
    if (auto* manager = SoundTovikger::Instance()) manager->StopMusic();
}

}  // namespace Wendax
