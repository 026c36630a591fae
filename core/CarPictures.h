#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "core/CarTypes.h"

/// Where the rendered picture of each car lives and how to tell that it is still the picture of
/// its template. The pictures are drawn by `tools/carpics` from the car templates with the game's
/// own renderer and committed beside a list of the fingerprints of what they were drawn from
/// ("cars/pictures/inputs.json"), so a test can find a stale picture without a graphics card.
class CarPictures {
public:
    /// Bumped when the picture tool draws differently (camera, light, size), so every picture is stale.
    static constexpr int kToolVersion = 1;
    /// Picture size in pixels.
    static constexpr int kWidth = 256;
    static constexpr int kHeight = 160;

    /// The template's file name without folder and extension: "carGolf", "car29".
    static std::string TemplateName(eCar car);
    /// The picture's asset path: "cars/pictures/carGolf.png".
    static std::string PicturePath(eCar car);
    /// The asset path of the fingerprint list.
    static constexpr const char* kInputsPath = "cars/pictures/inputs.json";
    /// A 64-bit FNV-1a fingerprint of a car's drawing inputs: the tool version, the template's bytes
    /// and the shadow picture's bytes, as 16 hex digits.
    static std::string Fingerprint(std::string_view templateBytes, std::string_view shadowBytes);
};
