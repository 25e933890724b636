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
// Sections: MemberState and MemberCall (a member's type-erased calls), MemberEntry, access to
// fields and properties, MemberCalls (the calls of one kind of member), MemberBuilder (the chained
// options), MemberList with its two kinds Members and ReadOnlyMembers.
#include <cstddef>
#include <functional>
#include <memory>
#include <new>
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

/// The state a member's calls were declared with (where the member is, its converter), of a type
/// only those calls know. Small trivially copyable states, such as a field's member pointer with a
/// stateless converter, are held in place; others are shared between copies.
class MemberState {
public:
    MemberState() = default;

    template <class S>
    static MemberState Of(S state) {
        MemberState held;
        if constexpr (InPlace<S>) {
            ::new (static_cast<void*>(held._inPlace)) S(std::move(state));
        } else {
            held._shared = Share(new Shared<S>(std::move(state)));
        }
        return held;
    }
    /// The state as the type it was made of.
    template <class S>
    const S& As() const {
        if constexpr (InPlace<S>) {
            return *std::launder(reinterpret_cast<const S*>(_inPlace));
        } else {
            return static_cast<const Shared<S>&>(*_shared).value;
        }
    }

private:
    static constexpr std::size_t InPlaceSize = 16;
    template <class S>
    static constexpr bool InPlace = std::is_trivially_copyable_v<S> && sizeof(S) <= InPlaceSize &&
                                    alignof(S) <= alignof(std::max_align_t);

    struct SharedBase {
        virtual ~SharedBase() = default;
    };
    template <class S>
    struct Shared final : SharedBase {
        explicit Shared(S s) : value(std::move(s)) {}
        S value;
    };
    // One owner type for every state, so a state type adds no shared pointer of its own.
    static std::shared_ptr<const SharedBase> Share(const SharedBase* state) {
        return std::shared_ptr<const SharedBase>(state);
    }

    alignas(std::max_align_t) unsigned char _inPlace[InPlaceSize] = {};
    std::shared_ptr<const SharedBase> _shared;
};

/// One call of a member (its writing, reading or merging): a plain function and the member's
/// state. Empty means "not written" / "not read".
template <class Signature>
class MemberCall;

template <class R, class... A>
class MemberCall<R(A...)> {
public:
    using Function = R (*)(const MemberState&, A...);

    MemberCall() = default;
    MemberCall(std::nullptr_t) {}
    MemberCall(Function function, MemberState state) : _function(function), _state(std::move(state)) {}
    /// Calls `f`, which the call holds.
    template <class F>
    static MemberCall Of(F f) {
        return MemberCall(&Invoke<F>, MemberState::Of(std::move(f)));
    }

    explicit operator bool() const { return _function != nullptr; }
    R operator()(A... args) const { return _function(_state, std::forward<A>(args)...); }

private:
    template <class F>
    static R Invoke(const MemberState& state, A... args) {
        return state.template As<F>()(std::forward<A>(args)...);
    }

    Function _function = nullptr;
    MemberState _state;
};

/// One declared member of record T. Empty calls mean "not written" / "not read".
template <class T>
struct MemberEntry {
    std::string name;
    std::vector<std::string> legacyNames;
    MergePolicy policy = MergePolicy::None;
    MemberCall<void(const T&, ValueWriter&)> write;
    MemberCall<void(ValueReader&, T&, ReadContext&)> read;
    MemberCall<void(const JsonValue&, T&, ReadContext&, MergePolicy)> merge;
    /// Written only when this says so (empty: always).
    std::function<bool(const T&)> writeIf;
    /// Applied after a read of a document that lacks the member.
    std::function<void(T&)> applyDefault;
};

template <class Owner, class V>
struct FieldAccess {
    /// The value is reached in place, with no copy.
    static constexpr bool InPlace = true;
    V Owner::*field;
    bool CanGet() const { return true; }
    bool CanSet() const { return true; }
    const V& Get(const Owner& record) const { return record.*field; }
    V& Ref(Owner& record) const { return record.*field; }
    void Set(Owner& record, const V& value) const { record.*field = value; }
    template <class F>
    void Modify(Owner& record, F&& f) const { f(record.*field); }
};

/// A member reached through functions; reading starts from the getter's value (or a fresh one)
/// and hands the result to the setter.
template <class T, class V>
struct PropertyAccess {
    static constexpr bool InPlace = false;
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

/// The calls of the members of record T whose value V is reached through Access and coded by
/// converter C. The value's own codec (through C) is compiled once per value type, whatever the
/// number of members of that type.
template <class T, class V, class Access, class C>
struct MemberCalls {
    struct State {
        Access access;
        [[no_unique_address]] C converter;
    };

    static void Write(const MemberState& state, const T& record, ValueWriter& writer) {
        const State& s = state.As<State>();
        WriteThrough(s.converter, s.access.Get(record), writer);
    }
    static void Read(const MemberState& state, ValueReader& reader, T& record, ReadContext& ctx) {
        const State& s = state.As<State>();
        if constexpr (Access::InPlace) {
            ReadThrough(s.converter, reader, s.access.Ref(record), ctx);
        } else {
            s.access.Modify(record, [&](V& value) { ReadThrough(s.converter, reader, value, ctx); });
        }
    }
    static void Merge(const MemberState& state, const JsonValue& json, T& record, ReadContext& ctx,
                      MergePolicy policy) {
        const State& s = state.As<State>();
        if constexpr (Access::InPlace) {
            MergeThrough(s.converter, json, s.access.Ref(record), ctx, policy);
        } else {
            s.access.Modify(record, [&](V& value) { MergeThrough(s.converter, json, value, ctx, policy); });
        }
    }
};

/// What a member list compiles of each member: writing, reading and merging, or reading only.
enum class MemberUses { All, ReadOnly };

/// Options of the member just declared; the declaration goes on with Field or Property.
template <class List, class V, class Access, class Converter>
class MemberBuilder {
public:
    using T = typename List::Record;

    MemberBuilder(List& members, std::size_t index, Access access, Converter converter)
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
        Entry().merge =
            decltype(Entry().merge)::Of([access = _access, converter = _converter, merge = std::move(merge)](
                                            const JsonValue& json, T& record, ReadContext& ctx, MergePolicy) {
                V remote{};
                ReadDocumentThrough(converter, json, remote, ctx);
                access.Modify(record, [&](V& local) { local = merge(local, remote); });
            });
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

    List* _members;
    std::size_t _index;
    Access _access;
    Converter _converter;
};

/// The member list a Describe fills; Members and ReadOnlyMembers below are its two kinds.
template <class T, MemberUses Uses>
class MemberList {
public:
    using Record = T;

    /// A data member of T or of one of its bases.
    template <class V, class Owner, class C = DefaultConverter<V>>
    MemberBuilder<MemberList, V, FieldAccess<Owner, V>, C> Field(std::string name, V Owner::*field, C converter = C{}) {
        static_assert(std::is_base_of_v<Owner, T>, "the field must belong to the record or one of its bases");
        return Add<V>(std::move(name), FieldAccess<Owner, V>{field}, std::move(converter));
    }
    /// A member reached through a getter and a setter; without a setter it is only written,
    /// without a getter only read.
    template <class V, class C = DefaultConverter<V>>
    MemberBuilder<MemberList, V, PropertyAccess<T, V>, C> Property(std::string name, std::function<V(const T&)> get,
                                                                   std::function<void(T&, V)> set, C converter = C{}) {
        if (!get && !set) throw InvalidOperationException("The property '" + name + "' has neither a getter nor a setter.");
        return Add<V>(std::move(name), PropertyAccess<T, V>{std::move(get), std::move(set)}, std::move(converter));
    }
    /// Appends the members of a described base class, in its order.
    template <class B>
    MemberList& Base() {
        static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>, "Base<B> needs a base class of the record");
        for (const auto& base : RecordDescriptor<B>::Get().Entries()) {
            MemberEntry<T> entry;
            entry.name = base.name;
            entry.legacyNames = base.legacyNames;
            entry.policy = base.policy;
            // Calls taking the base accept the record.
            if (base.read) {
                entry.read =
                    decltype(entry.read)::Of([read = base.read](ValueReader& reader, T& record, ReadContext& ctx) {
                        read(reader, record, ctx);
                    });
            }
            if constexpr (Uses == MemberUses::All) {
                if (base.write) {
                    entry.write = decltype(entry.write)::Of(
                        [write = base.write](const T& record, ValueWriter& writer) { write(record, writer); });
                }
                if (base.merge) {
                    entry.merge = decltype(entry.merge)::Of(
                        [merge = base.merge](const JsonValue& json, T& record, ReadContext& ctx, MergePolicy policy) {
                            merge(json, record, ctx, policy);
                        });
                }
                entry.writeIf = base.writeIf;
            }
            entry.applyDefault = base.applyDefault;
            _entries.push_back(std::move(entry));
        }
        return *this;
    }
    /// Drops a member declared so far (typically one of a base). Throws InvalidOperationException
    /// when there is none of that name.
    MemberList& Exclude(std::string_view name) {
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
    MemberBuilder<MemberList, V, Access, C> Add(std::string name, Access access, C converter) {
        using Calls = MemberCalls<T, V, Access, C>;
        MemberEntry<T> entry;
        entry.name = std::move(name);
        const bool canGet = access.CanGet();
        const bool canSet = access.CanSet();
        const MemberState state = MemberState::Of(typename Calls::State{access, converter});
        if (canSet) entry.read = {&Calls::Read, state};
        if constexpr (Uses == MemberUses::All) {
            if (canGet) entry.write = {&Calls::Write, state};
            if (canSet) entry.merge = {&Calls::Merge, state};
        }
        _entries.push_back(std::move(entry));
        return MemberBuilder<MemberList, V, Access, C>(*this, _entries.size() - 1, std::move(access),
                                                       std::move(converter));
    }

    std::vector<MemberEntry<T>> _entries;
};

/// The member list of a record: each member written, read and merged.
template <class T>
class Members : public MemberList<T, MemberUses::All> {};

/// The member list of a type that documents only ever set (the fields of a scene component): the
/// same declarations as Members, whose entries carry only their reading, so only that is compiled.
template <class T>
class ReadOnlyMembers : public MemberList<T, MemberUses::ReadOnly> {};

}  // namespace Platform

// Records' Describe bodies need the record codec complete wherever Members is visible.
#include "platform/data/RecordDescriptor.h"
