/*
 * Moves the newest save of the older layout into one slot of the current layout, then drops the
 * old objects. A single listing of the user's storage feeds the steps: it shows whether the new
 * collection is in use, which legacy header is the latest and which keys to delete. The repacking
 * is awaited before the deletion starts, so an exception on the way leaves the old objects in
 * place. The upload goes through a short-lived QVXCloudSaveClient, which gives the moved save the
 * same form as an ordinary one.
 */
#include "backend/cloudsave/Transform_SaveWithGuid_To_SaveInSlot.h"

#include <algorithm>

#include "app/TaskExtensions.h"
#include "backend/cloudsave/CloudSaveRawBlock.h"
#include "backend/cloudsave/CloudSaveServiceUtils.h"
#include "backend/cloudsave/GZipBase64BlocksEncoder.h"
#include "backend/cloudsave/LegacySaveUtils.h"
#include "backend/cloudsave/QVXCloudSaveClient.h"
#include "platform/core/Errors.h"
#include "platform/data/Base64.h"
#include "platform/data/JsonText.h"
#include "platform/runtime/WorkerPool.h"

namespace Galvora {

using Level = Wendax::Loggers::LogLevel;
using Migration = Transform_SaveWithGuid_To_SaveInSlot;

namespace {

bool InCollection(const ApiStorageDeclaration& declaration, const char* collection) {
    return declaration.Collection == collection;
}

std::size_t CountIn(const Migration::Declarations& declarations, const char* collection) {
    return static_cast<std::size_t>(std::count_if(declarations.begin(), declarations.end(),
                                                  [&](const auto& declaration) { return InCollection(declaration, collection); }));
}

void Log(const LoggerPtr& logger, Level level, const std::string& message) {
    if (logger) logger->Log(level, message);
}

/// The block values in index order when the objects are exactly blocks 0…count-1 of the save.
std::optional<std::vector<std::string>> BlocksInOrder(StorageObjects objects, const std::string& id, std::int32_t count) {
    // Equal size and no repeats together mean that every position gets filled, which the
    // dereference of each block below relies on. One object of another save or another kind makes
    // the whole result none.
    if (objects.size() != static_cast<std::size_t>(count)) return std::nullopt;
    std::vector<std::optional<std::string>> blocks(objects.size());
    for (auto& object : objects) {
        std::optional<std::string> keyId, name;
        std::int32_t index = -1;
        if (!LegacySaveUtils::ParseStorageKey(object.Key, keyId, name, index) || keyId != id || name != "block" ||
            index < 0 || index >= count || blocks[static_cast<std::size_t>(index)])
            return std::nullopt;
        blocks[static_cast<std::size_t>(index)] = std::move(object.Value);
    }
    std::vector<std::string> ordered;
    ordered.reserve(blocks.size());
    for (auto& block : blocks) ordered.push_back(std::move(*block));
    return ordered;
}

std::string JoinedPayloads(const std::vector<std::string>& blocks) {
    std::string joined;
    for (const auto& block : blocks) joined += CloudSaveRawBlock::GetPayload(block);
    return joined;
}

}  // namespace

const std::string& Migration::Id() const {
    static const std::string id = MigrationId;
    return id;
}

Platform::Task<void> Migration::DoMigrationAsync(ClientPtr client, LoggerPtr logger, Platform::CancellationToken cancellationToken) {
    if (!client) throw Platform::ArgumentNullException("client");
    auto listing = ListStorageObjectsAsync(client, cancellationToken);
    auto declarations = co_await std::move(listing);
    // Returns normally also when there is nothing to move, the current layout already holds a save
    // or the legacy one is broken; the deletion below then follows too. The declarations are
    // copied here, as the deletion needs them again.
    auto repacking = RepackLegacySaveAsync(client, declarations, logger, cancellationToken);
    co_await std::move(repacking);
    // The migration is done once the save moved; the old objects go in the background.
    auto deleting = DeleteLegacySaveObjectsAsync(client, std::move(declarations), logger, cancellationToken);
    Vornis::Threading::TaskExtensions::Forget(deleting);
}

// Awaits the listing instead of handing back its task: the listing takes the client by reference,
// and this frame's shared pointer keeps it alive until the end.
Platform::Task<Migration::Declarations> Migration::ListStorageObjectsAsync(ClientPtr client, Platform::CancellationToken ct) {
    auto listing = QVXCloudSaveClient::ListStorageDeclarationsAsync(*client, std::nullopt, ct);
    auto declarations = co_await std::move(listing);
    co_return declarations;
}

// Reads _saveSlot after its awaits, so the migration object must outlive the task.
Platform::Task<void> Migration::RepackLegacySaveAsync(ClientPtr client, Declarations declarations, LoggerPtr logger,
                                                      Platform::CancellationToken ct) const {
    // The current layout already holds a save: it wins over any older one.
    if (CountIn(declarations, NewStorageCollection) > 0) co_return;
    // Counted before the list is moved away in the next step. The header is itself one of these
    // objects, so a save of 3 blocks needs at least 4, which is why the test below is a strict
    // "less than".
    const auto legacyObjects = CountIn(declarations, OldStorageCollection);
    auto reading = GetLastLegacySaveHeaderAsync(client, std::move(declarations), ct);
    auto header = co_await std::move(reading);
    if (!header) co_return;

    std::optional<std::string> text;
    // A header promising no block, or more blocks than the collection holds objects, is broken:
    // a damaged count never makes the read ask for keys without bound.
    if (header->BlocksCount > 0 && static_cast<std::size_t>(header->BlocksCount) < legacyObjects) {
        auto gathering = GetLegacySaveDataAsync(client, *header, ct);
        text = co_await std::move(gathering);
    }
    // Covers both a refused block count and data that could not be gathered. A decoding that
    // throws does not come here: it fails the migration, and the old objects stay.
    if (!text) {
        Log(logger, Level::Error, "Save '" + header->Id + "' is missing or broken. Skip migration.");
        co_return;
    }
    Log(logger, Level::Information,
        "Migrate legacy save '" + header->Id + "' to slot " + std::to_string(_saveSlot) + ".");
    QVXCloudSaveClient cloud(client, CloudSaveServiceUtils::DefaultBlockSize, logger);
    auto uploading = cloud.UploadCloudSaveAsync(_saveSlot, CloudSaveValue(std::move(*text)), CloudSaveValue(header->Metadata), ct);
    co_await std::move(uploading);
}

// Compares creation times alone, unlike the current client's search for its newest header, which
// also weighs the update time. last points into declarations, this call's own copy, which lives
// across the read.
Platform::Task<std::shared_ptr<LegacySaveHeader>> Migration::GetLastLegacySaveHeaderAsync(ClientPtr client,
                                                                                          Declarations declarations,
                                                                                          Platform::CancellationToken ct) {
    const ApiStorageDeclaration* last = nullptr;
    for (const auto& declaration : declarations) {
        if (!InCollection(declaration, OldStorageCollection) || !LegacySaveUtils::IsHeaderStorageKey(declaration.Key)) continue;
        // Only a strictly later header replaces the chosen one: the first listed wins a tie.
        if (!last || declaration.CreateTime.ToUniversalTime() > last->CreateTime.ToUniversalTime()) last = &declaration;
    }
    if (!last) co_return nullptr;
    auto reading = client->ReadStorageObjectAsync(OldStorageCollection, last->Key, ct);
    auto object = co_await std::move(reading);
    if (!object) co_return nullptr;
    co_return LegacySaveHeader::Create(*object);
}

Platform::Task<std::optional<std::string>> Migration::GetLegacySaveDataAsync(ClientPtr client, LegacySaveHeader header,
                                                                            Platform::CancellationToken ct) {
    std::vector<std::string> keys;
    for (std::int32_t i = 0; i < header.BlocksCount; ++i) keys.push_back(LegacySaveUtils::GetBlockStorageKey(header.Id, i));
    auto reading = client->ReadStorageObjectsAsync(OldStorageCollection, std::move(keys), ct);
    auto objects = co_await std::move(reading);
    // Ordered by their keys' indexes: the read need not answer in the order asked.
    auto blocks = BlocksInOrder(std::move(objects), header.Id, header.BlocksCount);
    if (!blocks) co_return std::nullopt;

    const auto& compression = header.Compression;
    if (!compression || compression->empty()) {
        // One block holds the save text itself; several hold the pieces of one escaped string.
        if (blocks->size() == 1) co_return std::move(blocks->front());
        auto literal = Platform::JsonText::Parse("\"" + JoinedPayloads(*blocks) + "\"");
        co_return literal.get<std::string>();
    }
    if (*compression != LegacySaveHeader::GzBase64Compression) co_return std::nullopt;
    // Joined first here too, so a cut between blocks need not fall on a Base64 group of four
    // characters.
    auto decoding = DecodeGzBase64Async(JoinedPayloads(*blocks), ct);
    auto text = co_await std::move(decoding);
    co_return text;
}

// The token is tested twice: here, to spare the worker, and again on the worker, for a
// cancellation that came while the work was queued. The text is moved into the lambda, so it does
// not depend on the caller's frame.
Platform::Task<std::string> Migration::DecodeGzBase64Async(std::string data, Platform::CancellationToken ct) {
    if (ct.IsCancellationRequested()) return Platform::Task<std::string>::FromCanceled();
    return Platform::RunOnWorker([data = std::move(data), ct] {
        ct.ThrowIfCancellationRequested();
        const auto compressed = Platform::Base64::Decode(data);
        return GZipBase64BlocksEncoder::InflateText(compressed, GZipBase64BlocksEncoder::MaxDecodedBytes,
                                                    CloudSaveServiceUtils::CharsBufferLength, ct);
    });
}

// Runs on after DoMigrationAsync has finished, so it is static and takes its arguments by value:
// neither the migration object nor the caller's frame need still exist. Every key of the old
// collection goes, older saves included, not just the save that was moved.
Platform::Task<void> Migration::DeleteLegacySaveObjectsAsync(ClientPtr client, Declarations declarations, LoggerPtr logger,
                                                             Platform::CancellationToken ct) {
    std::vector<std::string> keys;
    for (const auto& declaration : declarations)
        if (InCollection(declaration, OldStorageCollection)) keys.push_back(declaration.Key);
    if (keys.empty()) co_return;
    try {
        auto deleting = client->DeleteStorageObjectsAsync(OldStorageCollection, std::move(keys), ct);
        co_await std::move(deleting);
    } catch (...) {
        Log(logger, Level::Warning, "Failed to delete legacy save objects.\n" + Platform::FullText(std::current_exception()));
    }
}

}  // namespace Galvora
