#pragma once
// The headless audio mixer: parameters in decibels, snapshots blended over time, groups by path.
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/audio/AudioMixerData.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/audio/AudioMixerSnapshot.h"

namespace Platform {

/// Nothing reaches a device; every value the mixer would apply can be read back. Transitions
/// follow the frame loop's unscaled time and are evaluated when read. Main thread only.
class AudioMixer {
public:
    explicit AudioMixer(const AudioMixerData& data);
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    const std::string& Name() const { return _name; }

    // Exposed parameters. Non-exposed names are refused (false) and leave `value` untouched.
    bool SetFloat(const std::string& name, float value);
    bool GetFloat(const std::string& name, float& value) const;
    /// Hands an exposed parameter back to the snapshots.
    bool ClearFloat(const std::string& name);
    bool IsExposed(const std::string& name) const { return _exposed.contains(name); }

    // Snapshots.
    AudioMixerSnapshot* FindSnapshot(const std::string& name) const;
    /// Starts blending from the current values to the snapshot's; a running blend is replaced.
    void TransitionToSnapshot(AudioMixerSnapshot& snapshot, float seconds);
    /// The snapshot last moved to (the start snapshot before that); null when none.
    const AudioMixerSnapshot* TargetSnapshot() const { return _target; }
    /// 0 at the start of the running blend, 1 once it is complete (or when there is none).
    float TransitionProgress() const;
    /// A parameter's value now: an exposed override, else the blend; none for unknown names.
    std::optional<float> Value(const std::string& parameter) const;

    // Groups, in the order of the asset.
    const std::vector<std::shared_ptr<AudioMixerGroup>>& Groups() const { return _groups; }
    std::vector<std::shared_ptr<AudioMixerGroup>> FindMatchingGroups(const std::string& subPath) const;

private:
    std::map<std::string, float> BlendedValues() const;

    std::string _name;
    std::map<std::string, float> _from;  // values when the running blend started
    std::set<std::string> _exposed;
    std::map<std::string, float> _overrides;
    std::vector<std::unique_ptr<AudioMixerSnapshot>> _snapshots;
    std::vector<std::shared_ptr<AudioMixerGroup>> _groups;
    const AudioMixerSnapshot* _target = nullptr;
    double _transitionStart = 0;
    double _transitionSeconds = 0;
};

}  // namespace Platform
