#pragma once
// What the decoration layer's request for the furniture packs store opens: the store's packs
// screen, installed by the composition root. Main thread.
#include <cstdint>
#include <functional>
#include <string>

#include "state/UnpackingSettings.h"

namespace Game::PacksStoreOpener {

/// Opens the furniture packs store for the room (Unknown: none); `closed` runs whenever it closes.
using Opener = std::function<void(RoomType roomType, std::int32_t ownedItemsCount, const std::string& actionSource,
                                  std::function<void()> closed)>;

void Install(Opener opener);
bool Installed();
/// The installed opener; empty until one is.
const Opener& Current();

}  // namespace Game::PacksStoreOpener
