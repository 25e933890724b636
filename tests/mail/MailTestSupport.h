#pragma once
// The mail service on a host of the test's own (the real host, module steps and storage
// service), a recording log, letters and a provider under the test's control.
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/LogLevel.h"
#include "framework/RecordingLogger.h"
#include "mail/IMailProvider.h"
#include "mail/Letter.h"
#include "mail/LocalLetter.h"
#include "mail/LocalMailProvider.h"
#include "mail/MailService.h"
#include "mail/MailServiceConfig.h"
#include "support/FrameLoopFixture.h"
#include "support/TempDataFolder.h"

namespace MailTests {

/// A letter with a public constructor.
class TestLetter final : public Wendax::Mail::Letter<> {
public:
    explicit TestLetter(std::string id, std::optional<std::string> hash = std::nullopt)
        : Letter(std::move(id), std::move(hash), std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt) {
    }
};

Wendax::Mail::LetterPtr MakeLetter(const std::string& id, std::optional<std::string> hash = std::nullopt);
std::shared_ptr<Wendax::Mail::LettersCollection<Wendax::Mail::ILetter<>>> MakeLetters(
    const std::vector<Wendax::Mail::LetterPtr>& letters);

/// Statuses by letter id, in the result's order: "a:Added".
std::vector<std::string> Items(const Wendax::Mail::ISyncLettersResult& result);
std::vector<std::string> Ids(const Wendax::Mail::ILettersReadOnlyCollection<Wendax::Mail::ILetter<>>& letters);

/// The message of the error the call throws, or "no error".
std::string ErrorMessage(const std::function<void()>& call);

/// A provider whose letters and next synchronisation the test sets: the synchronisation raises
/// the events, takes `nextLetters` (when set) and reports their difference from the letters it
/// had, or fails with `failNext`. It records the marks the service tells it of.
class FakeMailProvider final : public Wendax::Mail::IMailProvider, public Wendax::Mail::IMailServiceEventsHandler {
public:
    explicit FakeMailProvider(std::string id, std::vector<Wendax::Mail::LetterPtr> letters = {});

    const std::string& Id() const override { return _id; }
    Wendax::Mail::LettersView Letters() const override { return _letters; }
    Wendax::Mail::ProviderSyncStarted& SyncLettersStarted() override { return _started; }
    Wendax::Mail::ProviderSyncCompleted& SyncLettersCompleted() override { return _completed; }
    Platform::Task<void> ConfigureAsync(Wendax::Mail::IMailServiceData& serviceData,
                                        Platform::CancellationToken token) override;
    Platform::Task<void> RunAsync(Platform::CancellationToken token) override;
    Platform::Task<Wendax::Mail::SyncLettersResultPtr> SyncLettersAsync(Platform::CancellationToken token) override;
    void ResetLocalState(Wendax::Mail::IMailServiceData& serviceData) override;
    Platform::Task<void> ResetRemoteStateAsync(Platform::CancellationToken token) override;
    void OnLetterRead(const std::string& id) override { readCalls.push_back(id); }
    void OnLetterClaimed(const std::string& id) override { claimCalls.push_back(id); }

    std::optional<std::vector<Wendax::Mail::LetterPtr>> nextLetters;
    /// Reports every letter Unchanged, whatever changed.
    bool reportUnchanged = false;
    std::exception_ptr failNext;
    std::exception_ptr failRemoteReset;
    int syncs = 0;
    int localResets = 0;
    std::vector<std::string> readCalls;
    std::vector<std::string> claimCalls;

private:
    std::string _id;
    std::shared_ptr<Wendax::Mail::LettersCollection<Wendax::Mail::ILetter<>>> _letters;
    Wendax::Mail::ProviderSyncStarted _started;
    Wendax::Mail::ProviderSyncCompleted _completed;
};

/// What the service's events told, in order.
struct ServiceEvents {
    int started = 0;
    std::vector<Wendax::Mail::SyncLettersResultPtr> completed;
    std::vector<std::string> read;
    std::vector<std::string> claimed;
};

class MailTest : public TestSupport::FrameLoopTest {
protected:
    TestSupport::TempDataFolder _folder;
    std::shared_ptr<TestSupport::RecordingLogger> _log = std::make_shared<TestSupport::RecordingLogger>();

    static Wendax::Mail::MailService& Mail() { return Wendax::Mail::MailService::Instance(); }

    /// Runs a host of the storage service and the mail service, configured with the providers,
    /// the switch and the test's log, to its end (a failed run fails the test).
    void StartMail(std::vector<std::shared_ptr<Wendax::Mail::IMailProvider>> providers, bool enabled = true);
    /// The same with one local provider of that configuration, which it returns.
    std::shared_ptr<Wendax::Mail::LocalMailProvider> StartLocal(
        const Wendax::Mail::LocalMailProviderConfig& config = {});
    /// The service's events from now on.
    std::shared_ptr<ServiceEvents> RecordEvents();
    /// The quit path's pause (every autosave record written), then a fresh process on the same
    /// data folder.
    void Restart();

    /// The messages logged at that level, in order.
    std::vector<std::string> Logged(Wendax::Loggers::LogLevel level) const;
    std::string StatePath() const;
    /// The state file's text ("" when there is none).
    std::string ReadStateFile() const;
    void WriteStateFile(const std::string& text) const;
    /// The task's result once it completed within `frames` frames of 100 ms each.
    template <class T>
    T ResultAfterFrames(const Platform::Task<T>& task, int frames = 10) {
        for (int i = 0; i < frames && !task.IsCompleted(); ++i) Advance(100);
        EXPECT_TRUE(task.IsCompleted());
        return task.Result();
    }

    static Wendax::Mail::LocalLetterModel Model(const std::string& id, std::optional<std::string> hash = std::nullopt);
};

}  // namespace MailTests
