/*
 * Compares two letter collections by id and hash, using a dictionary of the base letters that
 * shrinks as matches are found, and passes marks from models on to the mail service.
 */
#include "mail/MailServiceUtils.h"

#include "mail/LetterModel.h"
#include "mail/MailService.h"

namespace Wendax::Mail {

std::shared_ptr<SyncLettersResult> MailServiceUtils::MergeLetters(
    const ILettersReadOnlyCollection<ILetter<>>* baseLetters, const ILettersReadOnlyCollection<ILetter<>>& newLetters) {
    LettersDictionary base = CreateLettersDictionary(baseLetters);
    // The sum is the most entries the loops can add, reached when no id is shared.
    auto result = std::make_shared<SyncLettersResult>(base.size() + newLetters.Count());
    for (const auto& letter : newLetters) {
        LetterPtr* old = base.TryGetValue(letter->Id());
        if (!old) {
            result->AddLetter(letter, LetterSyncStatus::Added);
            continue;
        }
        // Moved out before the erase, which destroys the entry that old points to.
        LetterPtr held = std::move(*old);
        base.erase(letter->Id());
        if (held->Hash() == letter->Hash())
            result->AddLetter(std::move(held), LetterSyncStatus::Unchanged);
        else
            result->AddLetter(letter, LetterSyncStatus::Changed);
    }
    // Matched ids were erased above, so base a, b against new b, c leaves just a to be Removed.
    for (auto& [id, letter] : base) result->AddLetter(letter, LetterSyncStatus::Removed);
    return result;
}

LettersDictionary MailServiceUtils::CreateLettersDictionary(const ILettersReadOnlyCollection<ILetter<>>* letters) {
    LettersDictionary dictionary;
    if (!letters) return dictionary;
    for (const auto& letter : *letters) dictionary.Add(letter->Id(), letter);
    return dictionary;
}

void MailServiceUtils::RecordMarks(const ILetterModel& model, const ILetter<>& letter) {
    // A mark the letter already reports is not recorded again.
    if (model.IsRead() && !letter.IsRead()) MailService::Instance().SetLetterRead(model.Id());
    if (model.IsClaimed() && !letter.IsClaimed()) MailService::Instance().SetLetterClaimed(model.Id());
}

}  // namespace Wendax::Mail
