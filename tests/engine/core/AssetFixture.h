#pragma once
#include <fstream>
#include <string>

#include "engine/core/Resources.h"
#include "tests/engine/core/WorldFixture.h"
#include "tests/support/TempDir.h"

namespace coretest {

/// A world whose assets folder is a fresh temporary folder; Write puts documents into it.
class AssetFixture : public WorldFixture {
protected:
    AssetFixture() { engine::Resources::SetRoot(_assets.Path()); }
    ~AssetFixture() override {
        world.reset();
        engine::Resources::SetRoot({});
    }

    void Write(const std::string& path, const std::string& text) {
        auto file = _assets.Path() / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

private:
    testsupport::TempDir _assets;
};

}  // namespace coretest
