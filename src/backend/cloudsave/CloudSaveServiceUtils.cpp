/*
 * Builds and parses the storage keys of save slots and picks the encoder for a stored save. The
 * key tests all go through TryParseStorageKey, which reads its numbers with ParseInt32, so they
 * agree on what a key is. Nothing here holds state.
 */
#include "backend/cloudsave/CloudSaveServiceUtils.h"

#include <charconv>

#include "backend/cloudsave/GZipBase64BlocksEncoder.h"
#include "platform/core/Errors.h"

namespace Galvora {

bool CloudSaveServiceUtils::ParseInt32(std::string_view text, std::int32_t& value) {
    // from_chars takes a leading '-' but no '+', so the plus is removed first; without the second
    // test "+-5" would read as -5.
    if (text.starts_with('+')) {
        text.remove_prefix(1);
        if (text.starts_with('-')) return false;
    }
    if (text.empty()) return false;
    const auto* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, value);
    // Trailing characters fail the call, yet value has already been written by then: "12x" returns
    // false with value 12. On overflow value keeps what it held.
    return error == std::errc() && at == end;
}

std::string CloudSaveServiceUtils::GetSaveHeaderKey(std::int32_t slot) { return "s" + std::to_string(slot) + "-header"; }

std::string CloudSaveServiceUtils::GetSaveBlockKey(std::int32_t slot, std::int32_t index) {
    return "s" + std::to_string(slot) + "-block" + std::to_string(index);
}

bool CloudSaveServiceUtils::TryParseStorageKey(std::string_view key, std::int32_t& slot, StorageObjectType& type,
                                               std::int32_t& index) {
    slot = -1;
    type = StorageObjectType::Undefined;
    index = -1;
    if (key.empty() || key.front() != 's') return false;
    // The first '-' ends the slot, so "s-1-header" has an empty slot text and is refused.
    const std::size_t dash = key.find('-', 1);
    if (dash == std::string_view::npos || dash == key.size() - 1) return false;
    // Parsed into a local so that slot stays -1 when the text fails part way.
    std::int32_t parsedSlot = 0;
    if (!ParseInt32(key.substr(1, dash - 1), parsedSlot)) return false;
    slot = parsedSlot;
    // "s3-block12" has its dash at 2, giving slot 3, rest "block12" and index 12. A header key
    // leaves index at -1.
    const std::string_view rest = key.substr(dash + 1);
    if (rest.starts_with("header")) {
        type = StorageObjectType::Header;
        return true;
    }
    if (!rest.starts_with("block")) return false;
    type = StorageObjectType::Block;
    std::int32_t parsedIndex = 0;
    if (!ParseInt32(rest.substr(5), parsedIndex)) return false;
    index = parsedIndex;
    return true;
}

bool CloudSaveServiceUtils::IsSaveKey(std::string_view key) {
    std::int32_t slot, index;
    StorageObjectType type;
    return TryParseStorageKey(key, slot, type, index);
}

bool CloudSaveServiceUtils::IsSaveKey(std::string_view key, std::int32_t slot) {
    std::int32_t parsed, index;
    StorageObjectType type;
    return TryParseStorageKey(key, parsed, type, index) && parsed == slot;
}

bool CloudSaveServiceUtils::IsSaveHeaderKey(std::string_view key) {
    std::int32_t slot, index;
    StorageObjectType type;
    return TryParseStorageKey(key, slot, type, index) && type == StorageObjectType::Header;
}

bool CloudSaveServiceUtils::IsSaveBlockKey(std::string_view key) {
    std::int32_t slot, index;
    StorageObjectType type;
    // The return value must be tested with the type, since "s3-block" sets Block and still fails
    // for want of an index.
    return TryParseStorageKey(key, slot, type, index) && type == StorageObjectType::Block;
}

bool CloudSaveServiceUtils::IsSaveBlockKey(std::string_view key, std::int32_t slot) {
    std::int32_t parsed, index;
    StorageObjectType type;
    return TryParseStorageKey(key, parsed, type, index) && type == StorageObjectType::Block && parsed == slot;
}

std::shared_ptr<IBlocksEncoder> CloudSaveServiceUtils::GetBlocksEncoder(const std::optional<std::string>& id,
                                                                        std::int32_t blockSize) {
    // Only sizes below 1 fall back to the default; 1 to 11 reach the encoder's constructor, which
    // throws for them.
    if (id && *id == GZipBase64BlocksEncoder::EncoderId)
        return std::make_shared<GZipBase64BlocksEncoder>(blockSize < 1 ? DefaultBlockSize : blockSize, CharsBufferLength);
    throw Platform::NotImplementedException("Compression '" + id.value_or("") + "' not supported.");
}

}  // namespace Galvora
