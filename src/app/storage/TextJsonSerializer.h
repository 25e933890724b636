#pragma once
// Records as UTF-8 JSON text.
#include "app/storage/IDataSerializer.h"

namespace Vornis::Storage {

/// Writes compact UTF-8 text without a byte-order mark; reads UTF-8 (a byte-order mark is
/// skipped, invalid bytes are an error).
class TextJsonSerializer : public IDataSerializer {
public:
    Platform::DataFormat Format() const override { return Platform::DataFormat::Text; }
    Platform::JsonValue ReadDocument(Platform::Stream& stream, bool leaveOpen) override;
    void WriteDocument(Platform::Stream& stream, const Platform::JsonValue& document, bool leaveOpen) override;
};

}  // namespace Vornis::Storage
