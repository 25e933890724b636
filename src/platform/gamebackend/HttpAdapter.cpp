#include "platform/gamebackend/HttpAdapter.h"

#include <nlohmann/json.hpp>

#include "platform/core/AsciiText.h"
#include "platform/data/Gzip.h"
#include "platform/gamebackend/ApiErrors.h"

namespace Platform::GameBackend {
namespace {

constexpr int RequestCompressionLevel = 1;

std::span<const std::uint8_t> BytesOf(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// {"code": <gRPC status>, "message": <text>} when the server wrote one; else the status alone.
ApiResponseException ErrorOf(int status, const std::string& body) {
    auto json = nlohmann::json::parse(body, nullptr, false);
    std::int32_t code = -1;
    std::string message = "The server answered " + std::to_string(status) + ".";
    if (json.is_object()) {
        if (auto it = json.find("code"); it != json.end() && it->is_number_integer()) code = it->get<std::int32_t>();
        if (auto it = json.find("message"); it != json.end() && it->is_string()) message = it->get<std::string>();
    }
    return ApiResponseException(status, code, std::move(message));
}

}  // namespace

HttpAdapter::HttpAdapter(bool compressRequests, bool decompressResponses, std::optional<std::string> proxy)
    : _compressRequests(compressRequests), _decompressResponses(decompressResponses), _proxy(std::move(proxy)) {}

std::shared_ptr<HttpAdapter> HttpAdapter::WithGzip(bool gzip, std::optional<std::string> proxy) {
    return std::make_shared<HttpAdapter>(gzip, gzip, std::move(proxy));
}

Http::HttpRequest HttpAdapter::Build(AdapterRequest request) const {
    Http::HttpRequest http;
    http.Method = request.Method;
    http.Url = std::move(request.Uri);
    http.Headers = std::move(request.Headers);
    http.Timeout = request.Timeout;
    http.Proxy = _proxy;
    http.Headers.emplace_back("Accept", "application/json");
    if (_decompressResponses) http.Headers.emplace_back("Accept-Encoding", "gzip");
    if (!request.Body.empty()) {
        http.ContentType = "application/json";
        if (_compressRequests) {
            // The fastest level: bodies are mostly Base64 of gzip already, which deflate barely shrinks.
            auto packed = Gzip::Compress(BytesOf(request.Body), RequestCompressionLevel);
            http.Body.assign(packed.begin(), packed.end());
            http.Headers.emplace_back("Content-Encoding", "gzip");
        } else {
            http.Body = std::move(request.Body);
        }
    }
    return http;
}

std::string HttpAdapter::Read(const Http::HttpResponse& response) const {
    if (response.StatusCode == 0)
        throw WebTransportException(WebTransportStatus::ConnectionError,
                                    response.Error.empty() ? "No answer from the server." : response.Error);
    std::string body = response.Body;
    if (AsciiText::EqualsIgnoreCase(AsciiText::Trim(response.Header("Content-Encoding")), "gzip")) {
        try {
            auto plain = Gzip::Decompress(BytesOf(body), MaxAnswerBytes);
            body.assign(plain.begin(), plain.end());
        } catch (const Exception& error) {
            throw WebTransportException(WebTransportStatus::DataProcessingError,
                                        "The server's answer could not be decompressed: " + error.Message());
        }
    }
    if (response.StatusCode < 200 || response.StatusCode >= 300) throw ErrorOf(response.StatusCode, body);
    return body;
}

Task<std::string> HttpAdapter::SendAsync(AdapterRequest request, CancellationToken token) {
    // Copied before the request goes: the lines outlive no part of it.
    const auto logger = Logger();
    std::string target;
    if (logger) {
        logger->Info(HttpLog::DescribeRequest(request));
        target = HttpLog::Target(request);
    }
    auto http = Build(std::move(request));
    auto sending = Http::HttpClient::SendAsync(std::move(http), token);
    auto response = co_await sending;
    if (logger) {
        logger->Info("Received: " + (response.StatusCode == 0 ? "no answer (" + response.Error + ")"
                                                                : std::to_string(response.StatusCode)) +
                     " for " + target + ", body " + std::to_string(response.Body.size()) + " bytes");
    }
    co_return Read(response);
}

}  // namespace Platform::GameBackend
