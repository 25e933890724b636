#pragma once
// The built member list of one record type, and the codec that makes records members of other
// records. Reading and merging walk the document's members in their order, so when a document
// holds both an element and its legacy name the later one wins, and a merge that fails part-way
// keeps the members it already set.
//
// Reading straight from text or bytes meets a name twice in one object only in a document made by
// hand; a document built from them keeps the last value in the first place instead, so such an
// object makes the read start over through the built document (ReadRetry).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <new>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/AsciiText.h"
#include "platform/core/Errors.h"
#include "platform/core/Type.h"
#include "platform/data/DataErrors.h"
#include "platform/data/DocumentReader.h"
#include "platform/data/Members.h"
#include "platform/data/RecordCodec.h"

namespace Platform {

/// Which names of a record one object has named so far: up to 128 without allocating.
class MemberFlags {
public:
    explicit MemberFlags(std::size_t count) {
        if (count > InlineBits) _more.assign((count + 63) / 64, 0);
    }
    /// Sets the flag; whether it was set before.
    bool TestAndSet(std::size_t i) {
        std::uint64_t& word = _more.empty() ? _inline[i / 64] : _more[i / 64];
        std::uint64_t bit = std::uint64_t{1} << (i % 64);
        bool was = (word & bit) != 0;
        word |= bit;
        return was;
    }
    bool Test(std::size_t i) const { return ((_more.empty() ? _inline[i / 64] : _more[i / 64]) >> (i % 64)) & 1; }

private:
    static constexpr std::size_t InlineBits = 128;
    std::uint64_t _inline[InlineBits / 64] = {};
    std::vector<std::uint64_t> _more;
};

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
        return it == _byName.end() ? nullptr : &_entries[_slotEntry[it->second]];
    }

    /// The declared members in order, each as a key and its value, inside the caller's object.
    void WriteMembers(const T& record, ValueWriter& writer) const {
        for (const auto& entry : _entries) {
            if (!entry.write || (entry.writeIf && !entry.writeIf(record))) continue;
            writer.Key(entry.name);
            entry.write(record, writer);
        }
    }
    void Write(const T& record, ValueWriter& writer) const {
        writer.BeginObject();
        WriteMembers(record, writer);
        writer.EndObject();
    }

    /// Sets the members the object names, then the declared defaults of those it lacks.
    /// `unknown(name)` is called for each member the declaration does not name, with the reader
    /// before its value, which it must read; without it such members are skipped.
    template <class Unknown = std::nullptr_t>
    void Read(ValueReader& reader, T& record, ReadContext& ctx, Unknown&& unknown = nullptr) const {
        if (reader.Kind() != ValueKind::Object) ctx.Expected("an object", reader.Kind());
        reader.BeginObject();
        const bool reportRepeats = reader.ReportsRepeatedNames();
        MemberFlags names(reportRepeats ? _slotEntry.size() : 0);
        MemberFlags seen(_hasDefaults ? _entries.size() : 0);
        std::size_t expected = 0;
        std::string_view name;
        auto scope = ctx.Member({});
        while (reader.NextMember(name)) {
            scope.SetName(name);
            std::size_t slot = Lookup(name, expected);
            if (slot == NoSlot && ctx.Options().Names == NameMatching::IgnoreCase) slot = LookupIgnoringCase(name);
            if (slot == NoSlot) {
                if constexpr (std::is_null_pointer_v<std::remove_cvref_t<Unknown>>) reader.Skip();
                else unknown(name);
                continue;
            }
            if (reportRepeats && names.TestAndSet(slot)) throw ReadRetry{};
            std::size_t index = _slotEntry[slot];
            expected = index + 1;
            const auto& entry = _entries[index];
            if (!entry.read) {
                reader.Skip();
                continue;
            }
            Guarded(ctx, [&] { entry.read(reader, record, ctx); });
            if (_hasDefaults) seen.TestAndSet(index);
        }
        if (!_hasDefaults) return;
        for (std::size_t i = 0; i < _entries.size(); ++i) {
            if (!seen.Test(i) && _entries[i].applyDefault) _entries[i].applyDefault(record);
        }
    }
    void Read(const JsonValue& document, T& record, ReadContext& ctx) const {
        DocumentReader reader(document, ctx.Format());
        Read(reader, record, ctx);
    }

    /// Merges each member the overlay names with the member's policy; the others keep their values.
    void Merge(const JsonValue& overlay, T& record, ReadContext& ctx) const {
        if (!overlay.is_object()) ctx.Expected("an object", overlay);
        for (const auto& [key, value] : overlay.get_ref<const JsonValue::object_t&>()) {
            const auto* entry = Find(key);
            if (!entry || !entry->read) continue;
            ReadMember(key, ctx, [&] { entry->merge(value, record, ctx, entry->policy); });
        }
    }

    /// Errors other than our own get the member's path; the original stays as the inner error.
    template <class F>
    static void ReadMember(std::string_view name, ReadContext& ctx, F&& read) {
        auto scope = ctx.Member(name);
        Guarded(ctx, read);
    }
    template <class F>
    static void Guarded(ReadContext& ctx, F&& read) {
        try {
            read();
        } catch (const SerializationException&) {
            throw;
        } catch (const std::bad_alloc&) {
            throw;
        } catch (const std::exception& e) {
            ctx.Fail(e.what(), std::current_exception());
        }
    }

private:
    static constexpr std::size_t NoSlot = static_cast<std::size_t>(-1);

    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
    };

    friend struct RecordCodec<T>;

    RecordDescriptor() {
        Members<T> members;
        T::Describe(members);
        _entries = std::move(members.Entries());
        // A name's slot: its entry's index for element names, after them for legacy names.
        for (std::size_t i = 0; i < _entries.size(); ++i) {
            Index(_entries[i].name, i);
            _slotEntry.push_back(i);
            _names.push_back(_entries[i].name);
            if (_entries[i].applyDefault) _hasDefaults = true;
        }
        for (std::size_t i = 0; i < _entries.size(); ++i) {
            for (const auto& legacy : _entries[i].legacyNames) {
                Index(legacy, _slotEntry.size());
                _slotEntry.push_back(i);
            }
        }
    }

    void Index(const std::string& name, std::size_t slot) {
        if (!_byName.emplace(name, slot).second)
            throw InvalidOperationException("The member name '" + name + "' is declared twice in " + TypeName<T>() + ".");
    }

    // Documents list members in declaration order, less those left out, so the next few element
    // names are tried before the index.
    std::size_t Lookup(std::string_view name, std::size_t expected) const {
        for (std::size_t i = expected, end = std::min(_names.size(), expected + 4); i < end; ++i) {
            if (SameName(_names[i], name)) return i;
        }
        auto it = _byName.find(name);
        return it == _byName.end() ? NoSlot : it->second;
    }

    // Only after an exact miss; the lowest slot is the first declared name.
    std::size_t LookupIgnoringCase(std::string_view name) const {
        std::size_t found = NoSlot;
        for (const auto& [declared, slot] : _byName)
            if (slot < found && AsciiText::EqualsIgnoreCase(declared, name)) found = slot;
        return found;
    }

    // Element names are short; comparing them in place beats a call of memcmp.
    static bool SameName(std::string_view declared, std::string_view name) {
        if (declared.size() != name.size()) return false;
        for (std::size_t i = 0; i < name.size(); ++i)
            if (declared[i] != name[i]) return false;
        return true;
    }

    std::vector<MemberEntry<T>> _entries;
    // The element names of the entries, side by side for the lookups of every read.
    std::vector<std::string_view> _names;
    std::vector<std::size_t> _slotEntry;
    std::unordered_map<std::string, std::size_t, NameHash, std::equal_to<>> _byName;
    bool _hasDefaults = false;
};

/// One member's value read from a document (a member a caller reads on its own).
template <class T>
void ReadMemberFromDocument(const MemberEntry<T>& entry, const JsonValue& value, T& record, ReadContext& ctx) {
    DocumentReader reader(value, ctx.Format());
    entry.read(reader, record, ctx);
}

template <class V>
concept Replaceable = std::is_default_constructible_v<V> && std::is_move_assignable_v<V>;

/// How a record is written, read and merged as the value of a member: member by member through
/// its descriptor. A null resets the record to a fresh one. Kinds of records that store more than
/// their declared members specialise it (OpenRecord.h); RecordCodec<T> is compiled from it.
template <class V>
struct RecordValueCodec {
    static void Write(const V& record, ValueWriter& writer) { RecordDescriptor<V>::Get().Write(record, writer); }
    static void Read(ValueReader& reader, V& record, ReadContext& ctx) {
        if (reader.Kind() == ValueKind::Null) {
            reader.ReadNull();
            return Reset(record, ctx);
        }
        RecordDescriptor<V>::Get().Read(reader, record, ctx);
    }
    static void Merge(const JsonValue& json, V& record, ReadContext& ctx, MergePolicy policy) {
        if (json.is_null()) return Reset(record, ctx);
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
    static void Reset(V& record, ReadContext& ctx) {
        if constexpr (Replaceable<V>) {
            record = V{};
        } else {
            ctx.Expected("an object", ValueKind::Null);
        }
    }
};

template <class T>
const RecordDescriptor<T>& RecordCodec<T>::Descriptor() {
    static const RecordDescriptor<T> descriptor;
    return descriptor;
}

template <class T>
void RecordCodec<T>::Write(const T& record, ValueWriter& writer) {
    RecordValueCodec<T>::Write(record, writer);
}

template <class T>
void RecordCodec<T>::Read(ValueReader& reader, T& record, ReadContext& ctx) {
    RecordValueCodec<T>::Read(reader, record, ctx);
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
    static void Write(const V& record, ValueWriter& writer) { RecordCodec<V>::Write(record, writer); }
    static void Read(ValueReader& reader, V& record, ReadContext& ctx) { RecordCodec<V>::Read(reader, record, ctx); }
    static void Merge(const JsonValue& json, V& record, ReadContext& ctx, MergePolicy policy) {
        RecordCodec<V>::Merge(json, record, ctx, policy);
    }
};

}  // namespace Platform
