/*
 * Computes parameter values on demand from the blend's starting values, its target snapshot and
 * the frame loop's clock, so nothing has to tick. Overrides lie on top of the blend and do not
 * stop it. The key set of _from is fixed at construction: blending changes values but neither adds
 * nor removes names, and GetFloat depends on that.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>

#include "platform/runtime/FrameLoop.h"

namespace Platform {
namespace {

double Now() { return FrameLoop::Instance().UnscaledTime(); }

}  // namespace

AudioMixer::AudioMixer(const AudioMixerData& data) : _name(data.name), _from(data.parameters) {
    // An exposed name without a default is dropped, so each exposed parameter has a value to read.
    for (const auto& name : data.exposed)
        if (_from.contains(name)) _exposed.insert(name);
    // For duplicate names the first snapshot wins, as it does for group paths below. Holding
    // snapshots by pointer keeps their addresses stable for _target while the vector grows.
    for (const auto& snapshot : data.snapshots)
        if (!FindSnapshot(snapshot.name))
            _snapshots.push_back(std::make_unique<AudioMixerSnapshot>(*this, snapshot.name, snapshot.values));
    for (const auto& path : data.groups)
        if (std::none_of(_groups.begin(), _groups.end(), [&](const auto& g) { return g->Path() == path; }))
            _groups.push_back(std::make_shared<AudioMixerGroup>(path));
    // Must follow the filling of _snapshots. With 0 seconds the start snapshot applies at once,
    // over the defaults already in _from.
    if (auto* start = FindSnapshot(data.startSnapshot)) TransitionToSnapshot(*start, 0);
}

bool AudioMixer::SetFloat(const std::string& name, float value) {
    if (!IsExposed(name)) return false;
    _overrides.insert_or_assign(name, value);
    return true;
}

bool AudioMixer::GetFloat(const std::string& name, float& value) const {
    if (!IsExposed(name)) return false;
    // The dereference relies on exposed names being a subset of the keys of _from.
    value = *Value(name);
    return true;
}

bool AudioMixer::ClearFloat(const std::string& name) {
    if (!IsExposed(name)) return false;
    // The blend kept running beneath the override, so the value goes to where the blend is now,
    // not to where it was when overridden.
    _overrides.erase(name);
    return true;
}

AudioMixerSnapshot* AudioMixer::FindSnapshot(const std::string& name) const {
    for (const auto& snapshot : _snapshots)
        if (snapshot->Name() == name) return snapshot.get();
    return nullptr;
}

void AudioMixer::TransitionToSnapshot(AudioMixerSnapshot& snapshot, float seconds) {
    // A blend interrupted half-way starts the next one from where it got to, not from its end.
    _from = BlendedValues();
    _target = &snapshot;
    _transitionStart = Now();
    _transitionSeconds = std::max(0.0f, seconds);
}

float AudioMixer::TransitionProgress() const {
    // The zero check also keeps the division below from dividing by 0.
    if (!_target || _transitionSeconds <= 0) return 1;
    return static_cast<float>(std::clamp((Now() - _transitionStart) / _transitionSeconds, 0.0, 1.0));
}

std::map<std::string, float> AudioMixer::BlendedValues() const {
    auto values = _from;
    if (!_target) return values;
    const float t = TransitionProgress();
    // Walks the names of _from, so a snapshot value for a parameter without a default is ignored.
    for (auto& [name, value] : values)
        if (auto it = _target->Values().find(name); it != _target->Values().end()) value += (it->second - value) * t;
    return values;
}

std::optional<float> AudioMixer::Value(const std::string& parameter) const {
    if (auto it = _overrides.find(parameter); it != _overrides.end()) return it->second;
    auto values = BlendedValues();
    if (auto it = values.find(parameter); it != values.end()) return it->second;
    return std::nullopt;
}

std::vector<std::shared_ptr<AudioMixerGroup>> AudioMixer::FindMatchingGroups(const std::string& subPath) const {
    std::vector<std::shared_ptr<AudioMixerGroup>> found;
    for (const auto& group : _groups)
        if (group->Matches(subPath)) found.push_back(group);
    return found;
}

}  // namespace Platform
