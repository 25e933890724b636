#include "gameplay/renovation/cleaning/DirtyWindow.h"

namespace Game {

void DirtyWindow::CompleteTile() {
    if (_completedTiles >= allTilesCount) return;
    ++_completedTiles;
    RaiseOnProgressChangedEvent();
    _onTileCompleted.Raise(*this);
    if (_completedTiles >= allTilesCount) Complete();
}

void DirtyWindow::AutoComplete(Platform::KeyCode /*key*/) {
    while (_completedTiles < allTilesCount) CompleteTile();
    Complete();
}

}  // namespace Game
