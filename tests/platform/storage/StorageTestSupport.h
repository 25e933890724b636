#pragma once
// A fresh, empty persistent data folder for every test, with helpers for its files.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/ProcessReset.h"
#include "support/TempDataFolder.h"

namespace StorageTests {

class TempFolderTest : public TestSupport::ProcessTest {
protected:
    /// A path inside the test's folder.
    std::string PathOf(const std::string& name) const;
    void WriteText(const std::string& name, const std::string& text) const;
    std::string ReadText(const std::string& name) const;
    /// File names in the folder, sorted.
    std::vector<std::string> Files() const;

    TestSupport::TempDataFolder _data;
    std::string _folder = _data.Path();
};

}  // namespace StorageTests
