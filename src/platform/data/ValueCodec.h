#pragma once
// How each kind of member value is written to and read from a JsonValue document.
//
// ValueCodec<V> has three static functions:
//   Write(const V&, const WriteContext&) -> JsonValue
//   Read(const JsonValue&, V&, ReadContext&)       overwrites V (records: fills it member by member)
//   Merge(const JsonValue&, V&, ReadContext&, MergePolicy)
// A type without a codec fails to compile with "incomplete type ValueCodec<...>". Records (types
// with a static Describe) get theirs from RecordDescriptor.h.
//
// Kinds: bool; integers (range-checked; whole-valued floats accepted); float and double (the
// shortest round-trip text; NaN and infinities as the strings "NaN", "Infinity", "-Infinity" in
// text); enums as their integer; std::string (null reads as empty); DateTime (text: ISO "o" form,
// binary: BSON UTC date, whole milliseconds); TimeSpan as its "[-][d.]hh:mm:ss[.fffffff]" text;
// std::optional (null when empty); std::vector as an array; OrderedMap and std::map as an object
// whose member names are the keys (MapKey<K>); JsonValue as itself.
//
// Reading a list or map builds the new collection aside and swaps it in, so a failed read leaves
// the old one untouched.
#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/TimeSpan.h"
#include "platform/core/Type.h"
#include "platform/data/Bson.h"
#include "platform/data/DateTime.h"
#include "platform/data/FloatFormat.h"
#include "platform/data/JsonValue.h"
#include "platform/data/OrderedMap.h"
#include "platform/data/SerializationContext.h"
#include "platform/data/TimeSpanText.h"

namespace Platform {

template <class V>
struct ValueCodec;

template <class V>
concept PlainInteger = std::is_integral_v<V> && !std::is_same_v<V, bool>;

/// Scalars: whatever the policy, merging overwrites.
template <class V>
struct ReplacingMerge {
    static void Merge(const JsonValue& json, V& value, ReadContext& ctx, MergePolicy) { ValueCodec<V>::Read(json, value, ctx); }
};

/// Reads an integer of type I, refusing values outside its range and fractional numbers.
template <PlainInteger I>
I ReadInteger(const JsonValue& json, ReadContext& ctx) {
    using Limits = std::numeric_limits<I>;
    auto outOfRange = [&](const std::string& text) {
        ctx.Fail("the value " + text + " is outside the range of " + TypeName<I>());
    };
    if (json.is_number_unsigned()) {
        auto v = json.get<std::uint64_t>();
        if (!std::in_range<I>(v)) outOfRange(std::to_string(v));
        return static_cast<I>(v);
    }
    if (json.is_number_integer()) {
        auto v = json.get<std::int64_t>();
        if (!std::in_range<I>(v)) outOfRange(std::to_string(v));
        return static_cast<I>(v);
    }
    if (json.is_number_float()) {
        double v = json.get<double>();
        if (std::trunc(v) != v) ctx.Fail("expected an integer but found the number " + json.dump());
        // Bounds as powers of two, which doubles hold exactly.
        double upper = std::ldexp(1.0, Limits::digits);
        double lower = Limits::is_signed ? -upper : 0.0;
        if (!(v >= lower && v < upper)) outOfRange(json.dump());
        return static_cast<I>(v);
    }
    ctx.Expected("an integer", json);
}

/// Non-finite doubles, which JSON numbers cannot hold, as text.
const char* NonFiniteText(double value);
bool ParseNonFinite(const JsonValue& json, double& value);
double ReadDouble(const JsonValue& json, ReadContext& ctx);

template <>
struct ValueCodec<bool> : ReplacingMerge<bool> {
    static JsonValue Write(bool value, const WriteContext&) { return value; }
    static void Read(const JsonValue& json, bool& value, ReadContext& ctx) {
        if (!json.is_boolean()) ctx.Expected("a boolean", json);
        value = json.get<bool>();
    }
};

template <PlainInteger V>
struct ValueCodec<V> : ReplacingMerge<V> {
    static JsonValue Write(V value, const WriteContext&) { return value; }
    static void Read(const JsonValue& json, V& value, ReadContext& ctx) { value = ReadInteger<V>(json, ctx); }
};

template <class V>
    requires std::is_enum_v<V>
struct ValueCodec<V> : ReplacingMerge<V> {
    using Underlying = std::underlying_type_t<V>;
    static JsonValue Write(V value, const WriteContext&) { return static_cast<Underlying>(value); }
    static void Read(const JsonValue& json, V& value, ReadContext& ctx) {
        value = static_cast<V>(ReadInteger<Underlying>(json, ctx));
    }
};

template <>
struct ValueCodec<double> : ReplacingMerge<double> {
    static JsonValue Write(double value, const WriteContext& ctx);
    static void Read(const JsonValue& json, double& value, ReadContext& ctx) { value = ReadDouble(json, ctx); }
};

template <>
struct ValueCodec<float> : ReplacingMerge<float> {
    static JsonValue Write(float value, const WriteContext& ctx);
    static void Read(const JsonValue& json, float& value, ReadContext& ctx);
};

template <>
struct ValueCodec<std::string> : ReplacingMerge<std::string> {
    static JsonValue Write(const std::string& value, const WriteContext&) { return value; }
    static void Read(const JsonValue& json, std::string& value, ReadContext& ctx);
};

template <>
struct ValueCodec<DateTime> : ReplacingMerge<DateTime> {
    static JsonValue Write(const DateTime& value, const WriteContext& ctx);
    static void Read(const JsonValue& json, DateTime& value, ReadContext& ctx);
};

template <>
struct ValueCodec<TimeSpan> : ReplacingMerge<TimeSpan> {
    static JsonValue Write(const TimeSpan& value, const WriteContext&) { return value.ToString(); }
    static void Read(const JsonValue& json, TimeSpan& value, ReadContext& ctx);
};

/// A member holding free-form JSON (kept as it was read).
template <>
struct ValueCodec<JsonValue> : ReplacingMerge<JsonValue> {
    static JsonValue Write(const JsonValue& value, const WriteContext&) { return value; }
    static void Read(const JsonValue& json, JsonValue& value, ReadContext&) { value = json; }
};

template <class V>
struct ValueCodec<std::optional<V>> {
    static JsonValue Write(const std::optional<V>& value, const WriteContext& ctx) {
        return value ? ValueCodec<V>::Write(*value, ctx) : JsonValue(nullptr);
    }
    static void Read(const JsonValue& json, std::optional<V>& value, ReadContext& ctx) {
        if (json.is_null()) return value.reset();
        if (!value) value.emplace();
        ValueCodec<V>::Read(json, *value, ctx);
    }
    static void Merge(const JsonValue& json, std::optional<V>& value, ReadContext& ctx, MergePolicy policy) {
        if (json.is_null() || !value) return Read(json, value, ctx);
        ValueCodec<V>::Merge(json, *value, ctx, policy);
    }
};

template <class V, class A>
struct ValueCodec<std::vector<V, A>> {
    using List = std::vector<V, A>;

    static JsonValue Write(const List& list, const WriteContext& ctx) {
        JsonValue array = JsonValue::array();
        auto& items = array.get_ref<JsonValue::array_t&>();
        items.reserve(list.size());
        for (const auto& item : list) items.push_back(ValueCodec<V>::Write(item, ctx));
        return array;
    }
    static void Read(const JsonValue& json, List& list, ReadContext& ctx) {
        List items;
        AppendItems(json, items, ctx);
        list = std::move(items);
    }
    static void Merge(const JsonValue& json, List& list, ReadContext& ctx, MergePolicy policy) {
        if (policy == MergePolicy::Append && !json.is_null()) {
            List items = list;
            AppendItems(json, items, ctx);
            list = std::move(items);
        } else if (policy == MergePolicy::Join && json.is_array()) {
            JoinItems(json, list, ctx);
        } else {
            Read(json, list, ctx);
        }
    }

private:
    static void AppendItems(const JsonValue& json, List& items, ReadContext& ctx) {
        if (json.is_null()) return;
        if (!json.is_array()) ctx.Expected("an array", json);
        items.reserve(items.size() + json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            auto scope = ctx.Index(i);
            V item{};
            ValueCodec<V>::Read(json[i], item, ctx);
            items.push_back(std::move(item));
        }
    }
    static void JoinItems(const JsonValue& json, List& list, ReadContext& ctx) {
        if (json.size() != list.size())
            ctx.Fail("the remote array has " + std::to_string(json.size()) + " items but the local one has " +
                     std::to_string(list.size()));
        for (std::size_t i = 0; i < json.size(); ++i) {
            auto scope = ctx.Index(i);
            V item = list[i];  // a copy, so std::vector<bool> works too
            ValueCodec<V>::Merge(json[i], item, ctx, MergePolicy::Join);
            list[i] = std::move(item);
        }
    }
};

/// Map keys as member names. Specialize for a key type to change its text (for example an enum
/// written by name); the default writes integers and enums in decimal.
template <class K>
struct MapKey;

template <>
struct MapKey<std::string> {
    static std::string ToText(const std::string& key) { return key; }
    static std::string Parse(const std::string& text, ReadContext&) { return text; }
};

template <PlainInteger K>
struct MapKey<K> {
    static std::string ToText(K key) { return std::to_string(key); }
    static K Parse(const std::string& text, ReadContext& ctx) {
        K key{};
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), key);
        if (error != std::errc() || end != text.data() + text.size())
            ctx.Fail("'" + text + "' is not a valid key of type " + TypeName<K>());
        return key;
    }
};

template <class K>
    requires std::is_enum_v<K>
struct MapKey<K> {
    using Underlying = std::underlying_type_t<K>;
    static std::string ToText(K key) { return MapKey<Underlying>::ToText(static_cast<Underlying>(key)); }
    static K Parse(const std::string& text, ReadContext& ctx) { return static_cast<K>(MapKey<Underlying>::Parse(text, ctx)); }
};

/// Maps with insert_or_assign and find: OrderedMap and std::map.
template <class Map>
struct MapCodec {
    using Key = typename Map::key_type;
    using Value = typename Map::mapped_type;

    static JsonValue Write(const Map& map, const WriteContext& ctx) {
        JsonValue object = JsonValue::object();
        // Keys of a map are distinct, so the document's own duplicate check is skipped.
        auto& items = static_cast<JsonValue::object_t::Container&>(object.get_ref<JsonValue::object_t&>());
        items.reserve(map.size());
        for (const auto& [key, value] : map) items.emplace_back(MapKey<Key>::ToText(key), ValueCodec<Value>::Write(value, ctx));
        return object;
    }
    static void Read(const JsonValue& json, Map& map, ReadContext& ctx) {
        Map entries;
        Entries(json, ctx, [&](Key key, const JsonValue& item) { entries.insert_or_assign(std::move(key), ReadItem(item, ctx)); });
        map = std::move(entries);
    }
    static void Merge(const JsonValue& json, Map& map, ReadContext& ctx, MergePolicy policy) {
        if ((policy != MergePolicy::Append && policy != MergePolicy::Join) || json.is_null()) return Read(json, map, ctx);
        Entries(json, ctx, [&](Key key, const JsonValue& item) {
            auto existing = map.find(key);
            if (policy == MergePolicy::Join && existing != map.end()) {
                ValueCodec<Value>::Merge(item, existing->second, ctx, MergePolicy::Join);
            } else {
                map.insert_or_assign(std::move(key), ReadItem(item, ctx));
            }
        });
    }

private:
    template <class F>
    static void Entries(const JsonValue& json, ReadContext& ctx, F&& apply) {
        if (json.is_null()) return;
        if (!json.is_object()) ctx.Expected("an object", json);
        for (const auto& [text, item] : json.get_ref<const JsonValue::object_t&>()) {
            auto scope = ctx.Member(text);
            apply(MapKey<Key>::Parse(text, ctx), item);
        }
    }
    static Value ReadItem(const JsonValue& json, ReadContext& ctx) {
        Value value{};
        ValueCodec<Value>::Read(json, value, ctx);
        return value;
    }
};

template <class K, class V, class H, class E>
struct ValueCodec<OrderedMap<K, V, H, E>> : MapCodec<OrderedMap<K, V, H, E>> {};

template <class K, class V, class C, class A>
struct ValueCodec<std::map<K, V, C, A>> : MapCodec<std::map<K, V, C, A>> {};

/// The converter members use unless they name their own: the value's codec.
template <class V>
struct DefaultConverter {
    JsonValue Write(const V& value, const WriteContext& ctx) const { return ValueCodec<V>::Write(value, ctx); }
    void Read(const JsonValue& json, V& value, ReadContext& ctx) const { ValueCodec<V>::Read(json, value, ctx); }
    void Merge(const JsonValue& json, V& value, ReadContext& ctx, MergePolicy policy) const {
        ValueCodec<V>::Merge(json, value, ctx, policy);
    }
};

}  // namespace Platform
