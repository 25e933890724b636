#pragma once
// Coverage points that rubbing erases: a grid of points in a rectangle, erased around each stamp;
// the rectangle counts as covered once few enough remain. Walls and dirty windows use it.
#include <cstdint>
#include <set>
#include <utility>

#include "platform/math/Vector2.h"

namespace Game {

/// Plain value; main thread.
class Checkpoints {
public:
    using Point = std::pair<float, float>;

    /// Adds the grid x = bl.x + (tr.x − bl.x) · clamp01((i + 1) / (columns + 1)), the same for y,
    /// to what is left (points already there stay once), then the initial count is the number of
    /// points.
    void Rebuild(Platform::Vector2 bottomLeft, Platform::Vector2 topRight, std::int32_t columns, std::int32_t rows);
    /// Erases every point strictly closer than `radius`.
    void UpdateCheckpoints(Platform::Vector2 position, float radius);
    /// Built at least once and at most `minUndoneCount` points left.
    bool IsDone(std::int32_t minUndoneCount) const;
    /// Reads as done for any threshold of 0 or more: the initial count 1, no points.
    void Done();
    /// No points; the initial count stays.
    void Clear() { _points.clear(); }

    const std::set<Point>& Points() const { return _points; }
    std::int32_t InitialCheckpointsCount() const { return _initialCheckpointsCount; }
    std::int32_t CheckpointsCount() const { return static_cast<std::int32_t>(_points.size()); }

private:
    std::set<Point> _points;
    std::int32_t _initialCheckpointsCount = 0;
};

}  // namespace Game
