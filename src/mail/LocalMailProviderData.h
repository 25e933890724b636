#pragma once
// The local mail provider's record, kept under "LocalMailProvider" in the mail service's record:
// {"Letters": [letter models] (left out before the first letter), "LastChangeId": n}.
#include <cstdint>
#include <list>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "mail/LocalLetter.h"
#include "platform/data/RecordCodec.h"

namespace Wendax::Mail {

class LocalMailProvider;

/// The posted letter models in the order they were posted, indexed by id (the index is made from
/// the list on first use; an id the list holds twice is indexed at its first model). LastChangeId
/// counts the changes of the list. Main thread.
class LocalMailProviderData {
public:
    LocalMailProviderData() = default;
    // The index points into this record's own list: a copy indexes its list again.
    LocalMailProviderData(const LocalMailProviderData& other)
        : LastChangeId(other.LastChangeId), _letters(other._letters) {}
    LocalMailProviderData& operator=(const LocalMailProviderData& other);
    LocalMailProviderData(LocalMailProviderData&&) = default;
    LocalMailProviderData& operator=(LocalMailProviderData&&) = default;

    /// Null before the first letter.
    const std::list<LocalLetterModel>* Letters() const { return _letters ? &*_letters : nullptr; }
    bool ContainsLetter(const std::string& id) const { return FindLetter(id) != nullptr; }
    /// The posted model with that id, or null.
    const LocalLetterModel* FindLetter(const std::string& id) const;
    LocalLetterModel* FindLetter(const std::string& id);

    /// Appends the model (one change); the caller checked its id is not posted.
    void AddLetter(LocalLetterModel model);
    /// Removes the first model with that id (one change); false when there is none.
    bool RemoveLetter(const std::string& id);
    /// Removes every model expired now, from the last to the first; one change when any went.
    bool RemoveExpiredLetters();
    /// No list, no index, LastChangeId 0.
    void Clear();
    /// Removes every model after the first of its id, which only a damaged file holds; the models
    /// removed, in list order. Not a change of the list.
    std::vector<LocalLetterModel> RemoveRepeatedLetters();

    std::int32_t LastChangeId = 0;

    static void Describe(Platform::Members<LocalMailProviderData>& m);

private:
    friend class LocalMailProvider;

    using Index = std::unordered_map<std::string, std::list<LocalLetterModel>::iterator>;
    Index* LettersIndex() const;

    std::optional<std::list<LocalLetterModel>> _letters;
    mutable std::optional<Index> _lettersIndex;
};

}  // namespace Wendax::Mail

PLATFORM_EXTERN_RECORD_CODEC(Wendax::Mail::LocalMailProviderData);
