#pragma once
// The trash-items generator: each trash box gets a label (paper, metal, tech, textile, other) and
// small items of that kind spread over the room's visible shelves, drawn on a fresh record and
// stored per box, made again from the record on later loads. A box authored with its items keeps
// them. Without the Trash task, or in a house room already finished, the room shows no trash box.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/input/DragContracts.h"
#include "gameplay/renovation/generators/RenovationGenerator.h"
#include "gameplay/unpacking/boxes/PackBoxLabels.h"

namespace Game {

class GridShelf;
class PackBox;
class Stuff;
class TrashBox;
struct TrashBoxData;

/// Trash items on the shelves, assigned to the trash boxes. A house room already finished counts
/// as a room without the Trash task.
class Generator_TrashStuff : public RenovationGenerator {
public:
    using LabelID = PackBoxLabels::LabelID;
    /// The weighted label table: Other 3/9, Paper 2/9, Metal 2/9, Tech 1/9, Textile 1/9.
    static constexpr std::array<LabelID, 9> labels_probabilities{LabelID::Other, LabelID::Other, LabelID::Other,
                                                                 LabelID::Paper, LabelID::Paper, LabelID::Metal,
                                                                 LabelID::Metal, LabelID::Tech,  LabelID::Textile};
    /// "Trash_Paper", "Trash_Other", "Trash_Tech", "Trash_Textile", "Trash_Metal"; none for another label.
    static std::optional<std::string> GetStuffTagForBoxLabel(LabelID label);
    /// `boxCount` labels drawn from the table, different while the table has labels left; past its
    /// five labels the drawn ones are used again in turn (logged), so the draw always ends.
    static std::vector<LabelID> GetPackBoxLabels(std::size_t boxCount);

protected:
    void Generate() override;

private:
    std::vector<GridShelf*> GetPossibleShelfsForTrashStuff() const;
    void OccupyShelfsBeforeGeneration(const std::vector<TrashBox*>& trashBoxes);
    void TakeAuthoredStuff(PackBox& packBox);
    void AddNewStuffToPackBox(PackBox& packBox, std::int32_t count, std::vector<GridShelf*>& shelfs, std::size_t boxIndex);
    std::optional<SnapResult> GetSnapForStuff(Stuff& stuff, std::vector<GridShelf*>& shelfs) const;
    void AddStuffToPackBox(PackBox& packBox, Stuff& stuff, SnapResult& snap);
    void AddSavedStuffToPackBox(PackBox& packBox, const TrashBoxData& savedBoxData);
    static void HideIfEmpty(PackBox& packBox);

    Platform::Vector3 _dirToCamera;
};

}  // namespace Game
