#pragma once
#include <filesystem>

#include "engine/render/RenderBackend.h"

namespace engine {

/// Writes screen pictures to disk.
class Screenshot {
public:
    /// Saves `image` as a PNG (top row first, as viewers expect). False with a logged error on failure;
    /// the file is written beside its final name and renamed, so a failed write leaves no half file.
    static bool SavePng(const Image& image, const std::filesystem::path& path);
};

}  // namespace engine
