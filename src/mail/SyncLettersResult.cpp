#include "mail/SyncLettersResult.h"

namespace Wendax::Mail {

SyncLettersResult::SyncLettersResult(const ILettersReadOnlyCollection<ILetter<>>& letters, LetterSyncStatus status) {
    _items.reserve(letters.Count());
    AddLetters(letters, status);
}

const std::shared_ptr<const SyncLettersResult>& SyncLettersResult::Empty() {
    static const std::shared_ptr<const SyncLettersResult> empty = std::make_shared<const SyncLettersResult>();
    return empty;
}

void SyncLettersResult::AddLetter(LetterPtr letter, LetterSyncStatus status) {
    _items.emplace_back(std::move(letter), status);
    if (status != LetterSyncStatus::Unchanged) _hasChanges = true;
}

void SyncLettersResult::AddLetters(const ILettersReadOnlyCollection<ILetter<>>& letters, LetterSyncStatus status) {
    for (const auto& letter : letters) AddLetter(letter, status);
}

void SyncLettersResult::UnionWith(const ISyncLettersResult& result) {
    _items.insert(_items.end(), result.Items().begin(), result.Items().end());
    if (result.HasChanges()) _hasChanges = true;
}

}  // namespace Wendax::Mail
