/*
 * Checks how file names given to the storage become paths and what its file operations do on disk.
 * The first two cases compare strings only: the engine resolver joins root, isolated folder and
 * name, and the storage decides when to ask a resolver. The last case runs one chain of create,
 * copy, move and delete in which each step needs the files left by the step before.
 */
#include "app/storage/FileSystemStorage.h"

#include <gtest/gtest.h>

#include "StorageTestSupport.h"
#include "app/storage/EngineFileSystemStorage.h"
#include "app/storage/EnginePathResolver.h"
#include "platform/core/Application.h"
#include "platform/storage/FileSystem.h"

using namespace Vornis::Storage;

namespace {

class FileSystemStorageTest : public StorageTests::StorageTest {};

// Gives the same answer for any name, so a result equal to that answer shows that the storage
// asked its resolver.
class FixedResolver : public IPathResolver {
public:
    explicit FixedResolver(std::string result) : _result(std::move(result)) {}
    std::string GetPath(const std::string&) const override { return _result; }

private:
    std::string _result;
};

TEST_F(FileSystemStorageTest, EnginePathResolverJoinsTheFolderWithForwardSlashes) {
    Platform::Application::SetPersistentDataPath("C:\\Users\\ann\\data");
    struct Case {
        EnginePathResolverRoot root;
        const char* isolated;
        const char* fileName;
        const char* path;
    };
    // The second row joins root, isolated folder and name, turning the backslashes of both root
    // and name into slashes. The third row's name is already absolute, so no root is put before
    // it.
    const Case cases[] = {
        {EnginePathResolverRoot::PersistentDataPath, "", "gamesave.json", "C:/Users/ann/data/gamesave.json"},
        {EnginePathResolverRoot::PersistentDataPath, "cloud", "sub\\state.json", "C:/Users/ann/data/cloud/sub/state.json"},
        {EnginePathResolverRoot::PersistentDataPath, "", "/abs/file", "/abs/file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(EnginePathResolver(c.root, c.isolated).GetPath(c.fileName), c.path);
    }
    EXPECT_EQ(EnginePathResolver(EnginePathResolverRoot::PersistentDataPath).Root(), "C:/Users/ann/data");
    EXPECT_EQ(EnginePathResolver(EnginePathResolverRoot::DataPath).Root(),
              EnginePathResolver::FixSlashes(Platform::Application::ContentPath()));
    // A value outside the enum is refused by the constructor, with the bare number as the message.
    // FAIL() returns from the test rather than throwing, so the catch below cannot swallow it.
    try {
        EnginePathResolver resolver(static_cast<EnginePathResolverRoot>(5));
        FAIL() << "no error";
    } catch (const Platform::NotImplementedException& error) {
        EXPECT_STREQ(error.what(), "5");
    }
}

TEST_F(FileSystemStorageTest, ResolvesRelativePathsOnly) {
    EXPECT_EQ(FileSystemStorage().ResolvePath("a.json"), "a.json");
    EXPECT_EQ(FileSystemStorage(std::make_shared<FixedResolver>("/x/y")).ResolvePath("a.json"), "/x/y");
    // An absolute path bypasses the resolver, whose answer would have been /x/y.
    EXPECT_EQ(FileSystemStorage(std::make_shared<FixedResolver>("/x/y")).ResolvePath("/abs/a.json"), "/abs/a.json");
    EXPECT_EQ(FileSystemStorage(std::make_shared<FixedResolver>("")).ResolvePath("a.json"), "a.json");
}

TEST_F(FileSystemStorageTest, CreatesFoldersAndMovesOrCopiesFiles) {
    EngineFileSystemStorage storage(EnginePathResolverRoot::PersistentDataPath, "isolated");
    auto stream = storage.CreateFile("deep/a.json");
    stream->Write(std::string_view("one"));
    // Closed before the copy reads the file, so that no written bytes are still held by the
    // stream.
    stream->Close();
    EXPECT_TRUE(storage.FileExists("deep/a.json"));
    EXPECT_TRUE(Platform::FileSystem::FileExists(PathOf("isolated/deep/a.json")));

    storage.CopyFile("deep/a.json", "copies/b.json");
    EXPECT_EQ(storage.OpenFile("copies/b.json")->ReadToEnd(), (std::vector<std::uint8_t>{'o', 'n', 'e'}));
    // The copy already occupies the target, so a move without overwriting throws. The source must
    // survive the failed move, because the next line moves it.
    EXPECT_THROW(storage.MoveFile("deep/a.json", "copies/b.json", false), Platform::IOException);
    storage.MoveFile("deep/a.json", "moved/c.json", false);
    storage.MoveFile("moved/c.json", "copies/b.json", true);
    EXPECT_FALSE(storage.FileExists("moved/c.json"));
    storage.DeleteFile("copies/b.json");
    EXPECT_FALSE(storage.FileExists("copies/b.json"));
}

}  // namespace
