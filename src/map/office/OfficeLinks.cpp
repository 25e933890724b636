/*
 * Keeps one set of links for the whole process, replaced by Install and emptied by the Map layer's
 * reset. The shorthands test a link before calling it.
 */
#include "map/office/OfficeLinks.h"

#include "platform/core/ProcessState.h"

namespace Game {

namespace {

OfficeLinks::Subsystems& Links() {
    static OfficeLinks::Subsystems links;
    // Registered once, on the first use of Links(); the static needs no capture.
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Map, [] { links = {}; });
    return links;
}

}  // namespace

void OfficeLinks::Install(Subsystems subsystems) { Links() = std::move(subsystems); }

const OfficeLinks::Subsystems& OfficeLinks::Current() { return Links(); }

std::string OfficeLinks::EventIdForLevelScene(const std::string& levelScene) {
    const auto& events = Links().EventHouses;
    return events ? events->GetEventIdForLevelScene(levelScene) : std::string();
}

bool OfficeLinks::IsEventActive(const std::string& eventId) {
    const auto& events = Links().EventHouses;
    // An empty id means no event, so it is answered without asking.
    return events && !eventId.empty() && events->IsEventActive(eventId);
}

std::string OfficeLinks::BadgeType(OfficeBadgeKind kind) {
    const auto& badges = Links().NotificationBadgeType;
    return badges ? badges(kind) : std::string();
}

}  // namespace Game
