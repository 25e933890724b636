// Typed storage over the base client and the user data provider, against the in-process backend.
#include "backend/client/StorageUserDataProvider.h"

#include <gtest/gtest.h>

#include "BackendClientTestSupport.h"
#include "backend/client/BackendClientExtensions.h"
#include "framework/LoggerExtensions.h"
#include "platform/core/Errors.h"
#include "platform/data/Members.h"

namespace {

using namespace Galvora;
using BackendClientTests::BackendClientTest;
using BackendClientTests::ServicesTestClient;

constexpr const char* Route = "/backend/v2/storage";

// Sample record for both ways of storing. Describe supplies the field names found in the stored
// JSON, and the enumeration field shows whether numbers or names were written.
struct Offer {
    std::string name;
    ReadPermissions access = ReadPermissions::Owner;
    static void Describe(Platform::Members<Offer>& m) { m.Field("name", &Offer::name).Field("access", &Offer::access); }
};

class StorageUserDataProviderTest : public BackendClientTest {
protected:
    // Clears the journal after signing in, so that a test's counts start from zero.
    void SignIn() {
        RunServicesClient(ServerConfig(StartupConnectionMode::None));
        LogIn();
        LocalServer().Journal().Clear();
    }
    // Reads the server's store directly instead of through the client, so the exact stored text
    // can be compared. It needs a signed-in account for the owner's id; no row gives no value.
    std::optional<std::string> Stored(const std::string& collection, const std::string& key) {
        auto row = LocalServer().Social().Store().ReadObject(collection, key, *base->Account()->UserId());
        return row ? std::optional(row->Value) : std::nullopt;
    }
    // Only PUT requests count as writes, so other methods on the same route do not change the
    // number.
    std::size_t Writes() {
        auto entries = LocalServer().Journal().EntriesFor(Route);
        return static_cast<std::size_t>(
            std::count_if(entries.begin(), entries.end(), [](const auto& e) { return e.Method == "PUT"; }));
    }
    // Waits for the task and returns its error message, or an empty string when it succeeded.
    std::string FailureOf(Platform::Task<void>& task) {
        Await(task);
        return task.Error() ? Platform::ErrorMessage(task.Error()) : std::string();
    }

    /// The provider's data; null: none.
    std::optional<Offer> data = Offer{"spring", ReadPermissions::Anybody};
    int factoryCalls = 0;
    // The factory reads data anew whenever the provider calls it, so a test can change or reset
    // data between writes without a new provider. The enumeration setting makes "access" a name in
    // the JSON.
    std::shared_ptr<StorageUserDataProvider> MakeProvider() {
        return std::make_shared<StorageUserDataProvider>(
            [this](const std::string&) -> std::shared_ptr<const IUserData> {
                ++factoryCalls;
                return data ? MakeUserData(*data) : nullptr;
            },
            EnumNamesOf<ReadPermissions>({"access"}));
    }
};

TEST_F(StorageUserDataProviderTest, TypedReadsFailOrFallBackForAMissingOrEmptyObject) {
    SignIn();
    auto writing = base->WriteStorageObjectAsync("c", "empty", "{}", ReadPermissions::Owner, WritePermissions::Owner);
    Result(writing);
    // Placed straight into the server's store, so this object does not pass through the client's
    // write.
    LocalServer().Social().Store().WriteObjects(*base->Account()->UserId(), {{"c", "blank", "", std::nullopt, 1, 1}}, 0);
    // "k" was never written, while "blank" has a row in the store. Both must give the same error,
    // and the same fallback when one is passed.
    for (const char* key : {"k", "blank"}) {
        SCOPED_TRACE(key);
        auto read = BackendClientExtensions::ReadStorageObjectAsync<Offer>(*base, "c", key);
        Await(read);
        ASSERT_TRUE(read.IsFaulted());
        EXPECT_EQ(std::string("There is no object with key '") + key + "' in collection 'c'.",
                  Platform::ErrorMessage(read.Error()));
        auto fallback = BackendClientExtensions::ReadStorageObjectAsync<Offer>(*base, "c", key, Offer{"default"});
        EXPECT_EQ("default", Result(fallback).name);
    }
}

TEST_F(StorageUserDataProviderTest, TheExtensionsWriteEnumerationsAsNumbersAndTheProviderByName) {
    SignIn();
    auto typed = BackendClientExtensions::WriteStorageObjectAsync(*base, "c", "typed", Offer{"x", ReadPermissions::Owner});
    Result(typed);
    // The same value is stored in two forms: 1 here and "Owner" by the provider below. Code that
    // reads the raw text has to know which of the two wrote it.
    EXPECT_EQ(R"({"name":"x","access":1})", Stored("c", "typed"));
    auto back = BackendClientExtensions::ReadStorageObjectAsync<Offer>(*base, "c", "typed");
    EXPECT_EQ(ReadPermissions::Owner, Result(back).access);

    data = Offer{"x", ReadPermissions::Owner};
    auto provider = MakeProvider();
    auto writing = provider->WriteAsync("mail");
    Result(writing);
    // The name passed to WriteAsync, "mail", does not choose the place: the data lands in
    // collection "Offers" under "userdata".
    EXPECT_EQ(R"({"name":"x","access":"Owner"})", Stored("Offers", "userdata"));
}

TEST_F(StorageUserDataProviderTest, UnchangedDataIsWrittenOnceUntilADeleteOrAFailure) {
    SignIn();
    auto provider = MakeProvider();
    auto write = [&] {
        auto task = provider->WriteAsync("offers");
        return FailureOf(task);
    };
    EXPECT_EQ("", write());
    EXPECT_EQ("", write());
    EXPECT_EQ(1u, Writes()) << "the same data twice: one write";

    // A delete must also make the provider forget what it wrote last. Otherwise the next write of
    // the same data would be skipped and nothing would be stored.
    auto deleting = provider->DeleteAsync("offers");
    Result(deleting);
    EXPECT_FALSE(Stored("Offers", "userdata"));
    EXPECT_EQ("", write());
    EXPECT_EQ(2u, Writes()) << "write, delete, write: two";
    EXPECT_TRUE(Stored("Offers", "userdata"));

    // The data has to change first, because an unchanged write is skipped and would never meet the
    // failure set up below.
    data->name = "summer";
    Accounts().FailNext(Route, 1, 500, 13, "Internal error.");
    EXPECT_EQ("Internal error.", write());
    EXPECT_EQ("", write()) << "the failed write's hash was not kept";
    EXPECT_EQ(R"({"name":"summer","access":"Anybody"})", Stored("Offers", "userdata"));
}

TEST_F(StorageUserDataProviderTest, ACallDuringAWriteJoinsItAndNullDataIsAWarning) {
    SignIn();
    auto provider = MakeProvider();
    auto first = provider->WriteAsync("a");
    auto second = provider->WriteAsync("b");
    // Checked before either task is awaited: the first call has already asked the factory for its
    // data, and the second has joined it.
    EXPECT_EQ(1, factoryCalls) << "the running write is returned, the factory not called";
    Result(first);
    Result(second);
    EXPECT_EQ(1u, Writes());

    // From here the factory returns null. The write fails before sending, so the write count stays
    // at 1, and the error carries the warning level for whoever logs it.
    data.reset();
    auto empty = provider->WriteAsync("a");
    Await(empty);
    ASSERT_TRUE(empty.IsFaulted());
    EXPECT_EQ("No data to upload.", Platform::ErrorMessage(empty.Error()));
    EXPECT_EQ(Wendax::Loggers::LogLevel::Warning, Wendax::Loggers::GetLogLevel(empty.Error()));
    EXPECT_EQ(1u, Writes());
}

TEST_F(StorageUserDataProviderTest, WithoutARegisteredClientTheProviderIsNotReadyAndSendsNothing) {
    EXPECT_THROW(StorageUserDataProvider(nullptr), Platform::ArgumentNullException);
    // SignIn is left out on purpose, so no client is registered. The provider can still be built;
    // write and delete report the problem through their tasks.
    auto provider = MakeProvider();
    auto writing = provider->WriteAsync("a");
    EXPECT_EQ("Service not ready.", FailureOf(writing));
    auto deleting = provider->DeleteAsync("a");
    EXPECT_EQ("Service not ready.", FailureOf(deleting));
    EXPECT_TRUE(LocalServer().Journal().Entries().empty());
}

}  // namespace
