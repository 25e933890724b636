/*
 * Reads a whole content file into a string, looking the root folder up in the environment again on
 * each call.
 */
#include "support/ContentFile.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace TestSupport {

std::string ContentFile(const std::string& relative) {
    const char* root = std::getenv("GAME_CONTENT_DIR");
    std::ifstream file(std::filesystem::path(root ? root : "content") / relative);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace TestSupport
