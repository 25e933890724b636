#pragma once
// The SDK's frame-rate spikes: a smoothed frame time, one sample a second, and "spikes" (seconds
// at or below the threshold) counted per screen and per open tag, reported as "fps_screen" and
// "fps_tag". Main thread.
//
// Nothing of tags, screens and spikes is tracked until StartFPSRoutine has enabled it: tags
// opened before are lost.
#include <cstdint>
#include <string>
#include <vector>

#include "sdk/ZentrikRecords.h"

namespace Platform {
class Component;
}  // namespace Platform

namespace ZentrikSdk {

class PerfomanceManager {
public:
    static constexpr float DefaultMinFPSRate = 20.0f;
    static constexpr std::int32_t DefaultMinSpikes = 4;
    /// The samples' text is dropped once it grows past this many characters.
    static constexpr std::size_t MaxTrackedFPSLength = 1000;

    /// Per frame once the SDK is initialised, after the frame counter's step: smooths the real
    /// frame time.
    static void Update();
    /// With `enabled` 1, starts the once-a-second sampling as a routine of `host` (active and
    /// enabled) and sends "fps_routine"; a threshold not below the app's frame rate sends
    /// "fps_error" instead and keeps tracking off until the process ends.
    static void StartFPSRoutine(Platform::Component& host, std::int32_t enabled, std::int32_t minFPSRate,
                                std::int32_t minSpikes);
    /// Values of 1 or more replace the threshold and the spike limit.
    static void UpdateParameters(std::int32_t minFPSRate, std::int32_t minSpikes);
    /// The samples since the last call, joined by ","; emptied.
    static std::string GetLastFPS();
    static void SaveFPS(std::int32_t fps);
    /// Every open tag gets one more spike.
    static void UpdateSpikes();
    /// One second of the timed tags' lives: those run out are reported (with a spike) and closed.
    static void CheckTimeTags();
    /// The screen changed: the old one is reported when its spikes passed the limit.
    static void UpdateScreen(const std::string& screenName);
    /// Opens a plain tag; an open tag of the same name is ended first.
    static void StartTag(const std::string& tagName, const std::string& extra);
    /// Ends the first open tag of the name, reporting it when its spikes passed the limit; an
    /// unknown name is ignored.
    static void EndTag(const std::string& tagName);
    /// Opens a timed tag for `seconds`, beside any tag of the same name.
    static void StartTimeTag(const std::string& tagName, std::int32_t seconds, const std::string& extra);
    /// A debug user's line of a reported plain tag, in LastTrackedTags.
    static void SaveNewTag(const std::string& tagName, const TagItem& tag, std::int64_t duration);

    static bool IsEnabled();
    static float MinFPSRate();
    static std::int32_t MinSpikes();
    /// The open tags, in the order they were opened.
    static const std::vector<TagItem>& Tags();
    /// One line per reported plain tag, debug users only; never trimmed (the debug menu reads it).
    static const std::vector<std::string>& LastTrackedTags();
    /// Free text of the game's, sent with every "fps" event.
    static const std::string& GameContext();
    static void SetGameContext(std::string context);
};

}  // namespace ZentrikSdk
