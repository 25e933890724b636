#include "gameplay/unpacking/boxes/TrashBox.h"

namespace Game {

void TrashBox::PackStuff() {
    if (_packed >= StuffToPackCount) return;
    ++_packed;
    RaiseOnProgressChangedEvent();
    _onStuffPacked.Raise(*this);
}

void TrashBox::AutoComplete(Platform::KeyCode /*key*/) {
    while (_packed < StuffToPackCount) PackStuff();
    CloseBox();
}

}  // namespace Game
