#pragma once
// Which sources an effect lowers while it plays (through its mixer group's ducking).

namespace Tovik::Audio {

enum class DuckType : int { None = 0, MusicOnly = 1, AllSources = 2 };

}  // namespace Tovik::Audio
