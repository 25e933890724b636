#include "server/RequestJournal.h"

#include <gtest/gtest.h>

namespace {

using Server::RequestJournal;

TEST(RequestJournal, RedactsSecretQueryValuesAndKeepsTheRest) {
    struct Case {
        const char* name;
        const char* query;
        const char* expected;
    };
    const Case cases[] = {
        {"no query", "", ""},
        {"plain parameters", "version=1.2.3&place=default", "version=1.2.3&place=default"},
        {"key and secret", "app_key=abc&app_secret=0123&zentrik=5", "app_key=***&app_secret=***&zentrik=5"},
        {"any case", "ACCESS_TOKEN=x&Password=y", "ACCESS_TOKEN=***&Password=***"},
        {"escaped name", "app%5Fsecret=s3cr3t", "app%5Fsecret=***"},
        {"escaped word", "to%6Ben=abc&pass%77ord=y", "to%6Ben=***&pass%77ord=***"},
        {"escape ending the name", "toke%6E=abc", "toke%6E=***"},
        {"secret without value kept", "token&x=1", "token&x=1"},
        {"empty value redacted", "key=&b=2", "key=***&b=2"},
        {"repeated parameter", "key=1&key=2", "key=***&key=***"},
        {"value that looks like a name", "name=token", "name=token"},
        {"trailing separator", "a=1&", "a=1&"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RequestJournal::RedactQuery(c.query), c.expected);
    }
}

TEST(RequestJournal, RecordsEntriesWithRedactedHeaders) {
    RequestJournal journal;
    journal.Record("GET", "/runtime", "device_id=d&auth_token=t", 200,
                   {{"Authorization", "Basic dXNlcjpwYXNz"}, {"X-Api-Key", "k"}, {"Accept", "*/*"}});
    auto entries = journal.Entries();
    ASSERT_EQ(entries.size(), 1u);
    const auto& entry = entries[0];
    EXPECT_EQ(entry.Method, "GET");
    EXPECT_EQ(entry.Path, "/runtime");
    EXPECT_EQ(entry.Query, "device_id=d&auth_token=***") << "tests read sign-in ids in the journal";
    EXPECT_EQ(entry.Status, 200);
    using Headers = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(entry.Headers, (Headers{{"Authorization", "***"}, {"X-Api-Key", "***"}, {"Accept", "*/*"}}));
    EXPECT_EQ(entry.ToString(), "GET /runtime?device_id=***&auth_token=*** -> 200") << "the printed line hides them";
    EXPECT_EQ(RequestJournal::RedactQuery("idfa=&Device%5Fid=6f16&level=0", true), "idfa=&Device%5Fid=***&level=0");
}

// Paths arrive decoded: whatever a client puts into one, its entry stays one line of text.
TEST(RequestJournal, TheTextOfAnEntryEscapesWhatCouldBreakOrForgeALine) {
    struct Case {
        const char* name;
        std::string path;
        std::string query;
        const char* text;
    };
    const Case cases[] = {
        {"line feed", "/runtime\nGET /forged -> 200", "", "GET /runtime\\x0AGET /forged -> 200 -> 404"},
        {"carriage return and tab", "/a\r\tb", "", "GET /a\\x0D\\x09b -> 404"},
        {"escape sequence", "/\x1B[2Jclear", "", "GET /\\x1B[2Jclear -> 404"},
        {"nul and delete", std::string("/a\0b\x7F", 5), "", "GET /a\\x00b\\x7F -> 404"},
        {"bytes outside ASCII", "/caf\xC3\xA9", "", "GET /caf\\xC3\\xA9 -> 404"},
        {"a backslash stays readable", "/a\\x0A", "", "GET /a\\\\x0A -> 404"},
        {"query", "/q", "a=1\nb", "GET /q?a=1\\x0Ab -> 404"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RequestJournal journal;
        journal.Record("GET", c.path, c.query, 404, {});
        auto entry = journal.Entries().at(0);
        EXPECT_EQ(entry.Path, c.path);
        EXPECT_EQ(entry.ToString(), c.text);
    }
}

TEST(RequestJournal, KeepsTheLatestEntriesUpToItsCapacity) {
    RequestJournal journal(2);
    for (const char* path : {"/a", "/b", "/c"}) journal.Record("GET", path, "", 200, {});
    auto entries = journal.Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].Path, "/b");
    EXPECT_EQ(entries[1].Path, "/c");
    EXPECT_EQ(journal.EntriesFor("/c").size(), 1u);
    EXPECT_TRUE(journal.EntriesFor("/a").empty());
}

// No client can grow the journal without bound: entries by count and bytes, arrival counts by
// paths and bytes, the oldest going first and the newest always kept.
TEST(RequestJournal, EntriesAndArrivalsAreBoundedByCountAndBytesDroppingTheOldest) {
    RequestJournal journal({.entries = 100, .entryBytes = 3000, .arrivalPaths = 3, .arrivalBytes = 1000});
    const std::vector<std::pair<std::string, std::string>> big = {{"X-Big", std::string(1000, 'x')}};
    for (const char* path : {"/e0", "/e1", "/e2", "/e3", "/e4"}) journal.Record("GET", path, "", 200, big);
    auto paths = [&] {
        std::vector<std::string> kept;
        for (const auto& entry : journal.Entries()) kept.push_back(entry.Path);
        return kept;
    };
    EXPECT_EQ(paths(), (std::vector<std::string>{"/e3", "/e4"})) << "about 1 KB each, 3 KB in all";
    journal.Record("GET", "/huge", "", 200, {{"X-Huge", std::string(5000, 'x')}});
    EXPECT_EQ(paths(), std::vector<std::string>{"/huge"}) << "the newest is kept, however large";

    for (const char* path : {"/a", "/b", "/c", "/a", "/d"}) journal.NoteArrival(path);
    EXPECT_EQ(journal.Arrivals("/a"), 2u) << "seen again, so not the oldest";
    EXPECT_EQ(journal.Arrivals("/b"), 0u) << "dropped: three paths at most";
    EXPECT_EQ(journal.Arrivals("/c"), 1u);
    EXPECT_EQ(journal.Arrivals("/d"), 1u);
    const std::string first = "/" + std::string(600, 'p'), second = "/" + std::string(600, 'q');
    journal.NoteArrival(first);
    journal.NoteArrival(second);
    EXPECT_EQ(journal.Arrivals(first), 0u) << "1 KB of paths at most";
    EXPECT_TRUE(journal.WaitForArrivals(second, 1, std::chrono::milliseconds(0)));
}

TEST(RequestJournal, SinkSeesEachEntryAndClearForgetsArrivals) {
    RequestJournal journal;
    std::vector<std::string> printed;
    journal.SetSink([&](const Server::JournalEntry& e) { printed.push_back(e.ToString()); });
    journal.NoteArrival("/runtime");
    journal.Record("POST", "/x", "", 404, {});
    EXPECT_EQ(printed, std::vector<std::string>{"POST /x -> 404"});
    EXPECT_TRUE(journal.WaitForArrivals("/runtime", 1, std::chrono::milliseconds(0)));
    journal.Clear();
    EXPECT_TRUE(journal.Entries().empty());
    EXPECT_FALSE(journal.WaitForArrivals("/runtime", 1, std::chrono::milliseconds(0)));
}

}  // namespace
