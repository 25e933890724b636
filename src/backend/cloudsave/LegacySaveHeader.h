#pragma once
// The header of a save in the older cloud-save layout ("Game Saves"):
// {"Id","BlocksCount","Compression","Metadata"}; its time is its storage object's creation.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/data/DateTime.h"
#include "platform/data/JsonValue.h"
#include "platform/data/RecordCodec.h"
#include "platform/gamebackend/ApiSocial.h"

namespace Galvora {

struct LegacySaveHeader {
    static constexpr const char* GzBase64Compression = "gz.base64";

    std::string Id;
    std::int32_t BlocksCount = 0;
    /// None or empty: the save text is stored plain; "gz.base64": compressed; anything else is
    /// unreadable. Left out while none.
    std::optional<std::string> Compression;
    /// The save's description, carried over as it is.
    Platform::JsonValue Metadata;
    /// Not in the JSON: the object's creation in UTC (the zero date when it has none).
    Platform::DateTime CreateTime;

    /// The object's value; one that is not a header fails with the codec's error.
    static std::shared_ptr<LegacySaveHeader> Create(const Platform::GameBackend::ApiStorageObject& object);
    static void Describe(Platform::Members<LegacySaveHeader>& m);
};

}  // namespace Galvora

PLATFORM_EXTERN_RECORD_CODEC(Galvora::LegacySaveHeader);
