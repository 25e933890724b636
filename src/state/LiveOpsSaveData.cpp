#include "state/LiveOpsSaveData.h"

#include <algorithm>
#include <utility>

#include "platform/core/Console.h"
#include "platform/data/Members.h"

namespace Game {

bool LiveOpsSaveData::AddCompletedEventData(LiveOpsCompletedEventData data) {
    if (GetCompletedEventData(data.DesignServerID)) {
        Platform::Console::LogWarning("Already has completed event with designID: " + data.DesignServerID);
        return false;
    }
    _completedEvents.push_back(std::move(data));
    return true;
}

const LiveOpsCompletedEventData* LiveOpsSaveData::GetCompletedEventData(const std::string& designServerID) const {
    const auto found = std::find_if(_completedEvents.begin(), _completedEvents.end(),
                                    [&](const LiveOpsCompletedEventData& e) { return e.DesignServerID == designServerID; });
    return found == _completedEvents.end() ? nullptr : &*found;
}

void LiveOpsSaveData::Describe(Platform::Members<LiveOpsSaveData>& m) {
    // Written only once there is a record, so a save without contests keeps its stored form.
    m.Field("_completedEvents", &LiveOpsSaveData::_completedEvents).WriteIf([](const LiveOpsSaveData& data) {
        return !data._completedEvents.empty();
    });
}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::LiveOpsSaveData);
