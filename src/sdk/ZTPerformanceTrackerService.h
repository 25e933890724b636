#pragma once
// Per named segment (level, extra level, stage, chunk), a histogram of every frame's rate in
// twelve bins of 10 frames per second, sent as "zt_fps_performance" when the segment ends.
// Every operation does nothing unless the remote configuration's
// "zt_performance_service_enabled" is not 0. Main thread; never throws to its caller.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/data/Members.h"

namespace ZentrikSdk {

/// The histogram as sent: {"fps":[...]}.
struct FpsTrackerData {
    std::vector<std::int32_t> fps;

    static void Describe(Platform::Members<FpsTrackerData>& m);
};

class ZTPerformanceTrackerService {
public:
    static constexpr int HistogramColumns = 12;
    static constexpr float HistogramStep = 10.0f;
    /// The top bin holds everything from 110 frames per second up.
    static constexpr float MaxBinnedFps = 119.9f;

    /// One open segment's histogram.
    class SegmentSampler {
    public:
        /// The tag the segment started with.
        std::string Tag;
        std::array<std::int32_t, HistogramColumns> fpsBins{};

        void Reset() { fpsBins.fill(0); }
        /// One frame's rate into its bin: below 0 counts as 0, above 119.9 (infinity too) as
        /// 119.9. A rate that is no number is reported as "zt_engine_exception" and not counted.
        void Update(float currentFps);
        const std::array<std::int32_t, HistogramColumns>& GetFpsHistogram() const { return fpsBins; }
        void Start() {}
    };

    /// Opens a segment; one already open is logged and keeps counting.
    static void Start(const std::string& name, const std::string& tag);
    /// Closes the segment and sends its histogram with "[start tag - end tag]"; a segment not
    /// open is logged.
    static void End(const std::string& name, const std::string& endTag);
    /// Per frame once the SDK is initialised, after the performance manager's step: the frame's
    /// rate into every open segment. Allocates nothing.
    static void Update();
    static void SendEvent(const FpsTrackerData& data, const std::string& extra);

    /// The open segment of the name, or null.
    static const SegmentSampler* FindSegment(const std::string& name);
    static std::size_t OpenSegmentCount();
};

}  // namespace ZentrikSdk

PLATFORM_EXTERN_RECORD_CODEC(ZentrikSdk::FpsTrackerData);
