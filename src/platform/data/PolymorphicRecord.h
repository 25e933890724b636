#pragma once
// Records of one class family held through a std::shared_ptr to their base. A derived class is
// stored with a tag member (its name chosen by the family, e.g. "$type") naming its class, written
// first, so that it reads back as that class in either form; the base class is stored without one.
// A stored tag no kind of the family has reads as the base, logged with its path.
//
// The family declares its kinds by specializing PolymorphicRecord for the base, where its codec is
// compiled (the record's .cpp):
//     template <> struct Platform::PolymorphicRecord<StepData> {
//         static constexpr std::string_view TagMember = "$type";
//         static const PolymorphicKinds<StepData>& Kinds();   // Add<Derived>("tag") for each kind
//     };
// Base and derived classes are described records; the base has a virtual destructor.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/core/Console.h"
#include "platform/core/Type.h"
#include "platform/data/JsonValue.h"
#include "platform/data/RecordDescriptor.h"

namespace Platform {

template <class Base>
class PolymorphicKinds {
public:
    struct Kind {
        std::string tag;
        std::type_index type;
        std::function<std::shared_ptr<Base>()> make;
        std::function<void(const Base&, ValueWriter&)> writeMembers;
        std::function<void(ValueReader&, Base&, ReadContext&)> read;
    };

    /// Declares a derived class stored with `tag`.
    template <class Derived>
    PolymorphicKinds& Add(std::string tag) {
        static_assert(std::is_base_of_v<Base, Derived> && !std::is_same_v<Base, Derived>, "Add needs a derived class");
        _kinds.push_back(Kind{
            std::move(tag), std::type_index(typeid(Derived)), [] { return std::make_shared<Derived>(); },
            [](const Base& record, ValueWriter& writer) {
                RecordDescriptor<Derived>::Get().WriteMembers(static_cast<const Derived&>(record), writer);
            },
            [](ValueReader& reader, Base& record, ReadContext& ctx) {
                ValueCodec<Derived>::Read(reader, static_cast<Derived&>(record), ctx);
            }});
        return *this;
    }

    const Kind* ByType(const std::type_index& type) const {
        for (const auto& kind : _kinds)
            if (kind.type == type) return &kind;
        return nullptr;
    }
    const Kind* ByTag(std::string_view tag) const {
        for (const auto& kind : _kinds)
            if (kind.tag == tag) return &kind;
        return nullptr;
    }

private:
    std::vector<Kind> _kinds;
};

template <class Base>
struct PolymorphicRecord;

template <class Base>
concept PolymorphicFamily = requires {
    { PolymorphicRecord<Base>::TagMember } -> std::convertible_to<std::string_view>;
    PolymorphicRecord<Base>::Kinds();
};

/// Null stays null. A class the family does not declare is written as its base.
template <PolymorphicFamily Base>
struct ValueCodec<std::shared_ptr<Base>> {
    using Family = PolymorphicRecord<Base>;
    using Pointer = std::shared_ptr<Base>;

    static void Write(const Pointer& record, ValueWriter& writer) {
        if (!record) return writer.Null();
        const auto* kind = Family::Kinds().ByType(std::type_index(typeid(*record)));
        if (!kind) return ValueCodec<Base>::Write(*record, writer);
        writer.BeginObject();
        writer.Key(Family::TagMember);
        writer.String(kind->tag);
        kind->writeMembers(*record, writer);
        writer.EndObject();
    }

    static void Read(ValueReader& reader, Pointer& record, ReadContext& ctx) {
        if (reader.Kind() == ValueKind::Null) {
            reader.ReadNull();
            record.reset();
            return;
        }
        if (reader.Kind() != ValueKind::Object) ctx.Expected("an object", reader.Kind());
        // The tag may stand anywhere among the members: the value is looked at whole first.
        JsonValue owned;
        const JsonValue* document = reader.Current();
        if (document) {
            reader.Skip();
        } else {
            owned = reader.ReadDocument();
            document = &owned;
        }
        const Kind* kind = nullptr;
        if (auto tag = document->find(std::string(Family::TagMember)); tag != document->end()) {
            if (tag->is_string()) kind = Family::Kinds().ByTag(tag->template get_ref<const std::string&>());
            if (!kind)
                Console::LogWarning("The record at '" + ctx.Path() + "' names the unknown class " + tag->dump() +
                                    ": read as " + Type::Of<Base>().FullName() + ".");
        }
        Pointer fresh = kind ? kind->make() : std::make_shared<Base>();
        DocumentReader members(*document, ctx.Format());
        if (kind) kind->read(members, *fresh, ctx);
        else ValueCodec<Base>::Read(members, *fresh, ctx);
        record = std::move(fresh);
    }

    static void Merge(const JsonValue& json, Pointer& record, ReadContext& ctx, MergePolicy) { ReadFromDocument(json, record, ctx); }

private:
    using Kind = typename PolymorphicKinds<Base>::Kind;
};

}  // namespace Platform
