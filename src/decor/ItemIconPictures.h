#pragma once
// The catalogue's item pictures, drawn by the build from the items' models (the item-icons program):
// "item_icons/<picture>.png" of the built assets, the picture of a furniture object named by its
// guid and that of a decoration slot by its first item's guid.
#include <memory>
#include <string>

#include "economy/IViewSources.h"

namespace Platform {
class Texture2D;
}

namespace Game {

/// A picture loads once per process and is shared. Main thread.
class ItemIconPictures {
public:
    static constexpr const char* Folder = "item_icons";

    /// The pictures' folder: "item_icons" of the asset system's built-in folder.
    static std::string PicturesFolder();
    /// The picture, or null for one that does not exist or is no image (logged once per name).
    static std::shared_ptr<const Platform::Texture2D> Load(const std::string& picture);
    /// The icon of a picture, loaded at once: the whole picture as its atlas cell, or the empty
    /// picture (no texture, an empty cell) when it does not exist.
    static std::shared_ptr<IItemIconLoad> Icon(const std::string& picture);
    /// The picture name of a decoration slot; empty for a slot without items.
    static std::string SlotPicture(const DecorationSlot& slot);
};

}  // namespace Game
