/*
 * Reads a stream to its end and decodes it as BSON, or encodes a document and writes it, closing
 * the stream unless told to leave it open.
 */
#include "app/storage/BinaryJsonSerializer.h"

#include "platform/data/Bson.h"

namespace Vornis::Storage {

Platform::JsonValue BinaryJsonSerializer::ReadDocument(Platform::Stream& stream, bool leaveOpen) {
    auto bytes = stream.ReadToEnd();
    if (!leaveOpen) stream.Close();
    // An empty stream gives a null document and never reaches the decoder.
    if (bytes.empty()) return nullptr;
    return Platform::Bson::Decode(bytes);
}

void BinaryJsonSerializer::WriteDocument(Platform::Stream& stream, const Platform::JsonValue& document, bool leaveOpen) {
    stream.Write(Platform::Bson::Encode(document));
    if (!leaveOpen) stream.Close();
}

}  // namespace Vornis::Storage
