#pragma once
// What the office asks of the features above the map: the game events that own unfinished
// houses and the notification badges of the characters' pins. The composition root installs them.
#include <functional>
#include <memory>
#include <string>

namespace Game {

/// The game events as the houses pin asks them. Main thread.
class IOfficeEventHouses {
public:
    virtual ~IOfficeEventHouses() = default;
    /// The id of the event whose level scene this is; empty for none.
    virtual std::string GetEventIdForLevelScene(const std::string& levelScene) const = 0;
    virtual bool IsEventActive(const std::string& eventId) const = 0;
};

/// The pin kinds that carry a badge.
enum class OfficeBadgeKind { Houses, Recycling };

class OfficeLinks {
public:
    struct Subsystems {
        std::shared_ptr<IOfficeEventHouses> EventHouses;
        /// The registered component kind of a pin's badge; empty for no badge.
        std::function<std::string(OfficeBadgeKind)> NotificationBadgeType;
    };

    /// Replaces every link.
    static void Install(Subsystems subsystems);
    static const Subsystems& Current();

    // Shorthands answering "none" without the link.
    static std::string EventIdForLevelScene(const std::string& levelScene);
    static bool IsEventActive(const std::string& eventId);
    static std::string BadgeType(OfficeBadgeKind kind);
};

}  // namespace Game
