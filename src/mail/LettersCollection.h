#pragma once
// Letters keyed by id, enumerated in the order they were added: the read-only view every provider
// and the mail service hand out, and the one collection behind it.
#include <cstddef>
#include <memory>
#include <span>
#include <string>

#include "mail/MapValueIterator.h"
#include "platform/core/Errors.h"
#include "platform/data/OrderedMap.h"

namespace Wendax::Mail {

/// T is a letter type; the letters are held by shared pointers, so a letter kept through a
/// synchronisation is the same object. Main thread.
template <class T>
class ILettersReadOnlyCollection {
public:
    using Map = Platform::OrderedMap<std::string, std::shared_ptr<T>>;

    /// Walks the letters (as `const std::shared_ptr<T>&`) in the order they were added.
    using const_iterator = MapValueIterator<Map>;

    virtual ~ILettersReadOnlyCollection() = default;
    virtual std::size_t Count() const = 0;
    virtual const_iterator begin() const = 0;
    virtual const_iterator end() const = 0;
    virtual bool Contains(const std::string& id) const = 0;
    /// The letter with that id, or null (no error for an id not held).
    virtual std::shared_ptr<T> GetLetter(const std::string& id) const = 0;
    virtual std::shared_ptr<T> FindLetter(const std::string& id) const = 0;
};

template <class T>
class LettersCollection final : public ILettersReadOnlyCollection<T> {
public:
    using typename ILettersReadOnlyCollection<T>::const_iterator;

    LettersCollection() = default;
    /// Each letter added by its id (DuplicateKeyException for an id twice, ArgumentNullException
    /// for a null letter).
    template <class Range>
    explicit LettersCollection(const Range& letters) {
        for (const auto& letter : letters) Add(letter);
    }

    /// One shared empty collection per letter type, never changed.
    static const std::shared_ptr<const LettersCollection>& Empty() {
        static const std::shared_ptr<const LettersCollection> empty = std::make_shared<const LettersCollection>();
        return empty;
    }

    std::size_t Count() const override { return _letters.size(); }
    bool IsReadOnly() const { return false; }
    const_iterator begin() const override { return const_iterator(_letters.begin()); }
    const_iterator end() const override { return const_iterator(_letters.end()); }

    bool Contains(const std::string& id) const override { return _letters.contains(id); }
    /// True when this very letter is held under its id. ArgumentNullException("letter") for null.
    bool Contains(const std::shared_ptr<T>& letter) const {
        if (!letter) throw Platform::ArgumentNullException("letter");
        const auto* held = _letters.TryGetValue(letter->Id());
        return held && *held == letter;
    }
    std::shared_ptr<T> GetLetter(const std::string& id) const override { return FindLetter(id); }
    std::shared_ptr<T> FindLetter(const std::string& id) const override {
        const auto* held = _letters.TryGetValue(id);
        return held ? *held : nullptr;
    }

    /// ArgumentNullException("letter") for null; DuplicateKeyException for an id already held.
    void Add(std::shared_ptr<T> letter) {
        if (!letter) throw Platform::ArgumentNullException("letter");
        const std::string id = letter->Id();
        _letters.Add(id, std::move(letter));
    }
    /// Removes this very letter; false when it is not the one held under its id.
    bool Remove(const std::shared_ptr<T>& letter) { return Contains(letter) && _letters.erase(letter->Id()) > 0; }
    bool Remove(const std::string& id) { return _letters.erase(id) > 0; }
    void Clear() { _letters.clear(); }
    /// ArgumentException when the letters do not fit from `index` on.
    void CopyTo(std::span<std::shared_ptr<T>> array, std::size_t index) const {
        if (index > array.size() || array.size() - index < _letters.size())
            throw Platform::ArgumentException("The letters do not fit into the array from that index.", "array");
        for (const auto& [id, letter] : _letters) array[index++] = letter;
    }

private:
    typename ILettersReadOnlyCollection<T>::Map _letters;
};

}  // namespace Wendax::Mail
