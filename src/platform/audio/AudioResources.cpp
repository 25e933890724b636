/*
 * Serves clips from a process-wide catalogue of path lengths and loaded clips, and builds mixers
 * from stored settings. The first LoadClip reads the clip list; RegisterClip writes to the same
 * maps without reading it. Catalogue access happens under one mutex, while mixers are not cached
 * at all.
 */
#include "platform/audio/AudioResources.h"

#include <map>
#include <mutex>
#include <vector>

#include "platform/core/ProcessState.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/storage/Resources.h"

namespace Platform {
namespace {

struct ClipListEntry {
    std::string path;
    float length = 0;

    static void Describe(Members<ClipListEntry>& m) {
        m.Field("path", &ClipListEntry::path);
        m.Field("length", &ClipListEntry::length);
    }
};

struct ClipList {
    std::vector<ClipListEntry> clips;

    static void Describe(Members<ClipList>& m) { m.Field("clips", &ClipList::clips); }
};

struct Catalog {
    std::mutex mutex;
    bool listRead = false;
    std::map<std::string, float> lengths;  // path -> seconds
    std::map<std::string, std::shared_ptr<AudioClip>> loaded;
};

// The reset hook is registered along with the first use of the catalogue, so the process reset
// clears whatever was put in it.
Catalog& State() {
    static Catalog catalog;
    static const ProcessStateRegistration reset(ProcessLayer::Platform, [] { AudioResources::Reset(); });
    return catalog;
}

// The caller must hold the mutex.
void ReadListOnce(Catalog& catalog) {
    if (catalog.listRead) return;
    // Set before loading, so a list that cannot be loaded is not tried again until Reset.
    catalog.listRead = true;
    auto list = Resources::LoadSettings<ClipList>(AudioResources::ClipListName);
    if (!list) return;
    // Registered clips were added before the list was first needed and win over it.
    for (const auto& entry : list->clips)
        if (!entry.path.empty()) catalog.lengths.try_emplace(entry.path, entry.length);
}

}  // namespace

std::shared_ptr<AudioClip> AudioResources::LoadClip(const std::string& path) {
    auto& catalog = State();
    std::lock_guard lock(catalog.mutex);
    ReadListOnce(catalog);
    auto length = catalog.lengths.find(path);
    if (length == catalog.lengths.end()) return nullptr;
    // A first request creates a null entry here, which the next line fills. An unloaded clip is
    // replaced by a new object; holders of the old one keep it unloaded.
    auto& clip = catalog.loaded[path];
    if (!IsLive(clip)) clip = std::make_shared<AudioClip>(ClipNameOf(path), length->second);
    return clip;
}

std::shared_ptr<AudioClipRequest> AudioResources::LoadClipAsync(const std::string& path) {
    // The lookup happens right away; only its result is held back until the next frame. An unknown
    // path still gives a request, one whose clip stays null.
    return std::make_shared<AudioClipRequest>(LoadClip(path), FrameLoop::Instance().FrameCount());
}

std::shared_ptr<AudioClip> AudioResources::RegisterClip(const std::string& path, float lengthSeconds) {
    auto& catalog = State();
    std::lock_guard lock(catalog.mutex);
    // Both maps are replaced: the length lets LoadClip find the path and rebuild the clip after an
    // unload. Holders of an earlier clip keep that object.
    catalog.lengths.insert_or_assign(path, lengthSeconds);
    auto clip = std::make_shared<AudioClip>(ClipNameOf(path), lengthSeconds);
    catalog.loaded.insert_or_assign(path, clip);
    return clip;
}

std::shared_ptr<AudioMixer> AudioResources::LoadMixer(const std::string& name) {
    if (name.empty()) return nullptr;
    auto data = Resources::LoadSettings<AudioMixerData>(Folder + name);
    if (!data) return nullptr;
    // Each call makes a separate mixer, so overrides and blends are not shared between two loads
    // of the same name.
    return std::make_shared<AudioMixer>(*data);
}

void AudioResources::Reset() {
    auto& catalog = State();
    std::lock_guard lock(catalog.mutex);
    // Cleared together with the lengths; otherwise the listed clips would stay unknown after a
    // reset.
    catalog.listRead = false;
    catalog.lengths.clear();
    catalog.loaded.clear();
}

}  // namespace Platform
