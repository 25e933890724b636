#pragma once
// The "gz.base64" block encoding: the text as UTF-8 behind a byte-order mark, gzip-compressed
// (zlib's default level), cut into pieces of P = (blockSize div 4) * 3 - 8 bytes, each Base64
// encoded by itself and wrapped by CloudSaveRawBlock, so a full block text is exactly
// 4 * (blockSize div 4) characters.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "backend/cloudsave/IBlocksEncoder.h"

namespace Galvora {

/// Immutable; the asynchronous forms run the synchronous ones on a worker thread.
class GZipBase64BlocksEncoder final : public IBlocksEncoder {
public:
    static constexpr const char* EncoderId = "gz.base64";
    /// The most a save may decode to: a damaged or hostile save never makes the game allocate
    /// without bound.
    static constexpr std::size_t MaxDecodedBytes = std::size_t{256} << 20;

    /// ArgumentOutOfRangeException for a block size that leaves no payload byte (below 12) or a
    /// buffer length below 1, which would never end.
    GZipBase64BlocksEncoder(std::int32_t blockSize, std::int32_t charsBufferLength,
                            std::size_t maxDecodedBytes = MaxDecodedBytes);

    Platform::Task<std::optional<CloudSaveBlocks>> EncodeAsync(std::optional<std::string> data,
                                                               Platform::CancellationToken cancellationToken) override;
    Platform::Task<std::optional<std::string>> DecodeAsync(std::optional<CloudSaveBlocks> blocks,
                                                           Platform::CancellationToken cancellationToken) override;

    /// The text is handed to the compressor `charsBufferLength` bytes at a time, the token
    /// checked after each step and after each block.
    std::optional<CloudSaveBlocks> Encode(std::optional<std::string_view> data,
                                          const Platform::CancellationToken& cancellationToken) const;
    /// The token is checked after each block and after each step of 64 KiB (at least
    /// `charsBufferLength` bytes) read back.
    /// A leading byte-order mark is dropped (only the first).
    std::optional<std::string> Decode(const std::optional<CloudSaveBlocks>& blocks,
                                      const Platform::CancellationToken& cancellationToken) const;

    /// Gzip bytes inflated to text, `step` bytes at a time with the token checked after each, at
    /// most `maxDecodedBytes`; a leading byte-order mark dropped (only the first).
    static std::string InflateText(std::span<const std::uint8_t> compressed, std::size_t maxDecodedBytes,
                                   std::size_t step, const Platform::CancellationToken& cancellationToken);

    std::int32_t BlockSize() const { return _blockSize; }
    /// The compressed bytes a full block carries.
    std::size_t PieceSize() const;

private:
    std::int32_t _blockSize;
    std::int32_t _charsBufferLengh;
    std::size_t _maxDecodedBytes;
};

}  // namespace Galvora
