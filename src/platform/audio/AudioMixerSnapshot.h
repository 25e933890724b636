#pragma once
// A named state of a mixer's parameters that the mixer can blend to over time.
#include <map>
#include <string>

namespace Platform {

class AudioMixer;

/// Owned by its mixer and valid as long as the mixer is.
class AudioMixerSnapshot {
public:
    AudioMixerSnapshot(AudioMixer& mixer, std::string name, std::map<std::string, float> values);
    AudioMixerSnapshot(const AudioMixerSnapshot&) = delete;
    AudioMixerSnapshot& operator=(const AudioMixerSnapshot&) = delete;

    const std::string& Name() const { return _name; }
    AudioMixer& Mixer() const { return _mixer; }
    /// Parameter values of this state; parameters it leaves out keep their value.
    const std::map<std::string, float>& Values() const { return _values; }
    /// Blends the mixer to this snapshot over `seconds` of unscaled frame time (at once for 0).
    void TransitionTo(float seconds);

private:
    AudioMixer& _mixer;
    std::string _name;
    std::map<std::string, float> _values;
};

}  // namespace Platform
