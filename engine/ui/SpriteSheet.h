#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/ui/Sprite.h"

namespace engine {

/// The numbered pictures a text draws inline with <sprite=N>: coins, medals, small marks. A sheet
/// document names one texture and the pixel rectangle of each picture in it:
///     {"texture": "ui/sprites/TextSprites.png", "sprites": [{"name": "coin_silver", "rect": [0, 0, 64, 64]}]}
class SpriteSheet {
public:
    std::vector<std::shared_ptr<Sprite>> sprites;

    /// Picture `index`, or null when the sheet has none of that number.
    const Sprite* At(int index) const;

    /// Builds a sheet from its document; `error` says what is wrong when it is not one.
    static std::shared_ptr<SpriteSheet> FromJson(const nlohmann::json& document, std::string& error);

    /// The sheet texts use when they name none (loaded once through Resources).
    static std::shared_ptr<const SpriteSheet> Default();
    /// Where the default sheet is read from ("ui/sprites/TextSprites.json" unless changed).
    static const std::string& DefaultPath();
    static void SetDefaultPath(std::string path);
};

}  // namespace engine
