/*
 * Copies the identity into a request once, at construction, and turns that copy into a URL query
 * on demand. A later change of the services does not reach a request already made.
 */
#include "backend/publisher/QVXApiWriteStorageObjectsRequest.h"

#include <utility>

#include "backend/publisher/QVXInject.h"
#include "platform/http/HttpClient.h"

namespace Galvora::Backend {

QVXApiWriteStorageObjectsRequest::QVXApiWriteStorageObjectsRequest() {
    const auto* services = QVXInject::Services();
    if (!services) return;
    IDFA = services->Idfa();
    DeviceId = services->DeviceId();
    AppKey = services->AppKey();
    BuildVersion = services->AppVersion();
    Level = services->GetLevel();
    PTime = services->GetPlayingTime();
}

std::string QVXApiWriteStorageObjectsRequest::ToQueryString() const {
    using Platform::Http::HttpClient;
    const std::pair<const char*, std::string> pairs[] = {
        {"idfa", IDFA.value_or("")},
        {"device_id", DeviceId.value_or("")},
        {"app_key", AppKey.value_or("")},
        {"build_version", BuildVersion.value_or("")},
        {"level", std::to_string(Level)},
        {"ptime", std::to_string(PTime)},
    };
    std::string query;
    for (const auto& [name, value] : pairs) {
        // The separator goes in front of every pair but the first, so a level of 7 and a playing
        // time of 30 end the text as "&level=7&ptime=30".
        if (!query.empty()) query += '&';
        query += HttpClient::EscapeUrl(name) + "=" + HttpClient::EscapeUrl(value);
    }
    return query;
}

}  // namespace Galvora::Backend
