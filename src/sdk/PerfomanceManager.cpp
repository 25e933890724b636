/*
 * Smooths the real frame time, samples it once a second and charges each slow second as a spike to
 * the current screen and to the open tags. Update feeds the smoothed time every frame, and the
 * routine started by StartFPSRoutine turns it into a rate, the samples' text and the spikes. All
 * of it meets in one state object that is put back to its defaults by the process-state
 * registration. StartFPSRoutine has to succeed first, because tags, tag spikes and screen changes
 * are ignored while tracking is off.
 */
#include "sdk/PerfomanceManager.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>

#include "platform/core/ProcessState.h"
#include "platform/data/DateTime.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/Component.h"
#include "sdk/RemoteConfigManager.h"
#include "sdk/ZTBridgeManager.h"
#include "sdk/ZTUtils.h"

namespace ZentrikSdk {
namespace {

constexpr int DefaultFrameRate = 60;
constexpr double SampleIntervalSeconds = 1.0;
// The share of the gap closed per frame: with a smoothed time of 0.016 s, one frame of 0.116 s
// moves it to 0.026 s, so a lone hitch barely shows while a lasting slowdown does.
constexpr float Smoothing = 0.1f;

struct ManagerState {
    std::int32_t enabled = 0;
    float minFPSRate = PerfomanceManager::DefaultMinFPSRate;
    std::int32_t minSpikes = PerfomanceManager::DefaultMinSpikes;
    float deltaTime = 0;
    std::string screenName;
    std::int64_t screenTimestamp = 0;
    std::int32_t screenSpikes = 0;
    /// Read once, when the manager is first used.
    std::optional<int> appFrameRate;
    std::vector<TagItem> tagList;
    std::vector<std::string> lastTrackedTags;
    std::string lastTrackedFPS;
    std::string gameContext;
};

// The reset assigns into the same object, so references to it stay valid. It also empties
// appFrameRate, which makes the next call read the target rate again.
ManagerState& State() {
    static ManagerState state;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Sdk, [] { state = ManagerState(); });
    if (!state.appFrameRate) state.appFrameRate = Platform::FrameLoop::Instance().TargetFrameRate();
    return state;
}

bool Enabled() { return State().enabled == 1; }
// Real time: the waits do not follow the time scale.
double Now() { return Platform::FrameLoop::Instance().RealtimeSinceStartup(); }
std::int32_t Timestamp() { return static_cast<std::int32_t>(ZTUtils::currentTimestamp()); }

void Track(const char* name, int p1, int p2, const std::string& extra1 = {}) {
    ZTBridgeManager::Instance().TrackEvent(name, p1, p2, 0, 0, extra1, "", "");
}

int SecondsSince(std::int64_t timestamp) { return static_cast<int>(ZTUtils::currentTimestamp() - timestamp); }

// Stops at the largest value, as signed overflow would be undefined.
void AddSpike(std::int32_t& spikes) {
    if (spikes < std::numeric_limits<std::int32_t>::max()) ++spikes;
}

/// "yyyy-MM-dd hh:mm:ss" of the device's local time, the hour on the 12-hour clock.
std::string LocalTimeText() {
    const auto now = Platform::DateTime::Now();
    // Hours 0 and 12 both show as 12, and 13 shows as 01; the text carries no AM or PM mark.
    const int hour = now.Hour() % 12 == 0 ? 12 : now.Hour() % 12;
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", now.Year(), now.Month(), now.Day(), hour,
                  now.Minute(), now.Second());
    return text;
}

/// One second of the sampling routine.
void SampleSecond() {
    auto& state = State();
    const float rate = 1.0f / state.deltaTime;
    // A zero frame time gives no rate at all: that second has no sample and no spike.
    constexpr float IntLimit = 2147483648.0f;
    // Infinity and values outside the int range must be kept from the cast below, whose result
    // would be undefined for them.
    if (std::isfinite(rate) && rate < IntLimit && rate > -IntLimit) {
        const auto fps = static_cast<std::int32_t>(std::nearbyint(rate));
        PerfomanceManager::SaveFPS(fps);
        // The rounded rate is compared: with the threshold at 20, a rate of 20.4 becomes 20 and
        // counts as a spike, while 20.6 becomes 21 and does not.
        if (static_cast<float>(fps) <= state.minFPSRate) {
            PerfomanceManager::UpdateSpikes();
            AddSpike(state.screenSpikes);
        }
    }
    // Runs after the spikes were added, so that the second in which a timed tag runs out still
    // counts in its report.
    PerfomanceManager::CheckTimeTags();
}

}  // namespace

bool PerfomanceManager::IsEnabled() { return Enabled(); }
float PerfomanceManager::MinFPSRate() { return State().minFPSRate; }
std::int32_t PerfomanceManager::MinSpikes() { return State().minSpikes; }
// These references show the live lists: opening or ending a tag changes what a caller holds and
// invalidates its iterators.
const std::vector<TagItem>& PerfomanceManager::Tags() { return State().tagList; }
const std::vector<std::string>& PerfomanceManager::LastTrackedTags() { return State().lastTrackedTags; }
const std::string& PerfomanceManager::GameContext() { return State().gameContext; }
void PerfomanceManager::SetGameContext(std::string context) { State().gameContext = std::move(context); }

void PerfomanceManager::Update() {
    auto& state = State();
    if (state.enabled != 1) return;
    state.deltaTime += (Platform::FrameLoop::Instance().UnscaledDeltaTime() - state.deltaTime) * Smoothing;
}

void PerfomanceManager::StartFPSRoutine(Platform::Component& host, std::int32_t enabled, std::int32_t minFPSRate,
                                        std::int32_t minSpikes) {
    auto& state = State();
    // Stored before the test, so a value other than 1 also switches running tracking off.
    state.enabled = enabled;
    if (enabled != 1) return;
    UpdateParameters(minFPSRate, minSpikes);
    // A reference into the state, so the fallback rate is kept for later calls too.
    auto& appFrameRate = *state.appFrameRate;
    if (appFrameRate <= 0) appFrameRate = DefaultFrameRate;
    // Compares the threshold in force, which is the earlier one when the argument was below 1. A
    // threshold of 30 at a target of 30 already takes the error branch.
    if (state.minFPSRate < static_cast<float>(appFrameRate)) {
        ZTBridgeManager::Instance().TrackEvent("fps_routine", appFrameRate, static_cast<int>(state.minFPSRate),
                                               state.minSpikes, 0, "", "", "");
    } else {
        // Every second would be a spike.
        Track("fps_error", appFrameRate, static_cast<int>(state.minFPSRate));
        state.enabled = 0;
        return;
    }
    host.StartRoutine([due = Now() + SampleIntervalSeconds]() mutable {
        if (Now() < due) return true;
        SampleSecond();
        // Counted from now and not from the missed due time: after a stall of three seconds there
        // is one sample, not three.
        due = Now() + SampleIntervalSeconds;
        return true;
    });
}

void PerfomanceManager::UpdateParameters(std::int32_t minFPSRate, std::int32_t minSpikes) {
    auto& state = State();
    if (minFPSRate >= 1) state.minFPSRate = static_cast<float>(minFPSRate);
    if (minSpikes >= 1) state.minSpikes = minSpikes;
}

std::string PerfomanceManager::GetLastFPS() {
    auto& text = State().lastTrackedFPS;
    std::string taken = std::move(text);
    // A moved-from string has no specified content, so it is emptied explicitly.
    text.clear();
    return taken;
}

void PerfomanceManager::SaveFPS(std::int32_t fps) {
    auto& text = State().lastTrackedFPS;
    if (!text.empty()) text += ',';
    text += std::to_string(fps);
    // The whole text goes, the newest sample included. Two-digit samples take three characters
    // each with the comma, so the 334th in a row (1001 characters) empties it unless GetLastFPS
    // was called before.
    if (text.size() > MaxTrackedFPSLength) text.clear();
}

void PerfomanceManager::UpdateSpikes() {
    if (!Enabled()) return;
    for (auto& tag : State().tagList) AddSpike(tag.Spikes);
}

void PerfomanceManager::CheckTimeTags() {
    if (!Enabled()) return;
    auto& tags = State().tagList;
    for (auto& tag : tags) {
        if (!tag.IsTimeTag) continue;
        tag.Seconds -= 1;
        // Timed tags report from one spike on, and write no debug line.
        if (tag.Seconds <= 0 && tag.Spikes >= 1) Track("fps_tag", tag.Spikes, SecondsSince(tag.Timestapm), tag.Name);
    }
    // Removed only after the loop, which must not lose its iterators. Tags without a spike leave
    // here unreported.
    std::erase_if(tags, [](const TagItem& tag) { return tag.IsTimeTag && tag.Seconds <= 0; });
}

void PerfomanceManager::UpdateScreen(const std::string& screenName) {
    if (!Enabled()) return;
    auto& state = State();
    // Strictly above the limit: with 4, the fifth spike is the first to be reported. Spikes from
    // before the first named screen are discarded.
    if (!state.screenName.empty() && state.screenSpikes > state.minSpikes)
        Track("fps_screen", state.screenSpikes, SecondsSince(state.screenTimestamp), state.screenName);
    state.screenName = screenName;
    state.screenTimestamp = ZTUtils::currentTimestamp();
    state.screenSpikes = 0;
}

void PerfomanceManager::StartTag(const std::string& tagName, const std::string& extra) {
    if (!Enabled()) return;
    auto& tags = State().tagList;
    for (const auto& tag : tags)
        if (tag.Name == tagName) {
            // EndTag erases from the vector being looped over, so the loop has to be left at once.
            EndTag(tagName);
            break;
        }
    tags.emplace_back(tagName, Timestamp(), extra, 0, false);
}

void PerfomanceManager::EndTag(const std::string& tagName) {
    if (!Enabled()) return;
    auto& state = State();
    auto& tags = state.tagList;
    for (auto it = tags.begin(); it != tags.end(); ++it) {
        if (it->Name != tagName) continue;
        if (it->Spikes > state.minSpikes) {
            const auto duration = ZTUtils::currentTimestamp() - it->Timestapm;
            Track("fps_tag", it->Spikes, static_cast<int>(duration), tagName);
            // Both reports read the tag through the iterator and so come before the erase.
            SaveNewTag(tagName, *it, duration);
        }
        tags.erase(it);
        return;
    }
}

void PerfomanceManager::StartTimeTag(const std::string& tagName, std::int32_t seconds, const std::string& extra) {
    if (!Enabled()) return;
    State().tagList.emplace_back(tagName, Timestamp(), extra, seconds, true);
}

void PerfomanceManager::SaveNewTag(const std::string& tagName, const TagItem& tag, std::int64_t duration) {
    if (RemoteConfigManager::Instance().Config.runtime.debug != 1) return;
    State().lastTrackedTags.push_back("Tag: " + tagName + "; extra: " + tag.Extra + "; spikes: " +
                                      std::to_string(tag.Spikes) + "; duration: " + std::to_string(duration) +
                                      "; time: " + LocalTimeText());
}

}  // namespace ZentrikSdk
