/*
 * Moves records between raw JSON and keyed entries without knowing their types: typed work runs
 * through function pointers supplied by the header's templates. Read stores each member raw with
 * its form, ReadRaw later parses one in that form when its owner asks, and Write puts out both
 * kinds. An entry counts as typed exactly when its `object` is set, and the other fields are used
 * accordingly.
 */
#include "mail/JsonRawDictionary.h"

#include "platform/data/DocumentReader.h"
#include "platform/data/JsonText.h"
#include "platform/data/JsonValue.h"
#include "platform/data/ValueReader.h"
#include "platform/data/ValueWriter.h"

namespace Wendax::Json {

void JsonRawDictionary::SetRaw(const std::string& id, Platform::JsonValue raw, Platform::DataFormat format) {
    // A fresh entry replaces the old one whole, so no typed object, type or writer is left beside
    // the raw value.
    Entry entry;
    entry.raw = std::make_shared<const Platform::JsonValue>(std::move(raw));
    entry.rawFormat = format;
    _entries.insert_or_assign(id, std::move(entry));
}

const Platform::JsonValue* JsonRawDictionary::FindRaw(const std::string& id) const {
    const Entry* entry = _entries.TryGetValue(id);
    // The entry keeps ownership: replacing, resolving or removing it can free the value, so the
    // pointer must not be held across such calls.
    return entry && !entry->object ? entry->raw.get() : nullptr;
}

bool JsonRawDictionary::CopyRaw(const std::string& from, const std::string& to) {
    const Entry* entry = _entries.TryGetValue(from);
    if (!entry || entry->object) return false;
    Entry copy;
    // Both keys share one immutable value. Resolving either replaces only its own entry, so the
    // other stays raw.
    copy.raw = entry->raw;
    copy.rawFormat = entry->rawFormat;
    _entries.insert_or_assign(to, std::move(copy));
    return true;
}

void JsonRawDictionary::Write(Platform::ValueWriter& writer) const {
    writer.BeginObject();
    for (const auto& [key, entry] : _entries) {
        writer.Key(key);
        if (entry.object)
            entry.write(entry.object.get(), writer);
        else
            writer.Document(*entry.raw, Platform::ValueWriter::Dates::AsForm);
    }
    writer.EndObject();
}

void JsonRawDictionary::Read(Platform::ValueReader& reader, Platform::ReadContext& ctx) {
    if (reader.Kind() != Platform::ValueKind::Object) ctx.Expected("an object", reader.Kind());
    reader.BeginObject();
    std::string_view name;
    while (reader.NextMember(name)) {
        // The name points into the cursor, which the value's read moves on.
        std::string key(name);
        SetRaw(key, reader.ReadDocument(), ctx.Format());
    }
}

// The entry must be raw, as `raw` is null in a typed one. A raw scalar, array or null gives false,
// which leads TryResolveValue to its cast error.
bool JsonRawDictionary::IsRawObject(const Entry& entry) { return entry.raw->is_object(); }

void JsonRawDictionary::ReadRaw(const Entry& entry, void* record, ReadFunction read) {
    Platform::ReadContext ctx(entry.rawFormat);
    Platform::DocumentReader reader(*entry.raw, entry.rawFormat);
    read(reader, record, ctx);
}

std::string JsonRawDictionary::CastErrorText(const std::string& id, const Entry& entry, const std::string& targetType) {
    std::string storedType = entry.object
                                 ? entry.type->FullName()
                                 : "Platform.JsonValue (" + std::string(Platform::JsonText::KindName(*entry.raw)) + ")";
    return "Cannot cast object with id " + id + " from " + storedType + " to " + targetType;
}

}  // namespace Wendax::Json
