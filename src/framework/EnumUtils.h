#pragma once
// Listings of an enumeration's members that leave out the marked ones. C++ has no reflection, so
// an enumeration declares its members once, in declaration order, by specialising EnumItems:
//
//   template <> struct Wendax::EnumItems<Fruit> {
//       static constexpr std::array Items{EnumItem{Fruit::Apple, "Apple"},
//                                         EnumItem{Fruit::Pear, "Pear", IgnoreEnumItemAttribute{}}};
//   };
//
// The run-time forms (a Platform::Type) know an enumeration once a generic form or Register<E>
// has been used for it. Any thread: the record cache is locked.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <numeric>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Type.h"

namespace Wendax {

/// Marks an enumeration member that EnumUtils leaves out.
struct IgnoreEnumItemAttribute {};
/// The platform's obsolete marker on an enumeration member; EnumUtils leaves it out too.
struct ObsoleteAttribute {};

/// One declared member of an enumeration.
template <class E>
struct EnumItem {
    constexpr EnumItem(E value, std::string_view name) : Value(value), Name(name) {}
    constexpr EnumItem(E value, std::string_view name, IgnoreEnumItemAttribute)
        : Value(value), Name(name), Ignored(true) {}
    constexpr EnumItem(E value, std::string_view name, ObsoleteAttribute) : Value(value), Name(name), Obsolete(true) {}

    E Value;
    std::string_view Name;
    bool Ignored = false;
    bool Obsolete = false;
};

/// Specialise with `static constexpr std::array Items{...}` of EnumItem<E>, in declaration order.
template <class E>
struct EnumItems;

class EnumUtils {
public:
    /// The listed members of one enumeration, index-aligned: ascending by value taken as unsigned,
    /// marked members left out. Values are kept as numbers of the enumeration's underlying type.
    class Record {
    public:
        Record(std::vector<std::string> names, std::vector<std::int64_t> values)
            : Names(std::move(names)), Values(std::move(values)) {}

        const std::vector<std::string> Names;
        const std::vector<std::int64_t> Values;
        std::size_t Count() const { return Names.size(); }
        /// The name of the first listed member with that value, or nothing.
        std::optional<std::string> GetNameOf(std::int64_t value) const;
    };

    template <class E>
    static const Record& Register() {
        static_assert(std::is_enum_v<E>, "EnumUtils lists enumerations only");
        return Find(Platform::Type::Of<E>(), &Build<E>);
    }

    /// The record of an enumeration the cache knows. Throws ArgumentException "Type provided must
    /// be an Enum." for any other type.
    static const Record& Get(const Platform::Type& type);

    static std::size_t Count(const Platform::Type& type) { return Get(type).Count(); }
    static const std::vector<std::string>& GetNames(const Platform::Type& type) { return Get(type).Names; }
    static const std::vector<std::int64_t>& GetValues(const Platform::Type& type) { return Get(type).Values; }
    static std::vector<std::int32_t> GetIntValues(const Platform::Type& type) { return ToInt32(Get(type).Values); }
    static std::optional<std::string> GetNameOf(const Platform::Type& type, std::int32_t value) {
        return Get(type).GetNameOf(value);
    }

    template <class E>
    static std::size_t Count() {
        return Register<E>().Count();
    }
    template <class E>
    static const std::vector<std::string>& GetNames() {
        return Register<E>().Names;
    }
    template <class E>
    static std::vector<E> GetValues() {
        const auto& numbers = Register<E>().Values;
        std::vector<E> values;
        values.reserve(numbers.size());
        for (auto number : numbers) values.push_back(static_cast<E>(number));
        return values;
    }
    template <class E>
    static std::vector<std::int32_t> GetIntValues() {
        return ToInt32(Register<E>().Values);
    }
    template <class E>
    static std::optional<std::string> GetNameOf(std::int32_t value) {
        return Register<E>().GetNameOf(value);
    }
    /// The name of the first listed member equal to `value`. Throws Exception "Enum '{type}' has
    /// no element with value '{value}'." when none is listed (an ignored member included).
    template <class E>
    static std::string GetNameOf(E value) {
        if (auto name = Register<E>().GetNameOf(Number(value))) return *name;
        ThrowNoElement(Platform::TypeName<E>(), Written(value));
    }

private:
    using Builder = std::unique_ptr<Record> (*)();

    static const Record& Find(const Platform::Type& type, Builder build);
    [[noreturn]] static void ThrowNoElement(const std::string& typeName, const std::string& value);
    static std::vector<std::int32_t> ToInt32(const std::vector<std::int64_t>& values);

    template <class E>
    static std::int64_t Number(E value) {
        return static_cast<std::int64_t>(static_cast<std::underlying_type_t<E>>(value));
    }

    /// The value as the enumeration writes it: its declared name (listed or not), else the number.
    template <class E>
    static std::string Written(E value) {
        for (const auto& item : EnumItems<E>::Items)
            if (item.Value == value) return std::string(item.Name);
        return std::to_string(Number(value));
    }

    template <class E>
    static std::unique_ptr<Record> Build() {
        using Unsigned = std::make_unsigned_t<std::underlying_type_t<E>>;
        const auto& items = EnumItems<E>::Items;
        std::vector<std::size_t> order(items.size());
        std::iota(order.begin(), order.end(), std::size_t{0});
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return static_cast<Unsigned>(items[a].Value) < static_cast<Unsigned>(items[b].Value);
        });
        std::vector<std::string> names;
        std::vector<std::int64_t> values;
        for (auto index : order) {
            const auto& item = items[index];
            if (item.Ignored || item.Obsolete) continue;
            names.emplace_back(item.Name);
            values.push_back(Number(item.Value));
        }
        return std::make_unique<Record>(std::move(names), std::move(values));
    }
};

}  // namespace Wendax
