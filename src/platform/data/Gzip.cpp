#include "platform/data/Gzip.h"

#include <zlib.h>

#include <algorithm>
#include <string>

#include "platform/core/Errors.h"
#include "platform/data/DataErrors.h"

namespace Platform {
namespace {

// Window bits 15 plus 16 selects the gzip wrapper instead of zlib's own.
constexpr int GzipWindowBits = 15 + 16;
constexpr std::size_t Chunk = 64 * 1024;
// zlib counts in 32-bit units; larger buffers are fed in slices.
constexpr std::size_t MaxSlice = 1u << 30;

std::string ZlibMessage(const z_stream& stream, int code) {
    return stream.msg ? stream.msg : "zlib error " + std::to_string(code);
}

// Owns a z_stream and ends it however the caller leaves.
class ZStream {
public:
    explicit ZStream(bool inflating) : _inflating(inflating) {}
    ~ZStream() {
        if (!_started) return;
        if (_inflating) inflateEnd(&_stream);
        else deflateEnd(&_stream);
    }
    ZStream(const ZStream&) = delete;
    ZStream& operator=(const ZStream&) = delete;
    z_stream& Get() { return _stream; }
    void Started() { _started = true; }

private:
    z_stream _stream{};
    bool _inflating;
    bool _started = false;
};

// Feeds the next slice of input when zlib has used up the previous one.
void Refill(z_stream& s, std::span<const std::uint8_t> bytes, std::size_t& offset) {
    if (s.avail_in > 0 || offset >= bytes.size()) return;
    std::size_t slice = std::min(MaxSlice, bytes.size() - offset);
    s.next_in = const_cast<Bytef*>(bytes.data() + offset);
    s.avail_in = static_cast<uInt>(slice);
    offset += slice;
}

std::size_t Remaining(const z_stream& s, std::span<const std::uint8_t> bytes, std::size_t offset) {
    return s.avail_in + (bytes.size() - offset);
}

}  // namespace

std::vector<std::uint8_t> Gzip::Compress(std::span<const std::uint8_t> bytes, int level) {
    if (level < -1 || level > 9) throw ArgumentOutOfRangeException("level", "Compression level must be between -1 and 9.");
    ZStream z(false);
    z_stream& s = z.Get();
    if (deflateInit2(&s, level, Z_DEFLATED, GzipWindowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw InvalidOperationException("Cannot start gzip compression.");
    z.Started();
    // Room for the whole stream at once (zlib's bound), so it is compressed in one pass; input
    // beyond zlib's 32-bit counts is fed in slices.
    std::vector<std::uint8_t> out;
    std::size_t offset = 0;
    int code = Z_OK;
    while (code != Z_STREAM_END) {
        Refill(s, bytes, offset);
        int flush = offset >= bytes.size() ? Z_FINISH : Z_NO_FLUSH;
        std::size_t used = out.size();
        std::size_t room = std::max<std::size_t>(Chunk, deflateBound(&s, static_cast<uLong>(Remaining(s, bytes, offset))));
        room = std::min(room, MaxSlice);
        out.resize(used + room);
        s.next_out = out.data() + used;
        s.avail_out = static_cast<uInt>(room);
        code = deflate(&s, flush);
        out.resize(out.size() - s.avail_out);
        if (code == Z_STREAM_ERROR) throw InvalidOperationException("Gzip compression failed: " + ZlibMessage(s, code));
    }
    return out;
}

std::vector<std::uint8_t> Gzip::Decompress(std::span<const std::uint8_t> bytes, std::size_t maxOutput) {
    std::vector<std::uint8_t> out;
    if (bytes.empty()) return out;
    ZStream z(true);
    z_stream& s = z.Get();
    if (inflateInit2(&s, GzipWindowBits) != Z_OK) throw InvalidOperationException("Cannot start gzip decompression.");
    z.Started();
    std::size_t offset = 0;
    for (;;) {
        Refill(s, bytes, offset);
        std::size_t used = out.size();
        out.resize(used + Chunk);
        s.next_out = out.data() + used;
        s.avail_out = static_cast<uInt>(Chunk);
        int code = inflate(&s, Z_NO_FLUSH);
        out.resize(out.size() - s.avail_out);
        if (out.size() > maxOutput)
            throw InvalidDataException("Gzip data expands beyond the limit of " + std::to_string(maxOutput) + " bytes.");
        if (code == Z_STREAM_END) {
            // Another member may follow, as gzip allows concatenation.
            if (Remaining(s, bytes, offset) == 0) return out;
            inflateReset(&s);
        } else if (code == Z_BUF_ERROR && Remaining(s, bytes, offset) == 0) {
            throw InvalidDataException("Gzip data ends before the end of the compressed stream.");
        } else if (code != Z_OK && code != Z_BUF_ERROR) {
            throw InvalidDataException("Gzip data is corrupt: " + ZlibMessage(s, code) + ".");
        }
    }
}

}  // namespace Platform
