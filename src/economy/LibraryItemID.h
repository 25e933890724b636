#pragma once
// What a scene instance made from a content library entry tells the libraries about itself: the
// entry's guid, its transform, the bundle it comes from and its special use.
#include <cstdint>
#include <string>

#include "assets/BundleID.h"

namespace Platform {
class Transform;
}

namespace Game {

/// The special use of a catalogue or content entry; stored and compared as numbers.
enum class UseTag : std::int32_t { None = 0, CheapFurniture = 1, Placeholder = 2, UsedInTutorial = 3, UsedInOffers = 4 };

/// A library-made instance. Main thread.
class ILibraryItemID {
public:
    virtual ~ILibraryItemID() = default;
    virtual const std::string& Guid() const = 0;
    virtual void SetGuid(std::string guid) = 0;
    virtual Platform::Transform& LibraryItemTransform() const = 0;
    virtual Game::BundleID BundleID() const = 0;  // NOLINT: the member keeps the entry's name
    virtual Game::UseTag UseTag() const = 0;      // NOLINT: the member keeps the entry's name
};

}  // namespace Game
