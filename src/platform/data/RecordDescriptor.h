#pragma once
// The built member list of one record type, and the codec that makes records members of other
// records. Reading and merging walk the document's members in their order, so when a document
// holds both an element and its legacy name the later one wins, and a merge that fails part-way
// keeps the members it already set.
#include <cstddef>
#include <exception>
#include <new>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/core/Type.h"
#include "platform/data/DataErrors.h"
#include "platform/data/Members.h"
#include "platform/data/RecordCodec.h"

namespace Platform {

/// Built once per record type from its Describe, on first use (thread-safe), by the record's
/// RecordCodec: where that is compiled in the record's own .cpp (RecordCodec.h), only there.
template <class T>
class RecordDescriptor {
public:
    /// Throws InvalidOperationException when Describe declares a name twice.
    static const RecordDescriptor& Get() { return RecordCodec<T>::Descriptor(); }

    const std::vector<MemberEntry<T>>& Entries() const { return _entries; }
    /// The member stored under `name` (its element name or a legacy one), or null.
    const MemberEntry<T>* Find(std::string_view name) const {
        auto it = _byName.find(name);
        return it == _byName.end() ? nullptr : &_entries[it->second];
    }

    JsonValue Write(const T& record, const WriteContext& ctx) const {
        JsonValue object = JsonValue::object();
        // Declared names are distinct, so the document's own duplicate check is skipped.
        auto& items = static_cast<JsonValue::object_t::Container&>(object.get_ref<JsonValue::object_t&>());
        items.reserve(_entries.size());
        for (const auto& entry : _entries) {
            if (!entry.write || (entry.writeIf && !entry.writeIf(record))) continue;
            items.emplace_back(entry.name, entry.write(record, ctx));
        }
        return object;
    }

    /// Sets the members the document names, then the declared defaults of those it lacks.
    void Read(const JsonValue& document, T& record, ReadContext& ctx) const {
        std::vector<bool> seen;
        if (_hasDefaults) seen.assign(_entries.size(), false);
        Walk(document, ctx, [&](std::size_t index, const JsonValue& value) {
            _entries[index].read(value, record, ctx);
            if (_hasDefaults) seen[index] = true;
        });
        for (std::size_t i = 0; i < seen.size(); ++i) {
            if (!seen[i] && _entries[i].applyDefault) _entries[i].applyDefault(record);
        }
    }

    /// Merges each member the overlay names with the member's policy; the others keep their values.
    void Merge(const JsonValue& overlay, T& record, ReadContext& ctx) const {
        Walk(overlay, ctx, [&](std::size_t index, const JsonValue& value) {
            const auto& entry = _entries[index];
            entry.merge(value, record, ctx, entry.policy);
        });
    }

private:
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
    };

    friend struct RecordCodec<T>;

    RecordDescriptor() {
        Members<T> members;
        T::Describe(members);
        _entries = std::move(members.Entries());
        for (std::size_t i = 0; i < _entries.size(); ++i) {
            Index(_entries[i].name, i);
            for (const auto& legacy : _entries[i].legacyNames) Index(legacy, i);
            if (_entries[i].applyDefault) _hasDefaults = true;
        }
    }

    void Index(const std::string& name, std::size_t index) {
        if (!_byName.emplace(name, index).second)
            throw InvalidOperationException("The member name '" + name + "' is declared twice in " + TypeName<T>() + ".");
    }

    // Errors other than our own get the member's path; the original stays as the inner error.
    template <class F>
    void Walk(const JsonValue& document, ReadContext& ctx, F&& apply) const {
        if (!document.is_object()) ctx.Expected("an object", document);
        for (const auto& [key, value] : document.get_ref<const JsonValue::object_t&>()) {
            auto it = _byName.find(std::string_view(key));
            if (it == _byName.end() || !_entries[it->second].read) continue;
            auto scope = ctx.Member(key);
            try {
                apply(it->second, value);
            } catch (const SerializationException&) {
                throw;
            } catch (const std::bad_alloc&) {
                throw;
            } catch (const std::exception& e) {
                ctx.Fail(e.what(), std::current_exception());
            }
        }
    }

    std::vector<MemberEntry<T>> _entries;
    std::unordered_map<std::string, std::size_t, NameHash, std::equal_to<>> _byName;
    bool _hasDefaults = false;
};

template <class V>
concept Replaceable = std::is_default_constructible_v<V> && std::is_move_assignable_v<V>;

/// How a record is written, read and merged as the value of a member: member by member through
/// its descriptor. A null resets the record to a fresh one. Kinds of records that store more than
/// their declared members specialise it (OpenRecord.h); RecordCodec<T> is compiled from it.
template <class V>
struct RecordValueCodec {
    static JsonValue Write(const V& record, const WriteContext& ctx) { return RecordDescriptor<V>::Get().Write(record, ctx); }
    static void Read(const JsonValue& json, V& record, ReadContext& ctx) {
        if (json.is_null()) return Reset(json, record, ctx);
        RecordDescriptor<V>::Get().Read(json, record, ctx);
    }
    static void Merge(const JsonValue& json, V& record, ReadContext& ctx, MergePolicy policy) {
        if (json.is_null()) return Read(json, record, ctx);
        if (policy == MergePolicy::Replace) {
            if constexpr (Replaceable<V>) {
                V fresh{};
                RecordDescriptor<V>::Get().Read(json, fresh, ctx);
                record = std::move(fresh);
            } else {
                ctx.Fail("this record cannot be replaced whole");
            }
            return;
        }
        RecordDescriptor<V>::Get().Merge(json, record, ctx);
    }
    /// A null makes the record a fresh one. Records that cannot be made afresh (the settings hub,
    /// a record's base) are never members of others; their codec compiles all the same.
    static void Reset(const JsonValue& json, V& record, ReadContext& ctx) {
        if constexpr (Replaceable<V>) {
            record = V{};
        } else {
            ctx.Expected("an object", json);
        }
    }
};

template <class T>
const RecordDescriptor<T>& RecordCodec<T>::Descriptor() {
    static const RecordDescriptor<T> descriptor;
    return descriptor;
}

template <class T>
JsonValue RecordCodec<T>::Write(const T& record, const WriteContext& ctx) {
    return RecordValueCodec<T>::Write(record, ctx);
}

template <class T>
void RecordCodec<T>::Read(const JsonValue& json, T& record, ReadContext& ctx) {
    RecordValueCodec<T>::Read(json, record, ctx);
}

template <class T>
void RecordCodec<T>::Merge(const JsonValue& json, T& record, ReadContext& ctx, MergePolicy policy) {
    RecordValueCodec<T>::Merge(json, record, ctx, policy);
}

template <class T>
void RecordCodec<T>::ReadInPlace(const JsonValue& document, T& record, ReadContext& ctx) {
    Descriptor().Read(document, record, ctx);
}

template <class T>
void RecordCodec<T>::MergeInPlace(const JsonValue& overlay, T& record, ReadContext& ctx) {
    Descriptor().Merge(overlay, record, ctx);
}

/// Records inside records: an object (see RecordValueCodec).
template <DescribedRecord V>
struct ValueCodec<V> {
    static JsonValue Write(const V& record, const WriteContext& ctx) { return RecordCodec<V>::Write(record, ctx); }
    static void Read(const JsonValue& json, V& record, ReadContext& ctx) { RecordCodec<V>::Read(json, record, ctx); }
    static void Merge(const JsonValue& json, V& record, ReadContext& ctx, MergePolicy policy) {
        RecordCodec<V>::Merge(json, record, ctx, policy);
    }
};

}  // namespace Platform
