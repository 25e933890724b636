#pragma once
// The names enumerations are written by in one write of a record, given by the caller; an
// enumeration or value without a name here is written as its number.
#include <cstdint>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

namespace Platform {

class EnumNames {
public:
    template <class E>
        requires std::is_enum_v<E>
    void Add(E value, std::string name) {
        _names[std::type_index(typeid(E))][static_cast<std::int64_t>(value)] = std::move(name);
    }
    /// The name of the value; null when there is none.
    template <class E>
        requires std::is_enum_v<E>
    const std::string* Find(E value) const {
        auto type = _names.find(std::type_index(typeid(E)));
        if (type == _names.end()) return nullptr;
        auto name = type->second.find(static_cast<std::int64_t>(value));
        return name == type->second.end() ? nullptr : &name->second;
    }
    bool Empty() const { return _names.empty(); }

private:
    std::unordered_map<std::type_index, std::unordered_map<std::int64_t, std::string>> _names;
};

}  // namespace Platform
