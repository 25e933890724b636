/*
 * Holds the shared tools of the mail tests: letter builders, a provider that plays back what a
 * test has queued, and a fixture that runs the host, imitates a restart and gives access to the
 * state file. A test starts mail through the fixture, subscribes a recorder to the service's
 * events and then acts. It calls Restart before it reads the stored state or starts the service
 * again. Letters and results are turned into lists of strings, so that one comparison covers
 * content and order.
 */
#include "MailTestSupport.h"

#include <fstream>
#include <sstream>

#include "app/HostRun.h"
#include "app/storage/StorageServiceExtensions.h"
#include "mail/MailServiceModule.h"
#include "mail/MailServiceUtils.h"
#include "platform/core/Application.h"
#include "platform/core/ProcessState.h"

namespace MailTests {

using namespace Wendax::Mail;

LetterPtr MakeLetter(const std::string& id, std::optional<std::string> hash) {
    return std::make_shared<TestLetter>(id, std::move(hash));
}

std::shared_ptr<LettersCollection<ILetter<>>> MakeLetters(const std::vector<LetterPtr>& letters) {
    return std::make_shared<LettersCollection<ILetter<>>>(letters);
}

// Catches platform exceptions only; an error of another kind goes on to the test framework. A call
// that does not throw gives a text, so the comparison in the test fails visibly.
std::string ErrorMessage(const std::function<void()>& call) {
    try {
        call();
    } catch (const Platform::Exception& e) {
        return e.Message();
    }
    return "no error";
}

FakeMailProvider::FakeMailProvider(std::string id, std::vector<LetterPtr> letters)
    : _id(std::move(id)), _letters(MakeLetters(letters)) {}

// The fake keeps no record in the service's data, so marks seen in its tests come from the service
// alone.
Platform::Task<void> FakeMailProvider::ConfigureAsync(IMailServiceData&, Platform::CancellationToken) {
    return Platform::CompletedTask();
}

Platform::Task<void> FakeMailProvider::RunAsync(Platform::CancellationToken) { return Platform::CompletedTask(); }

// Each path raises the start and then the completion before it returns, also on failure, so that
// listeners see matched pairs and the task is finished when the caller gets it.
Platform::Task<SyncLettersResultPtr> FakeMailProvider::SyncLettersAsync(Platform::CancellationToken) {
    ++syncs;
    _started.Raise(*this);
    // The exchange clears the planned error, so it spoils one synchronisation and the next one
    // works again.
    if (auto error = std::exchange(failNext, nullptr)) {
        _completed.Raise(*this, std::make_shared<const SyncLettersResult>(*_letters, LetterSyncStatus::Unchanged));
        return Platform::Task<SyncLettersResultPtr>::FromException(error);
    }
    SyncLettersResultPtr result;
    // No value means the letters stay as they are; an empty list means they are all removed.
    if (nextLetters) {
        auto next = MakeLetters(*std::exchange(nextLetters, std::nullopt));
        // The merge compares the old letters with the new ones, so it has to run before the old
        // collection is replaced.
        result = MailServiceUtils::MergeLetters(_letters.get(), *next);
        _letters = next;
        // Only the report is swapped here. The letters have already changed, which lets a test
        // tell the provider's word from the service's own comparison.
        if (reportUnchanged) result = std::make_shared<const SyncLettersResult>(*_letters, LetterSyncStatus::Unchanged);
    } else {
        result = std::make_shared<const SyncLettersResult>(*_letters, LetterSyncStatus::Unchanged);
    }
    _completed.Raise(*this, result);
    return Platform::FromResult(result);
}

void FakeMailProvider::ResetLocalState(IMailServiceData&) {
    ++localResets;
    // Emptied in place, so whoever holds the collection sees the letters go.
    _letters->Clear();
}

Platform::Task<void> FakeMailProvider::ResetRemoteStateAsync(Platform::CancellationToken) {
    // Unlike the synchronisation error, this one stays set and fails every later remote reset too.
    if (failRemoteReset) return Platform::Task<void>::FromException(failRemoteReset);
    return Platform::CompletedTask();
}

void MailTest::StartMail(std::vector<std::shared_ptr<IMailProvider>> providers, bool enabled) {
    TestSupport::RunHostToEnd([&](Vornis::IAppHostBuilder& builder) {
        Vornis::Storage::StorageServiceExtensions::AddStorageService(builder);
        // The action refers to the arguments by reference, which holds because the host runs to
        // its end before this method returns.
        MailServiceModuleExtensions::AddMailService(builder, [&](MailServiceConfig& config) {
            config.Enabled = enabled;
            config.Providers = providers;
            config.Loggers.push_back(_log);
        });
    });
}

std::shared_ptr<LocalMailProvider> MailTest::StartLocal(const LocalMailProviderConfig& config) {
    auto provider = std::make_shared<LocalMailProvider>(config);
    StartMail({provider});
    return provider;
}

std::shared_ptr<ServiceEvents> MailTest::RecordEvents() {
    // The handlers stay subscribed for good and share ownership of the recorder, so it lives on
    // even if the test lets go of its pointer.
    auto events = std::make_shared<ServiceEvents>();
    Mail().SyncLettersStarted.SubscribeForever([events] { ++events->started; });
    Mail().SyncLettersCompleted.SubscribeForever(
        [events](const SyncLettersResultPtr& result) { events->completed.push_back(result); });
    Mail().LetterRead.SubscribeForever([events](const LetterPtr& letter) { events->read.push_back(letter->Id()); });
    Mail().LetterClaimed.SubscribeForever(
        [events](const LetterPtr& letter) { events->claimed.push_back(letter->Id()); });
    return events;
}

void MailTest::Restart() {
    // The pause must come first, since it makes the service write its state, and the reset then
    // drops the process-wide objects. The data path is set again so that the next start finds the
    // same folder.
    Loop().SetApplicationPaused(true);
    Platform::ProcessState::ResetForTests();
    Platform::Application::SetPersistentDataPath(_folder.Path());
}

// Gives the messages of exactly this level, not of higher ones, in the order they were logged.
std::vector<std::string> MailTest::Logged(Wendax::Loggers::LogLevel level) const {
    std::vector<std::string> messages;
    for (const auto& line : _log->lines)
        if (line.level == level) messages.push_back(line.message);
    return messages;
}

std::string MailTest::StatePath() const { return _folder.PathOf(MailService::FileName); }

// Gives an empty string when there is no state file.
std::string MailTest::ReadStateFile() const {
    std::ifstream file(StatePath());
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Replaces earlier content. The temporary stream closes at the end of the statement, so the text
// is on disk before the next call.
void MailTest::WriteStateFile(const std::string& text) const { std::ofstream(StatePath()) << text; }

LocalLetterModel MailTest::Model(const std::string& id, std::optional<std::string> hash) {
    LocalLetterModel model;
    model.SetId(id);
    model.SetHash(std::move(hash));
    return model;
}

// Gives entries such as a1:Changed. The status value is used as an index, so the names must stay
// in the order of the enum.
std::vector<std::string> Items(const ISyncLettersResult& result) {
    static const char* const names[] = {"Unchanged", "Changed", "Added", "Removed"};
    std::vector<std::string> items;
    for (const auto& item : result.Items())
        items.push_back(item.Letter()->Id() + ":" + names[static_cast<int>(item.Status())]);
    return items;
}

std::vector<std::string> Ids(const ILettersReadOnlyCollection<ILetter<>>& letters) {
    std::vector<std::string> ids;
    for (const auto& letter : letters) ids.push_back(letter->Id());
    return ids;
}

}  // namespace MailTests
