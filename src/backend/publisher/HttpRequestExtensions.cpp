#include "backend/publisher/HttpRequestExtensions.h"

#include "backend/publisher/GalvoraServicesInternal.h"
#include "platform/http/HttpClient.h"

namespace Galvora {

IHttpRequest& HttpRequestExtensions::SetAuthorizationToken(IHttpRequest& request,
                                                           const Platform::GameBackend::Session& session) {
    return request.SetHeader("Authorization", "Bearer " + session.AuthToken());
}

IHttpRequestData& HttpRequestExtensions::SetAuthorizationToken(IHttpRequestData& request,
                                                               const Platform::GameBackend::Session& session) {
    return request.SetHeader("Authorization", "Bearer " + session.AuthToken());
}

IHttpRequest& HttpRequestExtensions::SetAppKeyRelativePath(IHttpRequest& request, const std::string& path) {
    const auto& key = GalvoraServicesInternal::Instance().GetRequiredAppKey();
    std::string full = "/api/" + Platform::Http::HttpClient::EscapeUrl(key);
    if (!path.empty()) full += (path.front() == '/' ? "" : "/") + path;
    return request.SetPath(std::move(full));
}

IHttpRequest& HttpRequestExtensions::SetIfNoneMatch(IHttpRequest& request, const std::optional<std::string>& etag) {
    if (!etag || etag->empty()) return request;
    return request.SetHeader("If-None-Match", *etag);
}

IHttpRequest& HttpRequestExtensions::AddQueryValues(IHttpRequest& request, const std::string& key,
                                                    const std::vector<std::string>& texts, bool needEscape) {
    for (const auto& text : texts) request.AddQueryValue(key, text, needEscape);
    return request;
}

IHttpRequest& HttpRequestExtensions::AddQueryValue(IHttpRequest& request, const std::string& key, std::int32_t value) {
    return request.AddQueryValue(key, std::to_string(value), false);
}

IHttpRequest& HttpRequestExtensions::AddQueryValue(IHttpRequest& request, const std::string& key,
                                                   std::optional<std::int32_t> value) {
    return value ? AddQueryValue(request, key, *value) : request;
}

IHttpRequest& HttpRequestExtensions::AddQueryValues(IHttpRequest& request, const std::string& key,
                                                    const std::vector<std::int32_t>& values) {
    for (auto value : values) AddQueryValue(request, key, value);
    return request;
}

IHttpRequest& HttpRequestExtensions::AddQueryValue(IHttpRequest& request, const std::string& key, bool value) {
    return request.AddQueryValue(key, value ? "true" : "false", false);
}

IHttpRequest& HttpRequestExtensions::AddQueryValue(IHttpRequest& request, const std::string& key,
                                                   std::optional<bool> value) {
    return value ? AddQueryValue(request, key, *value) : request;
}

bool HttpRequestExtensions::ContainsHeader(const IHttpRequestData& request, const std::string& key) {
    const auto* headers = request.Headers();
    return headers && headers->contains(key);
}

Platform::Task<std::string> HttpRequestExtensions::SendAndExtractJsonAsync(std::shared_ptr<IHttpRequest> request,
                                                                           Platform::CancellationToken token) {
    auto sending = request->SendAsync(token);
    auto response = co_await sending;
    co_return response->Content();
}

}  // namespace Galvora
