#pragma once
// Typed attachments to and from the raw JSON value a letter model stores.
#include "platform/data/JsonValue.h"
#include "platform/data/RecordSerializer.h"

namespace Wendax::Mail::LetterAttachment {

/// The attachment as a T: the default T for none (a null pointer or JSON null); otherwise the
/// value read as a T (SerializationException when it is not one).
template <class T>
T Read(const Platform::JsonValue* attachment) {
    T value{};
    if (attachment && !attachment->is_null()) Platform::RecordSerializer::Populate(*attachment, value);
    return value;
}

/// The JSON value a model stores for the attachment: null (none) for a null pointer.
template <class T>
Platform::JsonValue Write(const T* attachment) {
    if (!attachment) return nullptr;
    return Platform::RecordSerializer::ToDocument(*attachment);
}

}  // namespace Wendax::Mail::LetterAttachment
