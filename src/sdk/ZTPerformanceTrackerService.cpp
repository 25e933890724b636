/*
 * Collects frame rates for named segments and sends each histogram when its segment ends. Start
 * puts a zeroed sampler into a shared map, Update adds the frame's rate to every sampler there,
 * and End takes the sampler out and passes its counts to SendEvent. The map is not locked, so
 * these calls belong on one thread.
 */
#include "sdk/ZTPerformanceTrackerService.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "platform/core/Errors.h"
#include "platform/core/ProcessState.h"
#include "platform/data/RecordSerializer.h"
#include "platform/runtime/FrameLoop.h"
#include "sdk/RemoteConfigManager.h"
#include "sdk/ZTBridgeManager.h"
#include "sdk/ZTUtils.h"
#include "sdk/ZentrikDebug.h"

namespace ZentrikSdk {
namespace {

using SegmentSampler = ZTPerformanceTrackerService::SegmentSampler;

std::map<std::string, SegmentSampler>& Samplers() {
    static std::map<std::string, SegmentSampler> samplers;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Sdk, [] { samplers.clear(); });
    return samplers;
}

// Read afresh on each call. If the setting becomes 0 while a segment is open, the segment stays in
// the map uncounted, and End does not close it until the setting is on again.
bool Enabled() { return RemoteConfigManager::Instance().Config.runtime.zt_performance_service_enabled != 0; }

}  // namespace

void FpsTrackerData::Describe(Platform::Members<FpsTrackerData>& m) { m.Field("fps", &FpsTrackerData::fps); }

void SegmentSampler::Update(float currentFps) {
    try {
        // A rate that is no number has no bin.
        if (std::isnan(currentFps)) throw Platform::ArgumentOutOfRangeException("currentFps");
        const float fps = std::clamp(currentFps, 0.0f, MaxBinnedFps);
        // The clamp keeps the index in 0...11: 57.3 gives 5.73 and bin 5, and 119.9 gives 11.99
        // and bin 11, the last one.
        auto& bin = fpsBins[static_cast<std::size_t>(std::floor(fps / HistogramStep))];
        // A full bin stays at its maximum, since overflowing a signed count is undefined.
        if (bin < std::numeric_limits<std::int32_t>::max()) ++bin;
    } catch (...) {
        const auto error = std::current_exception();
        const auto text = "[FPSTracker]: Update " + Platform::ErrorMessage(error) + ", " + ZTUtils::StackTraceOf(error);
        ZentrikDebug::LogError(text);
        ZTBridgeManager::Instance().TrackEvent("zt_engine_exception", 0, 0, 0, 0, text, "", "");
    }
}

void ZTPerformanceTrackerService::Start(const std::string& name, const std::string& tag) {
    if (!Enabled()) return;
    auto& samplers = Samplers();
    if (samplers.contains(name)) {
        ZentrikDebug::LogError("[FPSTracker]: Segment '" + name + "' with tag '" + tag + "' isn't closed");
        return;
    }
    SegmentSampler sampler;
    sampler.Reset();
    sampler.Tag = tag;
    sampler.Start();
    samplers.emplace(name, std::move(sampler));
}

void ZTPerformanceTrackerService::End(const std::string& name, const std::string& endTag) {
    if (!Enabled()) return;
    auto& samplers = Samplers();
    auto found = samplers.find(name);
    if (found == samplers.end()) {
        ZentrikDebug::LogError("[FPSTracker]: Segment '" + name + "' isn't started");
        return;
    }
    const auto& histogram = found->second.GetFpsHistogram();
    // Counts and tag are copied before the erase, because the histogram reference points into the
    // map entry that it destroys.
    FpsTrackerData data{{histogram.begin(), histogram.end()}};
    const auto extra = "[" + found->second.Tag + " - " + endTag + "]";
    samplers.erase(found);
    SendEvent(data, extra);
}

void ZTPerformanceTrackerService::Update() {
    auto& samplers = Samplers();
    // The empty test comes first, so frames without open segments do not even read the
    // configuration.
    if (samplers.empty() || !Enabled()) return;
    // A zero frame time is an infinite rate: the top bin.
    const float fps = 1.0f / Platform::FrameLoop::Instance().UnscaledDeltaTime();
    // All segments receive the same rate: a frame of 0.016 seconds is 62.5 and goes to bin 6 of
    // each.
    for (auto& [name, sampler] : samplers) sampler.Update(fps);
}

void ZTPerformanceTrackerService::SendEvent(const FpsTrackerData& data, const std::string& extra) {
    // The target frame rate is read when the segment ends, not when it started. The histogram
    // travels as the first extra text and the tags as the second.
    ZTBridgeManager::Instance().TrackEvent("zt_fps_performance", Platform::FrameLoop::Instance().TargetFrameRate(), 0,
                                           0, 0, Platform::RecordSerializer::ToJson(data), extra, "");
}

const SegmentSampler* ZTPerformanceTrackerService::FindSegment(const std::string& name) {
    auto& samplers = Samplers();
    auto found = samplers.find(name);
    // The pointer stays valid while other segments open and close, as map entries do not move, but
    // not after this segment ends or the map is reset.
    return found == samplers.end() ? nullptr : &found->second;
}

std::size_t ZTPerformanceTrackerService::OpenSegmentCount() { return Samplers().size(); }

}  // namespace ZentrikSdk

PLATFORM_RECORD_CODEC(ZentrikSdk::FpsTrackerData);
