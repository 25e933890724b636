#pragma once
// The base of the mail providers that take letter models from the publisher's services: the
// refresh cycle, the held synchronisation with its events, letters made from models, user data.
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/ILogger.h"
#include "mail/GalvoraLetterModel.h"
#include "mail/GalvoraMailProviderConfig.h"
#include "mail/IMailProvider.h"
#include "mail/LettersCollection.h"
#include "mail/ProviderRefresh.h"
#include "platform/core/TimeSpan.h"
#include "platform/runtime/Task.h"

namespace Wendax::Mail {

/// Main thread. From its run step on, a cycle polls every 100 ms on the global token and
/// synchronises once a refresh is due (SyncLetters, a connection, then every AutoSyncPeriod while
/// AutoSync holds). A synchronisation is refused while another holds the provider ("Sync in
/// progress"); otherwise it raises the start, fetches (DoSyncLettersAsync), releases the hold,
/// schedules the next refresh and raises the completion, with the current letters Unchanged after
/// a failure (a failing start listener is such a failure).
class GalvoraBaseMailProvider : public IMailProvider {
public:
    explicit GalvoraBaseMailProvider(const GalvoraMailProviderConfig& config);
    ~GalvoraBaseMailProvider() override;

    LettersView Letters() const final { return _letters; }
    ProviderSyncStarted& SyncLettersStarted() final { return _syncLettersStarted; }
    ProviderSyncCompleted& SyncLettersCompleted() final { return _syncLettersCompleted; }
    bool IsSyncInProgress() const { return _sync.load(std::memory_order_acquire) != 0; }

    Platform::Task<void> ConfigureAsync(IMailServiceData& serviceData, Platform::CancellationToken token) override;
    Platform::Task<void> RunAsync(Platform::CancellationToken token) override;
    /// A synchronisation now, or the one running.
    Platform::Task<SyncLettersResultPtr> SyncLettersAsync(Platform::CancellationToken token) final;
    /// A refresh due now, or after `delay` seconds of real time.
    void SyncLetters();
    void SyncLetters(float delay);
    /// Empties the letters in place.
    void ResetLocalState(IMailServiceData& serviceData) override;
    /// Nothing here; the server provider resets the server's letters.
    Platform::Task<void> ResetRemoteStateAsync(Platform::CancellationToken token) override;

protected:
    /// The fetch and merge of one synchronisation, while the provider is held.
    virtual Platform::Task<SyncLettersResultPtr> DoSyncLettersAsync(Platform::CancellationToken token) = 0;

    /// InvalidOperationException "Sync in progress" when the provider is held already.
    void LockState();
    void UnlockState();
    /// The factory's letter, or a GalvoraLetter.
    LetterPtr CreateLetter(const GalvoraLetterModel& model) const;
    /// The same, a factory's error logged and none given instead.
    LetterPtr CreateLetterSafely(const GalvoraLetterModel& model) const;
    /// A new collection of the letters of the valid models, in order.
    std::shared_ptr<LettersCollection<ILetter<>>> CreateLetters(const std::vector<GalvoraLetterModel>& models) const;
    /// Writes the user data; false (logged) without a provider or when it fails.
    Platform::Task<bool> TryWriteUserDataAsync(Platform::CancellationToken token);
    Platform::Task<void> WriteUserDataAsync(Platform::CancellationToken token);
    Platform::Task<void> DeleteUserDataAsync(Platform::CancellationToken token);
    void SuspendSyncLettersCycle() { _refresh.Suspend(); }
    /// Now + the period, or none without AutoSync.
    std::optional<float> GetNextSyncTimestamp() const { return _refresh.NextTimestamp(); }
    void Log(Loggers::LogLevel level, const std::string& message) const;

    std::shared_ptr<LettersCollection<ILetter<>>> _letters;
    std::shared_ptr<Loggers::ILogger> _logger;
    std::vector<std::int32_t> _versions;

private:
    Platform::Task<SyncLettersResultPtr> SyncLettersInternalAsync(Platform::CancellationToken token);
    Platform::Task<void> SyncLettersForCycleAsync(Platform::CancellationToken token);

    GalvoraMailProviderConfig::Factory _lettersFactory;
    std::shared_ptr<Galvora::IUserDataProvider> _userDataProvider;
    ProviderRefreshCycle _refresh;
    std::atomic<std::int32_t> _sync{0};
    ProviderSyncStarted _syncLettersStarted;
    ProviderSyncCompleted _syncLettersCompleted;
    Platform::Task<SyncLettersResultPtr> _syncLetterTask;
};

}  // namespace Wendax::Mail
