#pragma once
// The mail provider of the letters the game posts itself: their models live in the mail
// service's record, and every change is followed by a synchronisation that turns them into
// letters.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "framework/ILogger.h"
#include "mail/IMailProvider.h"
#include "mail/JoinedSync.h"
#include "mail/LocalLetter.h"
#include "mail/LocalMailProviderConfig.h"
#include "mail/LocalMailProviderData.h"

namespace Wendax::Mail {

/// Id "LocalMailProvider". Owned by a shared pointer (the mail service's configuration holds
/// it): a synchronisation keeps its provider alive until it ends. Every operation from AddLetter
/// to SyncLettersAsync throws InvalidOperationException "Provider is not configured." before
/// ConfigureAsync. Main thread.
class LocalMailProvider : public IMailProvider,
                          public IMailServiceEventsHandler,
                          public std::enable_shared_from_this<LocalMailProvider> {
public:
    static constexpr const char* ProviderId = "LocalMailProvider";

    explicit LocalMailProvider(const LocalMailProviderConfig& config = {});

    const std::string& Id() const override { return _id; }
    /// Null before configuration; a new collection after each synchronisation that changed
    /// something, the same one otherwise.
    LettersView Letters() const override { return _letters; }
    bool IsConfigured() const { return _isConfigured; }
    ProviderSyncStarted& SyncLettersStarted() override { return _syncLettersStarted; }
    ProviderSyncCompleted& SyncLettersCompleted() override { return _syncLettersCompleted; }

    /// Takes the record under its id (made when missing) and the letters of its valid models.
    Platform::Task<void> ConfigureAsync(IMailServiceData& serviceData, Platform::CancellationToken token) override;
    Platform::Task<void> RunAsync(Platform::CancellationToken token) override;

    /// Posts a model: "Invalid letter model." for an unusable id, "Letter with id '<id>' already
    /// exists." for one posted; stamps the receive time (now, UTC) and the hash when missing; a
    /// synchronisation follows after SyncDelay.
    void AddLetter(LocalLetterModel model);
    /// Whether a posted model went; a synchronisation follows when one did.
    bool RemoveLetter(const std::string& id);
    bool RemoveExpiredLetters();
    /// Among the current letters or the posted models.
    bool ContainsLetter(const std::string& id) const;
    /// The current letter, else one made now of the posted model, else null.
    LetterPtr FindLetter(const std::string& id) const;
    void SyncLetters();
    void SyncLetters(float delay);
    Platform::Task<SyncLettersResultPtr> SyncLettersAsync(Platform::CancellationToken token) override;

    /// Marks the posted model read or claimed (no change of the list: no synchronisation).
    void OnLetterRead(const std::string& id) override;
    void OnLetterClaimed(const std::string& id) override;

    /// Forgets every posted letter and takes its record from `serviceData`; the letters
    /// collection is emptied in place.
    void ResetLocalState(IMailServiceData& serviceData) override;
    Platform::Task<void> ResetRemoteStateAsync(Platform::CancellationToken token) override;

protected:
    LetterPtr CreateLetter(const LocalLetterModel& model) const;

private:
    void AssertProviderConfigured() const;
    Platform::Task<SyncLettersResultPtr> SyncLettersAsync(std::int32_t delay, Platform::CancellationToken token);
    Platform::Task<SyncLettersResultPtr> SyncLettersInternalAsync(Platform::CancellationToken token);
    Platform::Task<SyncLettersResultPtr> DoSyncLettersAsync(Platform::CancellationToken token);

    std::string _id = ProviderId;
    std::shared_ptr<Loggers::ILogger> _logger;
    std::shared_ptr<LocalMailProviderData> _data;
    std::shared_ptr<LettersCollection<ILetter<>>> _letters;
    std::function<LetterPtr(const LocalLetterModel&)> _lettersFactory;
    bool _autoRemoveExpiredLetters;
    float _syncDelay;
    std::int32_t _lastChangeId = 0;
    std::atomic<std::int32_t> _sync{0};
    ProviderSyncStarted _syncLettersStarted;
    ProviderSyncCompleted _syncLettersCompleted;
    bool _isConfigured = false;
    JoinedSync<SyncLettersResultPtr> _syncLetters;
};

}  // namespace Wendax::Mail
