#pragma once
// The cloud saves of the signed-in user, slot by slot: headers listed and read, saves uploaded,
// downloaded and deleted; and the connection state the cloud save service follows.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/client/IBackendClient.h"
#include "backend/cloudsave/CloudSaveHeader.h"
#include "platform/core/Event.h"
#include "platform/data/RecordSerializer.h"
#include "platform/runtime/Cancellation.h"
#include "platform/runtime/Task.h"

namespace Galvora {

/// A save or its metadata as the caller hands it to an upload: none, a text, or any other value
/// as its JSON text. A text save is stored as it is, a text metadata as a JSON string.
class CloudSaveValue {
public:
    CloudSaveValue() = default;
    CloudSaveValue(std::nullptr_t) {}
    CloudSaveValue(std::string text) : _text(std::move(text)) {}
    CloudSaveValue(const char* text) : _text(std::string(text)) {}
    CloudSaveValue(const Platform::JsonValue& value) : _json(Platform::JsonText::Write(value)) {}
    /// A value (a record, a number, a list…) as the codec writes it.
    template <class V>
    static CloudSaveValue Of(const V& value) {
        CloudSaveValue result;
        result._json = Platform::RecordSerializer::ToJson(value);
        return result;
    }

    bool IsNull() const { return !_text && !_json; }
    /// The text, when the value is one.
    const std::optional<std::string>& Text() const { return _text; }
    /// The JSON text of a value that is not a text.
    const std::optional<std::string>& Json() const { return _json; }

private:
    std::optional<std::string> _text;
    std::optional<std::string> _json;
};

/// Every operation fails with InvalidOperationException "Connection closed." (nothing sent) while
/// the backend connection is not open; server and JSON failures reach the caller unchanged, and
/// the token goes to every request and to the encoder. Main thread; the client must outlive the
/// tasks.
class ICloudSaveClient {
public:
    using Token = Platform::CancellationToken;
    template <class T>
    using Task = Platform::Task<T>;
    using HeaderPtr = std::shared_ptr<const ICloudSaveHeader<>>;
    template <class T>
    using HeaderOfPtr = std::shared_ptr<const ICloudSaveHeader<T>>;

    virtual ~ICloudSaveClient() = default;

    /// Every slot's header, timed by its first write, in the listing's order.
    virtual Task<std::vector<HeaderPtr>> ListCloudSaveHeadersAsync(Token ct = {}) = 0;
    /// The same, timed by their last writes, metadata read as T.
    template <class T>
    Task<std::vector<HeaderOfPtr<T>>> ListCloudSaveHeadersAsync(Token ct = {});
    /// The slot's header; null for an empty slot.
    template <class T>
    Task<HeaderOfPtr<T>> GetCloudSaveHeaderAsync(std::int32_t slot, Token ct = {});
    /// The header of the slot saved last (its declaration's later time; the first listed of
    /// equal ones); null when there is none.
    template <class T>
    Task<HeaderOfPtr<T>> GetLastCloudSaveHeaderAsync(Token ct = {});
    /// Blocks, then the header, in one write; then blocks of the slot left from longer saves and
    /// unchanged for more than 5 minutes are removed (that cleanup's failure is ignored). A null
    /// save or an empty text writes nothing.
    virtual Task<void> UploadCloudSaveAsync(std::int32_t slot, CloudSaveValue save, CloudSaveValue metadata,
                                            Token ct = {}) = 0;
    /// The save's text. StorageObjectNotFoundException for an empty slot, NotImplementedException
    /// for an unknown encoder, DataConsistencyException "Save in slot '<slot>' is missing or
    /// broken." when the blocks do not agree with the header, the encoder's errors for damaged
    /// blocks: never a partial text.
    virtual Task<std::string> DownloadCloudSaveAsync(std::int32_t slot, Token ct = {}) = 0;
    /// The save read as T; null for the JSON null.
    template <class T>
    Task<std::unique_ptr<T>> DownloadCloudSaveAsync(std::int32_t slot, Token ct = {});
    /// Whether any object of the slot was deleted; an upload's running write keeps its keys.
    virtual Task<bool> DeleteCloudSaveAsync(std::int32_t slot, Token ct = {}) = 0;
    /// Every object of the collection, cloud-save keys or not, but a running upload's.
    virtual Task<void> DeleteAllCloudSavesAsync(Token ct = {}) = 0;

protected:
    /// The stored objects the typed header reads are made of: every listed header, the slot's
    /// (null for none), the newest (null for none).
    virtual Task<StorageObjects> ReadHeaderObjectsAsync(Token ct) = 0;
    virtual Task<StorageObjectPtr> ReadHeaderObjectAsync(std::int32_t slot, Token ct) = 0;
    virtual Task<StorageObjectPtr> ReadLastHeaderObjectAsync(Token ct) = 0;
};

/// The connection state of the cloud save: a backend account is signed in.
class ICloudSaveInternalClient {
public:
    virtual ~ICloudSaveInternalClient() = default;
    /// Raised with the new state when it changes.
    virtual Platform::Event<bool>& ConnectionStatusChanged() = 0;
    virtual bool Connected() const = 0;
};

template <class T>
Platform::Task<std::vector<ICloudSaveClient::HeaderOfPtr<T>>> ICloudSaveClient::ListCloudSaveHeadersAsync(Token ct) {
    auto reading = ReadHeaderObjectsAsync(ct);
    auto objects = co_await std::move(reading);
    std::vector<HeaderOfPtr<T>> headers;
    headers.reserve(objects.size());
    for (const auto& object : objects) headers.push_back(CloudSaveHeader<T>::Create(object));
    co_return headers;
}

template <class T>
Platform::Task<ICloudSaveClient::HeaderOfPtr<T>> ICloudSaveClient::GetCloudSaveHeaderAsync(std::int32_t slot, Token ct) {
    auto reading = ReadHeaderObjectAsync(slot, ct);
    auto object = co_await std::move(reading);
    if (!object) co_return nullptr;
    HeaderOfPtr<T> header = CloudSaveHeader<T>::Create(*object);
    co_return header;
}

template <class T>
Platform::Task<ICloudSaveClient::HeaderOfPtr<T>> ICloudSaveClient::GetLastCloudSaveHeaderAsync(Token ct) {
    auto reading = ReadLastHeaderObjectAsync(ct);
    auto object = co_await std::move(reading);
    if (!object) co_return nullptr;
    HeaderOfPtr<T> header = CloudSaveHeader<T>::Create(*object);
    co_return header;
}

template <class T>
Platform::Task<std::unique_ptr<T>> ICloudSaveClient::DownloadCloudSaveAsync(std::int32_t slot, Token ct) {
    auto downloading = DownloadCloudSaveAsync(slot, ct);
    auto text = co_await std::move(downloading);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    co_return Platform::RecordSerializer::FromBytes<T>({bytes, text.size()}, Platform::DataFormat::Text);
}

}  // namespace Galvora
