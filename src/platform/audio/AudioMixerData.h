#pragma once
// The stored form of a mixer asset (content/audio/<name>.json).
#include <map>
#include <string>
#include <vector>

#include "platform/data/RecordCodec.h"

namespace Platform {

/// A named set of parameter values the mixer can move to.
struct AudioMixerSnapshotData {
    std::string name;
    std::map<std::string, float> values;

    static void Describe(Members<AudioMixerSnapshotData>& m);
};

/// Groups are full paths from the root group ("Master/SFX/Effects"). Every parameter has a
/// default; the exposed ones can also be set by name, which overrides what snapshots say.
struct AudioMixerData {
    std::string name;
    std::vector<std::string> groups;
    std::map<std::string, float> parameters;
    std::vector<std::string> exposed;
    std::vector<AudioMixerSnapshotData> snapshots;
    /// The snapshot in force when the mixer is loaded; empty or unknown: none (defaults apply).
    std::string startSnapshot;

    static void Describe(Members<AudioMixerData>& m);
};

}  // namespace Platform

PLATFORM_EXTERN_RECORD_CODEC(Platform::AudioMixerSnapshotData);
PLATFORM_EXTERN_RECORD_CODEC(Platform::AudioMixerData);
