#pragma once
// The game's sound manager object: its sources, their mixer groups and the manager on top.
#include <string>

#include "services/audio/SoundTovikger.h"

namespace Tovik::Audio {

/// Builds the object the first scene holds: a root "SoundTovikger" with the listener and one child
/// per source ("Music1", "Music2", "Sfx", "DuckBgm", "DuckAll"), each routed to its mixer group,
/// then the manager itself. The first one becomes SoundTovikger::Instance.
class SoundTovikgerPrefab {
public:
    /// The setup is completed with the built sources and listener; a null mixer loads the
    /// resource "AudioMixer".
    static SoundTovikger& Instantiate(SoundTovikgerSetup setup = {}, const std::string& name = "SoundTovikger");
};

}  // namespace Tovik::Audio
