/*
 * Keeps the quality settings in one process-wide struct that the static getters and setters share.
 * The numeric setters bring their input into range before storing it, so the getters return the
 * stored value as it is.
 */
#include "platform/render/QualitySettings.h"

#include <algorithm>

#include "platform/core/ProcessState.h"

namespace Platform {

namespace {

struct QualityState {
    float shadowDistance = QualitySettings::DefaultShadowDistance;
    int antiAliasing = 0;
    ShadowQuality shadows = ShadowQuality::All;
    ShadowResolution shadowResolution = ShadowResolution::Medium;
    int vSyncCount = 1;
};

// The first call creates the state and registers its reset, which assigns a fresh QualityState so
// that the member initialisers apply again.
QualityState& State() {
    static QualityState state;
    static const ProcessStateRegistration reset(ProcessLayer::Platform, [] { state = {}; });
    return state;
}

}  // namespace

float QualitySettings::ShadowDistance() { return State().shadowDistance; }

// With 0 as the first argument a NaN distance is stored as 0 too, because the comparison with it
// fails.
void QualitySettings::SetShadowDistance(float distance) { State().shadowDistance = std::max(0.0f, distance); }

int QualitySettings::AntiAliasing() { return State().antiAliasing; }

void QualitySettings::SetAntiAliasing(int samples) {
    // Tested from the highest count down: 6 fails the test for 8 and becomes 4, while 1 and
    // negative counts become 0.
    State().antiAliasing = samples >= 8 ? 8 : samples >= 4 ? 4 : samples >= 2 ? 2 : 0;
}

ShadowQuality QualitySettings::Shadows() { return State().shadows; }

void QualitySettings::SetShadows(ShadowQuality quality) { State().shadows = quality; }

ShadowResolution QualitySettings::GetShadowResolution() { return State().shadowResolution; }

void QualitySettings::SetShadowResolution(ShadowResolution resolution) { State().shadowResolution = resolution; }

int QualitySettings::VSyncCount() { return State().vSyncCount; }

void QualitySettings::SetVSyncCount(int count) { State().vSyncCount = std::clamp(count, 0, 2); }

}  // namespace Platform
