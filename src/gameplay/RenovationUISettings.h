#pragma once
// The renovation UI's settings per decoration category (icon and title keys of the task views).
#include <map>
#include <string>
#include <vector>

#include "state/DecorTypes.h"

namespace Game {

/// One shared instance (made on first use); the game layer rebuilds its lookup at every build.
/// Main thread.
class RenovationUISettings {
public:
    struct CategorySettings {
        DecorationCategoryType Category{};
        std::string IconKey;
        std::string TitleKey;
    };

    static RenovationUISettings& Instance();

    /// The designer's list; a later entry of a category already listed replaces it in the lookup.
    void SetCategories(std::vector<CategorySettings> categories) { _categories = std::move(categories); }
    /// Rebuilds the lookup by category from the list.
    void Initialize();
    /// The settings of a category, or null when the list has none (or before Initialize).
    const CategorySettings* Find(DecorationCategoryType category) const;

private:
    std::vector<CategorySettings> _categories;
    std::map<DecorationCategoryType, const CategorySettings*> _byCategory;
};

}  // namespace Game
