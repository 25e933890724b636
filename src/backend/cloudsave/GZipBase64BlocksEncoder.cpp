#include "backend/cloudsave/GZipBase64BlocksEncoder.h"

#include <algorithm>
#include <array>
#include <vector>

#include "backend/cloudsave/CloudSaveRawBlock.h"
#include "platform/core/Errors.h"
#include "platform/data/Base64.h"
#include "platform/data/Gzip.h"
#include "platform/runtime/WorkerPool.h"

namespace Galvora {

namespace {
constexpr std::array<std::uint8_t, 3> ByteOrderMark{0xEF, 0xBB, 0xBF};
constexpr std::size_t ReadStep = 64 * 1024;
// Deflate codes at most 258 bytes in a little over two bits: no stream expands further.
constexpr std::size_t MaxDeflateRatio = 1032;
}

GZipBase64BlocksEncoder::GZipBase64BlocksEncoder(std::int32_t blockSize, std::int32_t charsBufferLength,
                                                 std::size_t maxDecodedBytes)
    : _blockSize(blockSize), _charsBufferLengh(charsBufferLength), _maxDecodedBytes(maxDecodedBytes) {
    if (blockSize / 4 * 3 - CloudSaveRawBlock::UTF8ExtraLength < 1)
        throw Platform::ArgumentOutOfRangeException("blockSize", "A block must carry at least one byte.");
    if (charsBufferLength < 1)
        throw Platform::ArgumentOutOfRangeException("charsBufferLength", "The buffer must hold at least one character.");
}

std::size_t GZipBase64BlocksEncoder::PieceSize() const {
    return static_cast<std::size_t>(_blockSize / 4 * 3 - CloudSaveRawBlock::UTF8ExtraLength);
}

Platform::Task<std::optional<CloudSaveBlocks>> GZipBase64BlocksEncoder::EncodeAsync(
    std::optional<std::string> data, Platform::CancellationToken cancellationToken) {
    return Platform::RunOnWorker([encoder = *this, data = std::move(data), cancellationToken] {
        return encoder.Encode(data ? std::optional<std::string_view>(*data) : std::nullopt, cancellationToken);
    });
}

Platform::Task<std::optional<std::string>> GZipBase64BlocksEncoder::DecodeAsync(std::optional<CloudSaveBlocks> blocks,
                                                                               Platform::CancellationToken cancellationToken) {
    return Platform::RunOnWorker(
        [encoder = *this, blocks = std::move(blocks), cancellationToken] { return encoder.Decode(blocks, cancellationToken); });
}

std::optional<CloudSaveBlocks> GZipBase64BlocksEncoder::Encode(std::optional<std::string_view> data,
                                                               const Platform::CancellationToken& cancellationToken) const {
    if (!data) return std::nullopt;
    CloudSaveBlocks blocks;
    if (data->empty()) return blocks;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(data->data());
    std::vector<std::uint8_t> compressed;
    {
        Platform::GzipCompressor gzip(compressed, data->size());
        gzip.Write(ByteOrderMark);
        const auto step = static_cast<std::size_t>(_charsBufferLengh);
        for (std::size_t at = 0; at < data->size(); at += step) {
            gzip.Write({bytes + at, std::min(step, data->size() - at)});
            cancellationToken.ThrowIfCancellationRequested();
        }
        gzip.Finish();
    }
    const std::size_t piece = PieceSize();
    blocks.reserve(compressed.size() / piece + 1);
    const std::span<const std::uint8_t> all(compressed);
    for (std::size_t at = 0; at < all.size(); at += piece) {
        blocks.push_back(CloudSaveRawBlock::GetBlock(Platform::Base64::Encode(all.subspan(at, std::min(piece, all.size() - at)))));
        cancellationToken.ThrowIfCancellationRequested();
    }
    return blocks;
}

std::optional<std::string> GZipBase64BlocksEncoder::Decode(const std::optional<CloudSaveBlocks>& blocks,
                                                           const Platform::CancellationToken& cancellationToken) const {
    if (!blocks) return std::nullopt;
    std::size_t payloads = 0;
    for (const auto& block : *blocks) payloads += block.size();
    std::vector<std::uint8_t> compressed;
    compressed.reserve(std::max<std::size_t>(1024, payloads / 4 * 3));
    for (const auto& block : *blocks) {
        auto piece = Platform::Base64::Decode(CloudSaveRawBlock::GetPayload(block));
        compressed.insert(compressed.end(), piece.begin(), piece.end());
        cancellationToken.ThrowIfCancellationRequested();
    }
    // Inflated straight into the text, a step of ReadStep bytes at a time: steps of the buffer
    // length alone would keep zlib off its fast path most of the time.
    const std::size_t step = std::max(ReadStep, static_cast<std::size_t>(_charsBufferLengh));
    return InflateText(compressed, _maxDecodedBytes, step, cancellationToken);
}

std::string GZipBase64BlocksEncoder::InflateText(std::span<const std::uint8_t> compressed, std::size_t maxDecodedBytes,
                                                 std::size_t step, const Platform::CancellationToken& cancellationToken) {
    Platform::GzipDecompressor gunzip(compressed, maxDecodedBytes);
    std::string text;
    // Room for the length the trailer states and one byte more, so the read that finds the end
    // needs no growth. The trailer is not checked until the end, so the room is held to what the
    // compressed bytes can expand to; a trailer that says less makes the text grow by doubling,
    // never past the bound and the byte that shows it was passed.
    const std::size_t ceiling = maxDecodedBytes == Platform::Gzip::Unlimited ? maxDecodedBytes : maxDecodedBytes + 1;
    const std::size_t expandable = compressed.size() > maxDecodedBytes / MaxDeflateRatio ? maxDecodedBytes
                                                                                        : compressed.size() * MaxDeflateRatio;
    text.resize(std::min({Platform::GzipDecompressor::StatedLength(compressed), expandable, maxDecodedBytes}) + 1);
    std::size_t length = 0;
    for (;;) {
        // Full at the ceiling cannot happen: the decompressor throws once past the bound.
        if (text.size() == length) text.resize(std::min(text.size() * 2, ceiling));
        const std::size_t room = std::min(step, text.size() - length);
        const std::size_t read = gunzip.Read({reinterpret_cast<std::uint8_t*>(text.data()) + length, room});
        if (read == 0) break;
        length += read;
        cancellationToken.ThrowIfCancellationRequested();
    }
    text.resize(length);
    if (text.size() >= ByteOrderMark.size() && std::equal(ByteOrderMark.begin(), ByteOrderMark.end(), text.begin(),
                                                           [](std::uint8_t mark, char c) { return mark == static_cast<std::uint8_t>(c); }))
        text.erase(0, ByteOrderMark.size());
    return text;
}

}  // namespace Galvora
