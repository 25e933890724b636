#include "platform/ui/EventTrigger.h"

namespace Platform {

void EventTrigger::Run(EventTriggerType type, PointerEventData& eventData) {
    // By index, each callback copied before it runs: an entry may add entries meanwhile.
    const std::size_t count = _triggers.size();
    for (std::size_t i = 0; i < count && i < _triggers.size(); ++i) {
        if (_triggers[i].eventID != type || !_triggers[i].callback) continue;
        auto callback = _triggers[i].callback;
        callback(eventData);
    }
}

}  // namespace Platform
