#include "gameplay/renovation/stage/RenovationStage.h"

#include "gameplay/unpacking/shelves/TrashShelf.h"
#include "platform/scene/GameObject.h"

namespace Game {

Game::TrashShelf& RenovationStage::TrashShelf() {
    if (auto* shelf = _trashShelf.Get()) return *shelf;
    if (auto* existing = GetGameObject().Find(TrashShelfName); existing && existing->GetComponent<Game::TrashShelf>())
        _trashShelf = existing->GetComponent<Game::TrashShelf>();
    else
        _trashShelf = &Game::TrashShelf::Create(GetTransform(), TrashShelfName);
    return *_trashShelf.Get();
}

}  // namespace Game
