#pragma once
// A scene component that plays a video file: headless, it reads the file's MP4 header for its
// length and plays for that long on the frame loop's unscaled clock.
#include <string>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace Platform {

/// Preparing reads the file's MP4 boxes ('ftyp', then 'moov' with its 'mvhd'); the prepared or
/// the error event follows in the player's next update, as a device prepares on its own decoder.
/// A played video stops by itself at its end. Disabling the player (or its object) stops it.
/// Main thread only.
class VideoPlayer : public Component {
public:
    /// The file to play: a path, or a "file://" address.
    std::string url;

    /// Reads the file; a new url is prepared afresh.
    void Prepare();
    /// Prepares first when needed, and plays from the start once prepared.
    void Play();
    /// Stops and forgets the preparation, as a device frees its decoder; Time goes back to 0.
    void Stop();

    bool IsPrepared() const { return _state == State::Prepared || _state == State::Playing; }
    bool IsPlaying() const { return _state == State::Playing || (_state == State::Preparing && _playWhenPrepared); }
    /// Seconds of the prepared video; 0 before.
    double Length() const { return _length; }
    /// Seconds into the video as of the last update.
    double Time() const { return _time; }

    /// Raised once per preparation, in the update after it.
    Event<VideoPlayer&>& PrepareCompleted() { return _prepareCompleted; }
    /// The file cannot be read or is no MP4 video: the message names the file.
    Event<VideoPlayer&, const std::string&>& ErrorReceived() { return _errorReceived; }

    /// The length in seconds of the MP4 video at `path`; IOException when the file cannot be read,
    /// InvalidDataException when it is no MP4 video. Reads the box headers only, however large
    /// the file.
    static double ReadMp4Length(const std::string& path);

protected:
    void Update() override;
    void OnDisable() override;

private:
    enum class State { Idle, Preparing, Failed, Prepared, Playing };

    State _state = State::Idle;
    std::string _preparedUrl;
    std::string _error;
    bool _playWhenPrepared = false;
    double _length = 0;
    double _time = 0;
    Event<VideoPlayer&> _prepareCompleted;
    Event<VideoPlayer&, const std::string&> _errorReceived;
};

}  // namespace Platform

PLATFORM_TYPE_NAME(Platform::VideoPlayer, "Platform.VideoPlayer")
