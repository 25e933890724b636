/*
 * Pays out saved currency packs once the server's clock has reached their delivery time.
 * UpdateTransfers asks for the server time, answered in OnServerTime, or waits for the network and
 * then tries again. OnServerTime resets the clock estimate, delivers what is due and schedules a
 * delayed update for the nearest remaining pack, which leads back to UpdateTransfers. The network
 * wait and the delayed update have separate cancellation sources, so stopping one leaves the other
 * running.
 */
#include "economy/CurrencyPackTransfersController.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <utility>

#include "app/TaskExtensions.h"
#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "platform/core/TimeSpan.h"
#include "platform/device/Network.h"
#include "platform/runtime/Awaitables.h"
#include "platform/runtime/FrameLoop.h"
#include "services/time/TimeUtils.h"
#include "state/GameSaveData.h"

namespace Game {

namespace {

double RealtimeNow() { return Platform::FrameLoop::Instance().RealtimeSinceStartup(); }

}  // namespace

CurrencyPackTransfersController::CurrencyPackTransfersController(GameSaveData& save, const CurrencyPackTransfersSettings& settings,
                                                                 Environment environment)
    : _save(save), _settings(settings), _environment(std::move(environment)) {
    if (!_environment.IsReachable)
        _environment.IsReachable = [] { return Platform::Network::InternetReachability() != Platform::NetworkReachability::NotReachable; };
    if (!_environment.GetServerTime)
        _environment.GetServerTime = [](std::function<void(std::optional<Platform::DateTime>)> callback) {
            Wendax::Timing::TimeUtils::TryGetServerTime(std::move(callback));
        };
    // Comes last because it calls the environment's functions at once, so the defaults must
    // already be filled in.
    UpdateTransfers();
}

CurrencyPackTransfersController::~CurrencyPackTransfersController() {
    *_alive = false;
    // Both coroutines leave on cancellation without touching a member; the flag cleared above
    // covers a server answer, which has no token.
    _waitCancellation.Cancel();
    _delayCancellation.Cancel();
}

std::vector<CurrencyPackTransfer>& CurrencyPackTransfersController::GetCurrencyPackTransfers() {
    return _save.CurrencyPackTransfersData.PackTransfers;
}

const CurrencyPackTransferSettings* CurrencyPackTransfersController::SettingsFor(Currency currency) const {
    return _settings.GetCurrencyPackTransferSettings(currency);
}

Platform::DateTime CurrencyPackTransfersController::GetCurrentDateTime() const {
    // With 12:00:00 learnt at real time 50, a call at real time 80 gives 12:00:30.
    return _lastServerTime.AddSeconds(RealtimeNow() - _syncRealtime);
}

float CurrencyPackTransfersController::GetCurrencyPackTransferDuration(Currency currency, std::int32_t amount) const {
    const auto* settings = SettingsFor(currency);
    if (!settings) throw Platform::ArgumentException("No currency pack transfer settings for " + CurrencyInfo::Name(currency));
    // Under the default rounding mode, 0.5 seconds per unit gives 2 for 5 units (2.5) and 4 for 7
    // units (3.5).
    return static_cast<float>(std::nearbyint(static_cast<double>(settings->_currencyTransferDuration) * amount));
}

std::int32_t CurrencyPackTransfersController::GetCurrencyPackTransferSkipAmount(Currency currency, double remainingTime) const {
    const auto* settings = SettingsFor(currency);
    if (!settings) throw Platform::ArgumentException("No currency pack transfer settings for " + CurrencyInfo::Name(currency));
    // Written as a negated comparison so that NaN is rejected along with zero and negative values.
    if (!(settings->_currencyTransferSkipValue > 0.0f))
        throw Platform::ArgumentException("The currency pack transfer skip value of " + CurrencyInfo::Name(currency) + " is not above 0");
    // With a skip value of 60, 90 remaining seconds cost 2. A negative remaining time costs 0, and
    // the clamp keeps large prices within what the integer cast can represent.
    const double price = std::ceil(remainingTime / static_cast<double>(settings->_currencyTransferSkipValue));
    return static_cast<std::int32_t>(std::clamp(price, 0.0, static_cast<double>(std::numeric_limits<std::int32_t>::max())));
}

void CurrencyPackTransfersController::AddCurrencyPackTransfer(Currency currency, std::int32_t amount) {
    const auto* settings = SettingsFor(currency);
    // Checking the settings here also keeps the duration call below from throwing.
    if (!settings || !(settings->_currencyTransferSkipValue > 0.0f)) {
        Platform::Console::LogError("Currency pack transfer of " + std::to_string(amount) + " " + CurrencyInfo::Name(currency) +
                                    " not added: " + (settings ? "its skip value is not above 0" : "the currency has no transfer settings"));
        return;
    }
    CurrencyPackTransfer transfer;
    transfer.GetTime = GetCurrentDateTime().AddSeconds(GetCurrencyPackTransferDuration(currency, amount));
    transfer.Currency = currency;
    transfer.Amount = amount;
    GetCurrencyPackTransfers().push_back(transfer);
    // Raises with the local copy, so a subscriber that changes the live list cannot invalidate the
    // argument.
    CurrencyPackTransferAdded.Raise(*this, transfer);
    // The new delivery gets its own look: the pending one may be due later than it.
    UpdateTransfers();
}

void CurrencyPackTransfersController::RetrieveCurrencyPackTransfer(const CurrencyPackTransfer& transfer, bool updateTransfers) {
    auto& list = GetCurrencyPackTransfers();
    // Found by equality, so the caller may pass a copy; of several equal deliveries only the first
    // is taken.
    const auto found = std::find(list.begin(), list.end(), transfer);
    if (found == list.end()) {
        Platform::Console::LogWarning("Currency pack transfer of " + std::to_string(transfer.Amount) + " " +
                                      CurrencyInfo::Name(transfer.Currency) + " is not pending; nothing received");
        return;
    }
    // Copied because the erase below ends the list element, which the parameter itself may refer
    // to, while the event still needs its values.
    const CurrencyPackTransfer received = *found;
    _save.ChangeCurrency(static_cast<std::int32_t>(received.Currency), received.Amount, CurrencyPackTransferPlacement);
    list.erase(found);
    if (updateTransfers) UpdateTransfers();
    CurrencyPackTransferRetrieved.Raise(*this, received);
}

void CurrencyPackTransfersController::TryRetrieveCurrencyPackTransfers(const std::vector<CurrencyPackTransfer>& transfers) {
    // Passing false keeps a batch from starting one server request per delivery.
    for (const auto& transfer : transfers) RetrieveCurrencyPackTransfer(transfer, false);
}

void CurrencyPackTransfersController::UpdateTransfers() {
    if (_environment.IsReachable()) {
        // The answer may arrive after the controller is gone, so the flag is tested before
        // anything is called through this.
        std::weak_ptr<bool> alive = _alive;
        _environment.GetServerTime([this, alive](std::optional<Platform::DateTime> time) {
            if (alive.lock() && *alive.lock()) OnServerTime(time);
        });
        return;
    }
    _waitCancellation.Cancel();
    // A cancelled source stays cancelled, so the new wait needs a fresh one.
    _waitCancellation = Platform::CancellationTokenSource();
    _waitPending = true;
    auto task = WaitForInternet(_waitCancellation.Token());
    (void)Vornis::Threading::TaskExtensions::ApplyEngineExceptionLogger(task);
}

Platform::Task<void> CurrencyPackTransfersController::WaitForInternet(Platform::CancellationToken token) {
    try {
        const auto offline = [this] { return !_environment.IsReachable(); };
        co_await Platform::WaitWhile(offline, token);
    } catch (const Platform::OperationCanceledException&) {
        co_return;  // replaced by a newer wait, or the controller is gone
    }
    // Cleared before looking again, since that call may start another wait and set the flag anew.
    _waitPending = false;
    UpdateTransfers();
}

void CurrencyPackTransfersController::CancelDelayedUpdate() {
    if (!_delayPending) return;
    _delayPending = false;
    _delayCancellation.Cancel();
    _delayCancellation = Platform::CancellationTokenSource();
}

void CurrencyPackTransfersController::UpdateTransfers(double delay) {
    CancelDelayedUpdate();
    _delayPending = true;
    auto task = DelayedUpdate(delay, _delayCancellation.Token());
    (void)Vornis::Threading::TaskExtensions::ApplyEngineExceptionLogger(task);
}

Platform::Task<void> CurrencyPackTransfersController::DelayedUpdate(double delay, Platform::CancellationToken token) {
    // Whole milliseconds, the fraction dropped; never beyond what the timer holds.
    const double wait = std::floor(std::clamp(std::isnan(delay) ? 0.0 : delay, 0.0, MaxDelaySeconds) * 1000.0) / 1000.0;
    // The wait is cut to milliseconds: 1.2345 becomes 1.234, and 0.0004 becomes 0, which takes the
    // next-frame branch. A NaN delay also counts as 0.
    try {
        if (wait > 0.0)
            co_await Platform::DelayRealtime(Platform::TimeSpan::FromSeconds(wait), token);
        else
            co_await Platform::NextFrame(token);
    } catch (const Platform::OperationCanceledException&) {
        co_return;
    }
    // Cleared first so that an update scheduled by the following call keeps its own pending mark.
    _delayPending = false;
    UpdateTransfers();
}

void CurrencyPackTransfersController::OnServerTime(std::optional<Platform::DateTime> time) {
    // Without a time, the clock estimate, the deliveries and any pending delayed update stay as
    // they are.
    if (!time) return;
    try {
        CancelDelayedUpdate();
        _lastServerTime = *time;
        _syncRealtime = RealtimeNow();
        _retrievedTransfers.clear();
        double shortest = std::numeric_limits<double>::max();
        // Due packs are copied out first because retrieving erases from the list walked here.
        // Packs due in 30 and 90 seconds leave a shortest wait of 30.
        for (const auto& transfer : GetCurrencyPackTransfers()) {
            if (transfer.IsReady(*time))
                _retrievedTransfers.push_back(transfer);
            else
                shortest = std::min(shortest, (transfer.GetTime - *time).TotalSeconds());
        }
        TryRetrieveCurrencyPackTransfers(_retrievedTransfers);
        // An empty list schedules nothing; the next AddCurrencyPackTransfer starts the cycle
        // again.
        if (!GetCurrencyPackTransfers().empty()) UpdateTransfers(shortest);
    } catch (const std::exception& error) {
        Platform::Console::LogError(std::string("TryGetTime() callback exception: \n") + error.what());
    }
}

}  // namespace Game
