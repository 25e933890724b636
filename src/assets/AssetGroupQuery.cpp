/*
 * Turns a stored query form into the matching registry lookup and returns the collection the
 * registry gives.
 */
#include "assets/AssetGroupQuery.h"

namespace Wendax::Assets {

// Reads just the lists that the form's factory filled; a hand-built query with an empty list it
// needs throws std::out_of_range from at(0).
KeyCollection AssetGroupQuery::Keys(const AddressableRegistry& registry) const {
    switch (form) {
        case Form::Group: return registry.GetGroupAssetKeys(groups.at(0));
        case Form::GroupLabel: return registry.GetGroupAssetKeys(groups.at(0), labels.at(0));
        case Form::GroupLabels: return registry.GetGroupAssetKeys(groups.at(0), labels);
        case Form::Groups: return registry.GetGroupAssetKeys(groups);
        case Form::GroupsLabel: return registry.GetGroupAssetKeys(groups, labels.at(0));
        case Form::GroupsLabels: return registry.GetGroupAssetKeys(groups, labels);
        case Form::Label: return registry.GetLabelAssetKeys(labels.at(0));
        case Form::Labels: return registry.GetLabelAssetKeys(labels);
    }
    // Reached only when form holds a value outside the enumerators.
    return registry.EmptyHashSet();
}

}  // namespace Wendax::Assets
