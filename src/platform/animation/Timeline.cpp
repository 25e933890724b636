/*
 * Plays a timeline by writing interpolated local positions onto the objects its tracks name.
 * SetTimeline resets playback and builds a tree of tracks that point into the asset's settings;
 * the first Evaluate flattens the unmuted ones into _graph. Evaluate then applies each track's
 * pose at the current time and records it for PoseOf. Play and Advance both go through Evaluate,
 * while SetTime only moves the clock.
 */
#include "platform/animation/Timeline.h"

#include <algorithm>

#include "platform/data/Members.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneFields.h"
#include "platform/scene/Transform.h"

namespace Platform {

void TimelineKey::Describe(Members<TimelineKey>& m) { m.Field("Time", &TimelineKey::Time).Field("Position", &TimelineKey::Position); }

void TimelineAnimationTrackSettings::Describe(Members<TimelineAnimationTrackSettings>& m) {
    m.Field("Name", &TimelineAnimationTrackSettings::Name)
        .Field("Target", &TimelineAnimationTrackSettings::Target)
        .Field("Keys", &TimelineAnimationTrackSettings::Keys);
}

void TimelineGroupTrackSettings::Describe(Members<TimelineGroupTrackSettings>& m) {
    m.Field("Name", &TimelineGroupTrackSettings::Name).Field("Tracks", &TimelineGroupTrackSettings::Tracks);
}

void TimelineAsset::Describe(Members<TimelineAsset>& m) {
    m.Field("Name", &TimelineAsset::Name)
        .Field("Duration", &TimelineAsset::Duration)
        .Field("Groups", &TimelineAsset::Groups)
        .Field("Tracks", &TimelineAsset::Tracks);
}

std::optional<Vector3> TimelineAnimationTrackSettings::PoseAt(float time) const {
    // No pose before the first key, so the track leaves its object alone until then. The search
    // below relies on keys sorted by time.
    if (Keys.empty() || time < Keys.front().Time) return std::nullopt;
    for (std::size_t i = 1; i < Keys.size(); ++i) {
        const auto& from = Keys[i - 1];
        const auto& to = Keys[i];
        if (time > to.Time) continue;
        const float span = to.Time - from.Time;
        // With keys at 1 s and 3 s, time 2 gives t = 0.5, halfway between them. Two keys at the
        // same time would divide by zero, so the later one is taken.
        const float t = span > 0.0f ? (time - from.Time) / span : 1.0f;
        return Vector3::Lerp(from.Position, to.Position, t);
    }
    return Keys.back().Position;
}

// The copy shares the asset but starts stopped at time 0, with its own freshly built tracks.
TimelinePlayer::TimelinePlayer(const TimelinePlayer& other) : Component(other) { SetTimeline(other._timeline); }

void TimelinePlayer::SetTimeline(std::shared_ptr<const TimelineAsset> timeline) {
    _timeline = std::move(timeline);
    _time = 0.0f;
    _playing = false;
    _pose.clear();
    // Must follow the assignment of _timeline: the tracks hold raw pointers into that asset, and
    // _timeline keeps it alive for them.
    BuildTracks();
}

void TimelinePlayer::BuildTracks() {
    _rootTracks.clear();
    _graph.clear();
    _graphBuilt = false;
    if (!_timeline) return;
    // The settings must come in by reference, because their address is kept in the track.
    const auto animationTrack = [](const TimelineAnimationTrackSettings& settings) {
        TimelineTrack track;
        track._name = settings.Name;
        track._animation = &settings;
        return track;
    };
    // Groups come before the ungrouped tracks, and this order decides which track wins when two
    // move the same object.
    for (const auto& group : _timeline->Groups) {
        TimelineTrack track;
        track._name = group.Name;
        track._isGroup = true;
        for (const auto& child : group.Tracks) track._children.push_back(animationTrack(child));
        _rootTracks.push_back(std::move(track));
    }
    for (const auto& settings : _timeline->Tracks) _rootTracks.push_back(animationTrack(settings));
}

void TimelinePlayer::RebuildGraph() {
    _graph.clear();
    _graphBuilt = true;
    for (const auto& root : _rootTracks) {
        // Muting a group drops its children as well, whatever their own flags say.
        if (root._muted) continue;
        if (root._animation) _graph.push_back(root._animation);
        for (const auto& child : root._children)
            if (!child._muted && child._animation) _graph.push_back(child._animation);
    }
}

// std::clamp requires that Duration() is not below 0.
void TimelinePlayer::SetTime(float seconds) { _time = std::clamp(seconds, 0.0f, Duration()); }

void TimelinePlayer::Evaluate() {
    if (!_graphBuilt) RebuildGraph();
    _pose.clear();
    for (const auto* track : _graph) {
        const auto pose = track->PoseAt(_time);
        if (!pose) continue;
        // An empty Target means the player's own object. If the named object is not found nothing
        // moves, but the pose is still recorded.
        auto* target = track->Target.empty() ? &GetGameObject() : GetGameObject().Find(track->Target);
        if (target) target->GetTransform().SetLocalPosition(*pose);
        // Later tracks write over earlier ones on the same object.
        std::erase_if(_pose, [&](const TimelinePose& p) { return p.Target == track->Target; });
        _pose.push_back({track->Name, track->Target, *pose});
    }
}

void TimelinePlayer::Play() {
    _playing = true;
    // Applies the pose at the current time at once, without rewinding.
    Evaluate();
}

void TimelinePlayer::Advance(float seconds) {
    if (!_playing) return;
    // Stops exactly at the end: at 1.9 of 2 seconds, a step of 0.2 gives 2. The pose there is
    // applied before playback ends.
    _time = std::min(_time + std::max(seconds, 0.0f), Duration());
    Evaluate();
    if (_time >= Duration()) _playing = false;
}

void TimelinePlayer::Update() { Advance(FrameLoop::Instance().DeltaTime()); }

std::optional<Vector3> TimelinePlayer::PoseOf(const std::string& track) const {
    // A track has no entry when it was muted as the graph was built, has not reached its first
    // key, or was replaced by a later track with the same target.
    for (const auto& pose : _pose)
        if (pose.Track == track) return pose.Position;
    return std::nullopt;
}

}  // namespace Platform
