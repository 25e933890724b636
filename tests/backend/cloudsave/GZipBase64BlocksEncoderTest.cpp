/*
 * Pins the cloud-save block format from both ends: how a text's gzip bytes are cut into JSON
 * blocks of limited length, and how such blocks join back into the same text. The helpers unwrap
 * blocks so that sizes can be asserted on gzip bytes instead of on text. Most tests call Encode
 * and Decode directly; the worker test goes through tasks, which the fixture pumps to completion.
 * Damaged blocks, unknown encodings, bad constructor arguments, cancelled tokens and texts over
 * the limit are checked as failures.
 */
#include "backend/cloudsave/GZipBase64BlocksEncoder.h"

#include <gtest/gtest.h>

#include <random>

#include "backend/cloudsave/CloudSaveRawBlock.h"
#include "backend/cloudsave/CloudSaveServiceUtils.h"
#include "platform/core/Errors.h"
#include "platform/data/Base64.h"
#include "platform/data/Gzip.h"
#include "support/FrameLoopFixture.h"

namespace {

using namespace Galvora;

/// Bytes that do not compress, so every byte more of text is a byte more of gzip.
std::string Incompressible(std::size_t length, unsigned seed = 7) {
    // The standard fixes this generator's sequence, so a length and seed give the same bytes on
    // every run. They are arbitrary bytes, not valid UTF-8, and the encoder has to carry them
    // unchanged.
    std::mt19937 random(seed);
    std::string text(length, '\0');
    for (auto& c : text) c = static_cast<char>(random() & 0xFF);
    return text;
}

// Decodes each payload before joining. A full piece of 760 bytes is 253 groups of three and one
// byte more, so it ends in padding itself; joining the Base64 strings first would leave padding in
// the middle.
std::vector<std::uint8_t> Compressed(const CloudSaveBlocks& blocks) {
    std::vector<std::uint8_t> bytes;
    for (const auto& block : blocks) {
        auto piece = Platform::Base64::Decode(CloudSaveRawBlock::GetPayload(block));
        bytes.insert(bytes.end(), piece.begin(), piece.end());
    }
    return bytes;
}

/// Blocks of a text whose gzip form is exactly `gzipBytes` long.
CloudSaveBlocks BlocksOfGzipSize(const GZipBase64BlocksEncoder& encoder, std::size_t gzipBytes) {
    // The gzip form is longer than a random text, so the length is corrected by the difference
    // until it fits. With a target of 760, a first result of 786 bytes would make the next length
    // 760 + 760 - 786 = 734.
    std::size_t length = gzipBytes;
    for (int attempt = 0; attempt < 50; ++attempt) {
        auto blocks = *encoder.Encode(Incompressible(length), {});
        const auto size = Compressed(blocks).size();
        if (size == gzipBytes) return blocks;
        length = length + gzipBytes - size;
    }
    // Not fatal: the caller gets an empty list and must check for it before using front() or
    // back().
    ADD_FAILURE() << "no text compresses to " << gzipBytes << " bytes";
    return {};
}

// Counts whole blocks, including the 8 characters of JSON around the payload.
std::vector<std::size_t> LengthsOf(const CloudSaveBlocks& blocks) {
    std::vector<std::size_t> lengths;
    for (const auto& block : blocks) lengths.push_back(block.size());
    return lengths;
}

class GZipBase64BlocksEncoderTest : public TestSupport::FrameLoopTest {
protected:
    // Rethrows a fault as the task's own exception, so EXPECT_THROW around this call can check its
    // type. If the pumping gives up, a failure is recorded and the task is still read.
    template <class T>
    T Awaited(Platform::Task<T>& task) {
        EXPECT_TRUE(PumpUntil([&] { return task.IsCompleted(); }));
        if (task.IsFaulted()) std::rethrow_exception(task.Error());
        return task.Result();
    }
};

TEST_F(GZipBase64BlocksEncoderTest, BlocksAreCutByTheGzipBytesAPieceHolds) {
    struct Case {
        std::int32_t blockSize;
        std::size_t gzipBytes;
        std::vector<std::size_t> lengths;
    };
    // Around the payload stand 8 characters, so 1024 leaves 1016, which 760 gzip bytes fill
    // exactly. Byte 761 opens a second block of 4 + 8 = 12 characters; 764 leaves four bytes, 8 +
    // 8 = 16. A size of 1027 gains nothing, as Base64 grows by four characters at a time.
    const Case cases[] = {
        {1024, 760, {1024}},
        {1024, 761, {1024, 12}},
        {1024, 764, {1024, 16}},
        {1024, 1521, {1024, 1024, 12}},
        {1027, 761, {1024, 12}},
        {524288, 393208, {524288}},
        {524288, 393209, {524288, 12}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.blockSize) + " / " + std::to_string(c.gzipBytes));
        GZipBase64BlocksEncoder encoder(c.blockSize, 1024);
        auto blocks = BlocksOfGzipSize(encoder, c.gzipBytes);
        EXPECT_EQ(c.lengths, LengthsOf(blocks));
        if (!blocks.empty() && c.lengths.size() > 1) {
            EXPECT_TRUE(blocks.back().ends_with("==\"}")) << "one byte left: two padding characters";
            EXPECT_TRUE(blocks.front().ends_with("\"}"));
        }
    }
    EXPECT_EQ(393208u, GZipBase64BlocksEncoder(524288, 1024).PieceSize());
    EXPECT_EQ(760u, GZipBase64BlocksEncoder(1027, 1024).PieceSize());
}

TEST_F(GZipBase64BlocksEncoderTest, BlocksJoinedAreAGzipFileOfTheMarkedUtf8Text) {
    // A hex escape swallows every hex digit after it, so the letters b and e that follow one are
    // written as \x62 and \x65.
    const std::string text = "Umzug \xC3\xBC\x62\x65r die Stra\xC3\x9F\x65 \xE2\x98\x83 " + std::string(3000, 'k');
    GZipBase64BlocksEncoder encoder(1024, 1024);
    auto blocks = *encoder.Encode(text, {});
    ASSERT_FALSE(blocks.empty());
    for (const auto& block : blocks) {
        EXPECT_TRUE(block.starts_with("{\"r\":\"")) << block.substr(0, 12);
        EXPECT_TRUE(block.ends_with("\"}"));
    }
    // H4sI is the Base64 form of 1F 8B 08, the gzip signature and the deflate method.
    EXPECT_TRUE(CloudSaveRawBlock::GetPayload(blocks.front()).starts_with("H4sI"));
    auto plain = Platform::Gzip::Decompress(Compressed(blocks));
    EXPECT_EQ("\xEF\xBB\xBF" + text, std::string(plain.begin(), plain.end()));
}

TEST_F(GZipBase64BlocksEncoderTest, DecodingGivesTheEncodedTextBack) {
    // The third text begins with a mark of its own: decoding must take off only the one that
    // encoding added. Its literal is split so that the letter a is not read as part of the escape
    // before it.
    const std::string cases[] = {
        "{\"LevelNumber\":12}",
        "\xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x8F\xA0 caf\xC3\xA9",
        "\xEF\xBB\xBF" "a text that starts with its own byte-order mark",
        Incompressible(5000),
        std::string(200000, 'x'),
    };
    GZipBase64BlocksEncoder encoder(1024, 1024);
    for (const auto& text : cases) {
        SCOPED_TRACE(text.substr(0, 20));
        auto blocks = encoder.Encode(text, {});
        ASSERT_TRUE(blocks.has_value());
        EXPECT_EQ(text, encoder.Decode(blocks, {}));
    }
    // Empty and absent differ: an empty text gives a list without blocks, no text gives no list.
    EXPECT_EQ(std::vector<std::string>{}, encoder.Encode(std::string(), {}));
    EXPECT_FALSE(encoder.Encode(std::nullopt, {}).has_value());
    EXPECT_FALSE(encoder.Decode(std::nullopt, {}).has_value());
}

TEST_F(GZipBase64BlocksEncoderTest, AMissingSwappedOrAlteredBlockFailsWithoutText) {
    GZipBase64BlocksEncoder encoder(1024, 1024);
    // About 3000 gzip bytes need four pieces, since three hold only 3 * 760 = 2280. Blocks 1 and 2
    // are therefore both full, and swapping them changes no length.
    const auto blocks = *encoder.Encode(Incompressible(3000), {});
    ASSERT_EQ(4u, blocks.size());
    struct Case {
        const char* name;
        CloudSaveBlocks blocks;
    };
    auto swapped = blocks;
    std::swap(swapped[1], swapped[2]);
    auto altered = blocks;
    // Position 100 lies inside the payload and both letters are valid Base64, so the block still
    // decodes and the damage has to show in the gzip data.
    altered[1][100] = altered[1][100] == 'A' ? 'B' : 'A';
    auto last = blocks;
    last.pop_back();
    auto middle = blocks;
    middle.erase(middle.begin() + 1);
    auto doubled = blocks;
    doubled.push_back(blocks.back());
    const Case cases[] = {{"swapped", swapped}, {"altered", altered}, {"last missing", last},
                          {"middle missing", middle}, {"one twice", doubled}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_ANY_THROW(encoder.Decode(c.blocks, {}));
    }
}

TEST_F(GZipBase64BlocksEncoderTest, PayloadsAreFoundBetweenTheMembersQuotationMarks) {
    struct Case {
        const char* block;
        std::optional<std::string> payload;  // none: broken
    };
    // Spaces before the opening quotation mark are accepted and an empty payload is valid, while a
    // number or a missing closing mark is broken.
    const Case cases[] = {
        {R"({"r":"x"})", "x"},  {R"({"r": "x"})", "x"}, {R"({"r":""})", ""}, {R"({"r":"QUJD"})", "QUJD"},
        {R"({"r":5})", {}},     {R"({"r":12345})", {}}, {"{\"r\":", {}},     {"", {}},
        {R"({"r":"abc)", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.block);
        if (c.payload) {
            EXPECT_EQ(*c.payload, CloudSaveRawBlock::GetPayload(c.block));
            continue;
        }
        try {
            CloudSaveRawBlock::GetPayload(c.block);
            ADD_FAILURE() << "read a payload";
        } catch (const Platform::FormatException& error) {
            EXPECT_EQ("Raw block format is broken.", error.Message());
        }
    }
    EXPECT_EQ(R"({"r":"QUJD"})", CloudSaveRawBlock::GetBlock("QUJD"));
}

TEST_F(GZipBase64BlocksEncoderTest, TheFactoryKnowsOnlyItsOneEncoding) {
    // A block size of 0 asks for the default of 524288; 1024 is taken as given.
    auto encoder = std::dynamic_pointer_cast<GZipBase64BlocksEncoder>(CloudSaveServiceUtils::GetBlocksEncoder("gz.base64", 0));
    ASSERT_NE(nullptr, encoder);
    EXPECT_EQ(524288, encoder->BlockSize());
    EXPECT_EQ(1024, std::dynamic_pointer_cast<GZipBase64BlocksEncoder>(CloudSaveServiceUtils::GetBlocksEncoder("gz.base64", 1024))
                        ->BlockSize());
    // The id is compared with its case, and an absent id is reported as an empty name.
    for (const std::optional<std::string>& id : {std::optional<std::string>("lz4"), std::optional<std::string>("GZ.BASE64"),
                                                 std::optional<std::string>()}) {
        try {
            CloudSaveServiceUtils::GetBlocksEncoder(id, 0);
            ADD_FAILURE() << "made an encoder of " << id.value_or("none");
        } catch (const Platform::NotImplementedException& error) {
            EXPECT_EQ("Compression '" + id.value_or("") + "' not supported.", error.Message());
        }
    }
    // One Base64 group needs 8 + 4 = 12 characters, so a block of 11 could hold no data.
    EXPECT_THROW(GZipBase64BlocksEncoder(11, 1024), Platform::ArgumentOutOfRangeException);
    EXPECT_THROW(GZipBase64BlocksEncoder(1024, 0), Platform::ArgumentOutOfRangeException);
}

TEST_F(GZipBase64BlocksEncoderTest, WorkersEncodeAndDecodeAndStopAtACancelledToken) {
    GZipBase64BlocksEncoder encoder(1024, 1024);
    const std::string text = Incompressible(4000, 3);
    auto encoding = encoder.EncodeAsync(text, {});
    auto blocks = Awaited(encoding);
    auto decoding = encoder.DecodeAsync(blocks, {});
    EXPECT_EQ(text, Awaited(decoding));

    // Cancelled before the work is started, so the outcome doesn't depend on how fast a worker
    // runs.
    Platform::CancellationTokenSource cancelled;
    cancelled.Cancel();
    auto stoppedEncode = encoder.EncodeAsync(text, cancelled.Token());
    EXPECT_THROW(Awaited(stoppedEncode), Platform::OperationCanceledException);
    auto stoppedDecode = encoder.DecodeAsync(blocks, cancelled.Token());
    EXPECT_THROW(Awaited(stoppedDecode), Platform::OperationCanceledException);
}

TEST_F(GZipBase64BlocksEncoderTest, ASaveThatExpandsBeyondTheBoundFails) {
    const std::string text(300000, '0');
    auto blocks = GZipBase64BlocksEncoder(1024, 1024).Encode(text, {});
    // The limit counts the three bytes of the byte-order mark as well: 300003 lets this text
    // through, 300000 doesn't.
    EXPECT_EQ(text, GZipBase64BlocksEncoder(1024, 1024, text.size() + 3).Decode(blocks, {}));
    try {
        GZipBase64BlocksEncoder(1024, 1024, text.size()).Decode(blocks, {});
        ADD_FAILURE() << "decoded past the bound";
    } catch (const Platform::Exception& error) {
        EXPECT_NE(std::string::npos, error.Message().find("beyond the limit")) << error.Message();
    }
}

}  // namespace
