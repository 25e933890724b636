/*
 * Builds the cached file name of a promo line and lists the keys under which the codec reads a
 * line and the answer that holds them.
 */
#include "sdk/QorPromoRecords.h"

#include "platform/data/Members.h"

namespace ZentrikSdk {

// External_id "42" with type "video" gives "crosspromo_42.mp4", any other type "crosspromo_42".
// Changing either field after the first call no longer changes the name.
const std::string& QorPromoResponseLine::GetLocalName() {
    if (!_localName) _localName = "crosspromo_" + external_id + (creative_type == "video" ? ".mp4" : "");
    return *_localName;
}

// _wasLoaded, _wasInstalled and _localName are left out, so an answer cannot set them.
void QorPromoResponseLine::Describe(Platform::Members<QorPromoResponseLine>& m) {
    using L = QorPromoResponseLine;
    m.Field("external_id", &L::external_id)
        .Field("app_title", &L::app_title)
        .Field("app_store_id", &L::app_store_id)
        .Field("app_scheme", &L::app_scheme)
        .Field("click_url", &L::click_url)
        .Field("impression_url", &L::impression_url)
        .Field("result_url", &L::result_url)
        .Field("creative_text", &L::creative_text)
        .Field("creative_button", &L::creative_button)
        .Field("creative_type", &L::creative_type)
        .Field("creative_url", &L::creative_url)
        .Field("hasCatalog", &L::hasCatalog)
        .Field("catalogParams", &L::catalogParams);
}

void QorPromoResponse::Describe(Platform::Members<QorPromoResponse>& m) { m.Field("lines", &QorPromoResponse::lines); }

}  // namespace ZentrikSdk

PLATFORM_RECORD_CODEC(ZentrikSdk::QorPromoResponseLine);
PLATFORM_RECORD_CODEC(ZentrikSdk::QorPromoResponse);
