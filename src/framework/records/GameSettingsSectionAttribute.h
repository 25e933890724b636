#pragma once
// The display name and order of a section of the settings hub, for the authoring tools.
#include <cstdint>
#include <optional>
#include <string>

namespace Wendax {

/// Marks a hub member as a section. The game's hub lists its sections with one of these each.
class GameSettingsSectionAttribute {
public:
    /// No name.
    GameSettingsSectionAttribute() = default;
    /// Throws ArgumentNullException "name" for an empty name.
    explicit GameSettingsSectionAttribute(std::string name);

    const std::optional<std::string>& Name() const { return _name; }
    std::int32_t SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(std::int32_t order) { _sortingOrder = order; }

private:
    std::optional<std::string> _name;
    std::int32_t _sortingOrder = 0;
};

}  // namespace Wendax
