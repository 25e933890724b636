#pragma once
// Currency pack deliveries: an amount of a currency the player receives once a waiting time on the
// server's clock has passed, or at once for a gem price. The pending deliveries live in the player
// save; the controller delivers those due whenever it learns the server time and keeps one
// delayed look at the nearest delivery time. Nothing in the game creates it (dormant).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/data/DateTime.h"
#include "platform/runtime/Cancellation.h"
#include "platform/runtime/Task.h"
#include "state/CurrencyPackTransfersData.h"
#include "state/CurrencyPackTransfersSettings.h"

namespace Game {

class GameSaveData;

/// Main thread. The save record and the settings block outlive it.
class CurrencyPackTransfersController {
public:
    static constexpr const char* CurrencyPackTransferPlacement = "currency_pack_transfer";
    /// The longest single wait of the delayed update (the whole milliseconds of a 32-bit timer);
    /// a longer one ends there and the update looks again.
    static constexpr double MaxDelaySeconds = 2147483.647;

    /// What the controller asks of the device and the server; the defaults use the device's
    /// reachability and the network clock's server time.
    struct Environment {
        std::function<bool()> IsReachable;
        std::function<void(std::function<void(std::optional<Platform::DateTime>)>)> GetServerTime;
    };

    /// Stores them and runs UpdateTransfers().
    CurrencyPackTransfersController(GameSaveData& save, const CurrencyPackTransfersSettings& settings, Environment environment = {});
    ~CurrencyPackTransfersController();
    CurrencyPackTransfersController(const CurrencyPackTransfersController&) = delete;
    CurrencyPackTransfersController& operator=(const CurrencyPackTransfersController&) = delete;

    Platform::Event<CurrencyPackTransfersController&, const CurrencyPackTransfer&> CurrencyPackTransferAdded;
    Platform::Event<CurrencyPackTransfersController&, const CurrencyPackTransfer&> CurrencyPackTransferRetrieved;

    /// The saved list (live).
    std::vector<CurrencyPackTransfer>& GetCurrencyPackTransfers();
    /// Due at the current time plus the pack's duration; raises the added event, then looks at
    /// the deliveries again. A currency without transfer settings, or with a skip value not above
    /// 0, is logged and adds nothing.
    void AddCurrencyPackTransfer(Currency currency, std::int32_t amount);
    /// Adds the amount (placement "currency_pack_transfer"), removes the delivery, optionally
    /// looks again, raises the received event. A delivery not in the list changes nothing.
    void RetrieveCurrencyPackTransfer(const CurrencyPackTransfer& transfer, bool updateTransfers);
    /// Receives each of the list, without looking again.
    void TryRetrieveCurrencyPackTransfers(const std::vector<CurrencyPackTransfer>& transfers);
    /// The last server time plus the real time since it was learnt (before it: the zero date plus
    /// the time since start).
    Platform::DateTime GetCurrentDateTime() const;
    /// The currency's seconds per unit × amount, rounded half to even. ArgumentException without
    /// settings for the currency.
    float GetCurrencyPackTransferDuration(Currency currency, std::int32_t amount) const;
    /// Ceiling of remainingTime / the currency's skip value. ArgumentException without settings
    /// or with a skip value not above 0.
    std::int32_t GetCurrencyPackTransferSkipAmount(Currency currency, double remainingTime) const;
    /// With network: asks the server time and delivers in its answer; without: waits, checking
    /// each frame, until the device is reachable, then looks again (one such wait at a time).
    void UpdateTransfers();
    /// Waits `delay` seconds of real time (at most MaxDelaySeconds), then UpdateTransfers().
    void UpdateTransfers(double delay);

    bool UpdatePending() const { return _delayPending; }
    bool WaitingForInternet() const { return _waitPending; }

private:
    void OnServerTime(std::optional<Platform::DateTime> time);
    void CancelDelayedUpdate();
    Platform::Task<void> DelayedUpdate(double delay, Platform::CancellationToken token);
    Platform::Task<void> WaitForInternet(Platform::CancellationToken token);
    const CurrencyPackTransferSettings* SettingsFor(Currency currency) const;

    GameSaveData& _save;
    const CurrencyPackTransfersSettings& _settings;
    Environment _environment;
    Platform::DateTime _lastServerTime;
    double _syncRealtime = 0.0;
    Platform::CancellationTokenSource _waitCancellation;
    bool _waitPending = false;
    /// Each delayed update has a source of its own: cancelling one leaves the next free to run.
    Platform::CancellationTokenSource _delayCancellation;
    bool _delayPending = false;
    std::vector<CurrencyPackTransfer> _retrievedTransfers;
    /// Cleared when the controller goes, so a callback still on its way does nothing.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Game
