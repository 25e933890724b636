/*
 * Turns a stored object of the older layout into a header record, taking the described fields from
 * its JSON value and the time from the object itself.
 */
#include "backend/cloudsave/LegacySaveHeader.h"

#include "backend/cloudsave/CloudSaveHeader.h"
#include "platform/data/Members.h"
#include "platform/data/RecordSerializer.h"

namespace Galvora {

std::shared_ptr<LegacySaveHeader> LegacySaveHeader::Create(const Platform::GameBackend::ApiStorageObject& object) {
    auto read = Platform::RecordSerializer::FromJson<LegacySaveHeader>(object.Value);
    // When the codec yields no record, the header keeps its defaults: an empty Id and BlocksCount
    // 0.
    auto header = std::make_shared<LegacySaveHeader>(read ? std::move(*read) : LegacySaveHeader{});
    header->CreateTime = CloudSaveHeaderBase::UtcOf(object.CreateTime);
    return header;
}

// These names are the keys in saves already stored, so changing one would stop its value from
// being found.
void LegacySaveHeader::Describe(Platform::Members<LegacySaveHeader>& m) {
    m.Field("Id", &LegacySaveHeader::Id);
    m.Field("BlocksCount", &LegacySaveHeader::BlocksCount);
    m.Field("Compression", &LegacySaveHeader::Compression).OmitWhenNone();
    m.Field("Metadata", &LegacySaveHeader::Metadata);
}

}  // namespace Galvora

PLATFORM_RECORD_CODEC(Galvora::LegacySaveHeader);
