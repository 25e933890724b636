#include "AudioTestSupport.h"

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioResources.h"
#include "platform/storage/Resources.h"

namespace AudioTestSupport {
namespace {

void ResetAudio() {
    Platform::AudioResources::Reset();
    Platform::Resources::UnregisterAll();
    Platform::AudioListener::SetPaused(false);
}

}  // namespace

void AudioTest::SetUp() {
    FrameLoopTest::SetUp();
    ResetAudio();
}

void AudioTest::TearDown() {
    ResetAudio();
    FrameLoopTest::TearDown();
}

Platform::AudioMixerData TwoSnapshotMixer() {
    Platform::AudioMixerData data;
    data.name = "Test";
    data.groups = {"Master", "Master/SFX", "Master/SFX/Effects", "Master/BGM"};
    data.parameters = {{"Exposed", 0}, {"Volume", 0}};
    data.exposed = {"Exposed", "NotAParameter"};
    data.snapshots = {{"A", {{"Volume", 0}}}, {"B", {{"Volume", -80}}}};
    data.startSnapshot = "A";
    return data;
}

}  // namespace AudioTestSupport
