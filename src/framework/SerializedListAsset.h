#pragma once
// Assets holding a list of texts (event lists, reward ids, avatars), loaded by their file path.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/FilePathAttribute.h"
#include "framework/Resources.h"
#include "framework/ScriptableAsset.h"
#include "platform/core/Type.h"

namespace Tovik {

/// Base of the list assets. A derived type T declares `static FilePathAttribute FilePath()` with
/// its file inside a "Resources" folder; the static accessors find T's asset from it. Main thread.
class SerializedListAsset : public ScriptableAsset {
public:
    const std::vector<std::string>& List() const { return _list; }
    void SetList(std::vector<std::string> list) { _list = std::move(list); }

    /// T's file path below the resources folder, without the ".asset" extension; computed once per
    /// type. InvalidOperationException when the file is not inside a "Resources" folder.
    template <class T>
    static const std::string& GetResourcePath() {
        static const std::string path = ResourcePathOf(T::FilePath().Path, Platform::Type::Of<T>().FullName());
        return path;
    }
    /// T's asset, or null after logging "List <T> not found! Place it in Resources folder for
    /// runtime usage!".
    template <class T>
    static std::shared_ptr<T> GetInstance() {
        auto asset = Resources::Load<T>(GetResourcePath<T>());
        if (!asset) LogMissing(Platform::Type::Of<T>().Name());
        return asset;
    }
    /// The texts of T's asset, or nothing when there is no asset.
    template <class T>
    static std::optional<std::vector<std::string>> FetchList() {
        auto asset = GetInstance<T>();
        if (!asset) return std::nullopt;
        return asset->List();
    }
    /// The number of texts of T's asset, or -1 when there is no asset.
    template <class T>
    static int Count() {
        auto asset = GetInstance<T>();
        return asset ? static_cast<int>(asset->List().size()) : -1;
    }

protected:
    std::vector<std::string> _list;

private:
    static std::string ResourcePathOf(const std::string& filePath, const std::string& typeName);
    static void LogMissing(const std::string& typeName);
};

}  // namespace Tovik
