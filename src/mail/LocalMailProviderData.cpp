/*
 * Keeps the posted letter models in a list and finds them by id through an index of list
 * iterators. The index is built on first use and then changed along with the list, which works
 * because adding or erasing a list node leaves iterators to the other nodes valid. Adding and
 * removing letters raises LastChangeId, by which the provider learns that its letters are out of
 * date.
 */
#include "mail/LocalMailProviderData.h"

#include <unordered_set>

#include "platform/data/Members.h"

namespace Wendax::Mail {

LocalMailProviderData& LocalMailProviderData::operator=(const LocalMailProviderData& other) {
    if (this != &other) {
        LastChangeId = other.LastChangeId;
        _letters = other._letters;
        _lettersIndex.reset();
    }
    return *this;
}

LocalMailProviderData::Index* LocalMailProviderData::LettersIndex() const {
    if (!_letters) return nullptr;
    if (!_lettersIndex) {
        auto& letters = const_cast<std::list<LocalLetterModel>&>(*_letters);
        auto& index = _lettersIndex.emplace();
        index.reserve(letters.size());
        // An id already present keeps its entry: for the ids a, b, a, the index holds a at the
        // first node.
        for (auto it = letters.begin(); it != letters.end(); ++it) index.try_emplace(it->Id(), it);
    }
    return &*_lettersIndex;
}

const LocalLetterModel* LocalMailProviderData::FindLetter(const std::string& id) const {
    const Index* index = LettersIndex();
    if (!index) return nullptr;
    auto found = index->find(id);
    return found == index->end() ? nullptr : &*found->second;
}

LocalLetterModel* LocalMailProviderData::FindLetter(const std::string& id) {
    return const_cast<LocalLetterModel*>(std::as_const(*this).FindLetter(id));
}

void LocalMailProviderData::AddLetter(LocalLetterModel model) {
    if (!_letters) _letters.emplace();
    Index& index = *LettersIndex();
    // Copied before the model is moved into the list.
    const std::string id = model.Id();
    index[id] = _letters->insert(_letters->end(), std::move(model));
    ++LastChangeId;
}

bool LocalMailProviderData::RemoveLetter(const std::string& id) {
    Index* index = LettersIndex();
    if (!index) return false;
    auto found = index->find(id);
    if (found == index->end()) return false;
    _letters->erase(found->second);
    index->erase(found);
    ++LastChangeId;
    return true;
}

bool LocalMailProviderData::RemoveExpiredLetters() {
    if (!_letters) return false;
    Index& index = *LettersIndex();
    bool removed = false;
    for (auto it = _letters->end(); it != _letters->begin();) {
        --it;
        if (!LetterModelExtensions::IsExpired(*it)) continue;
        // A later model of a repeated id has no entry of its own, so only an entry that points at
        // this very node goes.
        if (auto found = index.find(it->Id()); found != index.end() && found->second == it) index.erase(found);
        // Erase returns the following node, from which the loop steps back: with b expired in a,
        // b, c, it gives c and the next step reaches a.
        it = _letters->erase(it);
        removed = true;
    }
    if (removed) ++LastChangeId;
    return removed;
}

void LocalMailProviderData::Clear() {
    _letters.reset();
    _lettersIndex.reset();
    LastChangeId = 0;
}

std::vector<LocalLetterModel> LocalMailProviderData::RemoveRepeatedLetters() {
    std::vector<LocalLetterModel> removed;
    if (!_letters) return removed;
    std::unordered_set<std::string> ids;
    for (auto it = _letters->begin(); it != _letters->end();) {
        if (ids.insert(it->Id()).second) {
            ++it;
            continue;
        }
        removed.push_back(std::move(*it));
        // The index needs no change here: it holds the first model of an id, and this is a later
        // one.
        it = _letters->erase(it);
    }
    return removed;
}

void LocalMailProviderData::Describe(Platform::Members<LocalMailProviderData>& m) {
    m.Field("Letters", &LocalMailProviderData::_letters).OmitWhenNone();
    m.Field("LastChangeId", &LocalMailProviderData::LastChangeId);
}

}  // namespace Wendax::Mail

PLATFORM_RECORD_CODEC(Wendax::Mail::LocalMailProviderData);
