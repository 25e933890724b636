#pragma once
// A timeline of a fixed length whose root tracks are group tracks of animation tracks (or
// animation tracks alone), and its player on a scene object. An animation track moves one object
// (the player's own, or a child by path) through position keys, linearly: before its first key it
// writes nothing, after its last it holds that pose. Later tracks write over earlier ones.
//
// Muting a track takes effect when the player's graph is rebuilt. Evaluating writes each live
// track's pose to its object's local position and keeps it as data (EvaluatedPose). Playing moves
// the time on with the frame's game time and stops at the end, holding the end pose. Headless.
// Main thread.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"

namespace Platform {

template <class T>
class Members;

struct TimelineKey {
    float Time = 0.0f;
    Vector3 Position;

    static void Describe(Members<TimelineKey>& m);
};

/// Position keys for one object, in time order.
struct TimelineAnimationTrackSettings {
    std::string Name;
    /// The object moved, a path below the player's object; empty for the player's object itself.
    std::string Target;
    std::vector<TimelineKey> Keys;

    static void Describe(Members<TimelineAnimationTrackSettings>& m);
    /// None before the first key (or without keys); the last key's pose after the last.
    std::optional<Vector3> PoseAt(float time) const;
};

struct TimelineGroupTrackSettings {
    std::string Name;
    std::vector<TimelineAnimationTrackSettings> Tracks;

    static void Describe(Members<TimelineGroupTrackSettings>& m);
};

/// A timeline as its document gives it: {"Name", "Duration" (seconds), "Groups": [{"Name",
/// "Tracks": [...]}], "Tracks": [{"Name", "Target", "Keys": [{"Time", "Position": [x, y, z]}]}]}.
/// Root groups come before root animation tracks.
struct TimelineAsset {
    std::string Name;
    float Duration = 0.0f;
    std::vector<TimelineGroupTrackSettings> Groups;
    std::vector<TimelineAnimationTrackSettings> Tracks;

    static void Describe(Members<TimelineAsset>& m);
};

/// One track of a player's timeline, with its mute state (each player mutes its own copy).
class TimelineTrack {
public:
    const std::string& Name() const { return _name; }
    bool IsGroup() const { return _isGroup; }
    bool IsMuted() const { return _muted; }
    void SetMuted(bool muted) { _muted = muted; }
    /// A group's tracks; empty for an animation track.
    std::vector<TimelineTrack>& Children() { return _children; }
    const std::vector<TimelineTrack>& Children() const { return _children; }
    /// Null for a group.
    const TimelineAnimationTrackSettings* Animation() const { return _animation; }

private:
    friend class TimelinePlayer;
    std::string _name;
    bool _isGroup = false;
    bool _muted = false;
    std::vector<TimelineTrack> _children;
    const TimelineAnimationTrackSettings* _animation = nullptr;
};

/// What one evaluation wrote for an animation track.
struct TimelinePose {
    std::string Track;
    /// The path of the object below the player's object ("" for itself).
    std::string Target;
    Vector3 Position;

    bool operator==(const TimelinePose&) const = default;
};

/// Plays a timeline on its object. Without a timeline it has no tracks and a length of 0.
class TimelinePlayer : public Component {
public:
    TimelinePlayer() = default;
    TimelinePlayer(const TimelinePlayer& other);

    void SetTimeline(std::shared_ptr<const TimelineAsset> timeline);
    const std::shared_ptr<const TimelineAsset>& Timeline() const { return _timeline; }
    float Duration() const { return _timeline ? _timeline->Duration : 0.0f; }

    std::vector<TimelineTrack>& GetRootTracks() { return _rootTracks; }
    /// Takes the tracks' mute states into the graph that evaluation runs.
    void RebuildGraph();
    /// Limited to 0 .. Duration.
    void SetTime(float seconds);
    float Time() const { return _time; }
    /// Writes the pose of the graph's tracks at the time (a graph is built first if there is none).
    void Evaluate();
    /// Moves on from the time each frame, evaluating; at the end it stops.
    void Play();
    /// Time and pose stay where they are.
    void Stop() { _playing = false; }
    bool IsPlaying() const { return _playing; }
    /// Moves a playing timeline on by `seconds` (the frame update does this with the game time).
    void Advance(float seconds);

    const std::vector<TimelinePose>& EvaluatedPose() const { return _pose; }
    /// The last evaluation's pose of that track, or none when it wrote nothing.
    std::optional<Vector3> PoseOf(const std::string& track) const;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<TimelinePlayer>(*this); }
    void Update() override;

private:
    void BuildTracks();

    std::shared_ptr<const TimelineAsset> _timeline;
    std::vector<TimelineTrack> _rootTracks;
    /// The animation tracks that were live at the last rebuild, in order.
    std::vector<const TimelineAnimationTrackSettings*> _graph;
    bool _graphBuilt = false;
    float _time = 0.0f;
    bool _playing = false;
    std::vector<TimelinePose> _pose;
};

}  // namespace Platform
