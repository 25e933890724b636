/*
 * Raises completion once, setting the flag first so handlers see it.
 */
#include "gameplay/renovation/stage/CompletableRenovationObject.h"

namespace Game {

void CompletableRenovationObject::Complete() {
    if (_completed) return;
    _completed = true;
    RaiseOnCompleted();
}

}  // namespace Game
