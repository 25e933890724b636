/*
 * Turns stored ISO times into UTC dates and describes the untyped header's JSON members, the
 * shared ones first.
 */
#include "backend/cloudsave/CloudSaveHeader.h"

namespace Galvora {

Platform::DateTime CloudSaveHeaderBase::UtcOf(const std::string& text) {
    // Empty text never reaches the parser.
    if (text.empty()) return {};
    return Platform::DateTime::ParseIso(text).ToUniversalTime().WithKind(Platform::DateTimeKind::Utc);
}

void CloudSaveHeader<void>::Describe(Platform::Members<CloudSaveHeader>& m) {
    DescribeBase(m);
    m.Field("Metadata", &CloudSaveHeader::_metadata);
}

}  // namespace Galvora

PLATFORM_RECORD_CODEC(Galvora::CloudSaveHeader<void>);
