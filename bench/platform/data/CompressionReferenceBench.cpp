// The cloud save's encoding ("gz.base64") of about 1 MB of record text against zlib's compress2
// and a plain Base64 loop on the same bytes, and Base64 alone; the report ends with the ratios.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

#include "LevelRecord.h"
#include "bench/support/RatioReport.h"
#include "platform/data/Base64.h"
#include "platform/data/Gzip.h"
#include "platform/data/RecordSerializer.h"

namespace {

// The plain loop: three bytes to four letters, appended.
std::string PlainBase64(const std::uint8_t* bytes, std::size_t size) {
    // Each letter stands for six bits, so its position in this string is its value and the order
    // must not change.
    static constexpr char Letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    // Rounds up to whole groups of three bytes, four letters each: 4 bytes give (4 + 2) / 3 * 4 =
    // 8. With the room reserved, the appends below never reallocate.
    out.reserve((size + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= size; i += 3) {
        // Packs three bytes into the low 24 bits, first byte highest, then cuts them into four
        // six-bit values. The bytes 4D 61 6E give 19, 22, 5, 46, which is "TWFu".
        std::uint32_t n = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
        out += Letters[(n >> 18) & 63];
        out += Letters[(n >> 12) & 63];
        out += Letters[(n >> 6) & 63];
        out += Letters[n & 63];
    }
    // One or two bytes may remain. The absent ones count as zero bits and '=' fills the group up
    // to four letters: the single byte 4D gives 19 and 16, so "TQ==".
    if (std::size_t left = size - i; left > 0) {
        std::uint32_t n = (bytes[i] << 16) | (left == 2 ? bytes[i + 1] << 8 : 0);
        out += Letters[(n >> 18) & 63];
        out += Letters[(n >> 12) & 63];
        out += left == 2 ? Letters[(n >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    // The benchmarks below capture the bytes by reference, so they must live until the run at the
    // end of main is over.
    std::string text = Platform::RecordSerializer::ToJson(DataBench::MakeLevel(8000));
    std::vector<std::uint8_t> bytes(text.begin(), text.end());
    std::printf("input: %zu bytes of record text\n", bytes.size());
    using BenchSupport::Repeated;
    Repeated(benchmark::RegisterBenchmark("GzipBase64/ours", [&](benchmark::State& state) {
        for (auto _ : state) benchmark::DoNotOptimize(Platform::Base64::Encode(Platform::Gzip::Compress(bytes)));
        state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
    }));
    // The reference side: zlib at its default level followed by the plain loop. compress2 writes
    // the zlib format, while the other side goes through the Gzip class.
    Repeated(benchmark::RegisterBenchmark("GzipBase64/zlib", [&](benchmark::State& state) {
        // compressBound gives the largest size the output can have, so one buffer allocated
        // outside the loop is enough for each pass.
        std::vector<std::uint8_t> packed(compressBound(static_cast<uLong>(bytes.size())));
        for (auto _ : state) {
            // compress2 takes the capacity in this variable and leaves the compressed length
            // there. It has to be set anew in each pass, or the next call would see the previous
            // length as its capacity.
            uLongf size = static_cast<uLongf>(packed.size());
            compress2(packed.data(), &size, bytes.data(), static_cast<uLong>(bytes.size()), Z_DEFAULT_COMPRESSION);
            benchmark::DoNotOptimize(PlainBase64(packed.data(), size));
        }
        state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
    }));
    Repeated(benchmark::RegisterBenchmark("Base64/ours", [&](benchmark::State& state) {
        for (auto _ : state) benchmark::DoNotOptimize(Platform::Base64::Encode(bytes));
        state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
    }));
    // Encodes the uncompressed bytes, so the Base64 pair is compared without any effect of
    // compression.
    Repeated(benchmark::RegisterBenchmark("Base64/plain", [&](benchmark::State& state) {
        for (auto _ : state) benchmark::DoNotOptimize(PlainBase64(bytes.data(), bytes.size()));
        state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
    }));
    // Each entry names a benchmark, its reference and a ratio limit. The names repeat those
    // registered above, so a renamed benchmark must be changed here too.
    return BenchSupport::RunWithRatios(argc, argv, {{"GzipBase64/ours", "GzipBase64/zlib", 1.1}, {"Base64/ours", "Base64/plain", 1.2}});
}
