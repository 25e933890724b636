#include "decor/ItemIconPictures.h"

#include <exception>
#include <map>

#include "economy/IInventory.h"
#include "platform/assets/AssetSystem.h"
#include "platform/core/Console.h"
#include "platform/core/ProcessState.h"
#include "platform/render/Texture2D.h"
#include "platform/storage/FileSystem.h"

namespace Game {

namespace {

/// Pictures by name; a name without a picture keeps null, so it is looked up (and logged) once.
std::map<std::string, std::shared_ptr<const Platform::Texture2D>>& Pictures() {
    static std::map<std::string, std::shared_ptr<const Platform::Texture2D>> pictures;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Decor, [] { pictures.clear(); });
    return pictures;
}

class LoadedIcon final : public IItemIconLoad {
public:
    explicit LoadedIcon(std::shared_ptr<const Platform::Texture2D> picture) : _picture(std::move(picture)) {}
    bool IsLoaded() const override { return true; }
    Platform::Event<>& Loaded() override { return _loaded; }
    ItemTexture GetTexture() override {
        if (!_picture) return {};
        // The icon library's pictures are their own atlases of one cell.
        return {std::const_pointer_cast<Platform::Texture2D>(_picture), Platform::Rect(0.0f, 0.0f, 1.0f, 1.0f)};
    }

private:
    std::shared_ptr<const Platform::Texture2D> _picture;
    Platform::Event<> _loaded;
};

}  // namespace

std::shared_ptr<const Platform::Texture2D> ItemIconPictures::Load(const std::string& picture) {
    auto& pictures = Pictures();
    if (auto found = pictures.find(picture); found != pictures.end()) return found->second;
    std::shared_ptr<const Platform::Texture2D> loaded;
    // A name is a file name of the folder, never a path out of it.
    const bool plainName = !picture.empty() && picture.find_first_of("/\\") == std::string::npos && picture != "." && picture != "..";
    const std::string path = PicturesFolder() + "/" + picture + ".png";
    if (plainName && Platform::FileSystem::FileExists(path)) {
        try {
            auto texture = std::make_shared<Platform::Texture2D>(1, 1);
            if (texture->LoadImage(Platform::FileSystem::ReadAllBytes(path))) loaded = std::move(texture);
        } catch (const std::exception&) {
            // Unreadable: the same as none.
        }
    }
    if (!loaded) Platform::Console::LogWarning("There is no item picture '" + picture + "': the icon stays empty.");
    pictures.emplace(picture, loaded);
    return loaded;
}

std::string ItemIconPictures::PicturesFolder() {
    return Platform::Assets::AssetSystem::DefaultBuiltInFolder() + "/" + Folder;
}

std::shared_ptr<IItemIconLoad> ItemIconPictures::Icon(const std::string& picture) {
    return std::make_shared<LoadedIcon>(Load(picture));
}

std::string ItemIconPictures::SlotPicture(const DecorationSlot& slot) {
    return slot.StuffGuids.empty() ? std::string() : slot.StuffGuids.front();
}

}  // namespace Game
