#pragma once
// How each kind of member value is written to and read from the stored forms.
//
// ValueCodec<V> has three static functions:
//   Write(const V&, ValueWriter&)                  into BSON, JSON text or a document alike
//   Read(ValueReader&, V&, ReadContext&)           overwrites V (records: fills it member by member)
//   Merge(const JsonValue&, V&, ReadContext&, MergePolicy)   the remote-configuration overlay
// A type without a codec fails to compile with "incomplete type ValueCodec<...>". Records (types
// with a static Describe) get theirs from RecordDescriptor.h. WriteToDocument / ReadFromDocument below
// run a codec on an in-memory document.
//
// Kinds: bool; integers (range-checked; whole-valued floats accepted); float and double (the
// shortest round-trip text; NaN and infinities as the strings "NaN", "Infinity", "-Infinity" in
// text); enums as their integer; std::string (null reads as empty); DateTime (text: ISO "o" form,
// binary: BSON UTC date, whole milliseconds); TimeSpan as its "[-][d.]hh:mm:ss[.fffffff]" text;
// std::optional (null when empty); std::vector, std::list and InlineVector as an array; OrderedMap and std::map as an object
// whose member names are the keys (MapKey<K>); JsonValue as itself.
//
// Reading a list or map builds the new collection aside and swaps it in, so a failed read leaves
// the old one untouched.
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/TimeSpan.h"
#include "platform/core/Type.h"
#include "platform/data/DateTime.h"
#include "platform/data/DocumentReader.h"
#include "platform/data/FloatFormat.h"
#include "platform/data/InlineVector.h"
#include "platform/data/JsonValue.h"
#include "platform/data/OrderedMap.h"
#include "platform/data/SerializationContext.h"
#include "platform/data/TimeSpanText.h"
#include "platform/data/ValueReader.h"
#include "platform/data/ValueWriter.h"

namespace Platform {

template <class V>
struct ValueCodec;

/// A value as an in-memory document of `format`.
template <class V>
JsonValue WriteToDocument(const V& value, DataFormat format) {
    DocumentWriter writer(format);
    ValueCodec<V>::Write(value, writer);
    return writer.Take();
}

/// Reads a value from an in-memory document, in the form `ctx` reads.
template <class V>
void ReadFromDocument(const JsonValue& json, V& value, ReadContext& ctx) {
    DocumentReader reader(json, ctx.Format());
    ValueCodec<V>::Read(reader, value, ctx);
}

template <class V>
concept PlainInteger = std::is_integral_v<V> && !std::is_same_v<V, bool>;

/// Scalars: whatever the policy, merging overwrites.
template <class V>
struct ReplacingMerge {
    static void Merge(const JsonValue& json, V& value, ReadContext& ctx, MergePolicy) { ReadFromDocument(json, value, ctx); }
};

namespace Detail {

template <PlainInteger I>
[[noreturn]] void IntegerOutOfRange(const std::string& text, ReadContext& ctx) {
    ctx.Fail("the value " + text + " is outside the range of " + TypeName<I>());
}

/// ReadInteger for values other than an integer of 64 signed bits.
template <PlainInteger I>
[[gnu::noinline]] I ReadOtherInteger(ValueReader& reader, ReadContext& ctx) {
    using Limits = std::numeric_limits<I>;
    auto outOfRange = [&](const std::string& text) { IntegerOutOfRange<I>(text, ctx); };
    switch (reader.Kind()) {
        case ValueKind::Unsigned: {
            auto v = reader.ReadUnsigned();
            if (!std::in_range<I>(v)) outOfRange(std::to_string(v));
            return static_cast<I>(v);
        }
        case ValueKind::Integer: {
            auto v = reader.ReadInteger();
            if (!std::in_range<I>(v)) outOfRange(std::to_string(v));
            return static_cast<I>(v);
        }
        case ValueKind::Float: {
            double v = reader.ReadFloat();
            if (std::trunc(v) != v) ctx.Fail("expected an integer but found the number " + NumberText(v));
            // Bounds as powers of two, which doubles hold exactly.
            double upper = std::ldexp(1.0, Limits::digits);
            double lower = Limits::is_signed ? -upper : 0.0;
            if (!(v >= lower && v < upper)) outOfRange(NumberText(v));
            return static_cast<I>(v);
        }
        default: ctx.Expected("an integer", reader.Kind());
    }
}

}  // namespace Detail

/// Reads an integer of type I, refusing values outside its range and fractional numbers.
template <PlainInteger I>
[[gnu::always_inline]] inline I ReadInteger(ValueReader& reader, ReadContext& ctx) {
    if (std::int64_t v; reader.TryReadInteger(v)) [[likely]] {
        if (!std::in_range<I>(v)) [[unlikely]]
            Detail::IntegerOutOfRange<I>(std::to_string(v), ctx);
        return static_cast<I>(v);
    }
    return Detail::ReadOtherInteger<I>(reader, ctx);
}

/// The same on an in-memory document.
template <PlainInteger I>
I ReadInteger(const JsonValue& json, ReadContext& ctx) {
    DocumentReader reader(json, ctx.Format());
    return ReadInteger<I>(reader, ctx);
}

/// Non-finite doubles, which JSON numbers cannot hold, as text.
const char* NonFiniteText(double value);
bool ParseNonFinite(std::string_view text, double& value);
/// A number, or one of the texts of NonFiniteText.
double ReadDouble(ValueReader& reader, ReadContext& ctx);

template <>
struct ValueCodec<bool> : ReplacingMerge<bool> {
    static void Write(bool value, ValueWriter& writer) { writer.Boolean(value); }
    static void Read(ValueReader& reader, bool& value, ReadContext& ctx) {
        if (reader.Kind() != ValueKind::Boolean) ctx.Expected("a boolean", reader.Kind());
        value = reader.ReadBoolean();
    }
};

template <PlainInteger V>
struct ValueCodec<V> : ReplacingMerge<V> {
    static void Write(V value, ValueWriter& writer) {
        if constexpr (std::is_signed_v<V>) writer.Integer(value);
        else writer.Unsigned(value);
    }
    static void Read(ValueReader& reader, V& value, ReadContext& ctx) { value = ReadInteger<V>(reader, ctx); }
};

template <class V>
    requires std::is_enum_v<V>
struct ValueCodec<V> : ReplacingMerge<V> {
    using Underlying = std::underlying_type_t<V>;
    static void Write(V value, ValueWriter& writer) { ValueCodec<Underlying>::Write(static_cast<Underlying>(value), writer); }
    static void Read(ValueReader& reader, V& value, ReadContext& ctx) {
        value = static_cast<V>(ReadInteger<Underlying>(reader, ctx));
    }
};

template <>
struct ValueCodec<double> : ReplacingMerge<double> {
    static void Write(double value, ValueWriter& writer);
    static void Read(ValueReader& reader, double& value, ReadContext& ctx) { value = ReadDouble(reader, ctx); }
};

template <>
struct ValueCodec<float> : ReplacingMerge<float> {
    static void Write(float value, ValueWriter& writer);
    static void Read(ValueReader& reader, float& value, ReadContext& ctx) {
        double v;
        if (!reader.TryReadNumber(v)) v = ReadDouble(reader, ctx);
        FromNumber(v, value, ctx);
    }
    /// The number read as a float, refused beyond float's range.
    static void FromNumber(double v, float& value, ReadContext& ctx) {
        // Well inside the range of float; the rest (NaN included) is checked.
        if (!(std::fabs(v) < 0x1p127)) [[unlikely]]
            return ReadBeyond(v, value, ctx);
        value = static_cast<float>(v);
    }

private:
    static void ReadBeyond(double v, float& value, ReadContext& ctx);
};

template <>
struct ValueCodec<std::string> : ReplacingMerge<std::string> {
    static void Write(const std::string& value, ValueWriter& writer) { writer.String(value); }
    static void Read(ValueReader& reader, std::string& value, ReadContext& ctx);
};

template <>
struct ValueCodec<DateTime> : ReplacingMerge<DateTime> {
    static void Write(const DateTime& value, ValueWriter& writer);
    static void Read(ValueReader& reader, DateTime& value, ReadContext& ctx);
};

template <>
struct ValueCodec<TimeSpan> : ReplacingMerge<TimeSpan> {
    static void Write(const TimeSpan& value, ValueWriter& writer) { writer.String(value.ToString()); }
    static void Read(ValueReader& reader, TimeSpan& value, ReadContext& ctx);
};

/// A member holding free-form JSON (kept as it was read).
template <>
struct ValueCodec<JsonValue> : ReplacingMerge<JsonValue> {
    static void Write(const JsonValue& value, ValueWriter& writer) { writer.Document(value, ValueWriter::Dates::Raw); }
    static void Read(ValueReader& reader, JsonValue& value, ReadContext&) { value = reader.ReadDocument(); }
};

template <class V>
struct ValueCodec<std::optional<V>> {
    static void Write(const std::optional<V>& value, ValueWriter& writer) {
        if (value) ValueCodec<V>::Write(*value, writer);
        else writer.Null();
    }
    static void Read(ValueReader& reader, std::optional<V>& value, ReadContext& ctx) {
        if (reader.Kind() == ValueKind::Null) {
            reader.ReadNull();
            return value.reset();
        }
        if (!value) value.emplace();
        ValueCodec<V>::Read(reader, *value, ctx);
    }
    static void Merge(const JsonValue& json, std::optional<V>& value, ReadContext& ctx, MergePolicy policy) {
        if (json.is_null() || !value) return ReadFromDocument(json, value, ctx);
        ValueCodec<V>::Merge(json, *value, ctx, policy);
    }
};

/// The items of an array of numbers (the cursor just past BeginArray), each handed to
/// `put(index, item)`. The items the cursor reads in runs (integers for integer items, any number
/// for floats) come a run at a time, in one call of the cursor; any other goes through the item's
/// codec. An error names the item's index.
template <class V, class Put>
[[gnu::always_inline]] inline void ReadNumberItems(ValueReader& reader, ReadContext& ctx, Put&& put) {
    constexpr std::size_t Run = 16;
    auto scope = ctx.Index(0);
    std::size_t index = 0;
    for (;;) {
        ValueReader::Item step;
        std::size_t count = 0;
        if constexpr (PlainInteger<V>) {
            std::int64_t values[Run];
            step = reader.ReadIntegers(values, Run, count);
            for (std::size_t k = 0; k < count; ++k, ++index) {
                if (!std::in_range<V>(values[k])) [[unlikely]] {
                    scope.SetIndex(index);
                    Detail::IntegerOutOfRange<V>(std::to_string(values[k]), ctx);
                }
                put(index, static_cast<V>(values[k]));
            }
        } else if constexpr (std::is_same_v<V, float> || std::is_same_v<V, double>) {
            double values[Run];
            step = reader.ReadNumbers(values, Run, count);
            for (std::size_t k = 0; k < count; ++k, ++index) {
                V item;
                if constexpr (std::is_same_v<V, float>) {
                    scope.SetIndex(index);
                    ValueCodec<float>::FromNumber(values[k], item, ctx);
                } else {
                    item = values[k];
                }
                put(index, item);
            }
        } else {
            step = reader.NextItem() ? ValueReader::Item::Other : ValueReader::Item::End;
        }
        if (step == ValueReader::Item::End) return;
        if (step == ValueReader::Item::Other) {
            scope.SetIndex(index);
            V item{};
            ValueCodec<V>::Read(reader, item, ctx);
            put(index++, item);
        }
    }
}

/// A list's items as an array.
template <class List>
void WriteArrayItems(const List& list, ValueWriter& writer) {
    writer.BeginArray();
    for (const auto& item : list) ValueCodec<typename List::value_type>::Write(item, writer);
    writer.EndArray();
}

/// Reads an array's items onto the end of a list (null: nothing).
template <class List>
void AppendArrayItems(ValueReader& reader, List& items, ReadContext& ctx) {
    using V = typename List::value_type;
    if (reader.Kind() == ValueKind::Null) return reader.ReadNull();
    if (reader.Kind() != ValueKind::Array) ctx.Expected("an array", reader.Kind());
    reader.BeginArray();
    auto scope = ctx.Index(0);
    std::size_t index = 0;
    for (; reader.NextItem(); ++index) {
        scope.SetIndex(index);
        V item{};
        ValueCodec<V>::Read(reader, item, ctx);
        items.push_back(std::move(item));
    }
}

/// The overlay's items appended to a copy of the list, which replaces the list once they all read.
template <class List>
void MergeAppending(const JsonValue& json, List& list, ReadContext& ctx) {
    List items = list;
    DocumentReader reader(json, ctx.Format());
    AppendArrayItems(reader, items, ctx);
    list = std::move(items);
}

template <class V, class A>
struct ValueCodec<std::vector<V, A>> {
    using List = std::vector<V, A>;

    static void Write(const List& list, ValueWriter& writer) { WriteArrayItems(list, writer); }
    static void Read(ValueReader& reader, List& list, ReadContext& ctx) {
        if constexpr (std::is_arithmetic_v<V> && !std::is_same_v<V, bool>) {
            // Numbers (positions, cells) are gathered on the stack and copied into the list's own
            // room, which a list read again usually has already.
            const ValueKind kind = reader.Kind();
            if (kind == ValueKind::Null) {
                reader.ReadNull();
                return list.clear();
            }
            if (kind != ValueKind::Array) ctx.Expected("an array", kind);
            reader.BeginArray();
            std::array<V, 16> head;
            List rest;
            std::size_t count = 0;
            ReadNumberItems<V>(reader, ctx, [&](std::size_t index, V item) {
                if (index < head.size()) head[index] = item;
                else rest.push_back(item);
                count = index + 1;
            });
            list.assign(head.begin(), head.begin() + static_cast<std::ptrdiff_t>(std::min(count, head.size())));
            list.insert(list.end(), rest.begin(), rest.end());
        } else {
            List items;
            AppendArrayItems(reader, items, ctx);
            list = std::move(items);
        }
    }
    static void Merge(const JsonValue& json, List& list, ReadContext& ctx, MergePolicy policy) {
        if (policy == MergePolicy::Append && !json.is_null()) {
            MergeAppending(json, list, ctx);
        } else if (policy == MergePolicy::Join && json.is_array()) {
            JoinItems(json, list, ctx);
        } else {
            ReadFromDocument(json, list, ctx);
        }
    }

private:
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

/// A short list of numbers kept inside its owner; stored as an array. Merging replaces it.
template <class V, std::size_t N>
    requires(std::is_arithmetic_v<V> && !std::is_same_v<V, bool>)
struct ValueCodec<InlineVector<V, N>> : ReplacingMerge<InlineVector<V, N>> {
    using List = InlineVector<V, N>;

    static void Write(const List& list, ValueWriter& writer) { WriteArrayItems(list, writer); }
    static void Read(ValueReader& reader, List& list, ReadContext& ctx) {
        const ValueKind kind = reader.Kind();
        if (kind == ValueKind::Null) {
            reader.ReadNull();
            return list.clear();
        }
        if (kind != ValueKind::Array) ctx.Expected("an array", kind);
        reader.BeginArray();
        List items;
        ReadNumberItems<V>(reader, ctx, [&](std::size_t, V item) { items.push_back(item); });
        list = std::move(items);
    }
};

/// A list whose items keep their addresses while others come and go; stored as an array.
/// Merging replaces it, or appends to it with MergePolicy::Append.
template <class V, class A>
struct ValueCodec<std::list<V, A>> {
    using List = std::list<V, A>;

    static void Write(const List& list, ValueWriter& writer) { WriteArrayItems(list, writer); }
    static void Read(ValueReader& reader, List& list, ReadContext& ctx) {
        List items;
        AppendArrayItems(reader, items, ctx);
        list = std::move(items);
    }
    static void Merge(const JsonValue& json, List& list, ReadContext& ctx, MergePolicy policy) {
        if (policy == MergePolicy::Append && !json.is_null()) {
            MergeAppending(json, list, ctx);
        } else {
            ReadFromDocument(json, list, ctx);
        }
    }
};

/// Map keys as member names. Specialize for a key type to change its text (for example an enum
/// written by name); the default writes integers and enums in decimal. Parse takes the text as a
/// std::string or, where that saves a copy, as a std::string_view.
template <class K>
struct MapKey;

template <>
struct MapKey<std::string> {
    static std::string ToText(const std::string& key) { return key; }
    static std::string Parse(std::string_view text, ReadContext&) { return std::string(text); }
};

template <PlainInteger K>
struct MapKey<K> {
    static std::string ToText(K key) { return std::to_string(key); }
    static K Parse(std::string_view text, ReadContext& ctx) {
        // Keys are decimal and short (hashes, ids): a plain loop, the full conversion for the rest.
        const char* p = text.data();
        const char* const end = p + text.size();
        const bool negative = std::is_signed_v<K> && p != end && *p == '-';
        if (negative) ++p;
        if (p != end && end - p <= 18) {
            std::int64_t magnitude = 0;
            for (; p != end && static_cast<unsigned char>(*p - '0') < 10; ++p) magnitude = magnitude * 10 + (*p - '0');
            const std::int64_t value = negative ? -magnitude : magnitude;
            if (p == end && std::in_range<K>(value)) return static_cast<K>(value);
        }
        K key{};
        auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), key);
        if (error != std::errc() || stop != text.data() + text.size())
            ctx.Fail("'" + std::string(text) + "' is not a valid key of type " + TypeName<K>());
        return key;
    }
};

template <class K>
    requires std::is_enum_v<K>
struct MapKey<K> {
    using Underlying = std::underlying_type_t<K>;
    static std::string ToText(K key) { return MapKey<Underlying>::ToText(static_cast<Underlying>(key)); }
    static K Parse(std::string_view text, ReadContext& ctx) { return static_cast<K>(MapKey<Underlying>::Parse(text, ctx)); }
};

/// Maps with insert_or_assign and find: OrderedMap and std::map.
template <class Map>
struct MapCodec {
    using Key = typename Map::key_type;
    using Value = typename Map::mapped_type;

    static void Write(const Map& map, ValueWriter& writer) {
        writer.BeginObject();
        for (const auto& [key, value] : map) {
            if constexpr (PlainInteger<Key>) {
                char digits[24];
                auto end = std::to_chars(digits, digits + sizeof digits, key).ptr;
                writer.Key(std::string_view(digits, static_cast<std::size_t>(end - digits)));
            } else {
                writer.Key(MapKey<Key>::ToText(key));
            }
            ValueCodec<Value>::Write(value, writer);
        }
        writer.EndObject();
    }
    static void Read(ValueReader& reader, Map& map, ReadContext& ctx) {
        Map entries;
        // Each value is read in its place; a key given twice starts again from a fresh value.
        if constexpr (requires(const Key& key) { entries.AppendUnindexed(key); }) {
            // Indexed once at the end, which keeps the same outcome for a key given twice.
            Entries(reader, ctx, [&](const Key& key) { ValueCodec<Value>::Read(reader, entries.AppendUnindexed(key), ctx); });
            entries.IndexAppended();
        } else {
            Entries(reader, ctx, [&](Key key) {
                auto [at, added] = entries.try_emplace(std::move(key));
                if (!added) at->second = Value{};
                ValueCodec<Value>::Read(reader, at->second, ctx);
            });
        }
        map = std::move(entries);
    }
    static void Merge(const JsonValue& json, Map& map, ReadContext& ctx, MergePolicy policy) {
        if ((policy != MergePolicy::Append && policy != MergePolicy::Join) || json.is_null()) return ReadFromDocument(json, map, ctx);
        if (!json.is_object()) ctx.Expected("an object", json);
        for (const auto& [text, item] : json.get_ref<const JsonValue::object_t&>()) {
            auto scope = ctx.Member(text);
            Key key = ParseKey(text, ctx);
            auto existing = map.find(key);
            if (policy == MergePolicy::Join && existing != map.end()) {
                ValueCodec<Value>::Merge(item, existing->second, ctx, MergePolicy::Join);
            } else {
                Value value{};
                ReadFromDocument(item, value, ctx);
                map.insert_or_assign(std::move(key), std::move(value));
            }
        }
    }

private:
    static Key ParseKey(std::string_view text, ReadContext& ctx) {
        if constexpr (requires { MapKey<Key>::Parse(text, ctx); }) {
            return MapKey<Key>::Parse(text, ctx);
        } else {
            return MapKey<Key>::Parse(std::string(text), ctx);
        }
    }
    template <class F>
    static void Entries(ValueReader& reader, ReadContext& ctx, F&& apply) {
        if (reader.Kind() == ValueKind::Null) return reader.ReadNull();
        if (reader.Kind() != ValueKind::Object) ctx.Expected("an object", reader.Kind());
        reader.BeginObject();
        std::string_view text;
        auto scope = ctx.Member({});
        while (reader.NextMember(text)) {
            scope.SetName(text);
            apply(ParseKey(text, ctx));
        }
    }
};

template <class K, class V, class H, class E>
struct ValueCodec<OrderedMap<K, V, H, E>> : MapCodec<OrderedMap<K, V, H, E>> {};

template <class K, class V, class C, class A>
struct ValueCodec<std::map<K, V, C, A>> : MapCodec<std::map<K, V, C, A>> {};

/// The converter members use unless they name their own: the value's codec.
template <class V>
struct DefaultConverter {
    void Write(const V& value, ValueWriter& writer) const { ValueCodec<V>::Write(value, writer); }
    void Read(ValueReader& reader, V& value, ReadContext& ctx) const { ValueCodec<V>::Read(reader, value, ctx); }
    void Merge(const JsonValue& json, V& value, ReadContext& ctx, MergePolicy policy) const {
        ValueCodec<V>::Merge(json, value, ctx, policy);
    }
};

}  // namespace Platform
