/*
 * Connects JsonValue trees to BSON bytes: encoding passes the tree to a BsonWriter, while decoding
 * pulls one from a BsonReader and then has it check the buffer's end. The date functions share one
 * byte layout, so a change to one must be made in the others.
 */
#include "platform/data/Bson.h"

#include <string>

#include "platform/core/Errors.h"
#include "platform/data/BsonReader.h"
#include "platform/data/BsonWriter.h"
#include "platform/data/JsonText.h"
#include "platform/data/JsonValue.h"

namespace Platform {

std::vector<std::uint8_t> Bson::Encode(const JsonValue& document) {
    if (!document.is_object())
        throw ArgumentException("A BSON document must be a JSON object, not " + std::string(JsonText::KindName(document)) + ".",
                                "document");
    BsonWriter writer;
    writer.Document(document, ValueWriter::Dates::AsForm);
    return writer.Take();
}

JsonValue Bson::Decode(std::span<const std::uint8_t> bytes) {
    BsonReader reader(bytes);
    JsonValue document = reader.ReadDocument();
    // Without this call, bytes left after a well-formed root would go unnoticed.
    reader.Finish();
    return document;
}

JsonValue Bson::MakeDateTime(std::int64_t unixMilliseconds) {
    std::vector<std::uint8_t> bytes(8);
    // The cast to unsigned makes the shifts plain bit moves for times before 1970 too: 1000
    // (0x3E8) gives E8 03 and six zero bytes, -1 gives eight FF bytes.
    for (int i = 0; i < 8; ++i) bytes[i] = static_cast<std::uint8_t>(static_cast<std::uint64_t>(unixMilliseconds) >> (8 * i));
    return JsonValue::binary(std::move(bytes), DateTimeSubtype);
}

bool Bson::IsDateTime(const JsonValue& value) {
    if (!value.is_binary()) return false;
    const auto& binary = value.get_binary();
    return binary.has_subtype() && binary.subtype() == DateTimeSubtype && binary.size() == 8;
}

std::int64_t Bson::DateTimeMilliseconds(const JsonValue& value) {
    if (!IsDateTime(value)) throw InvalidCastException("The value is not a BSON date.");
    const auto& bytes = value.get_binary();
    std::uint64_t bits = 0;
    for (int i = 0; i < 8; ++i) bits |= static_cast<std::uint64_t>(bytes[i]) << (8 * i);
    return static_cast<std::int64_t>(bits);
}

}  // namespace Platform
