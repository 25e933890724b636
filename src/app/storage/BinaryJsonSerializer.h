#pragma once
// Records as one BSON document.
#include "app/storage/IDataSerializer.h"

namespace Vornis::Storage {

/// Dates are written and read as BSON UTC date-times. Malformed or truncated input throws
/// InvalidDataException; nothing beyond the stream's bytes is read.
class BinaryJsonSerializer : public IDataSerializer {
public:
    Platform::DataFormat Format() const override { return Platform::DataFormat::Binary; }
    Platform::JsonValue ReadDocument(Platform::Stream& stream, bool leaveOpen) override;
    void WriteDocument(Platform::Stream& stream, const Platform::JsonValue& document, bool leaveOpen) override;
};

}  // namespace Vornis::Storage
