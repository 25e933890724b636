// map-layout [--check] FILE: recomputes the cells' neighbours, the map objects' parents and the
// camera's limits of a map layout document on the physics world and writes them into FILE.
// --check only reports whether FILE is up to date (exit 1 when it is not). A document whose
// rewrite cannot be read back the same is never written.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "gameplay/GameplaySceneTypes.h"
#include "map/scene/MapLayoutAuthoring.h"
#include "map/scene/MapSceneTypes.h"
#include "platform/runtime/FrameLoop.h"

namespace {

bool ReadFile(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return true;
}

bool WriteFile(const std::string& path, const std::string& text) {
    const std::string temporary = path + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!(out << text) || !out.flush()) return false;
    }
    return std::rename(temporary.c_str(), path.c_str()) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    bool check = false;
    std::string path;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--check") check = true;
        else path = arg;
    }
    if (path.empty()) {
        std::cerr << "usage: map-layout [--check] FILE\n";
        return 2;
    }
    std::string text;
    if (!ReadFile(path, text)) {
        std::cerr << "map-layout: cannot read " << path << "\n";
        return 2;
    }
    Platform::FrameLoop::Reset(true);
    Game::GameplaySceneTypes::RegisterWithLowerLayers();
    Game::MapSceneTypes::Register();
    try {
        const std::string rewritten = Game::MapLayoutAuthoring::Rewrite(text, path);
        Platform::FrameLoop::Instance().RunFrame();
        // What is written must read back as the same layout.
        const std::string again = Game::MapLayoutAuthoring::Rewrite(rewritten, path);
        Platform::FrameLoop::Instance().RunFrame();
        if (again != rewritten) {
            std::cerr << "map-layout: the rewritten layout does not read back the same; " << path << " is left as it was\n";
            return 1;
        }
        if (check) {
            if (rewritten == text) return 0;
            std::cerr << "map-layout: " << path << " is not up to date\n";
            return 1;
        }
        if (rewritten != text && !WriteFile(path, rewritten)) {
            std::cerr << "map-layout: cannot write " << path << "\n";
            return 2;
        }
        std::cout << "map-layout: " << path << (rewritten == text ? " is up to date" : " rewritten") << "\n";
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "map-layout: " << error.what() << "\n";
        return 1;
    }
}
