/*
 * Assembles the sound manager's scene object from a setup. A root object receives the listener and
 * one child per audio source, the setup is filled with references to them, and the manager
 * component is added last because it takes the finished setup.
 */
#include "services/audio/SoundTovikgerPrefab.h"

#include "platform/audio/AudioResources.h"
#include "platform/scene/GameObject.h"

namespace Tovik::Audio {
namespace {

using Platform::AudioSource;

AudioSource& AddSource(Platform::GameObject& root, const char* name, const Platform::AudioMixer* mixer,
                       const char* groupPath) {
    auto& source = root.CreateChild(name).AddComponent<AudioSource>();
    if (mixer) {
        auto groups = mixer->FindMatchingGroups(groupPath);
        // Without a mixer or a matching group the source is still created, just with no output
        // group assigned here.
        if (!groups.empty()) source.SetOutputAudioMixerGroup(groups.front());
    }
    return source;
}

}  // namespace

SoundTovikger& SoundTovikgerPrefab::Instantiate(SoundTovikgerSetup setup, const std::string& name) {
    if (!setup.Mixer) setup.Mixer = Platform::AudioResources::LoadMixer(SoundTovikger::MixerResourceName);
    auto& root = Platform::GameObject::Create(name);
    // Borrowed from setup.Mixer, so it is used only before the setup is moved into the manager.
    const auto* mixer = setup.Mixer.get();
    setup.Listener = &root.AddComponent<Platform::AudioListener>();
    setup.MusicSource1 = &AddSource(root, "Music1", mixer, "Master/BGM/Music1");
    setup.MusicSource2 = &AddSource(root, "Music2", mixer, "Master/BGM/Music2");
    setup.SfxSource = &AddSource(root, "Sfx", mixer, "Master/SFX/Effects");
    setup.DuckBgmSource = &AddSource(root, "DuckBgm", mixer, "Master/SFX/FadeBgm");
    setup.DuckAllSource = &AddSource(root, "DuckAll", mixer, "Master/SFX/FadeAll");
    return root.AddComponent<SoundTovikger>(std::move(setup));
}

}  // namespace Tovik::Audio
