#pragma once
// The model hash and the two merges of letters.
#include <memory>
#include <string>

#include "framework/ILogger.h"
#include "framework/MD5HashUtils.h"
#include "mail/ILetter.h"
#include "mail/LettersCollection.h"
#include "mail/SyncLettersResult.h"
#include "platform/data/OrderedMap.h"
#include "platform/data/RecordSerializer.h"

namespace Wendax::Mail {

class ILetterModel;

using LettersDictionary = Platform::OrderedMap<std::string, LetterPtr>;
template <class TModel>
using ModelsDictionary = Platform::OrderedMap<std::string, TModel*>;

class MailServiceUtils {
public:
    /// MD5 of the record's compact JSON text as 32 lower-case hexadecimal digits: stable for one
    /// build, which is all a hash stored with its model needs.
    template <class T>
    static std::string GenerateHash(const T& record) {
        return MD5HashUtils::CalculateHash(std::string_view(Platform::RecordSerializer::ToJson(record)));
    }

    /// The difference from `baseLetters` to `newLetters`: each new letter Unchanged (the base
    /// object) when a base letter has its id and hash, Changed when only the id matches, else
    /// Added; then the base letters left, Removed. DuplicateKeyException for an id twice in base.
    static std::shared_ptr<SyncLettersResult> MergeLetters(const ILettersReadOnlyCollection<ILetter<>>* baseLetters,
                                                           const ILettersReadOnlyCollection<ILetter<>>& newLetters);

    /// Turns a provider's fresh models into its next letters. `oldLetters` (its current letters by
    /// id) is consumed; `newLetters` (empty) receives the next ones; `lettersFactory(model)` makes
    /// a letter or null. Per model in order: an invalid one (see Validate) or one whose hash is the
    /// old letter's keeps the old letter, Unchanged; a changed one takes the old letter's receive
    /// time and its read and claimed marks and is rebuilt, Changed; a new one is Added; a read or
    /// claimed mark the model carries is recorded with the mail service (no events). Old letters
    /// left are Removed. Results go into `result` (made when null) and are returned. A letter id
    /// twice in `newLetters` throws DuplicateKeyException.
    template <class TModel, class Factory>
    static std::shared_ptr<SyncLettersResult> MergeLetters(const ModelsDictionary<TModel>& newModels,
                                                           LettersDictionary& oldLetters,
                                                           LettersCollection<ILetter<>>& newLetters,
                                                           const Factory& lettersFactory,
                                                           std::shared_ptr<SyncLettersResult> result,
                                                           Loggers::ILogger* logger) {
        if (!result) result = std::make_shared<SyncLettersResult>(newModels.size());
        for (const auto& [id, model] : newModels) {
            const bool valid = model->Validate(logger);
            auto status = LetterSyncStatus::Added;
            if (LetterPtr* old = oldLetters.TryGetValue(model->Id())) {
                if (!valid || model->Hash() == (*old)->Hash()) {
                    LetterPtr kept = std::move(*old);
                    oldLetters.erase(model->Id());
                    newLetters.Add(kept);
                    result->AddLetter(std::move(kept), LetterSyncStatus::Unchanged);
                    continue;
                }
                if ((*old)->ReceivedAt()) model->SetReceivedAt((*old)->ReceivedAt());
                if (!model->IsRead()) model->SetIsRead((*old)->IsRead());
                if (!model->IsClaimed()) model->SetIsClaimed((*old)->IsClaimed());
                status = LetterSyncStatus::Changed;
            }
            if (!valid) continue;
            LetterPtr letter = lettersFactory(*model);
            if (!letter) continue;
            oldLetters.erase(letter->Id());
            newLetters.Add(letter);
            result->AddLetter(letter, status);
            RecordMarks(*model, *letter);
        }
        for (auto& [id, letter] : oldLetters) result->AddLetter(letter, LetterSyncStatus::Removed);
        oldLetters.clear();
        return result;
    }

    /// Letters by id (empty for null). DuplicateKeyException for an id twice.
    static LettersDictionary CreateLettersDictionary(const ILettersReadOnlyCollection<ILetter<>>* letters);
    /// Models by id, in order. DuplicateKeyException for an id twice.
    template <class Models>
    static auto CreateModelsDictionary(Models* models) {
        ModelsDictionary<typename Models::value_type> dictionary;
        if (!models) return dictionary;
        for (auto& model : *models) dictionary.Add(model.Id(), &model);
        return dictionary;
    }

private:
    /// The model's read and claimed marks the letter lacks, recorded with the mail service.
    static void RecordMarks(const ILetterModel& model, const ILetter<>& letter);
};

}  // namespace Wendax::Mail
