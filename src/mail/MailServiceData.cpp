/*
 * Ties the record's three stored members to their JSON keys and converters; renaming a key here
 * would leave data saved under the old one unread.
 */
#include "mail/MailServiceData.h"

#include "platform/data/Members.h"

namespace Wendax::Mail {

void MailServiceData::Describe(Platform::Members<MailServiceData>& m) {
    m.Field("ProvidersData", &MailServiceData::_providersData, Json::JsonRawDictionaryConverter{});
    m.Field("ReadLettersIds", &MailServiceData::_readLettersIds, IdSetConverter{});
    m.Field("ClaimedLetterIds", &MailServiceData::_claimedLetterIds, IdSetConverter{});
}

}  // namespace Wendax::Mail

PLATFORM_RECORD_CODEC(Wendax::Mail::MailServiceData);
