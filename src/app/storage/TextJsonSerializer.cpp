/*
 * Turns a stream into a JSON document and back: reading takes in the whole stream before parsing,
 * and both directions close the stream unless leaveOpen is set.
 */
#include "app/storage/TextJsonSerializer.h"

#include <string_view>

#include "platform/data/JsonText.h"

namespace Vornis::Storage {

Platform::JsonValue TextJsonSerializer::ReadDocument(Platform::Stream& stream, bool leaveOpen) {
    auto bytes = stream.ReadToEnd();
    // Closed before parsing, so a parse error does not leave the stream open.
    if (!leaveOpen) stream.Close();
    return Platform::JsonText::Parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

void TextJsonSerializer::WriteDocument(Platform::Stream& stream, const Platform::JsonValue& document, bool leaveOpen) {
    stream.Write(Platform::JsonText::Write(document));
    if (!leaveOpen) stream.Close();
}

}  // namespace Vornis::Storage
