#pragma once
// A fresh, empty persistent data folder for every test.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace StorageTests {

class TempFolderTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// A path inside the test's folder.
    std::string PathOf(const std::string& name) const;
    void WriteText(const std::string& name, const std::string& text) const;
    std::string ReadText(const std::string& name) const;
    /// File names in the folder, sorted.
    std::vector<std::string> Files() const;

    std::string _folder;
};

}  // namespace StorageTests
