/*
 * Connects audio to scene documents by registering a resolver from names to clips and the settable
 * properties of AudioSource. The resolver tries the built-in clips first and falls back to the
 * asset store.
 */
#include "platform/audio/AudioSceneTypes.h"

#include "platform/assets/AssetSystem.h"
#include "platform/audio/AudioResources.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/ComponentTypes.h"

namespace Platform::AudioSceneTypes {

void Register() {
    // Registers the clip kind with the asset store, which the resolver below falls back to.
    AudioClip::RegisterAssetType();
    SceneResources::RegisterKind(SceneResourceKind<AudioClip>::Name, [](const std::string& name) -> std::shared_ptr<void> {
        if (auto clip = AudioResources::LoadClip(name)) return clip;
        // Without an initialised store a name that is not built in resolves to null.
        if (!Assets::AssetSystem::IsInitialized()) return nullptr;
        try {
            // The cast comes before the type is erased to void, so an asset of another kind gives
            // null instead of a mistyped pointer.
            return std::dynamic_pointer_cast<AudioClip>(Assets::Detail::LoadAssetNow(name, true));
        } catch (const Assets::InvalidKeyException&) {
            // Only an invalid key counts as "no such clip"; exceptions of other types are not
            // caught here.
            return nullptr;
        }
    });
    ComponentTypes::Register<AudioSource>("AudioSource", [](ReadOnlyMembers<AudioSource>& m) {
        m.Property<std::shared_ptr<AudioClip>>("Clip", &AudioSource::Clip, &AudioSource::SetClip)
            .Property<bool>("Loop", &AudioSource::Loop, &AudioSource::SetLoop)
            .Property<float>("Volume", &AudioSource::Volume, &AudioSource::SetVolume)
            .Property<bool>("IgnoreListenerPause", &AudioSource::IgnoreListenerPause, &AudioSource::SetIgnoreListenerPause);
    });
}

}  // namespace Platform::AudioSceneTypes
