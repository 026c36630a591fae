#pragma once
#include <string>

namespace engine {

/// Sources of the surface shader every material uses (lit or unlit, fog, up to 2 directional and 8
/// point lights), built as one program per combination of the features a batch needs, so a pixel
/// runs only what shows on it: Mesa's software renderer runs both sides of a branch for every
/// pixel, so a single shader with switches paid for a texture fetch, point lights and fog on every
/// pixel whether they were on or not. The model matrix comes per instance so repeated meshes draw
/// in one call.
struct GlShaders {
    static const char* const kVertex;
    static const char* const kFragment;
    static constexpr int kMaxDirectional = 2;
    static constexpr int kMaxPoint = 8;

    /// What a program of the surface shader does; a variant is a combination of these bits.
    enum Feature : unsigned {
        kTextured = 1u,     ///< multiplies by the material's texture
        kLit = 2u,          ///< ambient and directional light (per vertex)
        kPointLights = 4u,  ///< point lights per pixel (lit only)
        kFog = 8u,          ///< linear distance fog
        kTwoSided = 16u,    ///< lit on both sides (double-sided and lit)
        kClipV = 32u,       ///< drops pixels outside a range of the mesh's own v (scrolling lists)
        kGrayscale = 64u,   ///< writes the luminance of the colour (a grey-scale camera)
    };
    static constexpr unsigned kVariants = 128;

    /// Luminance weights of the grey-scale look (Rec. 601, what video and most image effects use).
    static constexpr float kLumaR = 0.299f, kLumaG = 0.587f, kLumaB = 0.114f;

    /// The source of one stage (`kVertex` or `kFragment`) for a variant: the version line and the
    /// feature switches ahead of the body.
    static std::string Source(const char* body, unsigned variant);
};

}  // namespace engine
