#pragma once
// The cloud-save storage layout: one collection, per slot a header "s{slot}-header" and blocks
// "s{slot}-block{index}", and the encoder chosen by the identifier a header names.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Galvora {

class IBlocksEncoder;

enum class StorageObjectType : std::int32_t { Undefined = 0, Header = 1, Block = 2 };

class CloudSaveServiceUtils {
public:
    static constexpr const char* StorageCollection = "game_saves";
    static constexpr std::int32_t DefaultBlockSize = 524288;
    /// The characters an encoder writes to its compressor, or reads back, in one step.
    static constexpr std::int32_t CharsBufferLength = 1024;

    /// The whole text as a 32-bit decimal integer with an optional sign (no white space).
    static bool ParseInt32(std::string_view text, std::int32_t& value);

    static std::string GetSaveHeaderKey(std::int32_t slot);
    static std::string GetSaveBlockKey(std::int32_t slot, std::int32_t index);

    /// True for a cloud-save key: 's', the slot as a 32-bit decimal integer (an optional sign),
    /// '-', then "header…" (a prefix match) or "block" and the index as a 32-bit integer. The
    /// outputs start as -1, Undefined, -1; the type reads Block even when the index then fails.
    static bool TryParseStorageKey(std::string_view key, std::int32_t& slot, StorageObjectType& type, std::int32_t& index);
    static bool IsSaveKey(std::string_view key);
    static bool IsSaveKey(std::string_view key, std::int32_t slot);
    static bool IsSaveHeaderKey(std::string_view key);
    static bool IsSaveBlockKey(std::string_view key);
    static bool IsSaveBlockKey(std::string_view key, std::int32_t slot);

    /// "gz.base64": a GZipBase64BlocksEncoder of `blockSize` (DefaultBlockSize below 1) and
    /// CharsBufferLength. Any other identifier, none included: NotImplementedException
    /// "Compression '<id>' not supported.".
    static std::shared_ptr<IBlocksEncoder> GetBlocksEncoder(const std::optional<std::string>& id, std::int32_t blockSize);
};

}  // namespace Galvora
