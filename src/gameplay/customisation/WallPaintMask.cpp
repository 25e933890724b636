/*
 * Maps wall columns and rows to mask cells, and works out where a finger move stamps and which
 * tiles it touches. ForWall picks the band height once, and CellOf relies on it for every tile.
 * Stamps use mask coordinates, while Reaches takes the overlay's local ones.
 */
#include "gameplay/customisation/WallPaintMask.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Console.h"

namespace Game {

Platform::Vector2 WallPaintMask::Cell::TextureCoordinate(Platform::Vector2 local) const {
    const auto bl = BottomLeft();
    return {bl.x + (local.x + 0.5f) * CellSize, bl.y + (local.y + 0.5f) * CellSize};
}

WallPaintMask WallPaintMask::ForWall(std::int32_t columnCount, std::int32_t rowCount) {
    WallPaintMask mask;
    if (columnCount <= 2 * MaxWallColumnsPerRow && rowCount <= StandardBandHeight) return mask;
    // A wall of 50 columns and 5 rows gets bands 5 high: 20 / 5 = 4 bands, room for 80 columns.
    mask._bandHeight = std::clamp(rowCount, 1, CellsPerSide);
    const std::int32_t bands = CellsPerSide / mask._bandHeight;
    if (rowCount > CellsPerSide || columnCount > bands * MaxWallColumnsPerRow)
        Platform::Console::LogError("WallPaintMask: a wall of " + std::to_string(columnCount) + " columns and " + std::to_string(rowCount) +
                                    " rows does not fit the paint mask; some of its tiles share cells.");
    return mask;
}

WallPaintMask::Cell WallPaintMask::CellOf(std::int32_t wallColumn, std::int32_t row) const {
    const std::int32_t bands = std::max(1, CellsPerSide / _bandHeight);
    // In that wall column 47, row 3 falls in band 2, giving cell column 7, row 2 × 5 + 3 = 13.
    const std::int32_t band = (wallColumn / MaxWallColumnsPerRow) % (_bandHeight == StandardBandHeight ? 2 : bands);
    return {wallColumn % MaxWallColumnsPerRow, band * _bandHeight + row % CellsPerSide, band};
}

std::vector<Platform::Vector2> WallPaintMask::MoveStamps(Platform::Vector2 last, Platform::Vector2 to, float density) {
    // Written as a negation so that NaN also takes the default.
    if (!(density > 0.0f)) density = DefaultBrushDensity;
    const Platform::Vector2 d{to.x - last.x, to.y - last.y};
    const float len = std::sqrt(d.x * d.x + d.y * d.y);
    std::vector<Platform::Vector2> stamps;
    if (len < density) return stamps;
    stamps.push_back(to);
    if (len > MaxFilledMove) return stamps;
    // A move of 0.05 at density 0.01 gives n = 5: the end stamp plus five at sixths of the way.
    // The start is not stamped.
    const auto n = static_cast<std::int32_t>(std::nearbyint(len / density));
    const Platform::Vector2 u = len <= 1e-5f ? Platform::Vector2{} : Platform::Vector2{d.x / len, d.y / len};
    for (std::int32_t i = 1; i <= n; ++i) {
        const float along = len * static_cast<float>(i) / static_cast<float>(n + 1);
        stamps.push_back({last.x + u.x * along, last.y + u.y * along});
    }
    return stamps;
}

bool WallPaintMask::Reaches(const Cell& touched, Platform::Vector2 local, const Cell& other) {
    if (other == touched || other.band != touched.band) return false;
    // Local (0.3, 0) reaches only the right neighbour; (0.3, 0.3) also the upper and the diagonal
    // one.
    const auto within = [](std::int32_t at, std::int32_t of, float position) {
        if (at == of) return true;
        if (at == of - 1) return position <= -0.25f;
        if (at == of + 1) return position >= 0.25f;
        return false;
    };
    return within(other.column, touched.column, local.x) && within(other.row, touched.row, local.y);
}

}  // namespace Game
