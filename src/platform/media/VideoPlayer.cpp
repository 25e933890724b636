/*
 * Reads an MP4 file's duration from its box headers and runs a small state machine that plays for
 * that long. Prepare does the file reading at once but only records the outcome; Update later
 * turns Preparing into Prepared, Playing or Failed and raises the matching event. While playing,
 * Update adds frame time until the length is reached. Play, Stop and Update share the state and
 * the wish to play once prepared, so these must change together.
 */
#include "platform/media/VideoPlayer.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/core/Errors.h"
#include "platform/data/DataErrors.h"
#include "platform/runtime/FrameLoop.h"

namespace Platform {
namespace {

constexpr std::string_view FileScheme = "file://";

// Shifts in one byte at a time, highest first: the bytes 0, 0, 2, 88 give 2 * 256 + 88 = 600. A
// count of up to 8 fits the result.
std::uint64_t BigEndian(const std::uint8_t* bytes, int count) {
    std::uint64_t value = 0;
    for (int i = 0; i < count; ++i) value = value << 8 | bytes[i];
    return value;
}

// Offsets are absolute positions in the file, and end is one past the last byte, so it is also
// where the next sibling starts.
struct Box {
    std::string type;
    std::uint64_t bodyStart = 0;
    std::uint64_t end = 0;
};

/// The box at `offset`, when its header lies whole before `limit` and its size fits inside it.
std::optional<Box> ReadBox(std::ifstream& file, std::uint64_t offset, std::uint64_t limit) {
    std::array<std::uint8_t, 16> header{};
    // The subtraction is unsigned, so callers must pass an offset no greater than limit.
    if (limit - offset < 8) return std::nullopt;
    file.seekg(static_cast<std::streamoff>(offset));
    if (!file.read(reinterpret_cast<char*>(header.data()), 8)) return std::nullopt;
    Box box{std::string(reinterpret_cast<const char*>(header.data()) + 4, 4), offset + 8, 0};
    std::uint64_t size = BigEndian(header.data(), 4);
    // A size of 1 means that the real size follows as 64 bits, which moves the body from 8 to 16
    // bytes after the start.
    if (size == 1) {
        if (limit - offset < 16 || !file.read(reinterpret_cast<char*>(header.data()) + 8, 8)) return std::nullopt;
        size = BigEndian(header.data() + 8, 8);
        box.bodyStart = offset + 16;
    } else if (size == 0) {
        size = limit - offset;  // to the end of what holds it
    }
    // The size counts the header too. Comparing it with the room left, rather than adding it to
    // offset first, avoids overflow with a huge 64-bit size.
    if (size < box.bodyStart - offset || size > limit - offset) return std::nullopt;
    box.end = offset + size;
    return box;
}

/// The first box of `type` among those from `offset` to `limit`.
std::optional<Box> FindBox(std::ifstream& file, std::uint64_t offset, std::uint64_t limit, std::string_view type) {
    // A bound on the boxes walked, so that a file of empty boxes cannot keep the main thread.
    for (int walked = 0; offset < limit && walked < 4096; ++walked) {
        auto box = ReadBox(file, offset, limit);
        if (!box) return std::nullopt;
        if (box->type == type) return box;
        if (box->end == offset) return std::nullopt;
        offset = box->end;
    }
    return std::nullopt;
}

std::string PathOf(const std::string& url) {
    return url.starts_with(FileScheme) ? url.substr(FileScheme.size()) : url;
}

}  // namespace

double VideoPlayer::ReadMp4Length(const std::string& path) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) throw IOException("Cannot read the video '" + path + "'.");
    // The file was opened at its end, so the position is its size.
    const auto size = static_cast<std::uint64_t>(file.tellg());
    const auto notAVideo = [&] { return InvalidDataException("The file '" + path + "' is not an MP4 video."); };
    auto first = ReadBox(file, 0, size);
    if (!first || first->type != "ftyp") throw notAVideo();
    auto movie = FindBox(file, first->end, size, "moov");
    auto header = movie ? FindBox(file, movie->bodyStart, movie->end, "mvhd") : std::nullopt;
    if (!header) throw notAVideo();
    // Version 0 keeps 32-bit times, version 1 64-bit ones; the time scale is 32 bits in both.
    std::array<std::uint8_t, 32> body{};
    file.seekg(static_cast<std::streamoff>(header->bodyStart));
    const std::uint64_t available = header->end - header->bodyStart;
    if (available < 4 || !file.read(reinterpret_cast<char*>(body.data()), 4)) throw notAVideo();
    const bool wide = body[0] == 1;
    // The 4 bytes of version and flags precede two times, the scale and the duration: 4 + 4 + 4 +
    // 4 + 4 = 20 bytes, or 4 + 8 + 8 + 4 + 8 = 32 with wide times.
    const std::uint64_t needed = wide ? 32 : 20;
    if (available < needed || !file.read(reinterpret_cast<char*>(body.data()) + 4, static_cast<std::streamsize>(needed - 4)))
        throw notAVideo();
    const std::uint64_t scale = BigEndian(body.data() + (wide ? 20 : 12), 4);
    const std::uint64_t duration = wide ? BigEndian(body.data() + 24, 8) : BigEndian(body.data() + 16, 4);
    if (scale == 0) throw notAVideo();
    // A duration of 3000 at a scale of 600 is 5 seconds.
    return static_cast<double>(duration) / static_cast<double>(scale);
}

void VideoPlayer::Prepare() {
    // The same url is read again only after a stop or a failure; otherwise the current preparation
    // or playback goes on undisturbed.
    if (_state != State::Idle && _state != State::Failed && _preparedUrl == url) return;
    _preparedUrl = url;
    _time = 0;
    _length = 0;
    _error.clear();
    _state = State::Preparing;
    try {
        _length = ReadMp4Length(PathOf(url));
    } catch (const Exception& error) {
        // The failure is kept for Update, which reports it as an event instead of throwing into
        // the caller.
        _error = error.Message();
    }
}

void VideoPlayer::Play() {
    if (IsPrepared() && _preparedUrl == url) {
        _time = 0;
        _state = State::Playing;
        return;
    }
    Prepare();
    // Set after Prepare, which may have returned early because this url is already being prepared;
    // the next update then starts playback either way.
    _playWhenPrepared = true;
}

void VideoPlayer::Stop() {
    _state = State::Idle;
    _playWhenPrepared = false;
    _time = 0;
    _length = 0;
}

void VideoPlayer::Update() {
    if (_state == State::Preparing) {
        if (!_error.empty()) {
            _state = State::Failed;
            _playWhenPrepared = false;
            // A copy, because a handler may call Prepare, which clears _error while the message is
            // still in use.
            auto error = _error;
            _errorReceived.Raise(*this, error);
            return;
        }
        // The state changes before the event, so handlers see a prepared player and may call Play
        // at once.
        _state = std::exchange(_playWhenPrepared, false) ? State::Playing : State::Prepared;
        _prepareCompleted.Raise(*this);
        return;
    }
    if (_state != State::Playing) return;
    _time += FrameLoop::Instance().UnscaledDeltaTime();
    if (_time >= _length) {
        _time = _length;
        // Back to Prepared rather than Idle, so Play can restart without reading the file again.
        _state = State::Prepared;
    }
}

void VideoPlayer::OnDisable() { Stop(); }

}  // namespace Platform
