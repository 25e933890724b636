#include "services/time/TimeManager.h"

#include <charconv>
#include <string>

#include "app/AppHost.h"
#include "platform/core/Clock.h"
#include "platform/core/ProcessState.h"
#include "platform/storage/PlayerPrefs.h"
#include "services/time/DateTimeService.h"
#include "services/time/IDateTimeService.h"

namespace Wendax {

using Platform::DateTime;

namespace {

struct GameClock {
    bool loaded = false;
    // A base was set by Initialize or a save: before that the clock has nothing worth saving.
    bool based = false;
    DateTime syncedTime;
    // Real seconds since startup at the last save; the start of the run until then.
    double realtimeSinceStartup = 0;
};
GameClock g_clock;
const Platform::ProcessStateRegistration g_reset(Platform::ProcessLayer::Services,
                                                 [] { TimeManager::ResetForTests(); });

// The verified network clock, or null (also without a host, as in tools and early start-up).
Timing::IDateTimeService* VerifiedClock() {
    if (!Vornis::AppHost::Instance()) return nullptr;
    auto* service = Timing::DateTimeService::Instance();
    return service && service->IsSynchronized() ? service : nullptr;
}

}  // namespace

DateTime TimeManager::UtcNow() {
    if (!g_clock.loaded) {
        LoadSavedTime();
        // Read before Initialize with nothing saved: the device time stands in, from now on.
        if (UnixTimestamp() < 1) {
            g_clock.syncedTime = DateTime::UtcNow();
            g_clock.realtimeSinceStartup = Platform::Clock::RealtimeSinceStartup();
        }
    }
    // In single precision, as the engine's real time is kept.
    const auto elapsed = static_cast<float>(Platform::Clock::RealtimeSinceStartup() - g_clock.realtimeSinceStartup);
    return g_clock.syncedTime.AddSeconds(elapsed);
}

std::int64_t TimeManager::UnixTimestamp() {
    const auto text = Platform::PlayerPrefs::GetString(UTS);
    std::int64_t seconds = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return 0;
    return seconds;
}

void TimeManager::SetUnixTimestamp(std::int64_t seconds) { Platform::PlayerPrefs::SetString(UTS, std::to_string(seconds)); }

void TimeManager::Initialize() {
    if (UnixTimestamp() < 1) {
        auto* network = VerifiedClock();
        SaveTime(network ? network->UtcNow() : DateTime::UtcNow());
    }
    LoadSavedTime();
    g_clock.based = true;
}

void TimeManager::SaveTime() {
    if (!g_clock.based) return;
    SaveTime(UtcNow());
    LoadSavedTime();
}

void TimeManager::SaveTime(DateTime dateTime) {
    SetUnixTimestamp(dateTime.ToUnixTimeSeconds());
    Platform::PlayerPrefs::Save();
    g_clock.realtimeSinceStartup = Platform::Clock::RealtimeSinceStartup();
    g_clock.based = true;
}

void TimeManager::LoadSavedTime() {
    g_clock.syncedTime = DateTime::FromUnixTimeSeconds(UnixTimestamp());
    g_clock.loaded = true;
}

void TimeManager::SynchronizeTime() {
    auto* network = VerifiedClock();
    if (!network) return;
    SaveTime(network->UtcNow());
    LoadSavedTime();
}

void TimeManager::ResetForTests() {
    g_clock = GameClock();
    g_clock.realtimeSinceStartup = Platform::Clock::RealtimeSinceStartup();
}

}  // namespace Wendax
