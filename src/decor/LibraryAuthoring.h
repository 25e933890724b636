#pragma once
// Authoring components of the content scenes the libraries are made from. The running game reads
// none of them (the libraries come built); they mark the scene containers and pack nodes.
#include <string>

#include "assets/BundleID.h"
#include "platform/scene/Component.h"
#include "state/DecorTypes.h"

namespace Game {

/// The container component of the furniture and recycle libraries' content scene.
class LibrarySceneContainer : public Platform::Component {};
/// The item library's container.
class StuffLibrarySceneContainer : public LibrarySceneContainer {};
/// Nothing uses it.
class DecorationLibrarySceneContainer : public LibrarySceneContainer {};

/// Marks a furniture pack node.
class RedecorPackSettings : public Platform::Component {
public:
    Game::BundleID bundleID = Game::BundleID::Unknown;
};

/// A decoration category node: the library's decoration category is made from it.
class DecorationCategorySettings : public Platform::Component {
public:
    std::string CatalogIcon;
    DecorationCategoryType CategoryType = DecorationCategoryType::None;
    std::string TitleKey;
    bool ShowInCatalog = true;
};

/// Marks a decoration pack node.
class DecorationPackSettings : public Platform::Component {};

}  // namespace Game
