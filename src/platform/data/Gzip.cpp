/*
 * Compresses and expands gzip data through zlib, either a whole buffer in one call or piece by
 * piece. The loops share one pattern: Refill hands zlib the next slice of input, the method points
 * it at free output room, and the counters zlib leaves behind tell how much was used and written.
 * ZStream holds the zlib state and ends it only once Started was called, which has to follow a
 * successful init. The incremental compressor takes any number of Write calls and then Finish,
 * which trims the output; the incremental decompressor keeps its place in the input between Read
 * calls. Both decompressing loops carry on with a further member while input remains.
 */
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

// zlib leaves msg null for many codes, so the number is the fallback.
std::string ZlibMessage(const z_stream& stream, int code) {
    return stream.msg ? stream.msg : "zlib error " + std::to_string(code);
}

// Owns a z_stream and ends it however the caller leaves.
class ZStream {
public:
    // The flag has to match the init call made on the stream, because the destructor picks
    // inflateEnd or deflateEnd by it.
    explicit ZStream(bool inflating) : _inflating(inflating) {}
    ~ZStream() {
        if (!_started) return;
        if (_inflating) inflateEnd(&_stream);
        else deflateEnd(&_stream);
    }
    // zlib's internal state points back at its z_stream, so the stream must stay where it was
    // initialised; a copy would also end the same state twice.
    ZStream(const ZStream&) = delete;
    ZStream& operator=(const ZStream&) = delete;
    z_stream& Get() { return _stream; }
    void Started() { _started = true; }

private:
    // Zeroed before init: null allocator fields make zlib use its own defaults, and inflateInit2
    // also looks at the input fields.
    z_stream _stream{};
    bool _inflating;
    bool _started = false;
};

// Feeds the next slice of input when zlib has used up the previous one.
void Refill(z_stream& s, std::span<const std::uint8_t> bytes, std::size_t& offset) {
    if (s.avail_in > 0 || offset >= bytes.size()) return;
    std::size_t slice = std::min(MaxSlice, bytes.size() - offset);
    // zlib declares next_in without const by default but does not write through it.
    s.next_in = const_cast<Bytef*>(bytes.data() + offset);
    s.avail_in = static_cast<uInt>(slice);
    // Counts the bytes handed to zlib, not those it has used up, which is why Remaining adds
    // avail_in.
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
        // Z_FINISH may be given only once the last slice is handed over. An input of 2.5 GiB goes
        // in as 1, 1 and 0.5 GiB, and just the third runs with Z_FINISH. Empty input finishes at
        // once and still yields a valid member.
        int flush = offset >= bytes.size() ? Z_FINISH : Z_NO_FLUSH;
        std::size_t used = out.size();
        std::size_t room = std::max<std::size_t>(Chunk, deflateBound(&s, static_cast<uLong>(Remaining(s, bytes, offset))));
        // avail_out is a 32-bit count too; if this room runs out, the loop adds more on its next
        // round.
        room = std::min(room, MaxSlice);
        out.resize(used + room);
        s.next_out = out.data() + used;
        s.avail_out = static_cast<uInt>(room);
        code = deflate(&s, flush);
        // Drops the room deflate left unwritten, so that out.size() is again the number of
        // compressed bytes when the next round appends.
        out.resize(out.size() - s.avail_out);
        if (code == Z_STREAM_ERROR) throw InvalidOperationException("Gzip compression failed: " + ZlibMessage(s, code));
    }
    return out;
}

std::vector<std::uint8_t> Gzip::Decompress(std::span<const std::uint8_t> bytes, std::size_t maxOutput) {
    std::vector<std::uint8_t> out;
    // Without this, inflate would find no input and the empty buffer would be reported as
    // truncated.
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
        // Checked after each chunk, so the output overshoots the limit by at most 64 KiB before
        // the throw.
        if (out.size() > maxOutput)
            throw InvalidDataException("Gzip data expands beyond the limit of " + std::to_string(maxOutput) + " bytes.");
        if (code == Z_STREAM_END) {
            // Another member may follow, as gzip allows concatenation.
            if (Remaining(s, bytes, offset) == 0) return out;
            // The reset keeps next_in and avail_in, so the next member starts at the first byte
            // after the previous trailer.
            inflateReset(&s);
        } else if (code == Z_BUF_ERROR && Remaining(s, bytes, offset) == 0) {
            // The output had a full chunk of room, so no progress means missing input. A truncated
            // stream may still return Z_OK for its last bytes; the following round then ends here.
            throw InvalidDataException("Gzip data ends before the end of the compressed stream.");
        } else if (code != Z_OK && code != Z_BUF_ERROR) {
            throw InvalidDataException("Gzip data is corrupt: " + ZlibMessage(s, code) + ".");
        }
    }
}

// --- Incremental forms -------------------------------------------------------------------------

struct GzipCompressor::State {
    explicit State(std::vector<std::uint8_t>& out) : output(out) {}
    ZStream z{false};
    // The caller's own vector, which therefore has to outlive the compressor.
    std::vector<std::uint8_t>& output;
    std::size_t used = 0;
    bool finished = false;

    // Runs deflate over the pending input, growing the output (doubling, so growth stays linear)
    // whenever it is full; the bytes beyond `used` are only room.
    void Run(int flush) {
        z_stream& s = z.Get();
        for (;;) {
            // With the smallest start, 64 bytes, the first growth goes to 64 + 65536 = 65600
            // bytes, and doubling takes over from there.
            if (output.size() - used < 64) output.resize(std::max<std::size_t>(output.size() * 2, used + Chunk));
            std::size_t room = std::min(output.size() - used, MaxSlice);
            s.next_out = output.data() + used;
            s.avail_out = static_cast<uInt>(room);
            int code = deflate(&s, flush);
            used += room - s.avail_out;
            if (code == Z_STREAM_ERROR) throw InvalidOperationException("Gzip compression failed: " + ZlibMessage(s, code));
            // Output room left over shows that deflate holds nothing back for lack of space; a
            // full buffer may mean more is waiting, so the loop goes round. When finishing, only
            // Z_STREAM_END proves the trailer is written.
            if (flush == Z_FINISH ? code == Z_STREAM_END : (s.avail_in == 0 && s.avail_out > 0)) return;
        }
    }
};

GzipCompressor::GzipCompressor(std::vector<std::uint8_t>& output, std::size_t initialCapacity, int level)
    : _state(std::make_unique<State>(output)) {
    if (level < -1 || level > 9) throw ArgumentOutOfRangeException("level", "Compression level must be between -1 and 9.");
    z_stream& s = _state->z.Get();
    if (deflateInit2(&s, level, Z_DEFLATED, GzipWindowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw InvalidOperationException("Cannot start gzip compression.");
    _state->z.Started();
    // The caller's vector is changed only after the level check and the init have passed.
    output.clear();
    output.resize(std::max<std::size_t>(initialCapacity, 64));
}

// Defined here because unique_ptr needs the complete State to destroy it.
GzipCompressor::~GzipCompressor() = default;

void GzipCompressor::Write(std::span<const std::uint8_t> bytes) {
    if (_state->finished) throw InvalidOperationException("The gzip member is already finished.");
    z_stream& s = _state->z.Get();
    std::size_t offset = 0;
    while (offset < bytes.size()) {
        s.avail_in = 0;
        Refill(s, bytes, offset);
        // Returns only when the slice is used up, so zlib needs nothing from the caller's bytes
        // after Write.
        _state->Run(Z_NO_FLUSH);
    }
}

void GzipCompressor::Finish() {
    if (_state->finished) return;
    z_stream& s = _state->z.Get();
    s.avail_in = 0;
    _state->Run(Z_FINISH);
    _state->finished = true;
    // Until this point the vector also contains unused room past `used`.
    _state->output.resize(_state->used);
}

struct GzipDecompressor::State {
    ZStream z{true};
    std::span<const std::uint8_t> input;
    std::size_t offset = 0;
    std::size_t produced = 0;
    std::size_t maxOutput = Gzip::Unlimited;
    bool ended = false;
};

GzipDecompressor::GzipDecompressor(std::span<const std::uint8_t> input, std::size_t maxOutput)
    : _state(std::make_unique<State>()) {
    _state->input = input;
    _state->maxOutput = maxOutput;
    // Empty input counts as ended before zlib is even started, so Read returns 0 without touching
    // the stream.
    _state->ended = input.empty();
    if (_state->ended) return;
    if (inflateInit2(&_state->z.Get(), GzipWindowBits) != Z_OK) throw InvalidOperationException("Cannot start gzip decompression.");
    _state->z.Started();
}

GzipDecompressor::~GzipDecompressor() = default;

std::size_t GzipDecompressor::Read(std::span<std::uint8_t> buffer) {
    auto& st = *_state;
    z_stream& s = st.z.Get();
    std::size_t filled = 0;
    // If the data fills the buffer exactly, the trailer may still be unread; the next Read checks
    // it and returns 0. An empty buffer also gives 0, which then says nothing about the end.
    while (!st.ended && filled < buffer.size()) {
        Refill(s, st.input, st.offset);
        std::size_t room = std::min(buffer.size() - filled, MaxSlice);
        s.next_out = buffer.data() + filled;
        s.avail_out = static_cast<uInt>(room);
        int code = inflate(&s, Z_NO_FLUSH);
        filled += room - s.avail_out;
        if (code == Z_STREAM_END) {
            // Another member may follow, as gzip allows concatenation.
            if (Remaining(s, st.input, st.offset) == 0) st.ended = true;
            else inflateReset(&s);
        } else if (code == Z_BUF_ERROR && Remaining(s, st.input, st.offset) == 0) {
            throw InvalidDataException("Gzip data ends before the end of the compressed stream.");
        } else if (code != Z_OK && code != Z_BUF_ERROR) {
            throw InvalidDataException("Gzip data is corrupt: " + ZlibMessage(s, code) + ".");
        }
    }
    st.produced += filled;
    // The total runs over all Read calls, and the bytes beyond the limit are already in the buffer
    // when this throws.
    if (st.produced > st.maxOutput)
        throw InvalidDataException("Gzip data expands beyond the limit of " + std::to_string(st.maxOutput) + " bytes.");
    return filled;
}

std::size_t GzipDecompressor::StatedLength(std::span<const std::uint8_t> input) {
    // A member takes at least a 10-byte header and an 8-byte trailer; anything shorter gives 0,
    // meaning no hint.
    if (input.size() < 18) return 0;
    const auto* end = input.data() + input.size();
    // The trailer's last four bytes are little-endian: 00 01 00 00 gives 256.
    return static_cast<std::size_t>(end[-4]) | static_cast<std::size_t>(end[-3]) << 8 |
           static_cast<std::size_t>(end[-2]) << 16 | static_cast<std::size_t>(end[-1]) << 24;
}

}  // namespace Platform
