#pragma once
// The mail service: the player's letters from its providers, joined into one read-only
// collection, with the ids the player has read and claimed, synchronisations of the providers on
// demand (and when a provider starts one) and one JSON state file, "mail-service.json".
//   Start-up: ConfigureAsync and RunAsync, the steps of MailServiceModule.
//   Letters: Letters, the unread and unclaimed counts (cached until a synchronisation changes
//   something or the local state is reset).
//   Marks: IsLetterRead / ReadLetter, IsLetterClaimed / ClaimLetter, with their events.
//   Synchronisation: SyncLetters (fire and forget, optionally delayed), SyncLettersAsync; nested
//   synchronisations report one start and one completion.
//   Debug: the resets.
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/ILogger.h"
#include "mail/IMailProvider.h"
#include "mail/JoinedSync.h"
#include "mail/MailServiceConfig.h"
#include "platform/core/Event.h"
#include "platform/runtime/Cancellation.h"
#include "platform/runtime/Task.h"

namespace Vornis::Storage {
template <class T>
class JsonFileProvider;
}

namespace Wendax::Mail {

class MailServiceData;

/// Main thread: every operation, step and event. Before configuration every read, claim and
/// query throws InvalidOperationException "Service is not configured.", and before the run step
/// Letters, the counts, synchronisations and resets "Service is not ready."; a disabled service
/// (switched off, or without providers) answers false to every query and has no letters.
class MailService {
public:
    static constexpr const char* ServiceName = "MailService";
    static constexpr const char* FileName = "mail-service.json";
    static constexpr const char* StorageId = "wx-mail-service";

    /// The one service of the process, made on first use (not configured).
    static MailService& Instance();
    /// Tests: the next Instance is a new service.
    static void ResetForTests();

    ~MailService();
    MailService(const MailService&) = delete;
    MailService& operator=(const MailService&) = delete;

    bool IsConfigured() const { return _workStatus > 0; }
    bool IsReady() const { return _workStatus == 2; }
    bool IsEnabled() const { return _enabled && _workStatus == 2; }
    bool IsSyncInProgerss() const { return _syncCount.load(std::memory_order_acquire) > 0; }

    /// The joined letters: none when disabled, the provider's own collection with one provider,
    /// else every provider's letters in provider order (DuplicateKeyException for an id two
    /// providers hold).
    LettersView Letters();
    std::int32_t UnreadLettersCount();
    std::int32_t UnclaimedLettersCount();

    /// ArgumentNullException("id") for an empty id, ("letter") for a null letter.
    bool IsLetterRead(const std::string& id) const;
    bool IsLetterRead(const ILetter<>* letter) const;
    /// Tells the provider holding the letter (IMailServiceEventsHandler), then records the id and
    /// raises LetterRead when it is new; a letter no provider holds is a logged warning.
    void ReadLetter(const std::string& id);
    void ReadLetter(const ILetter<>* letter);
    bool IsLetterClaimed(const std::string& id) const;
    bool IsLetterClaimed(const ILetter<>* letter) const;
    /// The same with the claimed marks; claiming does not read.
    void ClaimLetter(const std::string& id);
    void ClaimLetter(const ILetter<>* letter);

    /// A synchronisation on the process-wide token, not waited for (a failure is logged), now or
    /// after `delay` seconds; it joins one pending, bringing it forward when this delay is shorter.
    void SyncLetters();
    void SyncLetters(float delay);
    /// A synchronisation now (or the one pending). A provider that fails is logged and counts as
    /// unchanged; cancelled while waiting, it ends cancelled with no event.
    Platform::Task<SyncLettersResultPtr> SyncLettersAsync(Platform::CancellationToken cancellationToken = {});

    /// Deletes the state file and starts a new record, which each provider takes again.
    [[deprecated("For debug only!")]] void ResetLocalState();
    /// Every provider's server state, each tried; fails with the one error, or an AggregateException
    /// of all in provider order.
    [[deprecated("For debug only!")]] Platform::Task<void> ResetRemoteStateAsync(
        Platform::CancellationToken cancellationToken = {});
    /// The same; false on any error (the task still fails when not ready).
    [[deprecated("For debug only!")]] Platform::Task<bool> TryResetRemoteStateAsync(
        Platform::CancellationToken cancellationToken = {});

    /// The outermost synchronisation began / ended (with its result; with several providers the
    /// difference of the joined letters before and after).
    Platform::Event<> SyncLettersStarted;
    Platform::Event<const SyncLettersResultPtr&> SyncLettersCompleted;
    /// A letter became read / claimed. A listener's error is logged and ends the raise.
    Platform::Event<const LetterPtr&> LetterRead;
    Platform::Event<const LetterPtr&> LetterClaimed;

    /// The module's steps. Configure opens the state file (when enabled with providers) and
    /// configures each provider in order; Run runs them (its configuration is not used).
    Platform::Task<void> ConfigureAsync(MailServiceConfig config, Platform::CancellationToken cancellationToken);
    Platform::Task<void> RunAsync(const MailServiceConfig* config, Platform::CancellationToken cancellationToken);

    /// For the merge of letters: records the id without events; whether it was new.
    bool SetLetterRead(const std::string& id);
    bool SetLetterClaimed(const std::string& id);

private:
    // Tests reach the delayed synchronisation on a token of their own.
    friend struct MailServiceTestAccess;

    struct Found {
        IMailProvider* provider = nullptr;
        LetterPtr letter;
    };
    /// How a mark is recorded: its set, provider hook, cached count, event and warning.
    struct Mark;
    static const Mark ReadMark;
    static const Mark ClaimMark;

    MailService();

    MailServiceData* Data() const;
    void AssertConfigured() const;
    void AssertReady() const;
    void Log(Loggers::LogLevel level, const std::string& message) const;
    void Subscribe(IMailProvider& provider);
    Found FindLetter(const std::string& id) const;
    bool IsMarked(const std::string& id, const Mark& mark) const;
    void MarkLetter(const std::string& id, const Mark& mark);
    bool SetMarked(const std::string& id, const Mark& mark);
    std::int32_t CountUnmarked(const Mark& mark);
    void DropLettersCache();

    Platform::Task<SyncLettersResultPtr> SyncLettersAsync(std::int32_t delay, Platform::CancellationToken token);
    Platform::Task<SyncLettersResultPtr> SyncLettersInternalAsync(Platform::CancellationToken token);
    Platform::Task<SyncLettersResultPtr> SyncLettersSafelyAsync(std::shared_ptr<SyncLettersResult> accumulated,
                                                                std::shared_ptr<IMailProvider> provider,
                                                                Platform::CancellationToken token);
    void StartSync(const std::string& source);
    void StopSync(const std::string& source, const SyncLettersResultPtr& result);

    void ResetLocalStateInternal();
    Platform::Task<void> ResetRemoteStateInternalAsync(Platform::CancellationToken token);

    bool _enabled = false;
    std::int32_t _workStatus = 0;
    std::shared_ptr<Vornis::Storage::JsonFileProvider<MailServiceData>> _dataProvider;
    std::vector<std::shared_ptr<IMailProvider>> _providers;
    std::vector<Platform::Subscription> _providerSubscriptions;
    LettersView _letters;
    std::shared_ptr<Loggers::ILogger> _logger;
    std::optional<std::int32_t> _unreadLettersCount;
    std::optional<std::int32_t> _unclaimedLettersCount;
    JoinedSync<SyncLettersResultPtr> _syncLetters;
    LettersView _baseLetters;
    bool _needDropCaches = false;
    // Whether the outermost synchronisation's start was raised: one that failed before (not
    // ready, the join failing) raises no completion either.
    bool _syncStartRaised = false;
    std::atomic<std::int32_t> _syncCount{0};
};

}  // namespace Wendax::Mail
