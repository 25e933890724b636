#pragma once
// The member declaration of a record: one list of members, with the element names stored
// documents use, that drives JSON text, BSON and the remote-configuration merge alike.
//
// A record is a default-constructible class with
//     static void Describe(Platform::Members<Record>& m) {
//         m.Base<RecordBase>();                                   // the base's members first
//         m.Field("g", &Record::guid).Legacy("Guid");             // "Guid" is read, never written
//         m.Field("v", &Record::version).Default(6);              // value when the document lacks it
//         m.Field("p", &Record::position, RoundedFloatConverter(3)).WriteIf(&Record::HasPosition);
//         m.Property<float>("u", &Record::GetScale, &Record::SetScale);
//         m.Field("d", &Record::_legacyParent).ReadOnly();        // read when present, never written
//         m.Field("t", &Record::_endTime).OmitWhenNone();          // not written while it holds no value
//     }
// Members left out of Describe are neither stored nor merged. Member order is the order of the
// written document. Describe runs once, on first use, for the whole process.
//
// Sections: MemberEntry (the type-erased member), access to fields and properties, MemberBuilder
// (the chained options), Members (the list).
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/core/Type.h"
#include "platform/data/RecordCodec.h"
#include "platform/data/ValueCodec.h"

namespace Platform {

/// A type with a member declaration.
template <class T>
concept DescribedRecord = std::is_class_v<T> && requires(Members<T>& m) { T::Describe(m); };

/// One declared member of record T. Empty functions mean "not written" / "not read".
template <class T>
struct MemberEntry {
    std::string name;
    std::vector<std::string> legacyNames;
    MergePolicy policy = MergePolicy::None;
    std::function<void(const T&, ValueWriter&)> write;
    std::function<void(ValueReader&, T&, ReadContext&)> read;
    std::function<void(const JsonValue&, T&, ReadContext&, MergePolicy)> merge;
    /// Written only when this says so (empty: always).
    std::function<bool(const T&)> writeIf;
    /// Applied after a read of a document that lacks the member.
    std::function<void(T&)> applyDefault;
};

template <class Owner, class V>
struct FieldAccess {
    V Owner::*field;
    bool CanGet() const { return true; }
    bool CanSet() const { return true; }
    const V& Get(const Owner& record) const { return record.*field; }
    void Set(Owner& record, const V& value) const { record.*field = value; }
    template <class F>
    void Modify(Owner& record, F&& f) const { f(record.*field); }
};

/// A member reached through functions; reading starts from the getter's value (or a fresh one)
/// and hands the result to the setter.
template <class T, class V>
struct PropertyAccess {
    std::function<V(const T&)> get;
    std::function<void(T&, V)> set;
    bool CanGet() const { return static_cast<bool>(get); }
    bool CanSet() const { return static_cast<bool>(set); }
    V Get(const T& record) const { return get(record); }
    void Set(T& record, const V& value) const { set(record, value); }
    template <class F>
    void Modify(T& record, F&& f) const {
        V value = get ? get(record) : V{};
        f(value);
        set(record, std::move(value));
    }
};

/// A converter that writes and reads the stored forms directly:
///     void Write(const V&, ValueWriter&) const;  void Read(ValueReader&, V&, ReadContext&) const;
/// Any other converter works on documents:
///     JsonValue Write(const V&, const WriteContext&) const;
///     void Read(const JsonValue&, V&, ReadContext&) const;
/// and its member's value passes through a small document of its own.
template <class C, class V>
concept StreamConverter = requires(const C& c, const V& value, V& target, ValueWriter& writer, ValueReader& reader,
                                   ReadContext& ctx) {
    c.Write(value, writer);
    c.Read(reader, target, ctx);
};

template <class C, class V>
void WriteThrough(const C& converter, const V& value, ValueWriter& writer) {
    if constexpr (StreamConverter<C, V>) {
        converter.Write(value, writer);
    } else {
        writer.Document(converter.Write(value, WriteContext(writer.Format())), ValueWriter::Dates::Raw);
    }
}

template <class C, class V>
void ReadThrough(const C& converter, ValueReader& reader, V& value, ReadContext& ctx) {
    if constexpr (StreamConverter<C, V>) {
        converter.Read(reader, value, ctx);
    } else if (const JsonValue* current = reader.Current()) {
        reader.Skip();
        converter.Read(*current, value, ctx);
    } else {
        JsonValue document = reader.ReadDocument();
        converter.Read(document, value, ctx);
    }
}

/// Reads a document's value through the converter, whichever kind it is.
template <class C, class V>
void ReadDocumentThrough(const C& converter, const JsonValue& json, V& value, ReadContext& ctx) {
    if constexpr (StreamConverter<C, V>) {
        DocumentReader reader(json, ctx.Format());
        converter.Read(reader, value, ctx);
    } else {
        converter.Read(json, value, ctx);
    }
}

/// Calls the converter's Merge when it has one; a converter without one overwrites.
template <class C, class V>
void MergeThrough(const C& converter, const JsonValue& json, V& value, ReadContext& ctx, MergePolicy policy) {
    if constexpr (requires { converter.Merge(json, value, ctx, policy); }) {
        converter.Merge(json, value, ctx, policy);
    } else {
        ReadDocumentThrough(converter, json, value, ctx);
    }
}

template <class V>
bool HoldsValue(const std::optional<V>& value) {
    return value.has_value();
}
inline bool HoldsValue(const JsonValue& value) { return !value.is_null(); }
template <class V>
bool HoldsValue(const V&) {
    return true;
}

/// Options of the member just declared; the declaration goes on with Field or Property.
template <class T, class V, class Access, class Converter>
class MemberBuilder {
public:
    MemberBuilder(Members<T>& members, std::size_t index, Access access, Converter converter)
        : _members(&members), _index(index), _access(std::move(access)), _converter(std::move(converter)) {}

    /// An older element name, read when present and never written.
    MemberBuilder& Legacy(std::string name) {
        Entry().legacyNames.push_back(std::move(name));
        return *this;
    }
    /// The value a read gives the member when the document has neither its name nor a legacy one.
    MemberBuilder& Default(V value) {
        if (!_access.CanSet())
            throw InvalidOperationException("The member '" + Entry().name + "' has no setter to take a default.");
        Entry().applyDefault = [access = _access, value = std::move(value)](T& record) { access.Set(record, value); };
        return *this;
    }
    MemberBuilder& WriteIf(std::function<bool(const T&)> predicate) {
        Entry().writeIf = std::move(predicate);
        return *this;
    }
    /// Not written while the member holds no value: an empty optional or a null document (a
    /// member of another type is always written).
    MemberBuilder& OmitWhenNone() {
        return WriteIf([access = _access](const T& record) { return HoldsValue(access.Get(record)); });
    }
    /// Read when present, never written (an element only older documents have).
    MemberBuilder& ReadOnly() {
        Entry().write = nullptr;
        return *this;
    }
    MemberBuilder& Merge(MergePolicy policy) {
        Entry().policy = policy;
        return *this;
    }
    /// Merging reads the overlay's value through the converter and stores merge(local, remote).
    MemberBuilder& CustomMerge(std::function<V(const V& local, const V& remote)> merge) {
        Entry().merge = [access = _access, converter = _converter, merge = std::move(merge)](
                            const JsonValue& json, T& record, ReadContext& ctx, MergePolicy) {
            V remote{};
            ReadDocumentThrough(converter, json, remote, ctx);
            access.Modify(record, [&](V& local) { local = merge(local, remote); });
        };
        return *this;
    }

    template <class U, class Owner, class C = DefaultConverter<U>>
    auto Field(std::string name, U Owner::*field, C converter = C{}) {
        return _members->Field(std::move(name), field, std::move(converter));
    }
    template <class U, class C = DefaultConverter<U>>
    auto Property(std::string name, std::function<U(const T&)> get, std::function<void(T&, U)> set, C converter = C{}) {
        return _members->template Property<U>(std::move(name), std::move(get), std::move(set), std::move(converter));
    }

private:
    MemberEntry<T>& Entry() { return _members->Entries()[_index]; }

    Members<T>* _members;
    std::size_t _index;
    Access _access;
    Converter _converter;
};

/// The member list a record's Describe fills.
template <class T>
class Members {
public:
    /// A data member of T or of one of its bases.
    template <class V, class Owner, class C = DefaultConverter<V>>
    MemberBuilder<T, V, FieldAccess<Owner, V>, C> Field(std::string name, V Owner::*field, C converter = C{}) {
        static_assert(std::is_base_of_v<Owner, T>, "the field must belong to the record or one of its bases");
        return Add<V>(std::move(name), FieldAccess<Owner, V>{field}, std::move(converter));
    }
    /// A member reached through a getter and a setter; without a setter it is only written,
    /// without a getter only read.
    template <class V, class C = DefaultConverter<V>>
    MemberBuilder<T, V, PropertyAccess<T, V>, C> Property(std::string name, std::function<V(const T&)> get,
                                                          std::function<void(T&, V)> set, C converter = C{}) {
        if (!get && !set) throw InvalidOperationException("The property '" + name + "' has neither a getter nor a setter.");
        return Add<V>(std::move(name), PropertyAccess<T, V>{std::move(get), std::move(set)}, std::move(converter));
    }
    /// Appends the members of a described base class, in its order.
    template <class B>
    Members& Base() {
        static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>, "Base<B> needs a base class of the record");
        // Functions taking the base accept the record, so the base's entries carry over as they are.
        for (const auto& base : RecordDescriptor<B>::Get().Entries()) {
            _entries.push_back({base.name, base.legacyNames, base.policy, base.write, base.read, base.merge, base.writeIf,
                                base.applyDefault});
        }
        return *this;
    }
    /// Drops a member declared so far (typically one of a base). Throws InvalidOperationException
    /// when there is none of that name.
    Members& Exclude(std::string_view name) {
        for (auto it = _entries.begin(); it != _entries.end(); ++it) {
            if (it->name == name) {
                _entries.erase(it);
                return *this;
            }
        }
        throw InvalidOperationException("There is no member '" + std::string(name) + "' to exclude from " + TypeName<T>() + ".");
    }

    std::vector<MemberEntry<T>>& Entries() { return _entries; }

private:
    template <class V, class Access, class C>
    MemberBuilder<T, V, Access, C> Add(std::string name, Access access, C converter) {
        MemberEntry<T> entry;
        entry.name = std::move(name);
        if (access.CanGet()) {
            entry.write = [access, converter](const T& record, ValueWriter& writer) {
                WriteThrough(converter, access.Get(record), writer);
            };
        }
        if (access.CanSet()) {
            entry.read = [access, converter](ValueReader& reader, T& record, ReadContext& ctx) {
                access.Modify(record, [&](V& value) { ReadThrough(converter, reader, value, ctx); });
            };
            entry.merge = [access, converter](const JsonValue& json, T& record, ReadContext& ctx, MergePolicy policy) {
                access.Modify(record, [&](V& value) { MergeThrough(converter, json, value, ctx, policy); });
            };
        }
        _entries.push_back(std::move(entry));
        return MemberBuilder<T, V, Access, C>(*this, _entries.size() - 1, std::move(access), std::move(converter));
    }

    std::vector<MemberEntry<T>> _entries;
};

}  // namespace Platform

// Records' Describe bodies need the record codec complete wherever Members is visible.
#include "platform/data/RecordDescriptor.h"
