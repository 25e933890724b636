// Encoding and decoding of save records of 1 and 8 MB into cloud-save blocks, beside zlib's own
// gzip (level 6, the same default) and Base64 of the same bytes in one pass. Target: within 1.2x.
#include <benchmark/benchmark.h>

#include <zlib.h>

#include <random>
#include <string>
#include <vector>

#include "bench/support/RatioReport.h"
#include "backend/cloudsave/CloudSaveServiceUtils.h"
#include "backend/cloudsave/GZipBase64BlocksEncoder.h"
#include "platform/data/Base64.h"

namespace {

using Galvora::GZipBase64BlocksEncoder;

/// A save-like JSON record of about `bytes`: objects of ids, positions and counters.
std::string Record(std::size_t bytes) {
    std::mt19937 random(42);
    std::string text = "{\"Objects\":[";
    // The length is tested before each object is added, so the text ends slightly above the
    // requested size, by at most one object and the closing brackets.
    for (int i = 0; text.size() < bytes; ++i) {
        if (i) text += ',';
        // The first position lies between 0 and 9.99 and is written with six decimals: a remainder
        // of 734 becomes 7.340000.
        text += "{\"h\":" + std::to_string(random()) + ",\"p\":[" + std::to_string(random() % 1000 / 100.0) + "," +
                std::to_string(random() % 500) + "],\"g\":\"item-" + std::to_string(random() % 5000) + "\",\"r\":" +
                std::to_string(random() % 4) + "}";
    }
    return text + "]}";
}

const std::string& RecordOf(std::int64_t megabytes) {
    // Both records are built on the first call and kept, so the library can enter a benchmark
    // function several times without making them again. An argument other than 1 selects the
    // larger one.
    static const std::string one = Record(1 << 20), eight = Record(8 << 20);
    return megabytes == 1 ? one : eight;
}

GZipBase64BlocksEncoder Encoder() {
    return GZipBase64BlocksEncoder(Galvora::CloudSaveServiceUtils::DefaultBlockSize,
                                   Galvora::CloudSaveServiceUtils::CharsBufferLength);
}

std::vector<std::uint8_t> ZlibGzip(const std::string& text) {
    z_stream s{};
    // Adding 16 to the window bits of 15 makes zlib write a gzip header and trailer around the
    // deflate data.
    deflateInit2(&s, 6, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    // The bound covers the worst case for this input, which lets a single call with Z_FINISH
    // complete the stream without growing the buffer.
    std::vector<std::uint8_t> out(deflateBound(&s, text.size()));
    s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    s.avail_in = static_cast<uInt>(text.size());
    s.next_out = out.data();
    s.avail_out = static_cast<uInt>(out.size());
    deflate(&s, Z_FINISH);
    out.resize(s.total_out);
    deflateEnd(&s);
    return out;
}

// The caller must pass the unpacked size, since the output buffer is never enlarged.
std::string ZlibGunzip(const std::vector<std::uint8_t>& bytes, std::size_t size) {
    z_stream s{};
    inflateInit2(&s, 15 + 16);
    std::string out(size, '\0');
    s.next_in = const_cast<Bytef*>(bytes.data());
    s.avail_in = static_cast<uInt>(bytes.size());
    s.next_out = reinterpret_cast<Bytef*>(out.data());
    s.avail_out = static_cast<uInt>(out.size());
    inflate(&s, Z_FINISH);
    // Cutting the text to what was really produced lets the caller's size check notice a short
    // result.
    out.resize(s.total_out);
    inflateEnd(&s);
    return out;
}

// Throughput counts the uncompressed text for encoding and decoding alike, so the rates of blocks
// and reference can be compared directly.
void Finish(benchmark::State& state, std::size_t bytes) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

void EncodeBlocks(benchmark::State& state) {
    const auto& text = RecordOf(state.range(0));
    const auto encoder = Encoder();
    for (auto _ : state) benchmark::DoNotOptimize(encoder.Encode(text, {}));
    Finish(state, text.size());
}

void EncodeReference(benchmark::State& state) {
    const auto& text = RecordOf(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(Platform::Base64::Encode(ZlibGzip(text)));
    Finish(state, text.size());
}

void DecodeBlocks(benchmark::State& state) {
    const auto& text = RecordOf(state.range(0));
    const auto encoder = Encoder();
    // The blocks are made once before the loop, so only decoding is timed.
    const auto blocks = encoder.Encode(text, {});
    for (auto _ : state) {
        auto decoded = encoder.Decode(blocks, {});
        // Comparing lengths costs next to nothing inside the timed loop, whereas comparing 8 MB of
        // text would add to the figure.
        if (decoded->size() != text.size()) state.SkipWithError("the record did not come back");
    }
    Finish(state, text.size());
}

void DecodeReference(benchmark::State& state) {
    const auto& text = RecordOf(state.range(0));
    const auto base64 = Platform::Base64::Encode(ZlibGzip(text));
    for (auto _ : state) {
        auto decoded = ZlibGunzip(Platform::Base64::Decode(base64), text.size());
        if (decoded.size() != text.size()) state.SkipWithError("the record did not come back");
    }
    Finish(state, text.size());
}

}  // namespace

// The argument is the record size in megabytes and becomes part of the run's name, as in
// EncodeBlocks/8. The ratio pairs in main look runs up by these names, so both must change
// together.
BENCHMARK(EncodeBlocks)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);
BENCHMARK(EncodeReference)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);
BENCHMARK(DecodeBlocks)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);
BENCHMARK(DecodeReference)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return BenchSupport::RunWithRatios(argc, argv,
                                       {{"EncodeBlocks/1", "EncodeReference/1", 1.2},
                                        {"EncodeBlocks/8", "EncodeReference/8", 1.2},
                                        {"DecodeBlocks/1", "DecodeReference/1", 1.2},
                                        {"DecodeBlocks/8", "DecodeReference/8", 1.2}});
}
