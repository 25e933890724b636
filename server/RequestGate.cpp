/*
 * Takes one HTTP request off a stream, piece by piece, and turns it into either a plain request
 * the library can read or a refusal. Input buffers what the client sent; Read first waits there
 * for the whole head, lets ParseHead split it, then settles how the body is framed and coded
 * before taking any of it. Body bytes, chunked or not, then go through one path that checks the
 * raw size, stores them and feeds InflatedCount. The order matters: each step relies on the limits
 * and checks of the step before it, and the first failure ends the reading.
 */
#include "server/RequestGate.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "server/BackendRefusals.h"

namespace Server {
namespace {

// Sizes both a single read from the stream and the scratch buffer for inflating, so it also bounds
// how far the inflated count can run past its limit in one round.
constexpr std::size_t ReadPiece = 16 * 1024;
/// A chunk's size line with its extensions.
constexpr std::size_t MaxChunkLineBytes = 1024;

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a plain char above 127 may be.
    for (auto& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

/// What the client sent and the gate has not taken yet.
class Input {
public:
    explicit Input(httplib::Stream& stream) : _stream(stream) {}

    // Callers erase what they have used from the front; a view into this string is invalid after
    // that or after a Fill().
    std::string& Pending() { return _pending; }
    /// More bytes in Pending(); false when the client stopped or ran out of time.
    bool Fill() {
        std::array<char, ReadPiece> buffer;
        const auto got = _stream.read(buffer.data(), buffer.size());
        // Zero and negative results are treated alike, and what was already pending stays as it
        // was.
        if (got <= 0) return false;
        _pending.append(buffer.data(), static_cast<std::size_t>(got));
        return true;
    }
    // TooLong and Cut are kept apart because Read answers them differently: bad framing for the
    // first, an incomplete body for the second.
    enum class Line { Read, TooLong, Cut };
    /// The next line without its CRLF.
    Line ReadLine(std::string& line, std::size_t limit) {
        for (;;) {
            if (auto end = _pending.find("\r\n"); end != std::string::npos) {
                // The limit counts the line without its CRLF, so a limit of 0 accepts nothing but
                // an empty line.
                if (end > limit) return Line::TooLong;
                line = _pending.substr(0, end);
                _pending.erase(0, end + 2);
                return Line::Read;
            }
            // A CR alone may be the start of the line's end.
            if (_pending.size() > limit + 1) return Line::TooLong;
            if (!Fill()) return Line::Cut;
        }
    }

private:
    httplib::Stream& _stream;
    std::string _pending;
};

/// Inflates a body as it arrives only to count its bytes: nothing inflated is kept.
class InflatedCount {
public:
    // TooLarge becomes a 413 in Read, Corrupt a 400.
    enum class State { Fine, TooLarge, Corrupt };

    // When not active, zlib is never touched and Feed answers Fine to everything, so Read can feed
    // plain bodies through the same path.
    explicit InflatedCount(bool active) : _active(active) {
        // Windows bits 15 + 32 take a gzip or a zlib stream, as the library's decompressor does.
        if (_active && inflateInit2(&_stream, 15 + 32) != Z_OK) _broken = true;
    }
    ~InflatedCount() {
        // inflateEnd may only follow an inflateInit2 that succeeded, hence the check of both
        // flags.
        if (_active && !_broken) inflateEnd(&_stream);
    }
    // Copying is ruled out because two copies would share zlib's internal state and both release
    // it.
    InflatedCount(const InflatedCount&) = delete;
    InflatedCount& operator=(const InflatedCount&) = delete;

    State Feed(std::string_view bytes, std::size_t limit) {
        if (!_active || bytes.empty()) return State::Fine;
        // A piece arriving after the compressed stream has ended is as wrong as extra bytes within
        // the last piece, which are caught below.
        if (_broken || _ended) return State::Corrupt;
        // zlib declares its input pointer without const, but inflate does not write through it.
        _stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
        _stream.avail_in = static_cast<uInt>(bytes.size());
        std::array<Bytef, ReadPiece> scratch;
        do {
            _stream.next_out = scratch.data();
            _stream.avail_out = static_cast<uInt>(scratch.size());
            const int result = inflate(&_stream, Z_NO_FLUSH);
            // What this round produced is the scratch space it used up; the next round overwrites
            // the bytes themselves.
            _inflated += scratch.size() - _stream.avail_out;
            // Checked after each round, so a small body that inflates hugely is stopped at most
            // one scratch buffer past the limit.
            if (_inflated > limit) return State::TooLarge;
            if (result == Z_STREAM_END) {
                _ended = true;
                // Bytes after the end would be inflated by nobody.
                return _stream.avail_in == 0 ? State::Fine : State::Corrupt;
            }
            // This happens when the last round filled the scratch buffer exactly and used all
            // input: the extra round finds nothing to do, which is no error.
            if (result == Z_BUF_ERROR && _stream.avail_in == 0) break;
            if (result != Z_OK) return State::Corrupt;
        } while (_stream.avail_in > 0 || _stream.avail_out == 0);
        // Fine here means only "nothing wrong so far"; whether the stream was finished is for
        // Ended() to tell.
        return State::Fine;
    }
    bool Ended() const { return _ended; }

private:
    bool _active;
    bool _broken = false;
    bool _ended = false;
    std::size_t _inflated = 0;
    // Zeroed because inflateInit2 reads the allocator fields and the input pointer; null
    // allocators select zlib's own.
    z_stream _stream{};
};

/// The request's line and headers as the gate read them.
struct Head {
    std::string requestLine;
    std::string method;
    std::string path;
    std::string query;
    /// Every header but the body's framing, as sent.
    std::string keptLines;
    // Includes the framing headers that keptLines leaves out, since a refusal reports the headers
    // as the client sent them.
    std::vector<std::pair<std::string, std::string>> headers;
    // Lists rather than single values, so that Read can see repeated headers and refuse those that
    // conflict.
    std::vector<std::string> lengths;
    std::vector<std::string> transferCodings;
    std::vector<std::string> contentCodings;
    std::string expect;
    bool parsed = false;
};

void SplitTarget(std::string_view target, Head& head) {
    // Only the first question mark splits: "/a?x=1?y" gives the path "/a" and the query "x=1?y".
    // Neither is decoded.
    auto mark = target.find('?');
    head.path = std::string(target.substr(0, mark));
    if (mark != std::string_view::npos) head.query = std::string(target.substr(mark + 1));
}

// Expects the head without its closing empty line. A bare request line with no CRLF works too and
// gives no headers.
Head ParseHead(std::string_view text) {
    Head head;
    auto lineEnd = text.find("\r\n");
    head.requestLine = std::string(text.substr(0, lineEnd));
    auto first = head.requestLine.find(' ');
    auto second = first == std::string::npos ? std::string::npos : head.requestLine.find(' ', first + 1);
    // Exactly two spaces are required, as in "GET /a HTTP/1.1"; otherwise parsed stays false and
    // method and path stay empty.
    if (second != std::string::npos && head.requestLine.find(' ', second + 1) == std::string::npos) {
        head.method = head.requestLine.substr(0, first);
        SplitTarget(std::string_view(head.requestLine).substr(first + 1, second - first - 1), head);
        head.parsed = !head.method.empty() && !head.path.empty();
    }
    for (std::size_t at = lineEnd == std::string_view::npos ? text.size() : lineEnd + 2; at < text.size();) {
        auto end = text.find("\r\n", at);
        if (end == std::string_view::npos) end = text.size();
        auto line = text.substr(at, end - at);
        // When the last line has no CRLF this lands past the end of the text, which ends the loop.
        at = end + 2;
        auto colon = line.find(':');
        if (colon == std::string_view::npos) {
            // A line without a colon is passed on untouched for the library to judge, but is not
            // listed as a header.
            head.keptLines.append(line).append("\r\n");
            continue;
        }
        // Trimmed and lowered before comparing, so "Content-Length : 5" is still recognised as
        // framing and kept out of the replay.
        const auto name = Lower(Trim(line.substr(0, colon)));
        const std::string value(Trim(line.substr(colon + 1)));
        head.headers.emplace_back(std::string(Trim(line.substr(0, colon))), value);
        // The framing is the gate's alone: the library sees the one it writes.
        if (name == "content-length") head.lengths.push_back(value);
        else if (name == "transfer-encoding") head.transferCodings.push_back(value);
        else if (name == "expect") head.expect = value;
        else {
            // Unlike the framing, the coding is also passed on, because the body is handed over
            // still compressed.
            if (name == "content-encoding") head.contentCodings.push_back(value);
            head.keptLines.append(line).append("\r\n");
        }
    }
    return head;
}

std::optional<std::uint64_t> DecimalLength(const std::string& text) {
    // Digits only, so signs, spaces and lists such as "5, 5" fail. Eighteen digits stay below
    // 10^18, which fits 64 bits, so stoull cannot throw.
    if (text.empty() || text.size() > 18 || text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    return std::stoull(text);
}

// Reads the hexadecimal size before any extension: "1A;x=y" gives 1 * 16 + 10 = 26.
std::optional<std::uint64_t> ChunkSize(std::string_view line) {
    line = Trim(line.substr(0, line.find(';')));
    // Fifteen digits are at most 60 bits, so neither the sum here nor Read's addition of the body
    // size to it can overflow.
    if (line.empty() || line.size() > 15) return std::nullopt;
    std::uint64_t size = 0;
    for (char c : line) {
        if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
        size = size * 16 + static_cast<std::uint64_t>(std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::tolower(c) - 'a' + 10);
    }
    return size;
}

const char* ReasonOf(int status) {
    switch (status) {
        case 413: return "Payload Too Large";
        case 414: return "URI Too Long";
        case 415: return "Unsupported Media Type";
        case 431: return "Request Header Fields Too Large";
        default: return "Bad Request";
    }
}

}  // namespace

RequestGate::Result RequestGate::Read(httplib::Stream& stream, const RequestLimits& limits) {
    // Starts as Cut, so each plain "return result" before Kind is set means that no answer is
    // sent.
    Result result;
    Input input(stream);
    Head head;
    // Head is captured by reference, so the refusal carries as much of the request as was known
    // when it was called.
    auto refuse = [&](int status, std::string message) {
        result.Kind = Outcome::Refused;
        result.Refusal.Status = status;
        result.Refusal.Message = std::move(message);
        result.Refusal.Method = head.method;
        result.Refusal.Path = head.path;
        result.Refusal.Query = head.query;
        result.Refusal.Headers = head.headers;
        for (const auto& [name, value] : head.headers) {
            const auto lower = Lower(name);
            if ((lower == "content-encoding" || lower == "accept-encoding") && value.find("gzip") != std::string::npos)
                result.Refusal.Gzip = true;
        }
        return result;
    };

    // The head: up to the empty line, each part within its limit before more is read.
    std::size_t headEnd;
    for (;;) {
        auto& pending = input.Pending();
        headEnd = pending.find("\r\n\r\n");
        const auto lineEnd = pending.find("\r\n");
        // Without a line end yet, the pending size is the least the line can be, so an endless
        // line is refused without waiting for its CRLF.
        if ((lineEnd == std::string::npos ? pending.size() : lineEnd) > limits.maxRequestLineBytes) {
            // Only the method is known of a line this long; the target is left out of the journal.
            head.method = pending.substr(0, std::min<std::size_t>(pending.find(' '), 16));
            return refuse(414, "Request line is too long.");
        }
        if (headEnd != std::string::npos || pending.size() > limits.maxHeadBytes) break;
        if (!input.Fill()) return result;
    }
    // Only the head itself counts: body bytes that came in the same read may push the pending size
    // over the limit without harm.
    if (headEnd == std::string::npos || headEnd + 4 > limits.maxHeadBytes) {
        // Just the request line is parsed, so the refusal knows method, path and query but lists
        // no headers.
        head = ParseHead(std::string_view(input.Pending()).substr(0, input.Pending().find("\r\n")));
        head.headers.clear();
        return refuse(431, "Request headers are too large.");
    }
    head = ParseHead(std::string_view(input.Pending()).substr(0, headEnd));
    // From here on the pending bytes begin with the body.
    input.Pending().erase(0, headEnd + 4);
    if (!head.parsed) {
        // The library refuses a line it cannot read; nothing of a body is taken for it.
        result.Kind = Outcome::Complete;
        result.Replay = head.requestLine + "\r\n" + head.keptLines + "\r\n";
        return result;
    }

    // The body's framing and coding.
    bool chunked = false;
    std::uint64_t length = 0;
    if (!head.transferCodings.empty()) {
        // A request stating both a transfer coding and a length could be cut at two different
        // places, so it is refused rather than resolved.
        if (head.transferCodings.size() != 1 || Lower(head.transferCodings[0]) != "chunked" || !head.lengths.empty())
            return refuse(400, "Request framing is not valid.");
        chunked = true;
    } else if (!head.lengths.empty()) {
        // Repeated lengths pass if their text is identical; "5" with "05" is refused.
        auto parsed = DecimalLength(head.lengths[0]);
        for (const auto& other : head.lengths)
            if (other != head.lengths[0]) parsed.reset();
        if (!parsed) return refuse(400, "Request framing is not valid.");
        length = *parsed;
    }
    if (head.contentCodings.size() > 1) return refuse(400, "Request framing is not valid.");
    const std::string coding = head.contentCodings.empty() ? std::string() : head.contentCodings[0];
    const bool inflates = coding == "gzip" || coding == "deflate";
    // The library would inflate this coding too, and the gate cannot count it.
    if (!inflates && coding.find("br") != std::string::npos) return refuse(415, "Content encoding is not supported.");
    // Compressed, a body may be a little longer than what it inflates to (stored blocks).
    const std::size_t rawLimit = inflates ? limits.maxBodyBytes + limits.maxBodyBytes / 1000 + 1024 : limits.maxBodyBytes;
    // A declared length is refused before any body is read. With the default 8 MiB, a compressed
    // body may have 8388608 + 8388 + 1024 = 8398020 bytes.
    if (length > rawLimit) return refuse(413, "Request body is too large.");
    // Comes after the header checks, so a client whose request is already refused is not told to
    // send its body.
    if (Lower(head.expect) == "100-continue" && (chunked || length > 0)) {
        constexpr std::string_view proceed = "HTTP/1.1 100 Continue\r\n\r\n";
        if (stream.write(proceed.data(), proceed.size()) != static_cast<ssize_t>(proceed.size())) return result;
    }

    std::string body;
    InflatedCount inflated(inflates);
    // The body steps return bool so they can be chained; the refusal itself is left here, and is
    // set whenever one of them returned false.
    std::optional<Result> refused;
    // Each step below returns false once the request is refused.
    auto fail = [&](int status, const char* message) {
        refused = refuse(status, message);
        return false;
    };
    auto take = [&](std::string_view piece) {
        // Tested before appending, so the stored body never exceeds the raw limit.
        if (body.size() + piece.size() > rawLimit) return fail(413, "Request body is too large.");
        body.append(piece);
        switch (inflated.Feed(piece, limits.maxBodyBytes)) {
            case InflatedCount::State::Fine: return true;
            case InflatedCount::State::TooLarge: return fail(413, "Request body is too large.");
            case InflatedCount::State::Corrupt: break;
        }
        return fail(400, "Request body could not be inflated.");
    };
    auto takeBytes = [&](std::uint64_t count) {
        auto& pending = input.Pending();
        while (count > 0) {
            if (pending.empty() && !input.Fill()) return fail(400, "Request body is incomplete.");
            // Takes what is buffered, but no more than is due: with 10 bytes due and 4 pending it
            // takes 4, then refills for the other 6. Anything beyond stays pending for the next
            // chunk line.
            const auto piece = static_cast<std::size_t>(std::min<std::uint64_t>(count, pending.size()));
            if (!take(std::string_view(pending).substr(0, piece))) return false;
            // Erased only after take is done, since the piece is a view into this buffer.
            pending.erase(0, piece);
            count -= piece;
        }
        return true;
    };
    auto readLine = [&](std::string& text, std::size_t limit) {
        switch (input.ReadLine(text, limit)) {
            case Input::Line::Read: return true;
            case Input::Line::TooLong: return fail(400, "Request framing is not valid.");
            case Input::Line::Cut: break;
        }
        return fail(400, "Request body is incomplete.");
    };
    if (!chunked) {
        if (!takeBytes(length)) return *refused;
    } else {
        std::string text;
        for (;;) {
            if (!readLine(text, MaxChunkLineBytes)) return *refused;
            auto size = ChunkSize(text);
            if (!size) return refuse(400, "Request framing is not valid.");
            if (*size == 0) break;
            // Judged by the announced size, before the chunk's data is read.
            if (body.size() + *size > rawLimit) return refuse(413, "Request body is too large.");
            // The limit of 0 makes the line after the data a bare CRLF; more data than the chunk
            // announced is refused.
            if (!takeBytes(*size) || !readLine(text, 0)) return *refused;
            if (!text.empty()) return refuse(400, "Request framing is not valid.");
        }
        // Trailers count with the head.
        for (std::size_t trailers = 0;;) {
            if (!readLine(text, limits.maxHeadBytes)) return *refused;
            if (text.empty()) break;
            // Each trailer counts with its CRLF and is then dropped: nothing of it reaches the
            // replay.
            trailers += text.size() + 2;
            if (trailers > limits.maxHeadBytes) return refuse(431, "Request headers are too large.");
        }
    }
    // Catches a compressed body that stopped early, each piece of which was Fine. An empty body is
    // let through, as no stream was begun.
    if (inflates && !body.empty() && !inflated.Ended()) return refuse(400, "Request body could not be inflated.");

    result.Kind = Outcome::Complete;
    // The length is that of the body as it came, and must be taken before the body is moved out
    // below.
    result.Replay = head.requestLine + "\r\n" + head.keptLines + "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n";
    result.Body = std::move(body);
    return result;
}

std::string RequestGate::AnswerOf(const GateRefusal& refusal) {
    const std::string body =
        nlohmann::json{{"code", GrpcCode::InvalidArgument}, {"message", refusal.Message}}.dump();
    // The gRPC code in the body is the same whatever the HTTP status. The connection is closed
    // because a refused request may leave unread body bytes behind, which would be mistaken for
    // the next request.
    return "HTTP/1.1 " + std::to_string(refusal.Status) + " " + ReasonOf(refusal.Status) +
           "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

}  // namespace Server
