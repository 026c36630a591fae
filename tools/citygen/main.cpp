// Regenerates the committed city description. Run from the repository root after changing the
// generator, then commit the file; the tests compare it with a fresh generation byte for byte.
#include <cstdio>
#include <fstream>
#include <string>

#include "city/CityGenerator.h"
#include "city/CityValidator.h"

int main(int argc, char** argv) {
    const std::string out = argc > 1 ? argv[1] : std::string(CITYDRIVE_SOURCE_DIR) + "/assets/city/SceneInGame.city.json";
    const auto city = CityGenerator::Generate();
    for (const auto& e : CityValidator::Check(city)) std::fprintf(stderr, "citygen: %s\n", e.c_str());
    std::ofstream file(out, std::ios::binary | std::ios::trunc);
    file << CityGenerator::GenerateText();
    if (!file) {
        std::fprintf(stderr, "citygen: cannot write %s\n", out.c_str());
        return 1;
    }
    std::printf("citygen: wrote %s\n", out.c_str());
    return 0;
}
