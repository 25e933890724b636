#pragma once
// The payer prediction service: asks a predictor for the chance that the player pays, keeps the
// latest answer and the number of predictions in the preference "WX_PayerPredictionServiceData",
// and derives the user tier from it through the game's resolver, with a manual override.
//
// Unconfigured (disabled, not ready) -> configured -> ready after Run. Nothing in the game adds
// its module. Main thread; the events may be subscribed from any thread.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "framework/ILogger.h"
#include "platform/core/Event.h"
#include "platform/data/Members.h"
#include "platform/runtime/Cancellation.h"
#include "platform/runtime/Task.h"
#include "services/payer/IPayerPredictionData.h"
#include "services/payer/PayerPredictionServiceConfig.h"

namespace Vornis {
class IAppHost;
namespace Storage {
template <class T>
class EnginePreferencesProvider;
}  // namespace Storage
}  // namespace Vornis

namespace Wendax::PayerPrediction {

class PayerPredictionService : public std::enable_shared_from_this<PayerPredictionService> {
public:
    static constexpr const char* LocalDataKey = "WX_PayerPredictionServiceData";

    /// The stored record: {"Probability":…,"PredictionsCount":…,"UserTier":…}.
    class PayerPredictionServiceData final : public IPayerPredictionData {
    public:
        std::optional<float> Probability() const override { return _probability; }
        std::int32_t PredictionsCount() const override { return _predictionsCount; }
        /// Kept as stored; the service never changes it.
        std::int32_t UserTier() const { return _userTier; }
        bool IsSynced() const { return _probability.has_value(); }
        /// A successful prediction.
        void TakePrediction(float probability);

        static void Describe(Platform::Members<PayerPredictionServiceData>& m);

    private:
        std::optional<float> _probability;
        std::int32_t _predictionsCount = 0;
        std::int32_t _userTier = 0;
    };

    /// The one service, created on first use.
    static PayerPredictionService& Instance();
    static std::shared_ptr<PayerPredictionService> SharedInstance();
    PayerPredictionService();
    ~PayerPredictionService();

    /// The stored record; null before configuration.
    const PayerPredictionServiceData* Data() const;
    std::optional<float> Probability() const;
    /// The override when set, else the resolved tier.
    std::int32_t UserTier() const;
    std::optional<std::int32_t> UserTierOverride() const { return _userTierOverride; }
    /// A new value is kept; clearing it resolves the tier again once the service runs; then a
    /// changed tier is reported.
    void SetUserTierOverride(std::optional<std::int32_t> value);
    /// Clears the override (without resolving again) and reports a changed tier.
    void ResetUserTierOverride();
    bool IsEnabled() const { return _isEnabled; }
    bool IsReady() const { return _isReady; }

    /// Enabled: ArgumentNullException("Predictor") or ("UserTierResolver") for what is missing;
    /// then the record is loaded (or made) and registered with the storage service for autosave.
    void Configure(Vornis::IAppHost& host, const PayerPredictionServiceConfig& config);
    /// Resolves the tier when enabled, without reporting it as a change; ready in every case.
    void Run(Vornis::IAppHost& host);

    /// One synchronisation at a time: while one runs, every call returns it and its user data is
    /// not used. Throws InvalidOperationException "Service not ready." before Run, "Service not
    /// enabled." when disabled. The task never fails by the predictor or the resolver: their
    /// errors are logged results. Without a token, the play-mode token.
    Platform::Task<void> SyncUserDataAsync(std::any userData,
                                           std::optional<Platform::CancellationToken> token = std::nullopt);
    /// Starts a synchronisation without waiting.
    void SyncUserData(std::any userData);
    /// Waits for the synchronisation, then calls the callback (when given). An error starting it
    /// goes to the engine's log of unobserved task errors, and the callback is not called.
    void SyncUserData(std::any userData, std::function<void()> callback);
    template <class F>
        requires std::is_invocable_v<F&>
    void SyncUserData(F callback) {
        SyncUserData(std::any(), std::function<void()>(std::move(callback)));
    }
    /// Starts over: a fresh record (the preference deleted), the default tier, no override.
    /// Nothing when disabled; InvalidOperationException "Service not ready." before Run.
    void Reset();

    /// A synchronisation began, with its user data.
    Platform::ConcurrentEvent<const std::any&> PredictionStarted;
    /// It ended, with its result (failures included) and user data.
    Platform::ConcurrentEvent<const PayerPredictionResult&, const std::any&> PredictionCompleted;
    /// The effective tier changed.
    Platform::ConcurrentEvent<> UserTierChanged;

private:
    PayerPredictionServiceData* MutableData() const;
    Platform::Task<void> SynchronizeAsync(std::any userData, Platform::CancellationToken token);
    Platform::Task<void> SyncAndCallAsync(std::any userData, std::function<void()> callback);
    void UpdateUserTier();
    void ReportUserTierChange();
    void LogInfo(const std::string& message) const;

    std::shared_ptr<Loggers::ILogger> _logger;
    std::shared_ptr<IPayerPredictor> _predictor;
    UserTierResolverFunction _userTierResolver;
    std::shared_ptr<Vornis::Storage::EnginePreferencesProvider<PayerPredictionServiceData>> _dataProvider;
    std::int32_t _userTier = 0;
    std::int32_t _defaultUserTier = 0;
    std::int32_t _lastReportedUserTier = 0;
    std::optional<std::int32_t> _userTierOverride;
    bool _isEnabled = false;
    bool _isReady = false;
    Platform::Task<void> _syncTask;
};

}  // namespace Wendax::PayerPrediction

PLATFORM_EXTERN_RECORD_CODEC(Wendax::PayerPrediction::PayerPredictionService::PayerPredictionServiceData);
