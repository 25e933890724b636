/*
 * Exercises a log cache that takes console lines into a queue while at least one reference is
 * held. The tests log through the console, then drain the cache with TryDequeue in first-in,
 * first-out order. Releasing the last reference empties the queue and clears Current, which is
 * state shared by all caches, so one test checks that a second cache cannot disturb it.
 */
#include "devconsole/host/LogRecordsCache.h"

#include <gtest/gtest.h>

#include <thread>

#include "platform/core/Console.h"
#include "support/ProcessReset.h"

namespace {

using Vornis::DevConsole::EngineLog::LogRecord;
using Vornis::DevConsole::EngineLog::LogRecordsCache;

class LogRecordsCacheTest : public TestSupport::ProcessTest {};

TEST_F(LogRecordsCacheTest, CapturesWhileAnyReferenceIsHeldAndTheLastOneEmptiesIt) {
    auto cache = std::make_shared<LogRecordsCache>();
    ASSERT_TRUE(cache->TrySetAsCurrent());
    Platform::Console::Log("before any reference");
    cache->IncReference();
    cache->IncReference();
    Platform::Console::LogWarning("first");
    cache->DecReference();
    Platform::Console::LogError("second");
    EXPECT_TRUE(cache->IsCapturing()) << "one reference is still held";
    EXPECT_EQ(cache, LogRecordsCache::Current());

    LogRecord record;
    ASSERT_TRUE(cache->TryDequeue(record));
    EXPECT_EQ(Platform::LogType::Warning, record.LogType);
    EXPECT_EQ("first", record.Message);
    // Two lines were captured and one dequeued, so Count() is 1 and the sum is 2; the line logged
    // before the first reference is absent.
    EXPECT_EQ(2u, cache->Count() + 1);

    cache->DecReference();
    EXPECT_FALSE(cache->IsCapturing());
    EXPECT_EQ(0u, cache->Count());
    EXPECT_EQ(nullptr, LogRecordsCache::Current());
    Platform::Console::Log("after the last reference");
    // The record still holds "first" from the earlier dequeue, so the empty message below shows
    // that a failed TryDequeue resets it.
    EXPECT_FALSE(cache->TryDequeue(record));
    EXPECT_TRUE(record.Message.empty());

    cache->DecReference();
    EXPECT_EQ(0, cache->ReferenceCount()) << "giving back with none held changes nothing";
}

TEST_F(LogRecordsCacheTest, KeepsEveryRecordAndItsStackTraceUntilDrained) {
    auto cache = std::make_shared<LogRecordsCache>();
    cache->IncReference();
    for (int i = 0; i < 10000; ++i) Platform::Console::Log("line " + std::to_string(i));
    // Lines from a worker thread are taken too.
    std::thread worker([] { Platform::Console::Log("from a worker"); });
    // Joining before the exception is logged fixes the order: 10000 lines, the worker's line, then
    // the exception, 10002 in all.
    worker.join();
    Platform::Console::LogException("boom", "Frame.A()\nFrame.B()");
    ASSERT_EQ(10002u, cache->Count());
    LogRecord record;
    ASSERT_TRUE(cache->TryDequeue(record));
    EXPECT_EQ("line 0", record.Message);
    for (int i = 1; i < 10001; ++i) ASSERT_TRUE(cache->TryDequeue(record));
    EXPECT_EQ("from a worker", record.Message);
    ASSERT_TRUE(cache->TryDequeue(record));
    EXPECT_EQ(Platform::LogType::Exception, record.LogType);
    EXPECT_EQ("Frame.A()\nFrame.B()", record.StackTrace);
    cache->DecReference();
}

TEST_F(LogRecordsCacheTest, ASecondCacheDoesNotReplaceTheCurrentOne) {
    auto first = std::make_shared<LogRecordsCache>();
    auto second = std::make_shared<LogRecordsCache>();
    ASSERT_TRUE(first->TrySetAsCurrent());
    EXPECT_FALSE(second->TrySetAsCurrent());
    EXPECT_EQ(first, LogRecordsCache::Current());
    second->IncReference();
    second->DecReference();
    EXPECT_EQ(first, LogRecordsCache::Current()) << "a cache that is not current leaves Current alone";
}

}  // namespace
