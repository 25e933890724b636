#pragma once
// The shared pool of loaded catalogue content for previews, in its least form: it records which
// objects were asked to be preloaded, in order. Loading and showing the previews come with the
// catalogue interface.
#include <memory>
#include <vector>

namespace Game {

class RedecorLibraryObject;

/// Main thread.
class RedecorUIContentItemsPool {
public:
    static RedecorUIContentItemsPool& Instance();

    /// Asks for the object's content to be loaded ahead of its preview.
    void PreloadContent(const std::shared_ptr<RedecorLibraryObject>& object);
    /// Every request so far, oldest first.
    const std::vector<std::shared_ptr<RedecorLibraryObject>>& PreloadRequests() const { return _requests; }
    void Clear() { _requests.clear(); }

private:
    std::vector<std::shared_ptr<RedecorLibraryObject>> _requests;
};

}  // namespace Game
