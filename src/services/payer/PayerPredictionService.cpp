/*
 * Runs payer predictions and turns them into a user tier. Configure stores the predictor and
 * resolver and loads the saved data; Run then resolves the first tier and marks the service ready,
 * after which synchronisation is accepted. A synchronisation asks the predictor, records a
 * successful probability, raises the completion event, resolves the tier again and reports it if
 * it changed. An override hides the resolved tier, and change events follow the visible value. A
 * failed prediction becomes a result, not an error of the task.
 */
#include "services/payer/PayerPredictionService.h"

#include <charconv>

#include "app/EngineCancellationTokenSource.h"
#include "app/HostStateRegistration.h"
#include "app/TaskExtensions.h"
#include "app/storage/EnginePreferencesProvider.h"
#include "app/storage/StorageService.h"
#include "app/storage/TextJsonSerializer.h"
#include "framework/LoggerExtensions.h"
#include "platform/core/Errors.h"

namespace Wendax::PayerPrediction {
namespace {

namespace Log = Loggers::LoggerExtensions;
using Platform::Task;

std::shared_ptr<PayerPredictionService>& Holder() {
    static std::shared_ptr<PayerPredictionService> instance;
    return instance;
}

/// The shortest text that reads back as the same float ("0.25").
std::string FloatText(float value) {
    char text[32];
    auto [end, error] = std::to_chars(text, text + sizeof text, value);
    return error == std::errc() ? std::string(text, end) : std::string("NaN");
}

}  // namespace

void PayerPredictionService::PayerPredictionServiceData::TakePrediction(float probability) {
    _probability = probability;
    ++_predictionsCount;
}

void PayerPredictionService::PayerPredictionServiceData::Describe(Platform::Members<PayerPredictionServiceData>& m) {
    m.Field("Probability", &PayerPredictionServiceData::_probability)
        .Field("PredictionsCount", &PayerPredictionServiceData::_predictionsCount)
        .Field("UserTier", &PayerPredictionServiceData::_userTier);
}

PayerPredictionService& PayerPredictionService::Instance() { return *SharedInstance(); }

std::shared_ptr<PayerPredictionService> PayerPredictionService::SharedInstance() {
    auto& instance = Holder();
    if (!instance) {
        instance = std::make_shared<PayerPredictionService>();
        static const Vornis::HostStateRegistration reset([] { Holder().reset(); });
    }
    return instance;
}

PayerPredictionService::PayerPredictionService() = default;
PayerPredictionService::~PayerPredictionService() = default;

// Null until Configure has run with the service enabled; callers must check.
PayerPredictionService::PayerPredictionServiceData* PayerPredictionService::MutableData() const {
    return _dataProvider ? _dataProvider->Data() : nullptr;
}

const PayerPredictionService::PayerPredictionServiceData* PayerPredictionService::Data() const { return MutableData(); }

std::optional<float> PayerPredictionService::Probability() const {
    const auto* data = Data();
    return data ? data->Probability() : std::nullopt;
}

// The override wins while set; the resolved tier is kept underneath it.
std::int32_t PayerPredictionService::UserTier() const { return _userTierOverride.value_or(_userTier); }

void PayerPredictionService::LogInfo(const std::string& message) const {
    if (_logger) Log::LogInfo(*_logger, message);
}

void PayerPredictionService::Configure(Vornis::IAppHost&, const PayerPredictionServiceConfig& config) {
    _isEnabled = config.Enabled;
    // A disabled service gets no predictor, resolver or storage, and its configuration is not
    // checked.
    if (!_isEnabled) return;
    if (!config.Predictor) throw Platform::ArgumentNullException("Predictor");
    if (!config.UserTierResolver) throw Platform::ArgumentNullException("UserTierResolver");
    _predictor = config.Predictor;
    _userTierResolver = config.UserTierResolver;
    _userTier = _defaultUserTier = config.DefaultUserTier;
    _dataProvider = std::make_shared<Vornis::Storage::EnginePreferencesProvider<PayerPredictionServiceData>>(
        LocalDataKey, std::make_shared<Vornis::Storage::TextJsonSerializer>());
    // Loaded before registration, so the storage service receives a provider that already holds
    // its data.
    _dataProvider->LoadOrCreate();
    Vornis::Storage::StorageService::Instance().AddDataProvider(LocalDataKey, _dataProvider,
                                                                Vornis::Storage::DataProviderOptions::Autosave);
    _logger = Loggers::LoggerUtils::GetLoggerWrapper(config.Loggers, false);
}

void PayerPredictionService::Run(Vornis::IAppHost&) {
    if (_isEnabled) UpdateUserTier();
    // The start value is no change.
    _lastReportedUserTier = UserTier();
    _isReady = true;
}

void PayerPredictionService::UpdateUserTier() {
    // Under an override the resolver is not asked, so _userTier keeps its last resolved value.
    if (_userTierOverride || !_userTierResolver) return;
    try {
        // Tests for presence, not value: a resolved tier of 0 is accepted. No answer, or an
        // exception, keeps the old tier.
        if (const auto tier = _userTierResolver(Data())) {
            _userTier = *tier;
            LogInfo("Resolved user tier = " + std::to_string(_userTier) + ".");
        } else {
            LogInfo("User tier not resolved. Kept old tier = " + std::to_string(_userTier) + ".");
        }
    } catch (...) {
        if (_logger)
            Log::LogException(*_logger, "Failed to resolve user tier.", std::current_exception(), Loggers::LogLevel::Error);
    }
}

// Compares the visible tier: with tier 2 already reported, setting an override of 2 raises
// nothing.
void PayerPredictionService::ReportUserTierChange() {
    const auto tier = UserTier();
    if (tier == _lastReportedUserTier) return;
    // Updated before the event, so a handler that changes the override compares against the new
    // value.
    _lastReportedUserTier = tier;
    UserTierChanged.Raise();
}

void PayerPredictionService::SetUserTierOverride(std::optional<std::int32_t> value) {
    if (value == _userTierOverride) return;
    _userTierOverride = value;
    // Predictions made under the override did not update _userTier, so it is resolved again before
    // the change is reported.
    if (!value && _isEnabled && _isReady) UpdateUserTier();
    ReportUserTierChange();
}

// Unlike setting an empty override, this falls back to the last resolved tier without asking the
// resolver.
void PayerPredictionService::ResetUserTierOverride() {
    _userTierOverride.reset();
    ReportUserTierChange();
}

Task<void> PayerPredictionService::SyncUserDataAsync(std::any userData,
                                                     std::optional<Platform::CancellationToken> token) {
    // This is no coroutine, so both errors are thrown straight at the caller instead of through
    // the task.
    if (!_isReady) throw Platform::InvalidOperationException("Service not ready.");
    if (!_isEnabled) throw Platform::InvalidOperationException("Service not enabled.");
    // While a synchronisation runs, further callers share its task, and their own userData and
    // token are not used.
    if (!_syncTask.Valid() || _syncTask.IsCompleted())
        _syncTask = SynchronizeAsync(std::move(userData),
                                     token.value_or(Vornis::Threading::EngineCancellationTokenSource::GlobalToken()));
    return _syncTask.Share();
}

void PayerPredictionService::SyncUserData(std::any userData) {
    Vornis::Threading::TaskExtensions::Forget(SyncUserDataAsync(std::move(userData)));
}

// Here the "not ready" and "not enabled" errors arise inside a coroutine and end up in its task,
// whereas the overload without a callback throws them to its caller.
void PayerPredictionService::SyncUserData(std::any userData, std::function<void()> callback) {
    auto run = SyncAndCallAsync(std::move(userData), std::move(callback));
    // An error starting the synchronisation is the engine's unobserved task error.
    (void)Vornis::Threading::TaskExtensions::ApplyEngineExceptionLogger(run);
}

Task<void> PayerPredictionService::SyncAndCallAsync(std::any userData, std::function<void()> callback) {
    // Nothing of the service is used after the wait: the service's task holds this one.
    auto sync = SyncUserDataAsync(std::move(userData));
    co_await sync;
    // Also reached after a failed or cancelled prediction, since SynchronizeAsync turns those into
    // a result; an exception from the wait skips the callback.
    if (callback) callback();
}

Task<void> PayerPredictionService::SynchronizeAsync(std::any userData, Platform::CancellationToken token) {
    // Held weakly: the predictor, which the service owns, holds this synchronisation while it runs.
    const std::weak_ptr<PayerPredictionService> weak = weak_from_this();
    PredictionStarted.Raise(userData);
    std::optional<PayerPredictionResult> result;
    std::exception_ptr failure;
    try {
        auto predict = _predictor->PredictAsync(token);
        result.emplace(co_await predict);
    } catch (...) {
        failure = std::current_exception();
    }
    // The service may have been destroyed during the wait, so no member is touched before this
    // lock succeeds; it then holds the service to the end.
    const auto self = weak.lock();
    if (!self) co_return;
    if (failure) {
        // Exceptions, cancellation included, become a failed result, so that the completion event
        // is still raised.
        result.emplace(Platform::ErrorMessage(failure));
        if (_logger) Log::LogError(*_logger, "Failed to make payer prediction.", failure);
    } else if (result->Success()) {
        // Recorded before the resolver runs below, so the new tier is based on this probability.
        if (auto* data = MutableData()) data->TakePrediction(result->Probability());
        LogInfo("Payer prediction = " + FloatText(result->Probability()) + ".");
    } else if (_logger) {
        Log::LogError(*_logger, "Failed to make payer prediction. Error = '" + result->Error().value_or("") + "'");
    }
    // Handlers of this event still see the previous tier; it is resolved on the next line.
    PredictionCompleted.Raise(*result, userData);
    UpdateUserTier();
    ReportUserTierChange();
    // A failed prediction leaves the stored data unchanged, so there is nothing to save.
    if (result->Success() && _dataProvider) _dataProvider->Save();
}

void PayerPredictionService::Reset() {
    if (!_isEnabled) return;
    if (!_isReady) throw Platform::InvalidOperationException("Service not ready.");
    _dataProvider->Clear();
    _dataProvider->Delete();
    // Creates fresh data after the deletion, so the resolver below sees no earlier prediction.
    _dataProvider->LoadOrCreate();
    // Must precede UpdateUserTier, which keeps the current tier when the resolver gives none;
    // otherwise the tier from before the reset could survive.
    _userTier = _defaultUserTier;
    _userTierOverride.reset();
    UpdateUserTier();
    ReportUserTierChange();
}

}  // namespace Wendax::PayerPrediction

PLATFORM_RECORD_CODEC(Wendax::PayerPrediction::PayerPredictionService::PayerPredictionServiceData);
