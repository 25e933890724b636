#include "platform/audio/AudioClip.h"

#include <algorithm>

namespace Platform {

AudioClip::AudioClip(std::string name, float lengthSeconds) : _name(std::move(name)), _length(std::max(0.0f, lengthSeconds)) {}

}  // namespace Platform
