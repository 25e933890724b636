#pragma once
// The game's built-in audio assets: clips listed in "audio/clips" and mixers under "audio/".
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioClipRequest.h"
#include "platform/audio/AudioMixer.h"

namespace Platform {

/// Clip paths are the list's "path" entries ("Music/home_01"); a clip is named after the path's
/// last segment. Loading one path again gives the same clip while it stays loaded. Clips
/// registered in code win over the list. Main thread only.
class AudioResources {
public:
    /// Resource name of the clip list (content/audio/clips.json).
    static constexpr const char* ClipListName = "audio/clips";
    /// Folder of the mixer assets, under the content folder.
    static constexpr const char* Folder = "audio/";

    /// The clip at `path`, or null when no clip has that path.
    static std::shared_ptr<AudioClip> LoadClip(const std::string& path);
    /// The same, done on the next frame.
    static std::shared_ptr<AudioClipRequest> LoadClipAsync(const std::string& path);
    /// Adds (or replaces) a clip in code, as tests and generated content do.
    static std::shared_ptr<AudioClip> RegisterClip(const std::string& path, float lengthSeconds);
    /// A new mixer read from "audio/<name>"; null when there is none or it cannot be read (logged).
    static std::shared_ptr<AudioMixer> LoadMixer(const std::string& name);
    /// Forgets registered and loaded clips; the list is read again on next use.
    static void Reset();
};

}  // namespace Platform
