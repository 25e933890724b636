/*
 * Holds a named set of values and hands transitions to its mixer, which keeps all the blend state.
 */
#include "platform/audio/AudioMixerSnapshot.h"

#include "platform/audio/AudioMixer.h"

namespace Platform {

AudioMixerSnapshot::AudioMixerSnapshot(AudioMixer& mixer, std::string name, std::map<std::string, float> values)
    : _mixer(mixer), _name(std::move(name)), _values(std::move(values)) {}

void AudioMixerSnapshot::TransitionTo(float seconds) { _mixer.TransitionToSnapshot(*this, seconds); }

}  // namespace Platform
