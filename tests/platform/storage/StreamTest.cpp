/*
 * Checks the memory, gzip and file streams through what they share: writing, reading to the end,
 * and closing. The gzip tests wrap a memory stream and look at its buffer to see what was passed
 * on and when. The file tests work in a fresh folder and check which operations each open mode
 * allows. Misuse is expected to throw a distinct exception type, so a closed stream, an
 * unsupported direction and corrupt data can be told apart.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "StorageTestSupport.h"
#include "platform/core/Errors.h"
#include "platform/data/DataErrors.h"
#include "platform/data/Gzip.h"
#include "platform/storage/FileStream.h"
#include "platform/storage/GZipStream.h"
#include "platform/storage/MemoryStream.h"
#include "platform/storage/StorageErrors.h"

using Platform::FileStream;
using Platform::GZipStream;
using Platform::MemoryStream;

namespace {

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

TEST(MemoryStream, WritesOverwriteAtThePositionThenExtend) {
    // The 16 is no length: the buffer below holds just the 12 bytes written.
    MemoryStream stream(16);
    stream.Write(std::string_view("hello world"));
    // Position 6 is the "w" of "world". The six bytes of "there!" replace its five and lengthen
    // the stream by one, from 11 to 12.
    stream.SetPosition(6);
    stream.Write(std::string_view("there!"));
    EXPECT_EQ(stream.Buffer(), Bytes("hello there!"));
    stream.SetPosition(0);
    std::uint8_t head[5];
    EXPECT_EQ(stream.Read(head), 5u);
    EXPECT_EQ(std::string(head, head + 5), "hello");
    // Reading goes on from position 5, where the read into head stopped.
    EXPECT_EQ(stream.ReadToEnd(), Bytes(" there!"));
    // At the end a read returns 0 instead of throwing.
    EXPECT_EQ(stream.Read(head), 0u);
}

TEST(MemoryStream, IsUnusableAfterCloseButKeepsItsBytes) {
    MemoryStream stream;
    stream.Write(std::string_view("abc"));
    stream.Close();
    // Closing twice must do no harm.
    stream.Close();
    EXPECT_THROW(stream.Write(std::string_view("d")), Platform::ObjectDisposedException);
    EXPECT_THROW(stream.ReadToEnd(), Platform::ObjectDisposedException);
    EXPECT_EQ(stream.Buffer(), Bytes("abc"));
}

TEST(GZipStream, CompressesOnCloseAndClosesTheWrappedStream) {
    auto memory = std::make_unique<MemoryStream>();
    // Ownership moves into the gzip stream below; this plain pointer stays valid because zip keeps
    // the closed stream until it is destroyed itself.
    auto* inner = memory.get();
    std::string text(10000, 'x');
    GZipStream zip(std::move(memory), GZipStream::Mode::Compress);
    zip.Write(text);
    // Nothing reaches the wrapped stream before Close, so a compressing stream that is still open
    // has produced no output yet.
    EXPECT_EQ(inner->Length(), 0u);
    zip.Close();
    EXPECT_TRUE(inner->IsClosed());
    EXPECT_EQ(Platform::Gzip::Decompress(inner->Buffer()), Bytes(text));
    EXPECT_LT(inner->Length(), text.size());
}

TEST(GZipStream, DecompressesAndRefusesCorruptOrOversizedData) {
    auto packed = Platform::Gzip::Compress(Bytes(std::string(5000, 'y')));
    GZipStream reader(std::make_unique<MemoryStream>(packed), GZipStream::Mode::Decompress);
    EXPECT_EQ(reader.ReadToEnd(), Bytes(std::string(5000, 'y')));
    EXPECT_THROW(reader.Write(std::string_view("z")), Platform::NotSupportedException);

    // The last argument limits the unpacked size: 5000 bytes against a limit of 1000 must throw
    // instead of being returned cut short.
    GZipStream bomb(std::make_unique<MemoryStream>(packed), GZipStream::Mode::Decompress, 1000);
    EXPECT_THROW(bomb.ReadToEnd(), Platform::InvalidDataException);

    // Half of the packed bytes still start with a valid header, so the error has to come from the
    // data that ends too early.
    packed.resize(packed.size() / 2);
    GZipStream cut(std::make_unique<MemoryStream>(packed), GZipStream::Mode::Decompress);
    EXPECT_THROW(cut.ReadToEnd(), Platform::InvalidDataException);
    EXPECT_THROW(GZipStream(nullptr, GZipStream::Mode::Compress), Platform::ArgumentNullException);
}

class FileStreamTest : public StorageTests::TempFolderTest {};

TEST_F(FileStreamTest, WritesThenReadsAFile) {
    {
        FileStream writer(PathOf("f.bin"), FileStream::Mode::Create, true);
        EXPECT_FALSE(writer.CanRead());
        writer.Write(std::string_view("payload"));
        std::uint8_t byte;
        // The wrong direction is tried while the writer is still open; after Close the same stream
        // reports that it is disposed instead.
        EXPECT_THROW(writer.Read(std::span<std::uint8_t>(&byte, 1)), Platform::NotSupportedException);
        writer.Close();
        EXPECT_THROW(writer.Write(std::string_view("more")), Platform::ObjectDisposedException);
    }
    FileStream reader(PathOf("f.bin"), FileStream::Mode::Open);
    EXPECT_EQ(reader.ReadToEnd(), Bytes("payload"));
    EXPECT_THROW(reader.Write(std::string_view("x")), Platform::NotSupportedException);
}

TEST_F(FileStreamTest, CreateTruncatesAndOpenNeedsAnExistingFile) {
    WriteText("f", "a long old content");
    FileStream writer(PathOf("f"), FileStream::Mode::Create);
    writer.Write(std::string_view("new"));
    writer.Close();
    EXPECT_EQ(ReadText("f"), "new");
    EXPECT_THROW(FileStream(PathOf("none"), FileStream::Mode::Open), Platform::FileNotFoundException);
    // Create makes the file but not the folders above it.
    EXPECT_THROW(FileStream(PathOf("no/folder/f"), FileStream::Mode::Create), Platform::IOException);
}

// A pipe would block the open until someone writes to it; a folder would only fail on reading.
TEST_F(FileStreamTest, OpeningForReadingRefusesAnythingButAFile) {
    struct Case {
        const char* name;
        std::function<void(const std::string&)> make;
        const char* reason;
    };
    const Case cases[] = {
        {"folder", [](const std::string& path) { std::filesystem::create_directory(path); }, "it is a folder."},
        {"pipe", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }, "it is not a file."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An ASSERT inside the lambda leaves only the lambda, so a failed mkfifo is recorded and
        // the loop body still goes on.
        c.make(PathOf(c.name));
        try {
            FileStream reader(PathOf(c.name), FileStream::Mode::Open);
            FAIL() << "no error";
        } catch (const Platform::IOException& error) {
            // The whole message is compared, so both the path and the reason are part of what
            // callers see.
            EXPECT_EQ(std::string(error.what()), "Cannot open '" + PathOf(c.name) + "': " + c.reason);
        }
    }
}

}  // namespace
