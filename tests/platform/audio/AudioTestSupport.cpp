/*
 * Fills in a small mixer description in memory: four group paths, two snapshots with "A" as the
 * start, and an exposed name, "NotAParameter", that no parameter has.
 */
#include "AudioTestSupport.h"

namespace AudioTestSupport {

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
