/*
 * Runs the mail flow on models from GetLetterModels instead of server answers. The run step builds
 * the first letters, and later synchronisations merge the next set into them with the same
 * MailServiceUtils calls the server provider uses. _models holds the set behind the current
 * letters, and the mark handlers write their flags there. _syncCount decides which set comes next.
 */
#include "mail/GalvoraTestMailProvider.h"

#include "framework/Random.h"
#include "mail/MailServiceUtils.h"
#include "platform/core/SecureRandom.h"
#include "platform/runtime/Awaitables.h"

namespace Wendax::Mail {

const std::string& GalvoraTestMailProvider::Id() const {
    static const std::string id = ProviderId;
    return id;
}

std::string GalvoraTestMailProvider::GenerateId() { return Platform::Guid::NewGuid(); }

GalvoraLetterModel GalvoraTestMailProvider::CreateLetterModel(std::optional<std::string> id,
                                                              std::optional<std::string> hash,
                                                              std::optional<std::string> title,
                                                              std::optional<std::string> message,
                                                              std::optional<Platform::DateTime> receivedAt,
                                                              std::optional<Platform::DateTime> expiredAt, bool isRead,
                                                              bool isClaimed, Platform::JsonValue attachment) {
    GalvoraLetterModel model;
    // A missing id becomes an empty string, which GetLetterModelsInternal takes as the request to
    // generate one.
    model.SetId(id.value_or(""));
    model.SetHash(std::move(hash));
    model.SetTitle(std::move(title));
    model.SetMessage(std::move(message));
    model.SetReceivedAt(receivedAt);
    model.SetExpiredAt(expiredAt);
    model.SetIsRead(isRead);
    model.SetIsClaimed(isClaimed);
    model.SetAttachment(std::move(attachment));
    return model;
}

std::vector<GalvoraLetterModel> GalvoraTestMailProvider::GetLetterModelsInternal() {
    // The count goes up after use: the run step asks for set 0, the first synchronisation for set
    // 1.
    auto models = GetLetterModels(_syncCount++);
    for (auto& model : models) {
        // The generated id is new on each call, so a letter supplied without an id in sets 0 and 1
        // counts as two different letters. A letter meant to persist or change across sets needs a
        // fixed id.
        if (model.Id().empty()) model.SetId(GenerateId());
        if (!LetterModelExtensions::HasHash(model)) model.SetHash(MailServiceUtils::GenerateHash(model));
    }
    return models;
}

Platform::Task<void> GalvoraTestMailProvider::RunAsync(Platform::CancellationToken token) {
    auto run = GalvoraBaseMailProvider::RunAsync(token);
    co_await run;
    _models = GetLetterModelsInternal();
    _letters = CreateLetters(_models);
}

Platform::Task<SyncLettersResultPtr> GalvoraTestMailProvider::DoSyncLettersAsync(Platform::CancellationToken token) {
    auto wait = Platform::DelayRealtime(Platform::TimeSpan::FromMilliseconds(Tovik::Random::Range(100, 500)), token);
    co_await wait;
    auto models = GetLetterModelsInternal();
    auto newModels = MailServiceUtils::CreateModelsDictionary(&models);
    auto oldLetters = MailServiceUtils::CreateLettersDictionary(_letters.get());
    auto newLetters = std::make_shared<LettersCollection<ILetter<>>>();
    auto result = std::make_shared<SyncLettersResult>(models.size());
    MailServiceUtils::MergeLetters(
        newModels, oldLetters, *newLetters, [this](const GalvoraLetterModel& model) { return CreateLetterSafely(model); },
        result, _logger.get());
    // Without changes the old models stay, with the flags set on them by the mark handlers. With
    // changes the whole set is replaced, and the flags are those the derived class supplied.
    if (result->HasChanges()) {
        _letters = std::move(newLetters);
        _models = std::move(models);
    }
    co_return result;
}

GalvoraLetterModel* GalvoraTestMailProvider::FindModel(const std::string& id) {
    for (auto& model : _models)
        if (model.Id() == id) return &model;
    return nullptr;
}

// The flag is set on the model in _models and nothing is queued or sent. An id that is not found
// is ignored.
void GalvoraTestMailProvider::OnLetterRead(const std::string& id) {
    if (auto* model = FindModel(id)) model->SetIsRead(true);
}

void GalvoraTestMailProvider::OnLetterClaimed(const std::string& id) {
    if (auto* model = FindModel(id)) model->SetIsClaimed(true);
}

void GalvoraTestMailProvider::ResetLocalState(IMailServiceData& serviceData) {
    GalvoraBaseMailProvider::ResetLocalState(serviceData);
    // The next synchronisation asks for set 0 again.
    _syncCount = 0;
    _models.clear();
}

}  // namespace Wendax::Mail
