#include "map/HouseRoomDecoration.h"

namespace Game {

std::int32_t HouseRoomDecoration::GetCompletedBoxesCount() const {
    std::int32_t count = 0;
    for (const auto& box : _boxes)
        if (const auto* object = box.Get(); object && object->IsCompleted()) ++count;
    return count;
}

float HouseRoomDecoration::DecorationProgress() const {
    if (_boxes.empty()) return 0.0f;
    return static_cast<float>(GetCompletedBoxesCount()) / static_cast<float>(_boxes.size());
}

}  // namespace Game
