/*
 * Checks the content catalogue from its JSON text to the files a build leaves on disk, together
 * with the SHA-256 digests and bundle files it relies on. The plain tests put documents together
 * with Document and Bundle, hand them to AssetCatalog::Parse and compare the exact wording of a
 * refusal through Message. BundleFiles gives its tests a temporary folder for writing and damaging
 * bundles. CatalogBuilderTest builds into the folders of the shared asset fixture and compares the
 * files found there with the catalogue the build returned.
 */
#include "platform/assets/AssetCatalog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "AssetSystemTestSupport.h"
#include "platform/assets/AssetErrors.h"
#include "platform/assets/BundleArchive.h"
#include "platform/assets/Sha256.h"
#include "platform/storage/FileSystem.h"

namespace {

using namespace Platform::Assets;

// Gives the message of a Platform::Exception, or "no error" if the action returns normally, so a
// missing refusal shows up as a readable difference in text. Exceptions of other types pass
// through and fail the test.
std::string Message(const std::function<void()>& action) {
    try {
        action();
    } catch (const Platform::Exception& error) {
        return error.Message();
    }
    return "no error";
}

// Has the length and the characters of a SHA-256 digest, which is enough for Parse: it is given
// only text here and has no bundle file to compare it with.
const std::string Digest(64, 'a');

// Both arguments are the inside of a JSON list: entries joined by commas, or nothing for an empty
// list. The version is fixed at 2, which the first test expects back.
std::string Document(const std::string& bundles, const std::string& assets) {
    return R"({"Version": 2, "Bundles": [)" + bundles + R"(], "Assets": [)" + assets + "]}";
}

// Gives an entry that is valid apart from what the name may break. Cases that need a wrong size or
// digest write their entry out by hand.
std::string Bundle(const std::string& name, const std::string& extra = "") {
    return R"({"Name": ")" + name + R"(", "Remote": true, "Size": 10, "Sha256": ")" + Digest + "\"" + extra + "}";
}

TEST(AssetCatalog, ResolvesKeysGuidsAndLabelsAndTheBundlesTheyNeed) {
    // room_1 and sofa depend on each other, which forms the cycle, while theme depends on nothing.
    // Both rooms share the label "levels", and only sofa has a GUID.
    auto catalog = AssetCatalog::Parse(Document(
        Bundle("Rooms") + "," + Bundle("Furniture") + "," + Bundle("Music"),
        R"({"Key": "room_1", "Type": "Scene", "Bundle": "Rooms", "Labels": ["levels"], "Dependencies": ["sofa"]},
           {"Key": "sofa", "Guid": "g1", "Type": "Prefab", "Bundle": "Furniture", "Dependencies": ["room_1"]},
           {"Key": "room_2", "Type": "Scene", "Bundle": "Rooms", "Labels": ["levels"]},
           {"Key": "theme", "Type": "Text", "Bundle": "Music"})"));
    EXPECT_EQ(2, catalog.Version);
    EXPECT_EQ("sofa", catalog.Resolve("g1").at(0)->Key);
    // An assertion that ends the test, because the next line indexes the second element.
    ASSERT_EQ(2u, catalog.Resolve("levels").size());
    EXPECT_EQ("room_2", catalog.Resolve("levels")[1]->Key);
    EXPECT_TRUE(catalog.Resolve("lamp").empty());
    // The names follow the order of the assets, with an asset's labels or GUID right after its
    // key. "levels" is listed once, at room_1, and not again at room_2.
    EXPECT_EQ((std::vector<std::string>{"room_1", "levels", "sofa", "g1", "room_2", "theme"}), catalog.Keys());

    // A dependency cycle still ends, and each bundle counts once, in catalogue order.
    auto bundles = catalog.BundlesOf(catalog.Resolve("sofa"));
    // sofa itself lies in Furniture and needs Rooms only through its dependency on room_1. Rooms
    // still comes first, because the order is that of the catalogue's bundle list and not that of
    // the search.
    ASSERT_EQ(2u, bundles.size());
    EXPECT_EQ("Rooms", bundles[0]->Name);
    EXPECT_EQ("Furniture", bundles[1]->Name);
    EXPECT_EQ(1u, catalog.BundlesOf(catalog.Resolve("theme")).size());
}

TEST(AssetCatalog, RefusesDocumentsItDidNotWrite) {
    // Valid on its own as long as a bundle B exists. Listing it twice gives the repeated key, and
    // pairing it with bundle C gives the unknown bundle.
    const std::string asset = R"({"Key": "a", "Type": "Text", "Bundle": "B"})";
    struct Case {
        const char* name;
        std::string text;
        std::string reason;
    };
    // Each document is wrong in one respect, so the reason reported does not depend on the order
    // in which Parse makes its checks.
    const Case cases[] = {
        {"not JSON", "{\"Version\": ", "it is not JSON"},
        {"no version", R"({"Bundles": [], "Assets": []})", "the document has no \"Version\""},
        {"negative version", R"({"Version": -1, "Bundles": [], "Assets": []})", "\"Version\" is not a whole number of 0 or more"},
        {"bundles not a list", R"({"Version": 1, "Bundles": {}, "Assets": []})", "\"Bundles\" is not a list"},
        {"bundle name with a path", Document(Bundle("../B"), ""), "the bundle name '../B' is not a plain name"},
        {"bundle without digest",
         Document(R"({"Name": "B", "Remote": true, "Size": 1, "Sha256": "abc"})", ""), "the bundle 'B' has no SHA-256"},
        {"negative size", Document(R"({"Name": "B", "Remote": true, "Size": -1, "Sha256": ")" + Digest + "\"}", ""),
         "the bundle 'B': \"Size\" is not a size"},
        {"bundle twice", Document(Bundle("B") + "," + Bundle("B"), ""), "the bundle 'B' is listed twice"},
        {"key with a slash", Document(Bundle("B"), R"({"Key": "a/b", "Type": "Text", "Bundle": "B"})"),
         "the key 'a/b' is not a plain name"},
        {"key twice", Document(Bundle("B"), asset + "," + asset), "the key 'a' is used twice"},
        {"unknown bundle", Document(Bundle("C"), asset), "the asset 'a' is in the unknown bundle 'B'"},
        {"unknown dependency",
         Document(Bundle("B"), R"({"Key": "a", "Type": "Text", "Bundle": "B", "Dependencies": ["z"]})"),
         "the asset 'a' depends on the unknown key 'z'"},
        {"label not a name", Document(Bundle("B"), R"({"Key": "a", "Type": "Text", "Bundle": "B", "Labels": [3]})"),
         "the asset 'a': \"Labels\" holds something else than names"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The second argument of Parse appears in the message, which tells a reader which
        // catalogue was refused. The loop compares only wording; the exception's type is checked
        // once after it.
        EXPECT_EQ("The content catalogue 'remote' is not valid: " + c.reason + ".",
                  Message([&] { AssetCatalog::Parse(c.text, "remote"); }));
    }
    // This text is valid JSON, but its top level is a list and not an object.
    EXPECT_THROW(AssetCatalog::Parse("[]"), AssetFormatException);
}

TEST(AssetCatalog, ReadsBackWhatItWrites) {
    auto catalog = AssetCatalog::Parse(Document(
        Bundle("B"), R"({"Key": "a", "Guid": "g", "Type": "Text", "Bundle": "B", "Labels": ["l"], "Dependencies": []})"));
    auto again = AssetCatalog::Parse(catalog.ToJson());
    // Two written texts are compared, not the input, so spacing and field order of the original do
    // not matter. A field lost in the first parse would be missing from both, which is why the
    // GUID is checked separately.
    EXPECT_EQ(catalog.ToJson(), again.ToJson());
    EXPECT_EQ("g", again.Assets.at(0).Guid);
}

TEST(Sha256, DigestsTextAndFilesAlike) {
    // The widely published digests of "abc" and of the empty text pin down the algorithm itself.
    // Comparing OfText with OfFile alone would also pass if both were wrong in the same way.
    EXPECT_EQ("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad", Sha256::OfText("abc"));
    EXPECT_EQ("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855", Sha256::OfText(""));
    auto folder = Platform::FileSystem::CreateTemporaryFolder("sha-test-");
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before OfFile reads it.
    std::ofstream(folder + "/abc") << "abc";
    EXPECT_EQ(Sha256::OfText("abc"), Sha256::OfFile(folder + "/abc"));
    EXPECT_THROW(Sha256::OfFile(folder + "/missing"), Platform::IOException);
    Platform::FileSystem::DeleteTree(folder);
    // A digest has exactly 64 hexadecimal digits, and capitals are accepted. One digit fewer or a
    // letter beyond f is refused.
    EXPECT_TRUE(Sha256::IsDigest(std::string(64, 'F')));
    EXPECT_FALSE(Sha256::IsDigest(std::string(63, 'a')));
    EXPECT_FALSE(Sha256::IsDigest(std::string(64, 'g')));
}

class BundleFiles : public ::testing::Test {
protected:
    // Runs before each test, so the tests can use the same bundle file name without meeting each
    // other's files.
    void SetUp() override { _folder = Platform::FileSystem::CreateTemporaryFolder("bundle-test-"); }
    void TearDown() override { Platform::FileSystem::DeleteTree(_folder); }
    std::string _folder;
};

TEST_F(BundleFiles, EntriesReadBackByKey) {
    const auto path = _folder + "/Music.bundle";
    // The entry without bytes stands between two with content, so a mistake in its offset or
    // length would show when "level" is read.
    BundleArchive::Write(path, "Music", {{"map", {'m', 'a', 'p'}}, {"empty", {}}, {"level", {'l', 'v', 'l'}}});
    auto archive = BundleArchive::Open(path);
    EXPECT_EQ("Music", archive.BundleName());
    EXPECT_EQ((std::vector<std::uint8_t>{'l', 'v', 'l'}), archive.Read("level"));
    EXPECT_TRUE(archive.Read("empty").empty());
    EXPECT_FALSE(archive.Contains("lamp"));
    // A key that is absent throws, whereas an entry of no bytes reads as an empty vector, so a
    // caller can tell the two apart.
    EXPECT_THROW(archive.Read("lamp"), InvalidKeyException);
}

TEST_F(BundleFiles, FilesOfAnotherShapeAreRefused) {
    const auto path = _folder + "/Music.bundle";
    BundleArchive::Write(path, "Music", {{"map", std::vector<std::uint8_t>(100, 'x')}});
    auto whole = Platform::FileSystem::ReadAllBytes(path);
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* reason;
    };
    // The cases fail one stage after another: the first bytes, then the header, then the extent of
    // the entries. Dropping a single byte from the end is enough for the last, because the stored
    // entry then reaches one byte past the file.
    const Case cases[] = {
        {"another file", {'P', 'K', 3, 4, 0, 0, 0, 0, 0, 0, 0, 0}, "it does not start as a bundle"},
        {"header cut short", {whole.begin(), whole.begin() + 20}, "its header is cut short"},
        {"entry beyond the end", {whole.begin(), whole.end() - 1}, "an entry lies outside the file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The same path is overwritten for each case, and it is part of the expected message.
        const auto broken = _folder + "/broken.bundle";
        Platform::FileSystem::WriteAllBytes(broken, c.bytes);
        EXPECT_EQ("The bundle file '" + broken + "' is not valid: " + c.reason + ".", Message([&] { BundleArchive::Open(broken); }));
    }
}

class CatalogBuilderTest : public AssetTests::AssetSystemTest {};

TEST_F(CatalogBuilderTest, BundlesCarryTheirNameAsALabelAndSplitIntoLocalAndRemote) {
    // The number given to Build becomes the version of the catalogue.
    auto catalog = Build(AssetTests::StandardContent(), 4);
    EXPECT_EQ(4, catalog.Version);
    ASSERT_EQ(2u, catalog.Resolve("Music").size()) << "the bundle's name names its assets";
    const auto out = BuildFolder();
    // A local bundle is written to its own folder and kept out of the remote one, which holds the
    // bundles checked in the loop below.
    EXPECT_TRUE(std::filesystem::exists(out + "/local/Local.bundle"));
    EXPECT_FALSE(std::filesystem::exists(out + "/remote/bundles/Local.bundle"));
    for (const auto* name : {"Music", "Furniture", "Rooms"}) {
        SCOPED_TRACE(name);
        const auto file = out + "/remote/bundles/" + name + ".bundle";
        const auto* bundle = catalog.FindBundle(name);
        ASSERT_NE(nullptr, bundle);
        // Digest and size are taken again from the file on disk, so the catalogue must describe
        // the bundle exactly as it was finally written.
        EXPECT_EQ(Sha256::OfFile(file), bundle->Sha256);
        EXPECT_EQ(static_cast<std::int64_t>(std::filesystem::file_size(file)), bundle->Size);
    }
    auto text = Platform::FileSystem::ReadAllBytes(out + "/catalog.json");
    auto hash = Platform::FileSystem::ReadAllBytes(out + "/catalog.hash");
    // catalog.hash holds the digest of the exact bytes of catalog.json as text, followed by one
    // line break. Changing the formatting of the JSON after hashing would break this match.
    EXPECT_EQ(Sha256::OfText(std::string(text.begin(), text.end())) + "\n", std::string(hash.begin(), hash.end()));
    EXPECT_EQ(text, Platform::FileSystem::ReadAllBytes(out + "/remote/catalog.json"));
}

TEST_F(CatalogBuilderTest, SourcesThatDoNotFitAreRefusedWithTheReason) {
    const auto source = BuildFolder("src");
    std::filesystem::create_directories(source);
    // The file really exists, next to the source folder, so the refusal must come from its
    // location and not from a file that cannot be found.
    std::ofstream(BuildFolder("secret.txt")) << "secret";
    struct Case {
        const char* name;
        std::string document;
        std::string reason;
    };
    // 4294967297 is 2^32 + 1. Cut down to 32 bits it would become 1 and pass as a proper version,
    // so the range has to be checked before the number is narrowed.
    const Case cases[] = {
        {"a file outside the source folder",
         R"({"Bundles": [{"Name": "B", "Assets": [{"Key": "a", "Type": "Text", "File": "../secret.txt"}]}]})",
         "the file '../secret.txt' of 'a' is not inside the source folder"},
        {"a version beyond the whole numbers", R"({"Version": 4294967297, "Bundles": []})", "\"Version\" is not a whole number of 0 or more"},
        {"a negative version", R"({"Version": -1, "Bundles": []})", "\"Version\" is not a whole number of 0 or more"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case replaces the document of the one before. The unnamed stream closes the file at
        // the end of the statement, so Build reads the complete text.
        std::ofstream(source + "/catalog-source.json", std::ios::trunc) << c.document;
        EXPECT_EQ("The catalogue source is not valid: " + c.reason + ".",
                  Message([&] { CatalogBuilder::Build(source, BuildFolder("built")); }));
    }
}

}  // namespace
