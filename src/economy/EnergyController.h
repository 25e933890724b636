#pragma once
// The player's energy: spends the level cost, refills a batch per whole restore interval on the
// network-corrected clock, keeps periods of unlimited energy and fills a new game's stock.
//
// Sections: construction and queries, changes, screens, synchronisation, members.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/runtime/Cancellation.h"
#include "state/EnergySaveData.h"
#include "state/EnergySettings.h"
#include "ui/kit/TweenTimerController.h"

namespace Game {

/// Created by the game controller for the game layer and disposed with it. Holds the save record
/// and the settings block (not owned; both outlive it). Main thread; the synchronisation resumes
/// on the frame loop.
class EnergyController {
public:
    /// Keeps both; with energy on, starts SyncEnergy and then fills a new game's stock.
    EnergyController(EnergySaveData& data, const EnergySettings& settings);
    EnergyController(const EnergyController&) = delete;
    EnergyController& operator=(const EnergyController&) = delete;
    /// Disposes.
    ~EnergyController();

    std::int32_t EnergyCount() const { return _data.EnergyCount; }
    std::int32_t MaxEnergy() const { return _settings.EnergyMaxCount(); }
    /// The clock's now is strictly before UnlimitedTimeEnded.
    bool IsUnlimited() const;
    bool IsNotEnoughEnergyForLevelStart() const { return _data.EnergyCount < _settings.LevelEnergyCost(); }
    bool IsEnergyEnabled() const { return _settings.IsEnergyEnabled(); }
    /// The completed missions are still below the free first levels.
    bool IsFreeEnergyLevel() const;
    bool IsEnergyOffersScreensAvailable() const;
    /// The countdowns, null until first needed.
    Wendax::UI::TimerController* TimerRestoreController() const { return _timerRestore.get(); }
    Wendax::UI::TimerController* TimerUnlimitedController() const { return _timerUnlimited.get(); }
    std::string ActiveEnergyIAPOffer() const { return _data.ActiveEnergyIAPOffer.value_or(std::string()); }
    /// The count; while unlimited, the unlimited hours left (fractional).
    float GetCurrentEnergyStatusCount() const;

    /// Raised by ChangeEnergy, SetEnergyUnlimited and at the end of unlimited energy.
    Platform::Event<>& EnergyChanged() { return _energyChanged; }

    /// Spends the level cost; true without spending while unlimited, off or in the free levels.
    /// Short: opens the not-enough-energy popup (when offers are available) and gives false.
    bool TryUseEnergy();
    /// Adds a signed amount (saturating at the int32 range, no other clamp) and raises EnergyChanged.
    void ChangeEnergy(std::int32_t value);
    void GiveLimitedEnergy(std::int32_t count) { ChangeEnergy(count); }
    void GiveUnlimitedEnergy(std::int32_t minutes) { SetEnergyUnlimited(minutes); }
    /// Extends unlimited energy from its end (or now, when it is over) by `minutes`; labels the
    /// state "vip<minutes / 60>".
    void SetEnergyUnlimited(std::int32_t minutes);
    /// Adds `count` restore batches, at most up to the maximum.
    void AddEnergyInterval(std::int32_t count);
    /// Developer console: no energy and no unlimited period, then a synchronisation.
    void RemoveEnergy();

    void ShowNotEnoughEnergyPopup();
    void ShowEnergyStore();

    /// Fire and forget: waits for the clock's server synchronisation (at most the configured
    /// seconds of frame time), then adds the whole restore intervals that passed.
    void SyncEnergy();
    /// Stops both timers and cancels every synchronisation still waiting, so none writes the
    /// record afterwards.
    void Dispose();

    /// "1h 30m" with the localized "timer_hour_short" and "timer_min_short"; empty for 0 or less.
    static std::string CreateUnlimitedEnergyStringUI(std::int32_t minutes);
    static std::string CreateUnlimitedEnergyStringUI(std::int32_t minutes, const std::string& hourUnit,
                                                     const std::string& minuteUnit);
    /// The whole intervals in `seconds` converted to int32: toward zero in range; +infinity and
    /// NaN give the smallest int32 (so nothing is added), finite values beyond the range saturate.
    static std::int32_t WholeIntervals(double seconds, double intervalSeconds);

private:
    void FirstStartEnergyAdd();
    void CheckNeedStartTimer();
    void SetEnergyCoolDownTime();
    void StartTimer(std::unique_ptr<Wendax::UI::TweenTimerController>& timer, std::int64_t endTicks, bool restore);
    void TimerRestoreEnded() { SyncEnergy(); }
    void TimerUnlimitedEnded();
    /// Steps 3 to 8 of a synchronisation, once the wait is over.
    void ApplySynchronization();

    static std::int64_t NowTicks();
    static bool IsClockSynchronized();

    EnergySaveData& _data;
    const EnergySettings& _settings;
    std::unique_ptr<Wendax::UI::TweenTimerController> _timerRestore;
    std::unique_ptr<Wendax::UI::TweenTimerController> _timerUnlimited;
    Platform::Subscription _restoreEnded;
    Platform::Subscription _unlimitedEnded;
    struct Synchronization {
        Platform::CancellationTokenSource Source;
        std::shared_ptr<bool> Finished;
    };
    /// One per synchronisation not known to be over; Dispose cancels them all.
    std::vector<Synchronization> _synchronizations;
    Platform::Event<> _energyChanged;
};

}  // namespace Game
