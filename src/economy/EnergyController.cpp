/*
 * Keeps the stored energy in step with the clock. A synchronisation waits for the server time or a
 * time limit, turns the time since the saved interval start into whole restore intervals, stamps a
 * new start and adds the energy. Spending and refilling both pass through ChangeEnergy, which
 * keeps a countdown running while the stock is below the maximum; the end of that countdown starts
 * the next synchronisation. Times are UTC ticks in the save record, with separate interval starts
 * for the local and the server-confirmed clock.
 */
#include "economy/EnergyController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/TaskExtensions.h"
#include "economy/EconomyLinks.h"
#include "framework/NumericExtensions.h"
#include "platform/core/Clock.h"
#include "platform/core/Errors.h"
#include "platform/core/TimeSpan.h"
#include "platform/runtime/Awaitables.h"
#include "services/localization/LocalizationService.h"
#include "services/time/DateTimeService.h"

namespace Game {

namespace {

constexpr std::int64_t TicksPerMinute = Platform::TimeSpan::TicksPerMinute;
constexpr std::int64_t TicksPerSecond = Platform::TimeSpan::TicksPerSecond;

// Multiplies in 64 bits, where two int32 values cannot overflow, and clamps afterwards: 100000
// times 100000 gives 2147483647 instead of a wrapped number.
std::int32_t SaturatingProduct(std::int32_t a, std::int32_t b) {
    const std::int64_t product = std::int64_t{a} * b;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(product, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// Waits until the clock is synchronized or the frame time reaches the deadline, then applies the
// synchronisation; the controller is touched only when the wait ended without cancellation.
Platform::Task<void> SynchronizeAsync(double maxWaitSeconds, Platform::CancellationToken token, std::function<void()> apply) {
    const double deadline = Platform::FrameLoop::Instance().Time() + maxWaitSeconds;
    auto ready = [deadline] {
        auto* clock = Wendax::Timing::DateTimeService::Instance();
        return (clock && clock->IsSynchronized()) || Platform::FrameLoop::Instance().Time() >= deadline;
    };
    try {
        // The first answer comes a frame later at the earliest, after the constructor's new-game fill.
        co_await Platform::NextFrame(token);
        co_await Platform::WaitUntil(ready, token);
    } catch (const Platform::OperationCanceledException&) {
        co_return;  // disposed meanwhile: no change
    }
    // Stands outside the try block, so the catch covers the two waits only and a cancellation
    // thrown by the work itself is not swallowed.
    apply();
}

}  // namespace

// SyncEnergy only schedules work, so the new-game fill below it is done before any interval is
// counted. The synchronisation then finds a full stock and adds nothing to it.
EnergyController::EnergyController(EnergySaveData& data, const EnergySettings& settings) : _data(data), _settings(settings) {
    if (!_settings.IsEnergyEnabled()) return;
    SyncEnergy();
    FirstStartEnergyAdd();
}

EnergyController::~EnergyController() { Dispose(); }

std::int64_t EnergyController::NowTicks() {
    auto* clock = Wendax::Timing::DateTimeService::Instance();
    return clock ? clock->UtcNow().Ticks() : Platform::Clock::UtcNowTicks();
}

bool EnergyController::IsClockSynchronized() {
    auto* clock = Wendax::Timing::DateTimeService::Instance();
    return clock && clock->IsSynchronized();
}

bool EnergyController::IsUnlimited() const { return NowTicks() < _data.UnlimitedTimeEnded; }

bool EnergyController::IsFreeEnergyLevel() const {
    return EconomyLinks::CompletedMissionsCount() < _settings.FtueFreeEnergyLevels();
}

// The comparison is strict: with a setting of 5 the screens open from the sixth completed mission
// on.
bool EnergyController::IsEnergyOffersScreensAvailable() const {
    return _settings.EnergyOffersScreensAvailableAfterLevel() < EconomyLinks::CompletedMissionsCount();
}

// The unit changes with the state: 12 energy reads as 12, while 90 minutes of unlimited energy
// read as 1.5.
float EnergyController::GetCurrentEnergyStatusCount() const {
    if (!IsUnlimited()) return static_cast<float>(_data.EnergyCount);
    return static_cast<float>(static_cast<double>(_data.UnlimitedTimeEnded - NowTicks()) / Platform::TimeSpan::TicksPerHour);
}

// The flag lives in the save record, so the fill happens once per record and not once per
// controller.
void EnergyController::FirstStartEnergyAdd() {
    if (_data.IsNewGameEnergyAdded) return;
    _data.EnergyCount = _settings.EnergyMaxCount();
    _data.ActiveEnergyIAPOffer = "free";
    _data.IsNewGameEnergyAdded = true;
}

void EnergyController::SyncEnergy() {
    // Finished synchronisations need no cancelling any more.
    std::erase_if(_synchronizations, [](const Synchronization& s) { return *s.Finished; });
    // The flag is shared because the vector may move its elements when it grows or is swept; the
    // callback holds the flag itself and not a reference to the element.
    auto& synchronization = _synchronizations.emplace_back(Synchronization{{}, std::make_shared<bool>(false)});
    auto token = synchronization.Source.Token();
    auto apply = [this, token, finished = synchronization.Finished] {
        // The token must be tested before any member is used: Dispose cancels it, and the captured
        // `this` may be gone by then.
        if (token.IsCancellationRequested()) return;
        *finished = true;
        ApplySynchronization();
    };
    auto task = SynchronizeAsync(_settings.RemoteTimeSynchronizationMaxWait(), token, std::move(apply));
    (void)Vornis::Threading::TaskExtensions::ApplyEngineExceptionLogger(task);
}

// The cast at the end is undefined for NaN and for values outside int32, so these are sorted out
// first. 7250 seconds at 1800 per interval give 4.03, hence 4. An interval of 0 gives NaN or
// infinity and so the smallest int32, which AddEnergyInterval clamps to 0.
std::int32_t EnergyController::WholeIntervals(double seconds, double intervalSeconds) {
    const double quotient = seconds / intervalSeconds;
    constexpr auto Min = std::numeric_limits<std::int32_t>::min();
    constexpr auto Max = std::numeric_limits<std::int32_t>::max();
    if (std::isnan(quotient) || quotient == std::numeric_limits<double>::infinity()) return Min;
    if (quotient <= static_cast<double>(Min)) return Min;
    // Max + 1.0 is the first value whose truncation no longer fits; 2147483647.5 still truncates
    // to the maximum.
    if (quotient >= static_cast<double>(Max) + 1.0) return Max;
    return static_cast<std::int32_t>(std::trunc(quotient));
}

void EnergyController::ApplySynchronization() {
    const std::int64_t now = NowTicks();
    std::int64_t reference = _data.EnergyChangedTimeRemote;
    std::int64_t correction = 0;
    const bool synced = IsClockSynchronized();
    // The first synchronisation without server time after a successful one counts nothing: the
    // reference is now, so the elapsed time is 0. The moment is kept, so that the stretch before
    // it can be credited once the server answers again.
    if (!synced && _data.LastSynchronizationResult) {
        reference = now;
        _data.LastRemoteAttemptTime = now;
    } else if (!synced) {
        reference = _data.EnergyChangedTimeLocal;
    } else if (_data.EnergyChangedTimeRemote == 0) {
        // Never online before: the local interval start is all there is; the remote time of 0
        // would count every tick since year 1 as restore time (a free refill).
        reference = _data.EnergyChangedTimeLocal;
    } else if (!_data.LastSynchronizationResult && Platform::Clock::UtcNowTicks() / TicksPerMinute == now / TicksPerMinute) {
        // Back online with both clocks in the same whole minute: the correction adds the stretch
        // left uncounted when the connection went. With a remote start of 10:00, the loss noted at
        // 10:20, a local start moved to 10:50 by an offline refill and now 11:00, the sum is 10 +
        // 20 = 30 minutes, and what was already credited offline is not counted twice.
        correction = _data.LastRemoteAttemptTime - _data.EnergyChangedTimeRemote;
        reference = _data.EnergyChangedTimeLocal;
    }
    // Written only after the cases above, which need the result of the previous synchronisation.
    _data.LastSynchronizationResult = synced;
    const double elapsedSeconds = static_cast<double>((now - reference) + correction) / TicksPerSecond;
    const std::int32_t intervals = WholeIntervals(elapsedSeconds, _settings.RestoreIntervalSeconds());
    // The stamps change only after the elapsed time was taken from the old ones, and before the
    // energy is added, because a countdown started by that step is measured from them.
    SetEnergyCoolDownTime();
    AddEnergyInterval(intervals);
}

// The remote fields move only with a synchronized clock, so the last server-confirmed start
// survives any time spent offline.
void EnergyController::SetEnergyCoolDownTime() {
    const std::int64_t t = NowTicks();
    if (IsClockSynchronized()) {
        _data.EnergyChangedTimeRemote = t;
        _data.LastRemoteAttemptTime = t;
    }
    _data.EnergyChangedTimeLocal = t;
}

// A stock at or above the maximum, which ChangeEnergy permits, is not cut back; the timer check
// still runs because an unlimited period may need its countdown.
void EnergyController::AddEnergyInterval(std::int32_t count) {
    if (_data.EnergyCount >= _settings.EnergyMaxCount()) {
        CheckNeedStartTimer();
        return;
    }
    const std::int32_t room = _settings.EnergyMaxCount() - _data.EnergyCount;
    // The room is positive here, so the clamp bounds are in order. With 27 of 30 and 4 intervals
    // of 1 energy, 3 are added; a negative count adds 0.
    ChangeEnergy(std::clamp(SaturatingProduct(count, _settings.RestoreEnergyCount()), 0, room));
}

void EnergyController::ChangeEnergy(std::int32_t value) {
    _data.EnergyCount = Tovik::NumericExtensions::SafePlus(_data.EnergyCount, value);
    // The timers are set before the event is raised, so listeners already see the countdown that
    // belongs to the new count.
    CheckNeedStartTimer();
    _energyChanged.Raise();
}

void EnergyController::CheckNeedStartTimer() {
    if (_data.EnergyCount < _settings.EnergyMaxCount()) {
        // A running countdown keeps its start: spending again ten minutes into an interval does
        // not push the next refill back. Only without an active one does a new interval begin now.
        if (!_timerRestore || !_timerRestore->IsActive()) SetEnergyCoolDownTime();
        const std::int64_t start = IsClockSynchronized() ? _data.EnergyChangedTimeRemote : _data.EnergyChangedTimeLocal;
        const std::int64_t end = start + std::int64_t{_settings.RestoreIntervalSeconds()} * TicksPerSecond;
        StartTimer(_timerRestore, end, true);
    }
    if (IsUnlimited()) StartTimer(_timerUnlimited, _data.UnlimitedTimeEnded, false);
}

void EnergyController::StartTimer(std::unique_ptr<Wendax::UI::TweenTimerController>& timer, std::int64_t endTicks, bool restore) {
    // Timer and subscription are made once and later calls only restart the countdown, so its end
    // is handled once however often it was started.
    if (!timer) {
        timer = std::make_unique<Wendax::UI::TweenTimerController>();
        if (restore)
            _restoreEnded = timer->Ended().Subscribe([this] { TimerRestoreEnded(); });
        else
            _unlimitedEnded = timer->Ended().Subscribe([this] { TimerUnlimitedEnded(); });
    }
    // The countdown reads the game clock.
    timer->Start(Platform::DateTime(endTicks, Platform::DateTimeKind::Utc), std::nullopt, false, false);
}

void EnergyController::TimerUnlimitedEnded() {
    _data.ActiveEnergyIAPOffer = "free";
    _energyChanged.Raise();
}

// The free cases come first, so they neither spend nor open the popup. A stock equal to the cost
// is enough.
bool EnergyController::TryUseEnergy() {
    if (IsUnlimited() || !IsEnergyEnabled() || IsFreeEnergyLevel()) return true;
    if (_data.EnergyCount < _settings.LevelEnergyCost()) {
        ShowNotEnoughEnergyPopup();
        return false;
    }
    ChangeEnergy(-_settings.LevelEnergyCost());
    return true;
}

void EnergyController::SetEnergyUnlimited(std::int32_t minutes) {
    _data.ActiveEnergyIAPOffer = "vip" + std::to_string(minutes / 60);
    const std::int64_t now = NowTicks();
    // Periods add up: with 40 minutes left, 60 more end 100 minutes from now. An end in the past
    // is replaced by now, so the idle time since is not deducted.
    const std::int64_t from = _data.UnlimitedTimeEnded > now ? _data.UnlimitedTimeEnded : now;
    _data.UnlimitedTimeEnded = from + std::int64_t{minutes} * TicksPerMinute;
    StartTimer(_timerUnlimited, _data.UnlimitedTimeEnded, false);
    _energyChanged.Raise();
}

// The count is written directly, without ChangeEnergy, so no event is raised here; the restore
// countdown is left to the synchronisation that follows.
void EnergyController::RemoveEnergy() {
    _data.EnergyCount = 0;
    _data.UnlimitedTimeEnded = 0;
    SyncEnergy();
}

void EnergyController::ShowNotEnoughEnergyPopup() {
    if (!IsEnergyOffersScreensAvailable()) return;
    if (auto* store = EconomyLinks::Store()) store->ShowNotEnoughEnergyPopup(_timerRestore.get());
}

void EnergyController::ShowEnergyStore() {
    if (!IsEnergyOffersScreensAvailable()) return;
    if (auto* store = EconomyLinks::Store()) store->ShowEnergyStore("hud_counter", ActionInitiator::User);
}

// Also called by the destructor, so it must bear a second call: empty timers and an empty list are
// passed over. Each subscription goes before its timer, so that disposing the timer cannot call
// back into this object.
void EnergyController::Dispose() {
    if (_timerRestore) {
        _restoreEnded.Reset();
        _timerRestore->Dispose();
        _timerRestore.reset();
    }
    if (_timerUnlimited) {
        _unlimitedEnded.Reset();
        _timerUnlimited->Dispose();
        _timerUnlimited.reset();
    }
    for (auto& synchronization : _synchronizations) synchronization.Source.Cancel();
    _synchronizations.clear();
}

std::string EnergyController::CreateUnlimitedEnergyStringUI(std::int32_t minutes) {
    auto& localization = Wendax::Localization::LocalizationService::Instance();
    return CreateUnlimitedEnergyStringUI(minutes, localization.GetLocalizedString("timer_hour_short"),
                                         localization.GetLocalizedString("timer_min_short"));
}

// Joins both parts with a space and trims the result, so a missing part leaves no gap: 90 gives
// "1h 30m", 120 gives "2h" and 45 gives "45m" with the units h and m. For 0 only the space remains
// and the text is empty.
std::string EnergyController::CreateUnlimitedEnergyStringUI(std::int32_t minutes, const std::string& hourUnit,
                                                            const std::string& minuteUnit) {
    const std::string hours = minutes >= 60 ? std::to_string(minutes / 60) + hourUnit : std::string();
    const std::string rest = minutes % 60 >= 1 ? std::to_string(minutes % 60) + minuteUnit : std::string();
    std::string text = hours + " " + rest;
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

}  // namespace Game
