#pragma once
// A sound the engine can play: a name and a length, nothing to decode headless.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/Asset.h"

namespace Platform {

/// Shared by everything that holds it (sources, loaders, asset handles). An unloaded clip is
/// still a valid object but no longer counts as a live asset (the engine's "destroyed" clip).
/// Also the asset kind "AudioClip" of the asset store: {"Name": "...", "Length": seconds}.
class AudioClip : public Assets::Asset {
public:
    static constexpr const char* AssetTypeName = "AudioClip";

    AudioClip(std::string name, float lengthSeconds);
    /// From the store: the document's name (else the key's last path segment) and length (else
    /// 0). AssetFormatException for a document that is not an object of those members.
    AudioClip(const std::string& key, const std::vector<std::uint8_t>& bytes);

    /// The asset's name: the last segment of the path it was loaded from.
    const std::string& Name() const { return _name; }
    /// Seconds of sound; never negative.
    float Length() const { return _length; }
    bool IsLoaded() const { return _loaded; }
    /// Called by the layer that loaded the clip when it lets it go.
    void Unload() { _loaded = false; }

    /// Registers the kind with the asset store (once is enough; later calls do nothing).
    static void RegisterAssetType();

private:
    std::string _name;
    float _length = 0.0f;
    bool _loaded = true;
};

/// Whether a clip is there and still loaded.
inline bool IsLive(const std::shared_ptr<AudioClip>& clip) { return clip && clip->IsLoaded(); }

/// The last segment of a slash-separated path ("Audio/Music/home_01" gives "home_01").
std::string ClipNameOf(const std::string& path);

}  // namespace Platform
