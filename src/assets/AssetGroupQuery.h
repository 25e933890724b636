/*
 * Packs a group and label choice into one value, so callers can pass a single query instead of
 * picking among the registry's overloads. The factories set the form together with the lists it
 * needs, and Keys later switches on that form to run the lookup.
 */
#pragma once
// One of the group and label forms of the asset service's queries and downloads.
#include <string>
#include <vector>

#include "assets/AddressableRegistry.h"

namespace Wendax::Assets {

struct AssetGroupQuery {
    // The form can't be derived from the lists: Of("a") and a one-element group list both store
    // {"a"}, yet they reach different registry overloads.
    enum class Form { Group, GroupLabel, GroupLabels, Groups, GroupsLabel, GroupsLabels, Label, Labels };
    Form form;
    std::vector<std::string> groups;
    std::vector<std::string> labels;

    static AssetGroupQuery Of(std::string group) { return {Form::Group, {std::move(group)}, {}}; }
    static AssetGroupQuery Of(std::string group, std::string label) {
        return {Form::GroupLabel, {std::move(group)}, {std::move(label)}};
    }
    static AssetGroupQuery Of(std::string group, std::vector<std::string> labels) {
        return {Form::GroupLabels, {std::move(group)}, std::move(labels)};
    }
    static AssetGroupQuery Of(std::vector<std::string> groups) { return {Form::Groups, std::move(groups), {}}; }
    static AssetGroupQuery Of(std::vector<std::string> groups, std::string label) {
        return {Form::GroupsLabel, std::move(groups), {std::move(label)}};
    }
    static AssetGroupQuery Of(std::vector<std::string> groups, std::vector<std::string> labels) {
        return {Form::GroupsLabels, std::move(groups), std::move(labels)};
    }
    static AssetGroupQuery OfLabel(std::string label) { return {Form::Label, {}, {std::move(label)}}; }
    static AssetGroupQuery OfLabels(std::vector<std::string> labels) { return {Form::Labels, {}, std::move(labels)}; }

    // True only for queries without groups; GroupLabel and the other mixed forms give false.
    bool IsLabelForm() const { return form == Form::Label || form == Form::Labels; }
    /// The registry's lookup for this form.
    KeyCollection Keys(const AddressableRegistry& registry) const;
};

}  // namespace Wendax::Assets
