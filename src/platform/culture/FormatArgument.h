#pragma once
// One argument of a composite format: a number, text, flag or date, captured by value.
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "platform/culture/DateTimeFields.h"

namespace Platform {

class CultureInfo;

/// A value the composite formatter can show. Converts implicitly from bool, char (as text), every
/// integer type, float, double, strings (a null char pointer is a null argument), nullptr,
/// DateTimeFields, and any type with a `std::string ToString() const` (shown as that text).
/// Owns a copy of its value, so argument lists can be kept.
class FormatArgument {
public:
    enum class Kind { Null, Bool, Int, UInt, Double, Single, Text, Date };

    FormatArgument() = default;

    template <class T>
        requires(!std::same_as<std::remove_cvref_t<T>, FormatArgument>)
    FormatArgument(const T& value) {  // NOLINT: implicit by design, as format arguments are
        Assign(value);
    }

    Kind GetKind() const { return static_cast<Kind>(_value.index()); }

    /// The value in the culture's conventions. Numbers take numeric formats ("N2", "0.##"), dates
    /// date formats ("d", "yyyy-MM-dd"); text, flags ("True"/"False") and null ("") ignore the format.
    /// Throws FormatException for a format the value's kind does not support.
    std::string ToString(const CultureInfo& culture, std::string_view format = {}) const;

private:
    template <class T>
    void Assign(const T& value) {
        using U = std::remove_cvref_t<T>;
        if constexpr (std::same_as<U, bool>) {
            _value = value;
        } else if constexpr (std::same_as<U, char>) {
            _value = std::string(1, value);
        } else if constexpr (std::is_integral_v<U> && std::is_signed_v<U>) {
            _value = static_cast<std::int64_t>(value);
            _bits = static_cast<int>(sizeof(U) * 8);
        } else if constexpr (std::is_integral_v<U>) {
            _value = static_cast<std::uint64_t>(value);
            _bits = static_cast<int>(sizeof(U) * 8);
        } else if constexpr (std::same_as<U, float>) {
            _value = value;
        } else if constexpr (std::is_floating_point_v<U>) {
            _value = static_cast<double>(value);
        } else if constexpr (std::same_as<U, std::nullptr_t>) {
            _value = std::monostate{};
        } else if constexpr (std::is_pointer_v<U> && std::convertible_to<U, const char*>) {
            if (value != nullptr) _value = std::string(value);
        } else if constexpr (std::convertible_to<const T&, std::string_view>) {
            _value = std::string(std::string_view(value));
        } else if constexpr (std::same_as<U, DateTimeFields>) {
            _value = value;
        } else if constexpr (requires { { value.ToString() } -> std::convertible_to<std::string>; }) {
            _value = std::string(value.ToString());
        } else {
            static_assert(sizeof(U) == 0, "this type cannot be a format argument");
        }
    }

    // Alternatives in the order of Kind.
    std::variant<std::monostate, bool, std::int64_t, std::uint64_t, double, float, std::string, DateTimeFields> _value;
    int _bits = 0;  // width of an integer argument, for hexadecimal output of negative values
};

}  // namespace Platform
