#pragma once
// The old-furniture generator: the room's recycle placeholders get old furniture, windows (dirty
// ones when the room has its stains to clean) and curtains from the recycle library, drawn on a
// fresh record and stored under each placeholder's id hash, replayed from it on later loads.
// Without the Trash task the room shows no recycle placeholder and no old furniture.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "gameplay/renovation/generators/RenovationGenerator.h"
#include "platform/math/Bounds.h"

namespace Game {

class LibraryObject;
class RecyclePlaceholder;
class RedecorModel;
class RedecorWall;
class HashedString;

/// Old furniture, dirty windows and curtains in the room's recycle placeholders. A draw that finds
/// nothing to place, or an object whose asset cannot be made, leaves its placeholder empty with a
/// logged warning and stores nothing for it.
class Generator_TrashFurniture : public RenovationGenerator {
public:
    /// A dirty window's extra turn, by whether its placeholder is not default-rotated.
    static constexpr std::array<float, 2> DirtyWindowsPossibleRotations{0.0f, -90.0f};

    /// The placeholder's render bounds cut to the band from y = 0 up to their centre height,
    /// `widen` times as wide and deep.
    static Platform::Bounds BottomBox(const Platform::Bounds& bounds, float widen);

protected:
    void Generate() override;

private:
    using Choose = std::function<LibraryObject*()>;
    struct AddedModel {
        RedecorModel* model;
        std::string guid;
    };

    void FillPlaceholder(RecyclePlaceholder& placeholder);
    void FillWindowPlaceholder(RecyclePlaceholder& placeholder);
    /// The placed model and its library object; null ones when the placeholder stays empty.
    std::pair<LibraryObject*, RedecorModel*> FillGeneralPlaceholder(RecyclePlaceholder& placeholder);
    bool TryAddDirtyWindow(RecyclePlaceholder& placeholder);
    void AddCurtains(RecyclePlaceholder& placeholder, const RedecorModel& windowModel);
    bool ShouldSkipPlaceholder(std::int32_t probability, const HashedString& saveID) const;
    /// The stored object when the library knows it, else `choose`'s; null when neither gives one.
    LibraryObject* GetSavedObjectOrChooseOne(const HashedString& saveID, const Choose& choose) const;
    LibraryObject* GetObjectForPlaceholder(RecyclePlaceholder& placeholder);
    bool DidWeAddObjectWithNameAtTheBottom(RecyclePlaceholder& placeholder, const std::string& objectName) const;
    bool HideWallTilesAtTheBottom(RecyclePlaceholder& placeholder);
    void HideNeighbourWallPlaceholders(RecyclePlaceholder& placeholder);
    /// The object made from the library beside the placeholder's own; its guid then stored under
    /// the id hash. Null (logged, nothing stored) when it cannot be made.
    RedecorModel* Instantiate(const LibraryObject& object, const HashedString& saveID, RecyclePlaceholder& placeholder);

    std::vector<RecyclePlaceholder*> _placeholders;
    RedecorWall* _walls = nullptr;
    std::vector<AddedModel> _addedModels;
    std::vector<LibraryObject*> _possibleObjects;
    std::vector<std::string> _usedObjectNames;
};

}  // namespace Game
