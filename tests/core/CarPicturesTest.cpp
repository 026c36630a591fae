#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "core/CarPictures.h"

namespace {

const std::filesystem::path kAssets = std::filesystem::path(CITYDRIVE_SOURCE_DIR) / "assets";

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Width and height from a PNG's header, or zeros when the bytes are not a PNG.
std::pair<int, int> PngSize(const std::string& bytes) {
    if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return {0, 0};
    auto be32 = [&](std::size_t at) {
        int v = 0;
        for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
        return v;
    };
    return {be32(16), be32(20)};
}

// Every car template has its picture, of the size the menus lay out, drawn from the template as it
// is now: the fingerprint recorded by the picture tool matches the template's and the shadow's bytes.
// A failure here means a template changed without `tools/carpics` being run again.
TEST(CarPictures, PicturesMatchTheirTemplates) {
    const std::string listText = ReadFile(kAssets / CarPictures::kInputsPath);
    const auto inputs = nlohmann::json::parse(listText, nullptr, false);
    ASSERT_TRUE(inputs.is_object()) << "run tools/carpics: " << CarPictures::kInputsPath << " is missing or malformed";
    const std::string shadow = ReadFile(kAssets / "textures" / "car_shadow.png");
    ASSERT_FALSE(shadow.empty());
    int cars = 0;
    for (int slot = 0; slot < kCarCount; ++slot) {
        const eCar car = static_cast<eCar>(slot);
        const auto templateFile = kAssets / "cars" / (CarPictures::TemplateName(car) + ".json");
        if (!std::filesystem::exists(templateFile)) continue;
        SCOPED_TRACE(CarPictures::TemplateName(car));
        ++cars;
        const auto size = PngSize(ReadFile(kAssets / CarPictures::PicturePath(car)));
        EXPECT_EQ(size, std::make_pair(CarPictures::kWidth, CarPictures::kHeight)) << "the picture is missing or of another size";
        const std::string recorded = inputs.value(CarPictures::TemplateName(car), std::string());
        EXPECT_EQ(recorded, CarPictures::Fingerprint(ReadFile(templateFile), shadow)) << "the picture is older than its template";
    }
    EXPECT_GT(cars, 0);
}

// The picture's name follows the template file, the retired numbered slots included.
TEST(CarPictures, PathsFollowTheTemplateFiles) {
    const std::pair<eCar, const char*> cases[] = {
        {static_cast<eCar>(0), "cars/pictures/carGolf.png"},
        {static_cast<eCar>(29), "cars/pictures/car29.png"},
        {static_cast<eCar>(46), "cars/pictures/carGoKart.png"},
    };
    for (const auto& [car, path] : cases) EXPECT_EQ(CarPictures::PicturePath(car), path);
}

// Any byte of any input moves the fingerprint, and so does moving bytes from one input to the other.
TEST(CarPictures, FingerprintSeesEveryInput) {
    const std::string base = CarPictures::Fingerprint("template", "shadow");
    EXPECT_EQ(base.size(), 16u);
    for (const auto& [t, s] : {std::pair{"templatf", "shadow"}, std::pair{"template", "shadox"}, std::pair{"templates", "hadow"}})
        EXPECT_NE(CarPictures::Fingerprint(t, s), base) << t << " / " << s;
    EXPECT_EQ(CarPictures::Fingerprint("template", "shadow"), base);
}

}  // namespace
