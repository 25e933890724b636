/*
 * Matches the visible parts of a preview to the state of its pooled view, and fetches that view
 * from the content pool.
 */
#include "catalogue/PreviewStates.h"

#include "catalogue/RedecorUIContentItemsPool.h"
#include "decor/RedecorLibrary.h"
#include "platform/core/Console.h"

namespace Game::PreviewStates {

void ShowState(ContentItemView::State state, const Platform::ObjectRef<Platform::GameObject>& loadingIcon,
               const Platform::ObjectRef<Platform::RectTransform>& content,
               const Platform::ObjectRef<Platform::Image>& errorImage) {
    using State = ContentItemView::State;
    switch (state) {
        case State::WaitForLoading:
        case State::Loading:
        case State::Loaded: {
            // One flag drives all three states: for Loading it is false, so the sign goes on and
            // the content off; for Loaded it is the other way round.
            const bool loaded = state == State::Loaded;
            SetShown(loadingIcon.Get(), !loaded);
            SetShown(content, loaded);
            SetShown(errorImage, false);
            break;
        }
        case State::Error:
            SetShown(loadingIcon.Get(), false);
            SetShown(errorImage, true);
            break;
        // Any other state leaves the parts as they were.
        default:
            break;
    }
}

std::shared_ptr<ContentItemView> LoadFromPool(const std::shared_ptr<RedecorLibraryObject>& object) {
    auto* pool = RedecorUIContentItemsPool::Instance();
    if (!pool) {
        // The object must not be null here, because the message reads its id.
        Platform::Console::LogError("There is no preview content pool: '" + object->GuidString() + "' is not shown.");
        return nullptr;
    }
    return pool->LoadContent(object);
}

}  // namespace Game::PreviewStates
