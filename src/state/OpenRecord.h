#pragma once
// Records that keep the elements their declaration does not name, so that a document passes
// through a load and a save unchanged while the code knows only part of it. The save's
// sub-records and the settings blocks of features not built yet are open records: each declares
// the members the code already uses, and the rest of its document travels along untouched.
//
// class EnergySaveData : public OpenRecord<EnergySaveData> {
//     static void Describe(Platform::Members<EnergySaveData>& m);   // in EnergySaveData.cpp
// };
// PLATFORM_EXTERN_RECORD_CODEC(Game::EnergySaveData);
//
// Each open record is a file pair of its own, so that its feature completes it there: the header
// declares the record and its codec extern, the .cpp holds Describe and PLATFORM_RECORD_CODEC.
//
// Reading keeps every element the declaration does not name; writing puts them after the
// declared members (BSON dates kept in a JSON text document become their ISO text, which date
// members read back in either form); remote configuration joins objects member by member into
// the kept elements and replaces anything else.
#include <concepts>
#include <exception>
#include <new>
#include <utility>

#include "platform/data/DataErrors.h"
#include "platform/data/JsonValue.h"
#include "platform/data/Members.h"
#include "platform/data/RecordDescriptor.h"
#include "platform/data/RepeatedNames.h"

namespace Game {

class OpenRecordBase {
public:
    /// An object of the elements kept, in document order.
    const Platform::JsonValue& UnknownMembers() const { return _unknownMembers; }
    Platform::JsonValue& UnknownMembers() { return _unknownMembers; }

private:
    Platform::JsonValue _unknownMembers = Platform::JsonValue::object();
};

template <class T>
class OpenRecord : public OpenRecordBase {
public:
    /// Remote configuration (RemoteConfigUtils): declared members merge as declared, the others
    /// join into the kept elements. Throws SerializationException for an overlay that does not
    /// fit; the members before the failing one keep their new values.
    void MergeRemoteConfig(const Platform::JsonValue& overlay);
};

template <class T>
concept OpenRecordType = Platform::DescribedRecord<T> && std::derived_from<T, OpenRecordBase>;

namespace OpenRecords {
/// Objects join member by member; anything else replaces.
void Join(Platform::JsonValue& kept, const Platform::JsonValue& overlay);
/// Errors of one member's merge carry the member's path, as a whole-record read's do.
template <class F>
void WithMemberPath(Platform::ReadContext& ctx, F&& apply) {
    try {
        apply();
    } catch (const Platform::SerializationException&) {
        throw;
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception& e) {
        ctx.Fail(e.what(), std::current_exception());
    }
}
/// Reads the document's members into `record` one by one, so that one member that does not fit
/// costs only itself: its error goes to onError(name, error) and the member keeps its value.
/// Unknown members are skipped. False when the document is not an object (nothing is read).
template <class T, class OnError>
bool ReadMembers(T& record, const Platform::JsonValue& document, OnError&& onError) {
    if (!document.is_object()) return false;
    const auto& descriptor = Platform::RecordDescriptor<T>::Get();
    for (const auto& [key, value] : document.items()) {
        const auto* entry = descriptor.Find(key);
        if (!entry || !entry->read) continue;
        Platform::ReadContext ctx(Platform::DataFormat::Text);
        try {
            auto scope = ctx.Member(key);
            WithMemberPath(ctx, [&] { Platform::ReadMemberFromDocument(*entry, value, record, ctx); });
        } catch (const std::exception& error) {
            onError(key, error);
        }
    }
    return true;
}
}  // namespace OpenRecords

}  // namespace Game

namespace Platform {

/// Open records as values: the declared members through the descriptor, the kept elements
/// around them.
template <class V>
    requires Game::OpenRecordType<V>
struct RecordValueCodec<V> {
    static void Write(const V& record, ValueWriter& writer) {
        writer.BeginObject();
        RecordDescriptor<V>::Get().WriteMembers(record, writer);
        // Kept names are never declared ones.
        for (const auto& [key, value] : record.UnknownMembers().items()) {
            writer.Key(key);
            writer.Document(value, ValueWriter::Dates::AsForm);
        }
        writer.EndObject();
    }
    static void Read(ValueReader& reader, V& record, ReadContext& ctx) {
        if (reader.Kind() == ValueKind::Null) {
            reader.ReadNull();
            record = V{};
            return;
        }
        JsonValue unknown = JsonValue::object();
        auto& items = static_cast<JsonValue::object_t::Container&>(unknown.get_ref<JsonValue::object_t&>());
        RepeatedNames names;
        RecordDescriptor<V>::Get().Read(reader, record, ctx, [&](std::string_view name) {
            std::size_t at = names.Find(name, items);
            if (at < items.size()) {
                items[at].second = reader.ReadDocument();
            } else {
                items.emplace_back(std::string(name), reader.ReadDocument());
                names.Added(items);
            }
        });
        record.UnknownMembers() = std::move(unknown);
    }
    static void Merge(const JsonValue& json, V& record, ReadContext& ctx, MergePolicy policy) {
        DocumentReader reader(json, ctx.Format());
        if (json.is_null()) return Read(reader, record, ctx);
        if (policy == MergePolicy::Replace) {
            V fresh{};
            Read(reader, fresh, ctx);
            record = std::move(fresh);
            return;
        }
        if (!json.is_object()) ctx.Expected("an object", json);
        const auto& descriptor = RecordDescriptor<V>::Get();
        for (const auto& [key, value] : json.items()) {
            const auto* entry = descriptor.Find(key);
            auto scope = ctx.Member(key);
            if (!entry) {
                Game::OpenRecords::Join(record.UnknownMembers()[key], value);
            } else if (entry->read) {
                Game::OpenRecords::WithMemberPath(ctx, [&] { entry->merge(value, record, ctx, entry->policy); });
            }
        }
    }
};

}  // namespace Platform

namespace Game {

template <class T>
void OpenRecord<T>::MergeRemoteConfig(const Platform::JsonValue& overlay) {
    Platform::ReadContext ctx(Platform::DataFormat::Text);
    Platform::ValueCodec<T>::Merge(overlay, static_cast<T&>(*this), ctx, Platform::MergePolicy::None);
}

}  // namespace Game
