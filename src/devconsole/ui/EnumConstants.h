#pragma once
// The constants of an enumeration, for the enumeration dropdowns and selections.
#include <algorithm>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Vornis::DevConsole::UI {

/// Specialised per enumeration: `static std::vector<std::pair<T, std::string>> List()`, every
/// declared constant with its name. The primary template lists none.
template <class T>
struct EnumConstants {
    static std::vector<std::pair<T, std::string>> List() { return {}; }
};

/// Every constant in ascending order of its value read as an unsigned number of T's width (so a
/// negative constant comes last).
template <class T>
    requires std::is_enum_v<T>
std::vector<std::pair<T, std::string>> SortedEnumConstants() {
    auto list = EnumConstants<T>::List();
    using U = std::make_unsigned_t<std::underlying_type_t<T>>;
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return static_cast<U>(a.first) < static_cast<U>(b.first); });
    return list;
}

/// The constant's name, or its number when it has none.
template <class T>
    requires std::is_enum_v<T>
std::string EnumConstantName(T value) {
    for (const auto& [constant, name] : EnumConstants<T>::List())
        if (constant == value) return name;
    return std::to_string(static_cast<long long>(value));
}

}  // namespace Vornis::DevConsole::UI
