/*
 * Derives a group's name from its path and matches sub-paths on whole segments only.
 */
#include "platform/audio/AudioMixerGroup.h"

namespace Platform {

AudioMixerGroup::AudioMixerGroup(std::string path) : _path(std::move(path)) {
    auto slash = _path.rfind('/');
    _name = slash == std::string::npos ? _path : _path.substr(slash + 1);
}

bool AudioMixerGroup::Matches(const std::string& subPath) const {
    if (subPath.empty() || subPath == _path) return true;
    // Keeps the index below from wrapping under zero.
    if (subPath.size() >= _path.size()) return false;
    // For "Master/SFX/Effects", "Effects" matches because index 18 - 7 - 1 = 10 is a slash;
    // "fects" does not.
    return _path.ends_with(subPath) && _path[_path.size() - subPath.size() - 1] == '/';
}

}  // namespace Platform
