#pragma once
// Enumerations written by name in one write of a record: the caller names, per record member
// that holds an enumeration, the names of its values; the document the record writes has those
// members' numbers replaced by the names. A value without a name stays a number.
#include <cstdint>
#include <string>
#include <type_traits>
#include <unordered_map>

#include "platform/data/JsonValueFwd.h"
#include "platform/data/RecordSerializer.h"

namespace Platform {

class EnumNames {
public:
    /// The name of `value` in members called `member` (at any depth of the record).
    template <class E>
        requires std::is_enum_v<E>
    void Add(const std::string& member, E value, std::string name) {
        _names[member][static_cast<std::int64_t>(value)] = std::move(name);
    }
    bool Empty() const { return _names.empty(); }
    /// Replaces, in every object of the document, the numbers of the named members by their names.
    void Apply(JsonValue& document) const;

    /// JSON text of the value (as RecordSerializer::ToJson writes it) with the names applied.
    template <class V>
    std::string ToJson(const V& value) const {
        if (Empty()) return RecordSerializer::ToJson(value);
        auto document = RecordSerializer::ToDocument(value);
        Apply(document);
        return JsonText::Write(document);
    }

private:
    std::unordered_map<std::string, std::unordered_map<std::int64_t, std::string>> _names;
};

}  // namespace Platform
