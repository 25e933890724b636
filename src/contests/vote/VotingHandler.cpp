/*
 * Decides whether voting may open and how long the wait between cycles lasts. The cooldown's end
 * is worked out on each query from the saved start time, the cycle count and the settings, while a
 * running countdown keeps the end it was started with. Starting, stopping and running out all
 * raise StatusChanged, so listeners need just that one event to refresh.
 */
#include "contests/vote/VotingHandler.h"

#include "contests/liveops/LiveOpsManager.h"
#include "contests/liveops/LiveOpsTime.h"
#include "platform/core/Console.h"
#include "platform/core/ProcessState.h"
#include "screens/NoInternetConnectionPopup.h"
#include "services/localization/LocalizationService.h"
#include "state/GameSaveData.h"
#include "state/GameSettings.h"
#include "state/VoteSettings.h"
#include "state/VotingSaveData.h"

namespace Game {

VotingHandler& VotingHandler::Instance() {
    static std::unique_ptr<VotingHandler> instance;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Contests, [] { instance.reset(); });
    if (!instance) instance = std::make_unique<VotingHandler>();
    return *instance;
}

VotingSaveData& VotingHandler::SaveData() {
    static VotingSaveData detached;
    auto* save = GameSaveData::Instance();
    return save ? save->VotingSaveData : detached;
}

const VoteSettings& VotingHandler::Settings() const {
    static const VoteSettings none;
    auto* settings = GameSettings::NullableInstance();
    if (!settings) return none;
    try {
        return settings->VoteSettings();
    } catch (const std::exception&) {
        return none;
    }
}

Platform::DateTime VotingHandler::GetCoolDownEndTime() {
    const auto& settings = Settings();
    auto& saved = SaveData();
    const auto started = LiveOpsTime::FromTicks(saved.CoolDownTimeStarted, "VotingSaveData.CoolDownTimeStarted");
    // With a daily limit of 3, a saved count of 1 or 2 waits only the cooldown minutes; from 3 on
    // the wait lasts until the reset.
    if (saved.CyclesCount < settings.DailyCyclesCount()) return started.AddMinutes(settings.CoolDownMinutes());
    auto reset = started.Date().AddHours(settings.UpdateHour()).AddMinutes(settings.UpdateMinute());
    // With a reset at 10:00 and a period of 1 day, a start at 09:00 ends at 10:00 the same day; a
    // start at 10:00 exactly or later ends at 10:00 the next day.
    if (started >= reset) reset = reset.AddDays(settings.PeriodDays());
    return reset;
}

bool VotingHandler::NeedShowCoolDown() { return GetCoolDownEndTime() > LiveOpsTime::UtcNow(); }

Wendax::UI::TimerController& VotingHandler::CreateTimer() {
    // The subscription goes before its timer, so nothing the old timer raises while being disposed
    // can reach this handler.
    _timerEnd = {};
    if (_timer) _timer->Dispose();
    _timer = std::make_unique<Wendax::UI::TweenTimerController>();
    _timerEnd = _timer->Ended().Subscribe([this] { TimerEnded(); });
    return *_timer;
}

void VotingHandler::StartTimer() {
    if (!_timer) CreateTimer();
    const auto end = GetCoolDownEndTime();
    // The end is captured once but the clock is read on each call, so a changed save or setting
    // takes effect only after another StartTimer.
    _timer->Start([end] { return end - LiveOpsTime::UtcNow(); });
    StatusChanged.Raise();
}

void VotingHandler::StopTimer() {
    if (_timer) _timer->Stop(false);
    StatusChanged.Raise();
}

bool VotingHandler::CheckVotingAvailability() {
    auto* save = GameSaveData::Instance();
    if (save && save->Tutorials().ShowVoteVariantsTutorial) return true;
    if (LiveOpsManager::IsInternetReachable()) return LiveOpsTime::IsSynchronized();
    auto& localization = Wendax::Localization::LocalizationService::Instance();
    constexpr const char* key = "no_connection_voting_key";
    NoInternetConnectionPopup::Open({localization.IsReady() ? localization.GetLocalizedString(key) : std::string(key)}, {});
    return false;
}

}  // namespace Game
