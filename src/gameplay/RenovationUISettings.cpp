#include "gameplay/RenovationUISettings.h"

#include "platform/core/ProcessState.h"

namespace Game {

RenovationUISettings& RenovationUISettings::Instance() {
    static RenovationUISettings instance;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Gameplay,
                                                          [] { instance = RenovationUISettings(); });
    return instance;
}

void RenovationUISettings::Initialize() {
    _byCategory.clear();
    for (const auto& entry : _categories) _byCategory[entry.Category] = &entry;
}

const RenovationUISettings::CategorySettings* RenovationUISettings::Find(DecorationCategoryType category) const {
    const auto found = _byCategory.find(category);
    return found == _byCategory.end() ? nullptr : found->second;
}

}  // namespace Game
