/*
 * Serializes a form as one byte sequence that a caller pulls through Read in pieces of its own
 * size. The Add methods build each part's head in advance; Rewind then prepares the stream parts,
 * works out the total size and resets the read position, and Read walks head and content part by
 * part before the closing line. Parts are added before Rewind, as the size is worked out only
 * there. The position is shared state, so one body serves one send at a time.
 */
#include "platform/http/MultipartFormBody.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "platform/core/Errors.h"
#include "platform/storage/FileStream.h"

namespace Platform::Http {
namespace {

bool IsBoundaryCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::strchr("'()+_,-./:=?", c) != nullptr;
}

}  // namespace

MultipartFormBody::MultipartFormBody(std::string boundary) : _boundary(std::move(boundary)) {
    if (_boundary.empty() || _boundary.size() > 70 || !std::all_of(_boundary.begin(), _boundary.end(), IsBoundaryCharacter))
        throw ArgumentException("The boundary '" + _boundary + "' is not a valid multipart boundary.", "boundary");
    // The closing line brings its own leading CRLF, which ends the last part's content. With the
    // boundary "XY" it is CRLF, "--XY--", CRLF: 10 bytes.
    _closing = "\r\n--" + _boundary + "--\r\n";
}

std::string MultipartFormBody::ContentType() const { return "multipart/form-data; boundary=" + _boundary; }

void MultipartFormBody::CheckName(const std::string& what, const std::string& name) {
    // Both names are written between quotes in a header line, where a quote would end the value
    // and a line break the header. The explicit length 4 keeps the NUL in the set; a view built
    // from the pointer alone would stop before it.
    if (name.find_first_of(std::string_view("\"\r\n\0", 4)) != std::string::npos)
        throw ArgumentException("The part's " + what + " '" + name + "' holds a quote or a line break.", what);
}

void MultipartFormBody::AddText(const std::string& name, std::string value) {
    CheckName("name", name);
    // The head ends with a blank line, so a value that starts with "--" and the boundary already
    // stands at a line start and would read as a delimiter without a CRLF of its own.
    if (value.find("\r\n--" + _boundary) != std::string::npos || value.starts_with("--" + _boundary))
        throw ArgumentException("The value of part '" + name + "' holds the form's boundary.", "value");
    Part part;
    part.name = name;
    // The CRLF before a delimiter belongs to the delimiter, not to the previous content. The first
    // part has nothing before it and goes without.
    part.head = (_parts.empty() ? "" : "\r\n") + ("--" + _boundary + "\r\n") +
                "Content-Type: text/plain; charset=utf-8\r\n"
                "Content-Disposition: form-data; name=\"" + name + "\"\r\n\r\n";
    part.text = std::move(value);
    _parts.push_back(std::move(part));
}

void MultipartFormBody::AddStream(const std::string& name, const std::string& fileName, std::shared_ptr<Stream> stream,
                                  Reopen reopen, std::optional<std::int64_t> length) {
    CheckName("name", name);
    CheckName("fileName", fileName);
    if (!stream && !reopen) throw ArgumentNullException("stream");
    Part part;
    part.name = name;
    part.head = (_parts.empty() ? "" : "\r\n") + ("--" + _boundary + "\r\n") +
                "Content-Type: application/octet-stream\r\n"
                "Content-Disposition: form-data; name=\"" + name + "\"; filename=\"" + fileName + "\"\r\n\r\n";
    part.isStream = true;
    part.stream = std::move(stream);
    part.reopen = std::move(reopen);
    part.length = length;
    _parts.push_back(std::move(part));
}

void MultipartFormBody::AddFile(const std::string& name, const std::string& fileName, std::string path) {
    // The lambda takes its own copy of the path, so the move into the part below doesn't empty it.
    auto open = [path] { return std::shared_ptr<Stream>(std::make_shared<FileStream>(path, FileStream::Mode::Open)); };
    AddStream(name, fileName, nullptr, open);
    // A part with a path has its length measured by Rewind, so none is passed to AddStream.
    _parts.back().path = std::move(path);
}

std::vector<std::string> MultipartFormBody::PartNames() const {
    std::vector<std::string> names;
    for (const auto& part : _parts) names.push_back(part.name);
    return names;
}

// Calling this counts as a send, even if nothing was read since the last call: from the second
// call on, each stream part needs its reopen function.
void MultipartFormBody::Rewind() {
    std::int64_t size = static_cast<std::int64_t>(_closing.size());
    bool known = true;
    for (auto& part : _parts) {
        size += static_cast<std::int64_t>(part.head.size() + part.text.size());
        if (!part.isStream) continue;
        // The stream given is read at the first send; every later send reads a fresh one.
        if (_started || !part.stream) {
            if (!part.reopen) throw InvalidOperationException("The part '" + part.name + "' cannot be read again from its start.");
            part.stream = part.reopen();
            if (!part.stream) throw InvalidOperationException("The part '" + part.name + "' could not be opened again.");
        }
        // Measured at each send, since the file may have changed size since the last one.
        if (!part.path.empty()) part.length = static_cast<std::int64_t>(std::filesystem::file_size(part.path));
        if (part.length) size += *part.length;
        else known = false;
    }
    // One stream of unknown length makes the whole size unknown, given as -1. Otherwise, a closing
    // line of 10 bytes, heads of 100 and 110, a 5-byte text and a 2000-byte file give 2225.
    _size = known ? size : -1;
    _started = true;
    _part = 0;
    _piece = Piece::Head;
    _offset = 0;
    _chunkUsed = _chunkFill = 0;
    _streamEnded = false;
}

std::int64_t MultipartFormBody::Size() const { return _size; }

std::size_t MultipartFormBody::CopyText(const std::string& text, std::span<char> buffer) {
    // Needs _offset to be at most the text's size, or the unsigned subtraction wraps. Whoever
    // moves on to another text resets _offset first.
    const auto count = std::min(buffer.size(), text.size() - _offset);
    std::memcpy(buffer.data(), text.data() + _offset, count);
    _offset += count;
    return count;
}

std::size_t MultipartFormBody::ReadStream(Part& part, std::span<char> buffer) {
    // The chunk is refilled only once it is used up, so what the caller's buffer couldn't take
    // waits for the next call. With 4096-byte buffers, a full chunk of 10000 gives 4096, 4096 and
    // 1808.
    if (_chunkUsed == _chunkFill && !_streamEnded) {
        // One chunk buffer for the whole body, grown once.
        _chunk.resize(FileChunkBytes);
        _chunkFill = part.stream->Read(std::span(reinterpret_cast<std::uint8_t*>(_chunk.data()), _chunk.size()));
        _chunkUsed = 0;
        // Only a read of 0 bytes ends the stream; a short read is just a smaller chunk.
        _streamEnded = _chunkFill == 0;
    }
    const auto count = std::min(buffer.size(), _chunkFill - _chunkUsed);
    std::memcpy(buffer.data(), _chunk.data() + _chunkUsed, count);
    _chunkUsed += count;
    return count;
}

std::size_t MultipartFormBody::Read(std::span<char> buffer) {
    if (!_started) Rewind();
    std::size_t written = 0;
    while (written < buffer.size()) {
        auto rest = buffer.subspan(written);
        // Past the last part, _offset counts through the closing line. Once that is out, Read
        // returns 0 until the next Rewind.
        if (_part == _parts.size()) {
            if (_offset == _closing.size()) break;
            written += CopyText(_closing, rest);
            continue;
        }
        auto& part = _parts[_part];
        if (_piece == Piece::Head) {
            written += CopyText(part.head, rest);
            if (_offset == part.head.size()) {
                _piece = Piece::Content;
                _offset = 0;
            }
            continue;
        }
        std::size_t count = 0;
        if (part.isStream) {
            count = ReadStream(part, rest);
        } else if (_offset < part.text.size()) {
            count = CopyText(part.text, rest);
        }
        written += count;
        // The buffer still has room here, so a count of 0 can only mean that the content has run
        // out. An empty text part passes through here at once.
        if (count == 0) {
            // The part is over: on to the next one (or the closing line).
            ++_part;
            _piece = Piece::Head;
            _offset = 0;
            _chunkUsed = _chunkFill = 0;
            _streamEnded = false;
        }
    }
    return written;
}

}  // namespace Platform::Http
