#pragma once
// What a synchronisation changed in a set of letters: each letter with its status, in order.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "mail/ILetter.h"
#include "mail/LettersCollection.h"

namespace Wendax::Mail {

enum class LetterSyncStatus : std::int32_t { Unchanged = 0, Changed = 1, Added = 2, Removed = 3 };

class LetterSyncItem {
public:
    LetterSyncItem(LetterPtr letter, LetterSyncStatus status) : _letter(std::move(letter)), _status(status) {}
    const LetterPtr& Letter() const { return _letter; }
    LetterSyncStatus Status() const { return _status; }

private:
    LetterPtr _letter;
    LetterSyncStatus _status;
};

class ISyncLettersResult {
public:
    virtual ~ISyncLettersResult() = default;
    /// Some item is not Unchanged.
    virtual bool HasChanges() const = 0;
    /// In the order they were added.
    virtual const std::vector<LetterSyncItem>& Items() const = 0;
};

/// Results are shared read-only once handed out (events, tasks).
using SyncLettersResultPtr = std::shared_ptr<const ISyncLettersResult>;

class SyncLettersResult final : public ISyncLettersResult {
public:
    SyncLettersResult() = default;
    explicit SyncLettersResult(std::size_t capacity) { _items.reserve(capacity); }
    /// Every letter with one status.
    SyncLettersResult(const ILettersReadOnlyCollection<ILetter<>>& letters, LetterSyncStatus status);

    /// One shared result without items, never changed.
    static const std::shared_ptr<const SyncLettersResult>& Empty();

    bool HasChanges() const override { return _hasChanges; }
    const std::vector<LetterSyncItem>& Items() const override { return _items; }

    /// Any status but Unchanged sets HasChanges.
    void AddLetter(LetterPtr letter, LetterSyncStatus status);
    void AddLetters(const ILettersReadOnlyCollection<ILetter<>>& letters, LetterSyncStatus status);
    /// The other result's items after these; its changes count as this one's.
    void UnionWith(const ISyncLettersResult& result);

private:
    std::vector<LetterSyncItem> _items;
    bool _hasChanges = false;
};

}  // namespace Wendax::Mail
