#pragma once
// Filling the publisher's requests (bearer token, ETag, bodies, typed query values) and sending
// them with their answers decoded into records.
//   Sections: results of a send with its status (IResult); how a decoded model is handed out
//   (ModelCast); building; sending and decoding.
#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "backend/publisher/BackendApiUtils.h"
#include "backend/publisher/IHttpRequest.h"
#include "backend/publisher/PublisherRecordRules.h"
#include "platform/gamebackend/Session.h"

namespace Galvora {

/// A decoded answer with its status: Modified exactly when the status was 200 (a 304 is not).
template <class T>
class IResult {
public:
    virtual ~IResult() = default;
    virtual bool Modified() const = 0;
    virtual const std::optional<std::string>& ETag() const = 0;
    virtual const T& Value() const = 0;
};

/// How a decoded model (none for an empty or "null" answer) is handed out as TResult: as the
/// optional itself, as a shared read-only view (null for none), or, for a list of models, as a
/// list of views (empty for none).
template <class TResult>
struct ModelCast {
    template <class TModel>
        requires std::same_as<TResult, std::optional<TModel>>
    static TResult From(std::optional<TModel> model) {
        return model;
    }
};

template <class I>
struct ModelCast<std::shared_ptr<const I>> {
    template <std::derived_from<I> TModel>
    static std::shared_ptr<const I> From(std::optional<TModel> model) {
        if (!model) return nullptr;
        return std::make_shared<const TModel>(std::move(*model));
    }
};

template <class I>
struct ModelCast<ReadOnlyList<I>> {
    template <std::derived_from<I> TModel>
    static ReadOnlyList<I> From(std::optional<std::vector<TModel>> models) {
        ReadOnlyList<I> views;
        if (!models) return views;
        views.reserve(models->size());
        for (auto& model : *models) views.push_back(std::make_shared<const TModel>(std::move(model)));
        return views;
    }
};

class HttpRequestExtensions {
public:
    template <class T>
    class Result final : public IResult<T> {
    public:
        Result(const IHttpResponse& response, T value)
            : _modified(response.StatusCode() == 200), _eTag(response.ETag()), _value(std::move(value)) {}
        bool Modified() const override { return _modified; }
        const std::optional<std::string>& ETag() const override { return _eTag; }
        const T& Value() const override { return _value; }

    private:
        bool _modified;
        std::optional<std::string> _eTag;
        T _value;
    };

    // Building. Each returns the request.
    /// The path "/api/" + the identity's application key (escaped as URI data; "AppKey is null or
    /// empty." without one) + `path`, after a "/" when it starts without one; nothing for "".
    static IHttpRequest& SetAppKeyRelativePath(IHttpRequest& request, const std::string& path);
    /// "Authorization" = "Bearer " + the session's auth token.
    static IHttpRequest& SetAuthorizationToken(IHttpRequest& request, const Platform::GameBackend::Session& session);
    static IHttpRequestData& SetAuthorizationToken(IHttpRequestData& request, const Platform::GameBackend::Session& session);
    /// "If-None-Match" = etag; nothing for an empty or missing one.
    static IHttpRequest& SetIfNoneMatch(IHttpRequest& request, const std::optional<std::string>& etag);
    /// A text as its UTF-8 bytes, any other value as JSON with the default settings; no body for
    /// a missing text or value (an empty optional, a null pointer).
    template <class T>
    static IHttpRequest& SetBody(IHttpRequest& request, const T& value) {
        if constexpr (std::same_as<T, Platform::JsonValue>) {
            return request.SetBody(BackendApiUtils::SerializeObject(value));
        } else if constexpr (requires { value.has_value(); *value; }) {
            return value ? SetBody(request, *value) : request.SetBody(std::nullopt);
        } else if constexpr (requires { value == nullptr; *value; }) {
            return value ? SetBody(request, *value) : request.SetBody(std::nullopt);
        } else if constexpr (TextValue<T>) {
            return request.SetBody(std::string(std::string_view(value)));
        } else {
            return request.SetBody(BackendApiUtils::SerializeObject(value));
        }
    }
    /// One pair key = text per element, in order.
    static IHttpRequest& AddQueryValues(IHttpRequest& request, const std::string& key, const std::vector<std::string>& texts,
                                        bool needEscape);
    /// The decimal digits, not escaped.
    static IHttpRequest& AddQueryValue(IHttpRequest& request, const std::string& key, std::int32_t value);
    static IHttpRequest& AddQueryValue(IHttpRequest& request, const std::string& key, std::optional<std::int32_t> value);
    static IHttpRequest& AddQueryValues(IHttpRequest& request, const std::string& key, const std::vector<std::int32_t>& values);
    /// "true" or "false".
    static IHttpRequest& AddQueryValue(IHttpRequest& request, const std::string& key, bool value);
    static IHttpRequest& AddQueryValue(IHttpRequest& request, const std::string& key, std::optional<bool> value);
    /// A header of exactly this name (case matters) is set.
    static bool ContainsHeader(const IHttpRequestData& request, const std::string& key);

    // Sending and decoding. Content that does not fit the model fails with SerializationException;
    // send failures pass through unchanged. The token is optional everywhere.
    /// The content decoded into T with the default settings (none for an empty or "null" answer).
    template <class T>
    static Platform::Task<std::optional<T>> SendAsync(std::shared_ptr<IHttpRequest> request,
                                                      Platform::CancellationToken token = {}) {
        auto sending = request->SendAsync(token);
        auto response = co_await sending;
        co_return BackendApiUtils::DeserializeObject<T>(response->Content());
    }
    /// The decoded model passed through `resultExtractor`.
    template <class TModel, class TResult, std::invocable<std::optional<TModel>> Extractor>
    static Platform::Task<TResult> SendAsync(std::shared_ptr<IHttpRequest> request, Extractor resultExtractor,
                                             Platform::CancellationToken token = {}) {
        auto sending = SendAsync<TModel>(std::move(request), token);
        auto model = co_await sending;
        co_return resultExtractor(std::move(model));
    }
    /// The decoded model handed out as TResult (ModelCast); `embeddedModels`: decoded by the
    /// client library's own reading, for its own record types.
    template <class TModel, class TResult>
    static Platform::Task<TResult> SendAsync(std::shared_ptr<IHttpRequest> request, bool embeddedModels,
                                             Platform::CancellationToken token = {}) {
        auto sending = request->SendAsync(token);
        auto response = co_await sending;
        co_return ModelCast<TResult>::From(Decode<TModel>(response->Content(), embeddedModels));
    }
    template <class TModel, class TResult>
    static Platform::Task<TResult> SendAsync(std::shared_ptr<IHttpRequest> request, Platform::CancellationToken token = {}) {
        return SendAsync<TModel, TResult>(std::move(request), false, token);
    }
    /// The content text unchanged; never fails on content.
    static Platform::Task<std::string> SendAndExtractJsonAsync(std::shared_ptr<IHttpRequest> request,
                                                               Platform::CancellationToken token = {});
    /// The decoded result with the answer's status and ETag; a 304's empty content decodes to none.
    template <class TModel, class TResult>
    static Platform::Task<std::shared_ptr<const IResult<TResult>>> SendAndExtractResultAsync(
        std::shared_ptr<IHttpRequest> request, Platform::CancellationToken token = {}) {
        auto sending = request->SendAsync(token);
        auto response = co_await sending;
        auto value = ModelCast<TResult>::From(Decode<TModel>(response->Content(), false));
        co_return std::make_shared<const Result<TResult>>(*response, std::move(value));
    }

private:
    template <class TModel>
    static std::optional<TModel> Decode(const std::string& content, bool embeddedModels) {
        return embeddedModels ? BackendApiUtils::DeserializeEmbeddedBackendModel<TModel>(content)
                              : BackendApiUtils::DeserializeObject<TModel>(content);
    }
};

}  // namespace Galvora
