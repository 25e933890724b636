#pragma once
// The records of several independent owners kept in one stored JSON object, whose file knows none
// of their types: each record stays as the JSON it was read as until its owner asks for it by key
// and type, and records nobody asks for are written back as they were read.
//   JsonRawDictionary           - the keyed records, raw or typed, in the order they were added
//   JsonRawDictionaryConverter  - the member converter of a record member holding one
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "platform/core/Errors.h"
#include "platform/core/Type.h"
#include "platform/data/JsonValueFwd.h"
#include "platform/data/OrderedMap.h"
#include "platform/data/RecordCodec.h"
#include "platform/data/SerializationContext.h"

namespace Wendax::Json {

/// A value is raw (a JSON value as read: object, array, scalar or null) or a typed record put
/// there by code or by resolution. A typed T is a record whose codec is compiled with its Describe
/// (PLATFORM_RECORD_CODEC). Replacing a key's value keeps its place. Main thread.
class JsonRawDictionary {
public:
    /// The value under `id` as a T: false (and null) without an entry; a raw JSON object is read
    /// as a fresh T once, which then takes the raw value's place (a failed read leaves the raw
    /// value and throws the codec's SerializationException). Any other value throws
    /// InvalidCastException "Cannot cast object with id {id} from {stored type} to {T}".
    template <class T>
    bool TryResolveValue(const std::string& id, std::shared_ptr<T>& value) {
        value.reset();
        Entry* entry = _entries.TryGetValue(id);
        if (!entry) return false;
        if (!entry->object && IsRawObject(*entry)) {
            auto typed = std::make_shared<T>();
            ReadRaw(*entry, typed.get(), &ReadRecord<T>);
            *entry = Typed(std::move(typed));
        }
        if (!entry->object || !(*entry->type == Platform::Type::Of<T>()))
            throw Platform::InvalidCastException(CastErrorText(id, *entry, Platform::TypeName<T>()));
        value = std::static_pointer_cast<T>(entry->object);
        return true;
    }
    /// The same; a missing key throws KeyNotFoundException whose message is the key.
    template <class T>
    std::shared_ptr<T> ResolveValue(const std::string& id) {
        std::shared_ptr<T> value;
        if (!TryResolveValue<T>(id, value)) throw Platform::KeyNotFoundException(id);
        return value;
    }

    /// Puts a typed record under `id` (in the raw value's place when there was one).
    /// ArgumentNullException("value") for null.
    template <class T>
    void Set(const std::string& id, std::shared_ptr<T> value) {
        if (!value) throw Platform::ArgumentNullException("value");
        _entries.insert_or_assign(id, Typed(std::move(value)));
    }
    /// Puts a raw JSON value under `id`, read later as a document of `format`.
    void SetRaw(const std::string& id, Platform::JsonValue raw,
                Platform::DataFormat format = Platform::DataFormat::Text);
    /// The raw value under `id`, or null when there is none or the entry is typed.
    const Platform::JsonValue* FindRaw(const std::string& id) const;
    bool IsRaw(const std::string& id) const { return FindRaw(id) != nullptr; }
    /// Puts the raw value under `from` (with its form) also under `to`; false when `from` holds
    /// no raw value.
    bool CopyRaw(const std::string& from, const std::string& to);

    bool ContainsKey(const std::string& id) const { return _entries.contains(id); }
    bool Remove(const std::string& id) { return _entries.erase(id) > 0; }
    std::size_t Count() const { return _entries.size(); }
    void Clear() { _entries.clear(); }

    /// The dictionary as a JSON object, entries in order: raw values as read, typed ones in their
    /// own form.
    void Write(Platform::ValueWriter& writer) const;
    /// Reads a JSON object into the dictionary, each member's value kept raw (a repeated name
    /// keeps its first place and the last value); entries already held and not named stay.
    /// Anything but an object throws SerializationException naming the member.
    void Read(Platform::ValueReader& reader, Platform::ReadContext& ctx);

private:
    using ReadFunction = void (*)(Platform::ValueReader&, void*, Platform::ReadContext&);
    using WriteFunction = void (*)(const void*, Platform::ValueWriter&);

    struct Entry {
        // Raw: the value and the form it was read in (made in the .cpp, so this header needs no
        // complete document type). Typed: the object, its type and writer.
        std::shared_ptr<const Platform::JsonValue> raw;
        Platform::DataFormat rawFormat = Platform::DataFormat::Text;
        std::shared_ptr<void> object;
        const Platform::Type* type = nullptr;
        WriteFunction write = nullptr;
    };

    template <class T>
    static void ReadRecord(Platform::ValueReader& reader, void* record, Platform::ReadContext& ctx) {
        Platform::RecordCodec<T>::Read(reader, *static_cast<T*>(record), ctx);
    }
    template <class T>
    static void WriteRecord(const void* record, Platform::ValueWriter& writer) {
        Platform::RecordCodec<T>::Write(*static_cast<const T*>(record), writer);
    }
    template <class T>
    static Entry Typed(std::shared_ptr<T> value) {
        Entry entry;
        entry.object = std::move(value);
        entry.type = &Platform::Type::Of<T>();
        entry.write = &WriteRecord<T>;
        return entry;
    }

    static bool IsRawObject(const Entry& entry);
    static void ReadRaw(const Entry& entry, void* record, ReadFunction read);
    static std::string CastErrorText(const std::string& id, const Entry& entry, const std::string& targetType);

    Platform::OrderedMap<std::string, Entry> _entries;
};

/// The converter of a record member that holds a JsonRawDictionary:
///     m.Field("ProvidersData", &Record::_providersData, Wendax::Json::JsonRawDictionaryConverter{});
struct JsonRawDictionaryConverter {
    void Write(const JsonRawDictionary& value, Platform::ValueWriter& writer) const { value.Write(writer); }
    void Read(Platform::ValueReader& reader, JsonRawDictionary& value, Platform::ReadContext& ctx) const {
        value.Read(reader, ctx);
    }
};

}  // namespace Wendax::Json
