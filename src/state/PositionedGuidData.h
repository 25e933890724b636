#pragma once
// Shared shape of the wallpaper and material box saves: a library guid "g" (older documents:
// "Guid") and four floats "f", world x, y, z and one value of the owner's.
#include <string>
#include <vector>

#include "platform/data/RecordCodec.h"
#include "platform/math/Vector3.h"

namespace Game {

class PositionedGuidData {
public:
    const std::string& Guid() const { return _guid; }
    /// The library object's guid string.
    void SetGuid(std::string guid) { _guid = std::move(guid); }
    /// Entries the array lacks read as 0.
    Platform::Vector3 Position() const { return {At(0), At(1), At(2)}; }
    void SetPosition(Platform::Vector3 position);
    const std::vector<float>& Floats() const { return _f; }

    static void Describe(Platform::Members<PositionedGuidData>& m);

protected:
    float At(std::size_t index) const { return index < _f.size() ? _f[index] : 0.0f; }
    /// Grows the array to four entries when needed.
    void SetAt(std::size_t index, float value);

private:
    std::string _guid;
    std::vector<float> _f = std::vector<float>(4, 0.0f);
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::PositionedGuidData);
