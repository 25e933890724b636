#pragma once
// Order in which the sound manager plays the tracks of a playlist.

namespace Tovik::Audio {

enum class PlayingOrder : int { Default = 0, Random = 1, Shuffle = 2 };

}  // namespace Tovik::Audio
