/*
 * Holds a sorted set of points that a rebuild fills and each update thins out, so progress is read
 * from how many are left. The initial count is taken after a rebuild and tells a grid that was
 * filled from one that never was.
 */
#include "gameplay/customisation/Checkpoints.h"

#include <algorithm>

namespace Game {

namespace {

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

}  // namespace

void Checkpoints::Rebuild(Platform::Vector2 bottomLeft, Platform::Vector2 topRight, std::int32_t columns, std::int32_t rows) {
    for (std::int32_t i = 0; i < columns; ++i) {
        // Dividing by columns + 1 keeps points off the edges: three columns over x 0 to 8 land at
        // 2, 4 and 6.
        const float x = bottomLeft.x + (topRight.x - bottomLeft.x) * Clamp01(static_cast<float>(i + 1) / static_cast<float>(columns + 1));
        for (std::int32_t j = 0; j < rows; ++j) {
            const float y = bottomLeft.y + (topRight.y - bottomLeft.y) * Clamp01(static_cast<float>(j + 1) / static_cast<float>(rows + 1));
            _points.emplace(x, y);
        }
    }
    _initialCheckpointsCount = CheckpointsCount();
}

void Checkpoints::UpdateCheckpoints(Platform::Vector2 position, float radius) {
    const float limit = radius * radius;
    std::erase_if(_points, [&](const Point& p) {
        const float dx = p.first - position.x;
        const float dy = p.second - position.y;
        return dx * dx + dy * dy < limit;
    });
}

// Without the first test a set never filled, being empty, would read as done.
bool Checkpoints::IsDone(std::int32_t minUndoneCount) const { return _initialCheckpointsCount >= 1 && CheckpointsCount() <= minUndoneCount; }

void Checkpoints::Done() {
    _initialCheckpointsCount = 1;
    _points.clear();
}

}  // namespace Game
