#pragma once
// Shared by the platform audio tests: a clean audio world on the manual clock.
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "support/FrameLoopFixture.h"

namespace AudioTestSupport {

/// Fresh loop and scenes, no registered clips or assets, listener not paused.
class AudioTest : public TestSupport::FrameLoopTest {
protected:
    static std::shared_ptr<Platform::AudioClip> Clip(const std::string& name, float length) {
        return std::make_shared<Platform::AudioClip>(name, length);
    }
};

/// Two snapshots "A" (Volume 0) and "B" (Volume -80); "Exposed" is exposed, "Volume" is not.
Platform::AudioMixerData TwoSnapshotMixer();

}  // namespace AudioTestSupport
