#pragma once
// The renovation UI's settings per decoration category (icon and title keys of the task views).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Sprite.h"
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

    /// A furniture or material category's icons and flags.
    struct RedecorCategoryEntry {
        RedecorCategoryType Category = RedecorCategoryType::None;
        bool ShowInCatalog = true;
        std::shared_ptr<const Platform::Sprite> PinIcon;
        std::shared_ptr<const Platform::Sprite> UIIcon;
        std::shared_ptr<const Platform::Sprite> CatalogIcon;
        bool IsObjectShadowAvailable = true;
    };

    static RenovationUISettings& Instance();

    /// A later entry of a category replaces an earlier one.
    void SetRedecorCategories(std::vector<RedecorCategoryEntry> categories) { _redecorCategories = std::move(categories); }
    /// The last entry of the category, or null.
    const RedecorCategoryEntry* FindRedecor(RedecorCategoryType category) const {
        for (auto it = _redecorCategories.rbegin(); it != _redecorCategories.rend(); ++it)
            if (it->Category == category) return &*it;
        return nullptr;
    }

    /// The designer's list; a later entry of a category already listed replaces it in the lookup.
    void SetCategories(std::vector<CategorySettings> categories) { _categories = std::move(categories); }
    /// Rebuilds the lookup by category from the list.
    void Initialize();
    /// The settings of a category, or null when the list has none (or before Initialize).
    const CategorySettings* Find(DecorationCategoryType category) const;

private:
    std::vector<CategorySettings> _categories;
    std::vector<RedecorCategoryEntry> _redecorCategories;
    std::map<DecorationCategoryType, const CategorySettings*> _byCategory;
};

}  // namespace Game
