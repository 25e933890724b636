// asset-catalog --source DIR --out DIR
// Builds the content catalogue and bundle files from DIR/catalog-source.json: the built-in
// catalogue and local bundles in the output folder, and what a content server serves in its
// "remote" folder.
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>

#include "platform/assets/CatalogBuilder.h"

int main(int argc, char** argv) {
    std::string source;
    std::string output;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string_view flag = argv[i];
        if (flag == "--source") source = argv[i + 1];
        else if (flag == "--out") output = argv[i + 1];
    }
    if (source.empty() || output.empty() || argc != 5) {
        std::fputs("usage: asset-catalog --source DIR --out DIR\n", stderr);
        return 2;
    }
    try {
        auto catalog = Platform::Assets::CatalogBuilder::Build(source, output);
        std::printf("asset-catalog: version %d, %zu bundles, %zu assets\n", catalog.Version, catalog.Bundles.size(),
                    catalog.Assets.size());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "asset-catalog: %s\n", error.what());
        return 1;
    }
    return 0;
}
