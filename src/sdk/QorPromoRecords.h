#pragma once
// The promo server's answer: the apps to promote, one line each. JSON keys equal the field names.
#include <optional>
#include <string>
#include <vector>

#include "platform/data/RecordCodec.h"

namespace ZentrikSdk {

struct QorPromoResponseLine {
    std::string external_id, app_title, app_store_id, app_scheme, click_url, impression_url, result_url, creative_text,
        creative_button, creative_type, creative_url;
    bool hasCatalog = false;
    std::string catalogParams;

    // Not read from the answer.
    /// The creative's file is in the persistent data folder.
    bool _wasLoaded = false;
    /// The promoted app is installed on the device.
    bool _wasInstalled = false;

    /// "crosspromo_" + external_id, with ".mp4" for a "video" creative; fixed on first use.
    const std::string& GetLocalName();
    bool IsReady() const { return !_wasInstalled && _wasLoaded; }

    static void Describe(Platform::Members<QorPromoResponseLine>& m);

private:
    std::optional<std::string> _localName;
};

struct QorPromoResponse {
    std::vector<QorPromoResponseLine> lines;
    static void Describe(Platform::Members<QorPromoResponse>& m);
};

}  // namespace ZentrikSdk

PLATFORM_EXTERN_RECORD_CODEC(ZentrikSdk::QorPromoResponseLine);
PLATFORM_EXTERN_RECORD_CODEC(ZentrikSdk::QorPromoResponse);
