/*
 * Loads the default interface sounds on demand and hands out one shared library. The accessor
 * reuses the held asset while it is alive; otherwise the content loader creates one and fills it
 * from the JSON document, with an empty library as the last resort.
 */
#include "framework/records/AudioLibrary.h"

#include <string>

#include "framework/records/ContentAssets.h"
#include "platform/audio/AudioResources.h"
#include "platform/core/Console.h"
#include "platform/core/ProcessState.h"

namespace Wendax {
namespace {

// An absent member, a null or an empty path means no sound and is not logged; only a path that
// fails to load is an error.
AudioLibrary::ClipPtr ReadClip(const Platform::JsonValue& document, const char* member) {
    auto it = document.find(member);
    if (it == document.end() || it->is_null()) return nullptr;
    const auto path = it->get<std::string>();
    if (path.empty()) return nullptr;
    auto clip = Platform::AudioResources::LoadClip(path);
    if (!clip)
        Platform::Console::LogError(std::string(AudioLibrary::ResourceName) + ": no audio clip has the path '" + path +
                                    "' (" + member + ").");
    return clip;
}

}  // namespace

AudioLibrary& AudioLibrary::Instance() {
    static std::shared_ptr<AudioLibrary> held;
    // Being static, this registers once, on the first call; its callback drops the held library,
    // so the next call loads again.
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Framework, [] { held.reset(); });
    // A destroyed asset can still be held by the pointer, so a null check alone would not do.
    if (IsAlive(held.get())) return *held;
    held = ContentAssets::LoadAsset<AudioLibrary>(
        ResourceName, [] { return CreateInstance<AudioLibrary>(); },
        [](AudioLibrary& library, const Platform::JsonValue& document) { library.Read(document); }, true);
    if (!held) {
        // Registered, so it is the one library until the resources are unloaded.
        held = CreateInstance<AudioLibrary>();
        held->SetName(ResourceName);
        Tovik::Resources::Register(ResourceName, held);
    }
    return *held;
}

void AudioLibrary::Read(const Platform::JsonValue& document) {
    // Each read replaces all three clips: a member missing from the document clears the clip set
    // before.
    _defaultButtonClick = ReadClip(document, "_defaultButtonClick");
    _defaultToggleClick = ReadClip(document, "_defaultToggleClick");
    _defaultScreenOpening = ReadClip(document, "_defaultScreenOpening");
}

}  // namespace Wendax
