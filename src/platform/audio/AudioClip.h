#pragma once
// A sound the engine can play: a name and a length, nothing to decode headless.
#include <memory>
#include <string>

namespace Platform {

/// Shared by everything that holds it (sources, loaders, asset handles). An unloaded clip is
/// still a valid object but no longer counts as a live asset (the engine's "destroyed" clip).
class AudioClip {
public:
    AudioClip(std::string name, float lengthSeconds);

    /// The asset's name: the last segment of the path it was loaded from.
    const std::string& Name() const { return _name; }
    /// Seconds of sound; never negative.
    float Length() const { return _length; }
    bool IsLoaded() const { return _loaded; }
    /// Called by the layer that loaded the clip when it lets it go.
    void Unload() { _loaded = false; }

private:
    std::string _name;
    float _length;
    bool _loaded = true;
};

/// Whether a clip is there and still loaded.
inline bool IsLive(const std::shared_ptr<AudioClip>& clip) { return clip && clip->IsLoaded(); }

}  // namespace Platform
