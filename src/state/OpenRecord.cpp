#include "state/OpenRecord.h"

#include "platform/data/Bson.h"
#include "platform/data/DateTime.h"
#include "platform/data/ValueCodec.h"

namespace Game::OpenRecords {

Platform::JsonValue ForFormat(const Platform::JsonValue& value, Platform::DataFormat format) {
    if (format == Platform::DataFormat::Binary) return value;
    if (Platform::Bson::IsDateTime(value)) {
        auto date = Platform::DateTime::FromUnixTimeMilliseconds(Platform::Bson::DateTimeMilliseconds(value));
        return Platform::ValueCodec<Platform::DateTime>::Write(date, Platform::WriteContext(format));
    }
    if (!value.is_structured()) return value;
    Platform::JsonValue copy = value.is_object() ? Platform::JsonValue::object() : Platform::JsonValue::array();
    if (value.is_object()) {
        for (const auto& [key, item] : value.items()) copy[key] = ForFormat(item, format);
    } else {
        for (const auto& item : value) copy.push_back(ForFormat(item, format));
    }
    return copy;
}

void Join(Platform::JsonValue& kept, const Platform::JsonValue& overlay) {
    if (!kept.is_object() || !overlay.is_object()) {
        kept = overlay;
        return;
    }
    for (const auto& [key, item] : overlay.items()) Join(kept[key], item);
}

}  // namespace Game::OpenRecords
