/*
 * Ties the member names of a stored mixer to the fields of the two records. The quoted names are
 * the stored form, so changing one would no longer match existing content.
 */
#include "platform/audio/AudioMixerData.h"

#include "platform/data/Members.h"

namespace Platform {

void AudioMixerSnapshotData::Describe(Members<AudioMixerSnapshotData>& m) {
    m.Field("name", &AudioMixerSnapshotData::name);
    m.Field("values", &AudioMixerSnapshotData::values);
}

void AudioMixerData::Describe(Members<AudioMixerData>& m) {
    m.Field("name", &AudioMixerData::name);
    m.Field("groups", &AudioMixerData::groups);
    m.Field("parameters", &AudioMixerData::parameters);
    m.Field("exposed", &AudioMixerData::exposed);
    m.Field("snapshots", &AudioMixerData::snapshots);
    m.Field("startSnapshot", &AudioMixerData::startSnapshot);
}

}  // namespace Platform

// Placed outside the namespace, with full names, to match the extern declarations at the end of
// the header.
PLATFORM_RECORD_CODEC(Platform::AudioMixerSnapshotData);
PLATFORM_RECORD_CODEC(Platform::AudioMixerData);
