#include "catalogue/RedecorUIContentItemsPool.h"

#include "decor/RedecorLibrary.h"

namespace Game {

RedecorUIContentItemsPool& RedecorUIContentItemsPool::Instance() {
    static RedecorUIContentItemsPool pool;
    return pool;
}

void RedecorUIContentItemsPool::PreloadContent(const std::shared_ptr<RedecorLibraryObject>& object) {
    if (object) _requests.push_back(object);
}

}  // namespace Game
