// Regenerates the committed city description and its minimap picture. Run from the repository
// root after changing the generator, then commit both files; the tests compare the description with
// a fresh generation byte for byte.
#include <cstdio>
#include <fstream>
#include <string>

#include <SDL.h>
#include <SDL_image.h>

#include "city/CityGenerator.h"
#include "city/CityMinimap.h"
#include "city/CityValidator.h"

int main(int argc, char** argv) {
    const std::string assets = argc > 1 ? argv[1] : std::string(CITYDRIVE_SOURCE_DIR) + "/assets";
    const std::string out = assets + "/city/SceneInGame.city.json";
    const auto city = CityGenerator::Generate();
    for (const auto& e : CityValidator::Check(city)) std::fprintf(stderr, "citygen: %s\n", e.c_str());
    std::ofstream file(out, std::ios::binary | std::ios::trunc);
    file << CityGenerator::GenerateText();
    if (!file) {
        std::fprintf(stderr, "citygen: cannot write %s\n", out.c_str());
        return 1;
    }
    std::printf("citygen: wrote %s\n", out.c_str());

    auto pixels = CityMinimap::Render(city);
    const int size = city.at("minimap").at("size").get<int>();
    const std::string picture = assets + "/" + city.at("minimap").at("image").get<std::string>();
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), size, size, 32, size * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!surface || IMG_SavePNG(surface, picture.c_str()) != 0) {
        std::fprintf(stderr, "citygen: cannot write %s: %s\n", picture.c_str(), SDL_GetError());
        if (surface) SDL_FreeSurface(surface);
        return 1;
    }
    SDL_FreeSurface(surface);
    std::printf("citygen: wrote %s\n", picture.c_str());
    return 0;
}
