// Draws the picture of every car with its default paint, as the menus show it, with the game's own
// renderer, and records what each picture was drawn from. Needs a display; run it under Xvfb from
// the repository root after changing a car template or the shadow picture, then commit the folder:
//
//     xvfb-run -a -s "-screen 0 1280x720x24" build/debug/bin/carpics
//
// The test CarPictures.PicturesMatchTheirTemplates fails while a picture is older than its template.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "core/CarPictures.h"
#include "engine/core/GameObject.h"
#include "engine/core/ManualClock.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderModule.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screenshot.h"
#include "vehicle/ControlsManager.h"
#include "vehicle/VehicleComponents.h"

namespace {

using namespace engine;

constexpr int kSupersample = 3;  // drawn this many times larger, then averaged down: smooth edges

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The picture with its cover in alpha, from the same frame drawn over black and over white.
Image Unmix(const Image& black, const Image& white) {
    Image out = black;
    for (std::size_t i = 0; i + 3 < out.rgba.size() && i + 3 < white.rgba.size(); i += 4) {
        int cover = 255;
        for (int c = 0; c < 3; ++c)
            cover = std::min(cover, 255 - (white.rgba[i + static_cast<std::size_t>(c)] - black.rgba[i + static_cast<std::size_t>(c)]));
        cover = std::clamp(cover, 0, 255);
        for (int c = 0; c < 3; ++c) {
            const int v = cover > 0 ? black.rgba[i + static_cast<std::size_t>(c)] * 255 / cover : 0;
            out.rgba[i + static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(std::min(v, 255));
        }
        out.rgba[i + 3] = static_cast<std::uint8_t>(cover);
    }
    return out;
}

// Averages each kSupersample square into one pixel, colour weighted by its cover.
Image Shrink(const Image& big) {
    Image out;
    out.width = big.width / kSupersample;
    out.height = big.height / kSupersample;
    out.rgba.resize(static_cast<std::size_t>(out.width * out.height * 4));
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            double sum[4] = {0, 0, 0, 0};
            for (int dy = 0; dy < kSupersample; ++dy)
                for (int dx = 0; dx < kSupersample; ++dx) {
                    const std::size_t i = static_cast<std::size_t>(((y * kSupersample + dy) * big.width + x * kSupersample + dx) * 4);
                    const double a = big.rgba[i + 3] / 255.0;
                    for (int c = 0; c < 3; ++c) sum[c] += big.rgba[i + static_cast<std::size_t>(c)] * a;
                    sum[3] += a;
                }
            const std::size_t o = static_cast<std::size_t>((y * out.width + x) * 4);
            for (int c = 0; c < 3; ++c)
                out.rgba[o + static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(sum[3] > 0 ? std::lround(sum[c] / sum[3]) : 0);
            out.rgba[o + 3] = static_cast<std::uint8_t>(std::lround(sum[3] / (kSupersample * kSupersample) * 255.0));
        }
    return out;
}

// The box around everything the car draws but its shadow, in the world.
Bounds ModelBounds(GameObject& car) {
    Bounds box;
    bool first = true;
    car.ForEachInHierarchy([&](GameObject& go) {
        if (!go.activeInHierarchy()) return;
        auto* r = go.GetComponent<MeshRenderer>();
        if (!r || !r->mesh()) return;
        const Bounds b = r->mesh()->LocalBounds().Transformed(go.transform()->localToWorldMatrix());
        if (first) box = b;
        else box.Encapsulate(b);
        first = false;
    });
    return box;
}

}  // namespace

int main(int argc, char** argv) {
    const std::filesystem::path assets = argc > 1 ? argv[1] : std::filesystem::path(CITYDRIVE_SOURCE_DIR) / "assets";
    Resources::SetRoot(assets);
    VehicleComponents::Register();
    DisplayOptions options;
    options.window.width = CarPictures::kWidth * kSupersample;
    options.window.height = CarPictures::kHeight * kSupersample;
    options.window.vsync = false;
    options.window.frameCap = 0;
    auto display = Display::Start(options);
    if (!display->Windowed()) {
        std::fprintf(stderr, "carpics: no window (run it under xvfb-run)\n");
        return 1;
    }
    const std::filesystem::path folder = assets / "cars" / "pictures";
    std::filesystem::create_directories(folder);
    const std::string shadow = ReadFile(assets / "textures" / "car_shadow.png");
    nlohmann::json inputs = nlohmann::json::object();
    int written = 0;
    for (int slot = 0; slot < kCarCount; ++slot) {
        const eCar car = static_cast<eCar>(slot);
        const std::string name = CarPictures::TemplateName(car);
        const std::filesystem::path file = assets / "cars" / (name + ".json");
        if (!std::filesystem::exists(file)) continue;
        World world(std::make_unique<ManualClock>(1.0 / 60.0));
        world.EmplaceSystem<PhysicsSystem>(0);
        world.EmplaceSystem<RenderModule>(100, *display);
        // Unseen ground for the car to settle its wheels on.
        GameObject* ground = GameObject::Create("Ground");
        ground->transform()->SetPosition({0, -0.5f, 0});
        ground->transform()->SetLocalScale({100, 1, 100});
        ground->AddComponent<BoxCollider>()->SetSize({1, 1, 1});
        GameObject::Create("Controls")->AddComponent<ControlsManager>()->CreateControl("0");
        RenderSettings::ambientLight = {0.42f, 0.43f, 0.47f};
        GameObject* sun = GameObject::Create("Sun");
        sun->transform()->SetEulerAngles({40, 150, 0});
        sun->AddComponent<Light>()->SetIntensity(0.85f);
        GameObject* fill = GameObject::Create("Fill");
        fill->transform()->SetEulerAngles({20, -60, 0});
        fill->AddComponent<Light>()->SetIntensity(0.3f);
        auto doc = Template::Load("cars/" + name + ".json");
        GameObject* model = doc ? doc->Instantiate(Vector3(0, 1.0f, 0), Quaternion(1, 0, 0, 0)) : nullptr;
        if (!model) {
            std::fprintf(stderr, "carpics: %s does not load\n", name.c_str());
            return 1;
        }
        for (int i = 0; i < 120; ++i) world.Frame();  // the car settles on its wheels
        const Bounds box = ModelBounds(*model);
        // Three-quarter view from the front left and a little above, the whole car in frame.
        GameObject* eye = GameObject::Create("Camera");
        auto* camera = eye->AddComponent<Camera>();
        camera->SetClearFlags(ClearFlags::SolidColor);
        camera->SetBackgroundColor({0, 0, 0, 0});
        camera->SetFieldOfView(24.0f);
        const glm::vec3 dir = glm::normalize(glm::vec3(-0.95f, 0.36f, 1.0f));
        const float radius = glm::length(box.Extents());
        const float aspect = static_cast<float>(CarPictures::kWidth) / static_cast<float>(CarPictures::kHeight);
        const float halfFov = glm::radians(24.0f) * 0.5f;
        const float fit = std::max(radius / std::tan(halfFov), radius / (std::tan(halfFov) * aspect)) * 0.74f;
        const glm::vec3 centre = box.Center();
        camera->SetNearClipPlane(0.1f);
        camera->SetFarClipPlane(fit + radius * 4);
        eye->transform()->SetPosition(centre + dir * fit);
        eye->transform()->LookAt(centre);
        // Drawn over black and over white: where the two differ the background shows through, which
        // gives each pixel's cover without a window that keeps alpha.
        Image black, white;
        for (Image* shot : {&black, &white}) {
            const float bg = shot == &white ? 1.0f : 0.0f;
            camera->SetBackgroundColor({bg, bg, bg, 1});
            for (int i = 0; i < 2; ++i) {
                world.Frame();
                display->Renderer().Render();
                display->Renderer().Backend().ReadPixels(*shot);
                display->Renderer().Present();
            }
        }
        Image big = Unmix(black, white);
        if (big.width < CarPictures::kWidth * kSupersample) {
            std::fprintf(stderr, "carpics: the window is %dx%d, too small\n", big.width, big.height);
            return 1;
        }
        const std::string picture = (folder / (name + ".png")).string();
        if (!Screenshot::SavePng(Shrink(big), picture)) return 1;
        inputs[name] = CarPictures::Fingerprint(ReadFile(file), shadow);
        ++written;
    }
    std::ofstream list(folder / "inputs.json", std::ios::binary | std::ios::trunc);
    list << inputs.dump(1) << "\n";
    std::printf("carpics: wrote %d pictures to %s\n", written, folder.string().c_str());
    return list ? 0 : 1;
}
