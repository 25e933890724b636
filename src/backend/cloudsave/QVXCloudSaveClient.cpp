/*
 * Keeps a save slot as one header object and a run of numbered block objects in a single storage
 * collection. An upload encodes the text, sends blocks and header in one batch, then prunes old
 * surplus blocks. A download reads the header first, because its count and encoder name decide
 * which keys are fetched and how they are decoded. Listing and deletion start from the server's
 * declarations. The methods share the connected flag, driven by account changes, and the keys of a
 * running upload, which DeleteCloudSaveAsync and DeleteAllCloudSavesAsync leave out.
 */
#include "backend/cloudsave/QVXCloudSaveClient.h"

#include <algorithm>

#include "backend/client/BackendClientExtensions.h"
#include "backend/cloudsave/CloudSaveServiceUtils.h"
#include "backend/cloudsave/DataConsistencyException.h"
#include "backend/cloudsave/GZipBase64BlocksEncoder.h"
#include "backend/cloudsave/IBlocksEncoder.h"
#include "framework/ILogger.h"
#include "platform/core/Errors.h"

namespace Galvora {

using Level = Wendax::Loggers::LogLevel;
using Utils = CloudSaveServiceUtils;

namespace {

/// The most blocks a header may promise: the largest decoded save in the smallest blocks a
/// client writes. A damaged header never makes the download ask for billions of keys.
constexpr std::int32_t MaxBlocksCount =
    static_cast<std::int32_t>(GZipBase64BlocksEncoder::MaxDecodedBytes / (1024 / 4 * 3 - 8) + 1);

std::vector<std::string> HeaderKeysOf(const std::vector<ApiStorageDeclaration>& declarations) {
    std::vector<std::string> keys;
    for (const auto& declaration : declarations)
        if (Utils::IsSaveHeaderKey(declaration.Key)) keys.push_back(declaration.Key);
    return keys;
}

// The later of the two times, so a declaration updated at 10:00 but created at 10:05 counts as
// 10:05. Both are turned to UTC first, so that times with different offsets compare by instant.
Platform::DateTime SaveTimeOf(const ApiStorageDeclaration& declaration) {
    return std::max(declaration.UpdateTime.ToUniversalTime(), declaration.CreateTime.ToUniversalTime());
}

DataConsistencyException Broken(std::int32_t slot) {
    return DataConsistencyException("Save in slot '" + std::to_string(slot) + "' is missing or broken.");
}

/// The block texts in index order: each of 0…count-1 exactly once, else the slot is broken.
CloudSaveBlocks InIndexOrder(StorageObjects objects, std::int32_t slot, std::int32_t count) {
    // With the size matched here, the loop's ban on repeats also proves that no index is missing:
    // for count 3, indexes 0, 2, 2 fail at the second 2, and 0, 2 fail here, before blocks[1]
    // could be handed on empty.
    if (objects.size() != static_cast<std::size_t>(count)) throw Broken(slot);
    CloudSaveBlocks blocks(objects.size());
    std::vector<bool> seen(objects.size(), false);
    for (auto& object : objects) {
        std::int32_t keySlot = -1, index = -1;
        StorageObjectType type = StorageObjectType::Undefined;
        if (!Utils::TryParseStorageKey(object.Key, keySlot, type, index) || type != StorageObjectType::Block ||
            keySlot != slot || index < 0 || index >= count || seen[static_cast<std::size_t>(index)])
            throw Broken(slot);
        seen[static_cast<std::size_t>(index)] = true;
        blocks[static_cast<std::size_t>(index)] = std::move(object.Value);
    }
    return blocks;
}

}  // namespace

QVXCloudSaveClient::QVXCloudSaveClient(std::shared_ptr<IGalvoraServicesClient> client, std::int32_t blockSize,
                                       LoggerPtr logger)
    : _client(std::move(client)), _blockSize(blockSize), _logger(std::move(logger)) {
    if (!_client) throw Platform::ArgumentNullException("client");
    // MaxBlocksCount rests on this floor: 1024 enters its formula as 1024 / 4 * 3 - 8 = 760 bytes
    // per block. Lowering the floor without changing that formula could make downloads refuse
    // large saves as broken.
    if (_blockSize < 1024) {
        Log(Level::Warning, "Block size cannot be less than 1024 bytes.");
        _blockSize = Utils::DefaultBlockSize;
    }
    // Subscribed before the present account is applied below, so no change falls between the two;
    // OnAccountChanged ignores a state it already has. The callback holds a bare this, so the
    // subscription must not outlive the object.
    _accountSubscription = _client->AccountChanged().Subscribe([this](const AccountPtr& account) { OnAccountChanged(account); });
    OnAccountChanged(_client->Account());
}

QVXCloudSaveClient::~QVXCloudSaveClient() { _accountSubscription.Reset(); }

// Reacts only to a change between some account and none; going straight from one account to
// another neither logs nor raises the event. The flag is set first, so handlers that ask
// Connected() get the new value.
void QVXCloudSaveClient::OnAccountChanged(const AccountPtr& account) {
    const bool connected = account != nullptr;
    if (connected == _connected) return;
    _connected = connected;
    Log(Level::Information, connected ? "Connected to account with Backend User ID = '" + account->UserId().value_or("") + "'"
                                      : std::string("Disconnected from Backend account"));
    _connectionStatusChanged.Raise(connected);
}

void QVXCloudSaveClient::Log(Level level, const std::string& message) const {
    if (_logger) _logger->Log(level, message);
}

// Tests the services client's own connection status and not _connected, which follows the account:
// Connected() may be true while this still throws.
void QVXCloudSaveClient::AssertConnectionReady() const {
    if (_client->ConnectionStatus() != ConnectionStatus::Open) throw Platform::InvalidOperationException("Connection closed.");
}

// The request names no collection and the filter runs here, so the limit of 100 counts objects of
// other collections too, and a page may add nothing while the loop goes on. A missing page ends
// the listing with what has been gathered.
Platform::Task<std::vector<ApiStorageDeclaration>> QVXCloudSaveClient::ListStorageDeclarationsAsync(
    IGalvoraServicesClient& client, std::optional<std::string> collection, Token ct) {
    std::vector<ApiStorageDeclaration> declarations;
    std::optional<std::string> cursor;
    for (;;) {
        auto paging = client.ListUsersStorageDeclarationsAsync(100, cursor, ct);
        auto page = co_await std::move(paging);
        if (!page) break;
        if (const auto& listed = page->Declarations())
            for (const auto& declaration : *listed)
                if (!collection || declaration.Collection == *collection) declarations.push_back(declaration);
        cursor = page->Cursor();
        if (!cursor || cursor->empty()) break;
    }
    co_return declarations;
}

// Hands back the static listing's task, which holds a mere reference to the services client; this
// object, or another owner of that client, must stay alive until the task ends.
Platform::Task<std::vector<ApiStorageDeclaration>> QVXCloudSaveClient::ListCloudSaveObjectsAsync(Token ct) {
    return ListStorageDeclarationsAsync(*_client, std::string(Utils::StorageCollection), ct);
}

WriteStorageObject QVXCloudSaveClient::CreateWriteStorageObject(std::string key, std::string value) {
    WriteStorageObject object;
    object.Collection = Utils::StorageCollection;
    object.Key = std::move(key);
    object.Value = std::move(value);
    object.PermissionRead = static_cast<std::int32_t>(ReadPermissions::Owner);
    object.PermissionWrite = static_cast<std::int32_t>(WritePermissions::Owner);
    return object;
}

// The list is set only while an upload's batch is being written; otherwise the keys pass through
// unchanged. Callers apply this after awaiting their listing, so that an upload begun meanwhile is
// seen.
std::vector<std::string> QVXCloudSaveClient::WithoutUploading(std::vector<std::string> keys) const {
    if (!_uploadingObjectKeys) return keys;
    const auto& running = *_uploadingObjectKeys;
    std::erase_if(keys, [&](const std::string& key) { return std::find(running.begin(), running.end(), key) != running.end(); });
    return keys;
}

Platform::Task<StorageObjects> QVXCloudSaveClient::ReadHeaderObjectsAsync(Token ct) {
    AssertConnectionReady();
    auto listing = ListCloudSaveObjectsAsync(ct);
    auto declarations = co_await std::move(listing);
    auto keys = HeaderKeysOf(declarations);
    if (keys.empty()) co_return StorageObjects{};
    auto reading = _client->ReadStorageObjectsAsync(Utils::StorageCollection, std::move(keys), ct);
    auto objects = co_await std::move(reading);
    co_return objects;
}

Platform::Task<std::vector<ICloudSaveClient::HeaderPtr>> QVXCloudSaveClient::ListCloudSaveHeadersAsync(Token ct) {
    auto reading = ReadHeaderObjectsAsync(ct);
    auto objects = co_await std::move(reading);
    std::vector<HeaderPtr> headers;
    headers.reserve(objects.size());
    for (const auto& object : objects) headers.push_back(CloudSaveHeader<>::Create(object));
    co_return headers;
}

Platform::Task<StorageObjectPtr> QVXCloudSaveClient::ReadHeaderObjectAsync(std::int32_t slot, Token ct) {
    AssertConnectionReady();
    auto reading = _client->ReadStorageObjectAsync(Utils::StorageCollection, Utils::GetSaveHeaderKey(slot), ct);
    auto object = co_await std::move(reading);
    co_return object;
}

// Chooses by the declarations' times, so a single header is read however many slots there are.
// newest points into declarations, which must stay unchanged until its key has been passed on
// below.
Platform::Task<StorageObjectPtr> QVXCloudSaveClient::ReadLastHeaderObjectAsync(Token ct) {
    AssertConnectionReady();
    auto listing = ListCloudSaveObjectsAsync(ct);
    auto declarations = co_await std::move(listing);
    const ApiStorageDeclaration* newest = nullptr;
    for (const auto& declaration : declarations) {
        if (!Utils::IsSaveHeaderKey(declaration.Key)) continue;
        // Only a strictly later save replaces the chosen one: the first listed wins a tie.
        if (!newest || SaveTimeOf(declaration) > SaveTimeOf(*newest)) newest = &declaration;
    }
    if (!newest) co_return nullptr;
    auto reading = _client->ReadStorageObjectAsync(Utils::StorageCollection, newest->Key, ct);
    auto object = co_await std::move(reading);
    co_return object;
}

Platform::Task<void> QVXCloudSaveClient::UploadCloudSaveAsync(std::int32_t slot, CloudSaveValue save,
                                                              CloudSaveValue metadata, Token ct) {
    AssertConnectionReady();
    // A null save writes nothing and still succeeds, as does an encoding without blocks below; an
    // existing save in the slot stays as it is.
    if (save.IsNull()) co_return;
    auto encoder = Utils::GetBlocksEncoder(std::string(GZipBase64BlocksEncoder::EncoderId), _blockSize);
    std::string text = save.Text() ? std::move(*save.Text()) : std::move(*save.Json());
    auto encoding = encoder->EncodeAsync(std::move(text), ct);
    auto blocks = co_await std::move(encoding);
    if (!blocks || blocks->empty()) co_return;

    const auto count = static_cast<std::int32_t>(blocks->size());
    CloudSaveHeader<> header;
    header.SetBlocksCount(count);
    header.SetEncoder(std::string(GZipBase64BlocksEncoder::EncoderId));
    // Text metadata is stored as it stands, while JSON metadata is parsed: {"a":1} given as text
    // remains a string, given as JSON it becomes an object. With neither, none is set.
    if (metadata.Text()) header.SetMetadata(Platform::JsonValue(*metadata.Text()));
    else if (metadata.Json()) header.SetMetadata(Platform::JsonText::Parse(*metadata.Json()));

    std::vector<WriteStorageObject> batch;
    std::vector<std::string> keys;
    batch.reserve(blocks->size() + 1);
    for (std::int32_t i = 0; i < count; ++i) {
        // The key is copied into the batch because the list is needed again to shield these
        // objects from deletion. Three blocks give keys 0, 1 and 2, then the header's: four
        // objects in one request.
        keys.push_back(Utils::GetSaveBlockKey(slot, i));
        batch.push_back(CreateWriteStorageObject(keys.back(), std::move((*blocks)[static_cast<std::size_t>(i)])));
    }
    keys.push_back(Utils::GetSaveHeaderKey(slot));
    batch.push_back(CreateWriteStorageObject(keys.back(), Platform::RecordSerializer::ToJson(header)));

    // Must be set before the write is awaited: a delete on the same client can run during that
    // wait and could otherwise remove objects just stored.
    _uploadingObjectKeys = std::move(keys);
    std::exception_ptr failure;
    try {
        auto writing = _client->WriteStorageObjectsAsync(std::move(batch), ct);
        co_await std::move(writing);
    } catch (...) {
        // Held until the key list is cleared, so that both outcomes clear it; a list left behind
        // would make later deletes pass over these keys.
        failure = std::current_exception();
    }
    _uploadingObjectKeys.reset();
    if (failure) std::rethrow_exception(failure);

    try {
        auto cleaning = DeleteUselessBlocksAsync(slot, count, ct);
        co_await std::move(cleaning);
    } catch (...) {
        // Stale blocks only take room; the save itself is stored.
    }
}

// Removes what a longer earlier save left behind: if the slot had 5 blocks and now has 3, blocks 3
// and 4 qualify once their last update is over five minutes old. Younger ones are left for a later
// upload.
Platform::Task<void> QVXCloudSaveClient::DeleteUselessBlocksAsync(std::int32_t slot, std::int32_t blocksCount, Token ct) {
    auto listing = ListCloudSaveObjectsAsync(ct);
    auto declarations = co_await std::move(listing);
    const auto staleBefore = Platform::DateTime::UtcNow() - StaleBlockAge;
    std::vector<std::string> keys;
    for (const auto& declaration : declarations) {
        std::int32_t keySlot = -1, index = -1;
        StorageObjectType type = StorageObjectType::Undefined;
        if (!Utils::TryParseStorageKey(declaration.Key, keySlot, type, index) || type != StorageObjectType::Block ||
            keySlot != slot)
            continue;
        // The blocks just written stay, by their exact keys.
        if (index >= 0 && index < blocksCount && declaration.Key == Utils::GetSaveBlockKey(slot, index)) continue;
        if (declaration.UpdateTime.ToUniversalTime() < staleBefore &&
            std::find(keys.begin(), keys.end(), declaration.Key) == keys.end())
            keys.push_back(declaration.Key);
    }
    if (keys.empty()) co_return;
    auto deleting = _client->DeleteStorageObjectsAsync(Utils::StorageCollection, std::move(keys), ct);
    co_await std::move(deleting);
}

Platform::Task<std::string> QVXCloudSaveClient::DownloadCloudSaveAsync(std::int32_t slot, Token ct) {
    AssertConnectionReady();
    auto reading = BackendClientExtensions::ReadStorageObjectAsync<CloudSaveHeader<>>(*_client, Utils::StorageCollection,
                                                                                     Utils::GetSaveHeaderKey(slot), ct);
    auto header = co_await std::move(reading);
    auto encoder = Utils::GetBlocksEncoder(header.Encoder(), _blockSize);
    // A header promising no block is no save, not an empty one.
    const auto count = header.BlocksCount();
    // Tested before the count is cast for reserve, where a negative one would become a huge size.
    if (count < 1 || count > MaxBlocksCount) throw Broken(slot);
    std::vector<std::string> keys;
    keys.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) keys.push_back(Utils::GetSaveBlockKey(slot, i));
    auto blocksReading = _client->ReadStorageObjectsAsync(Utils::StorageCollection, std::move(keys), ct);
    auto objects = co_await std::move(blocksReading);
    // The read may answer in another order or with fewer objects; the key's index puts each text
    // in its place, and a gap throws before decoding.
    auto blocks = InIndexOrder(std::move(objects), slot, count);
    auto decoding = encoder->DecodeAsync(std::move(blocks), ct);
    auto text = co_await std::move(decoding);
    co_return std::move(text).value_or(std::string());
}

// False means that nothing was sent for deletion: the slot has no objects, or all of them belong
// to the running upload.
Platform::Task<bool> QVXCloudSaveClient::DeleteCloudSaveAsync(std::int32_t slot, Token ct) {
    AssertConnectionReady();
    auto listing = ListCloudSaveObjectsAsync(ct);
    auto declarations = co_await std::move(listing);
    std::vector<std::string> keys;
    for (const auto& declaration : declarations)
        if (Utils::IsSaveKey(declaration.Key, slot)) keys.push_back(declaration.Key);
    keys = WithoutUploading(std::move(keys));
    if (keys.empty()) co_return false;
    auto deleting = _client->DeleteStorageObjectsAsync(Utils::StorageCollection, std::move(keys), ct);
    co_await std::move(deleting);
    co_return true;
}

// Takes every key of the collection, even one that IsSaveKey would not assign to a slot.
Platform::Task<void> QVXCloudSaveClient::DeleteAllCloudSavesAsync(Token ct) {
    AssertConnectionReady();
    auto listing = ListCloudSaveObjectsAsync(ct);
    auto declarations = co_await std::move(listing);
    std::vector<std::string> keys;
    for (const auto& declaration : declarations) keys.push_back(declaration.Key);
    keys = WithoutUploading(std::move(keys));
    if (keys.empty()) co_return;
    auto deleting = _client->DeleteStorageObjectsAsync(Utils::StorageCollection, std::move(keys), ct);
    co_await std::move(deleting);
}

}  // namespace Galvora
