#pragma once
// A spot of a renovation room where the trash-furniture generator puts old furniture, a window or
// a dirty window: its model's category name tells what may go there.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gameplay/customisation/IPlaceholder.h"
#include "gameplay/customisation/RedecorModel.h"
#include "platform/math/Bounds.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "state/HashedString.h"

namespace Game {

/// Scene component; main thread. Letter case is ignored by ASCII rules, which category names keep to.
class RecyclePlaceholder : public Platform::Component, public IPlaceholder {
public:
    /// Authored name prefixes; nothing in the game reads them but ForbiddenName.
    std::vector<std::string> _forbiddenPrefixes;

    /// The placeholder's level path, hashed; made on first use.
    const HashedString& SaveID();
    /// The model on the same object, looked up until found.
    Game::RedecorModel* RedecorModel();
    /// The model's category name, read once a model is there; empty without one.
    const std::string& CategoryName();
    /// The renderer on the same object, looked up until found.
    Platform::Renderer* PlaceholderRenderer();
    /// The renderer's world bounds, read anew; empty bounds at the object's position without one.
    Platform::Bounds PlaceholderBB();

    bool IsWindowPlaceholder() { return StartsWithIgnoringCase("Window_"); }
    bool IfKitchenUp() { return StartsWithIgnoringCase("Kitchen_Up"); }
    bool IfKitchenBigPlaceholder() { return StartsWithIgnoringCase("Kitchen_Big"); }
    bool IsCarpetPlaceholder() { return StartsWithIgnoringCase("Carpets"); }
    bool IsForWallPlaceholder() { return IfKitchenUp() || StartsWithIgnoringCase("WallDecor"); }
    bool AllowDuplicateItems() { return IfKitchenUp() || StartsWithIgnoringCase("Rack"); }
    /// Fill order, ascending: -2 for "Window_", -1 for "Kitchen_Big" (both case-sensitive), else 0.
    std::int32_t Priority();
    /// Percent chance to be filled: 50 for a carpet placeholder, else 100.
    std::int32_t Probability() { return IsCarpetPlaceholder() ? 50 : 100; }
    /// The name without every "Window_" (case-sensitive) read as a decimal integer; 0 when it is none.
    std::int32_t WindowSize();
    /// A full-height window: |local scale y| is at least 10.
    bool IsOnTheFloor() const;

    const std::vector<std::string>& ForbiddenPrefixes() const { return _forbiddenPrefixes; }
    /// The name starts with one of the prefixes, ignoring case.
    bool ForbiddenName(std::string_view objectName) const;

    /// `text` starts with `prefix`, ignoring ASCII letter case.
    static bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix);
    /// An integer as the game's number reading takes it: blanks around, an optional sign, decimal
    /// digits, within 32 bits; none otherwise.
    static std::optional<std::int32_t> ParseInt(std::string_view text);

protected:
    std::unique_ptr<Platform::Component> Clone() const override;

private:
    bool StartsWithIgnoringCase(std::string_view prefix) { return StartsWithIgnoringCase(CategoryName(), prefix); }

    std::optional<HashedString> _saveID;
    Platform::ObjectRef<Game::RedecorModel> _model;
    std::optional<std::string> _categoryName;
    Platform::ObjectRef<Platform::Renderer> _placeholderRenderer;
};

}  // namespace Game
