/*
 * Makes the user's data, hashes its JSON and sends it through the current backend client when the
 * hash differs from the last one kept. Collection, key, factory and hash sit in a shared state
 * that a running write also holds, so the write does not depend on the provider's lifetime.
 */
#include "backend/client/StorageUserDataProvider.h"

#include "backend/client/BackendClient.h"
#include "backend/client/BackendClientExtensions.h"
#include "framework/LoggerExtensions.h"
#include "framework/MD5HashUtils.h"
#include "platform/core/Errors.h"

namespace Galvora {
namespace {

std::exception_ptr NotReady() {
    return std::make_exception_ptr(Platform::InvalidOperationException("Service not ready."));
}

}  // namespace

StorageUserDataProvider::StorageUserDataProvider(std::string collection, std::string objectKey, DataFactory dataFactory,
                                                 Platform::EnumNames enumNames) {
    if (!dataFactory) throw Platform::ArgumentNullException("dataFactory");
    _state = std::make_shared<State>(
        State{std::move(collection), std::move(objectKey), std::move(dataFactory), std::move(enumNames), std::nullopt});
}

StorageUserDataProvider::StorageUserDataProvider(DataFactory dataFactory, Platform::EnumNames enumNames)
    : StorageUserDataProvider(DefaultCollection, DefaultObjectKey, std::move(dataFactory), std::move(enumNames)) {}

Platform::Task<void> StorageUserDataProvider::WriteAsync(std::string senderId, Platform::CancellationToken cancellationToken) {
    // While a write runs, a further call's sender id and token go unused: its caller shares the
    // first call's outcome, cancellation included.
    if (!_writeTask || _writeTask->IsCompleted()) _writeTask = WriteDataAsync(_state, std::move(senderId), cancellationToken);
    return _writeTask->Share();
}

Platform::Task<void> StorageUserDataProvider::WriteDataAsync(std::shared_ptr<State> state, std::string senderId,
                                                             Platform::CancellationToken cancellationToken) {
    auto data = state->dataFactory(senderId);
    if (!data)
        throw Wendax::Loggers::SetLogLevel(Platform::InvalidOperationException("No data to upload."),
                                           Wendax::Loggers::LogLevel::Warning);
    const auto text = data->ToJson(state->enumNames);
    auto hash = Wendax::MD5HashUtils::CalculateHash(std::string_view(text));
    // An unset hash differs from any computed one, so a first write is sent. With equal hashes no
    // client is needed.
    if (hash != state->lastHash) {
        auto* client = BackendClient::Instance();
        if (!client) std::rethrow_exception(NotReady());
        co_await BackendClientExtensions::WriteStorageObjectAsync(*client, state->collection, state->objectKey, text,
                                                                  cancellationToken);
    }
    // Set after the await, so the next write retries a failed send.
    state->lastHash = std::move(hash);
}

Platform::Task<void> StorageUserDataProvider::DeleteAsync(std::string, Platform::CancellationToken cancellationToken) {
    // Cleared before the client lookup, so even after a failed delete the next write can send
    // identical data.
    _state->lastHash.reset();
    auto* client = BackendClient::Instance();
    if (!client) return Platform::Task<void>::FromException(NotReady());
    return client->DeleteStorageObjectAsync(_state->collection, _state->objectKey, cancellationToken);
}

}  // namespace Galvora
