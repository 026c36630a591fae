/*
 * Paints one window bay into a small RGBA picture on the CPU and hands it out through materials.
 * Every material points at the same picture and differs only in its colour, so plain wall pixels
 * stay white to take the tint unchanged.
 */
#include "city/CityFacade.h"

#include <cstdint>
#include <vector>

std::shared_ptr<const engine::Texture> CityFacade::Texture() {
    // The lambda runs on the first call only; later calls return the same pointer.
    static const std::shared_ptr<const engine::Texture> picture = [] {
        auto t = std::make_shared<engine::Texture>(kPixels, kPixels);
        t->name = "CityFacade";
        t->mipmaps = true;
        t->repeat = true;
        std::vector<std::uint8_t> px(static_cast<std::size_t>(kPixels * kPixels * 4));
        for (int y = 0; y < kPixels; ++y)       // rows bottom-up: y = 0 is the floor's foot
            for (int x = 0; x < kPixels; ++x) {
                const float u = (static_cast<float>(x) + 0.5f) / kPixels, v = (static_cast<float>(y) + 0.5f) / kPixels;
                std::uint8_t r = 255, g = 255, b = 255;  // the wall: the building's own colour
                const bool pane = u > 0.22f && u < 0.78f && v > 0.30f && v < 0.86f;
                const bool sill = u > 0.18f && u < 0.82f && v > 0.25f && v <= 0.30f;
                // At 32 pixels this covers columns 15 and 16. It lies inside the pane, so it must
                // be tested before it below.
                const bool mullion = pane && u > 0.48f && u < 0.52f;
                if (sill) r = g = b = 215;
                else if (mullion) r = g = b = 150;
                else if (pane) {
                    // Glass, lighter towards the top where it catches the sky.
                    const float sky = (v - 0.30f) / 0.56f;
                    r = static_cast<std::uint8_t>(58 + 40 * sky);
                    g = static_cast<std::uint8_t>(72 + 45 * sky);
                    b = static_cast<std::uint8_t>(92 + 55 * sky);
                }
                const std::size_t i = static_cast<std::size_t>((y * kPixels + x) * 4);
                px[i] = r;
                px[i + 1] = g;
                px[i + 2] = b;
                px[i + 3] = 255;
            }
        t->SetPixels(std::move(px));
        return t;
    }();
    return picture;
}

engine::Material CityFacade::MaterialFor(const glm::vec4& colour) {
    engine::Material m("Facade", colour);
    m.mainTexture = Texture();
    m.wallUv = true;
    // Repeats per metre, hence the reciprocals: a 12 m side shows 12 / 3 = 4 windows.
    m.textureScale = {1.0f / kBayWidth, 1.0f / kFloorHeight};
    return m;
}
