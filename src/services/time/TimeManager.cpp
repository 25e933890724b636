#include "services/time/TimeManager.h"

#include <charconv>
#include <cstdint>
#include <string>

#include "platform/core/Clock.h"
#include "platform/core/ProcessState.h"
#include "platform/storage/PlayerPrefs.h"
#include "services/time/DateTimeService.h"

namespace Wendax {

using Platform::DateTime;

namespace {

constexpr const char* SavedTimeKey = "UTS";

struct GameClock {
    bool loaded = false;
    DateTime trustedUtc;
    double realtimeMark = 0;
};
GameClock g_clock;
const Platform::ProcessStateRegistration g_reset(Platform::ProcessLayer::Services,
                                                 [] { TimeManager::ResetForTests(); });

}  // namespace

DateTime TimeManager::UtcNow() {
    if (!g_clock.loaded) LoadSavedTime();
    return g_clock.trustedUtc.AddSeconds(Platform::Clock::RealtimeSinceStartup() - g_clock.realtimeMark);
}

void TimeManager::SynchronizeTime() {
    auto* service = Timing::DateTimeService::Instance();
    if (!service || !service->IsSynchronized()) return;
    SaveTime(service->UtcNow());
    LoadSavedTime();
}

void TimeManager::ResetForTests() { g_clock = GameClock(); }

// A preference int is 32-bit and Unix seconds outgrow it in 2038, so the seconds go as text.
void TimeManager::SaveTime(DateTime utcNow) {
    Platform::PlayerPrefs::SetString(SavedTimeKey, std::to_string(utcNow.ToUnixTimeSeconds()));
    Platform::PlayerPrefs::Save();
}

void TimeManager::LoadSavedTime() {
    auto text = Platform::PlayerPrefs::GetString(SavedTimeKey);
    std::int64_t seconds = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    bool valid = !text.empty() && error == std::errc() && end == text.data() + text.size();
    g_clock.trustedUtc = valid ? DateTime::FromUnixTimeSeconds(seconds) : DateTime::UtcNow();
    g_clock.realtimeMark = Platform::Clock::RealtimeSinceStartup();
    g_clock.loaded = true;
}

}  // namespace Wendax
