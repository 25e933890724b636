// What decoding a cloud save allocates, whatever its gzip trailer claims. Counts every allocation
// of the process, so it lives in a test program of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backend/cloudsave/CloudSaveRawBlock.h"
#include "backend/cloudsave/GZipBase64BlocksEncoder.h"
#include "platform/data/Base64.h"
#include "platform/data/DataErrors.h"
#include "platform/data/Gzip.h"
#include "support/CountingAllocator.h"

namespace {

using Galvora::GZipBase64BlocksEncoder;

std::vector<std::uint8_t> MarkedGzip(const std::string& text) {
    std::vector<std::uint8_t> bytes{0xEF, 0xBB, 0xBF};
    bytes.insert(bytes.end(), text.begin(), text.end());
    return Platform::Gzip::Compress(bytes);
}

Galvora::CloudSaveBlocks OneBlock(const std::vector<std::uint8_t>& gzip) {
    return {Galvora::CloudSaveRawBlock::GetBlock(Platform::Base64::Encode(gzip))};
}

// The trailer is checked only at the end of the stream, so until then it is a claim: the text's
// room follows what the compressed bytes can expand to.
TEST(GZipBase64BlocksEncoderMemory, ASaveWhoseTrailerClaimsGigabytesAllocatesWhatItsBytesCanHold) {
    auto forged = MarkedGzip("{}");
    ASSERT_EQ(25u, forged.size());
    std::fill(forged.end() - 4, forged.end(), std::uint8_t{0xFF});  // 4 GiB less a byte
    const auto blocks = OneBlock(forged);
    const GZipBase64BlocksEncoder encoder(1024, 1024);
    const std::size_t bytes = TestSupport::BytesAllocatedDuring(
        [&] { EXPECT_THROW(encoder.Decode(blocks, {}), Platform::InvalidDataException) << "the length check fails"; });
    EXPECT_LT(bytes, std::size_t{1} << 20);
}

// Gzip members may follow each other, and the trailer read is the last one's: a text longer than
// it states grows by doubling and comes back whole.
TEST(GZipBase64BlocksEncoderMemory, ATextLongerThanItsTrailerStatesGrowsByDoublingAndDecodesWhole) {
    std::string text;
    for (int i = 0; text.size() < 300000; ++i) text += "{\"slot\":" + std::to_string(i * 7919 % 100003) + "},";
    auto gzip = MarkedGzip(text);
    const auto tail = Platform::Gzip::Compress(std::vector<std::uint8_t>{'!'});
    gzip.insert(gzip.end(), tail.begin(), tail.end());
    const auto blocks = OneBlock(gzip);
    const GZipBase64BlocksEncoder encoder(1 << 20, 1024);
    std::optional<std::string> decoded;
    const std::size_t bytes = TestSupport::BytesAllocatedDuring([&] { decoded = encoder.Decode(blocks, {}); });
    EXPECT_EQ(text + "!", decoded);
    // Doubling from a room of two bytes: all the rooms together under twice the last, which is
    // under twice the text; besides them, the save's own blocks and bytes.
    EXPECT_LT(bytes, 8 * text.size());
}

}  // namespace
