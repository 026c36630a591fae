/*
 * Turns a parsed JSON document into numbered sprites that share one texture, and looks them up by
 * position. FromJson checks each entry before building its sprite and returns either the whole
 * sheet or null with `error` set, so a caller never gets half a sheet. Default loads through
 * Resources from a path held in one static string, which SetDefaultPath replaces.
 */
#include "engine/ui/SpriteSheet.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Resources.h"

namespace engine {
namespace {

std::string& DefaultPathStorage() {
    static std::string path = "ui/sprites/TextSprites.json";
    return path;
}

}  // namespace

// The sheet keeps ownership, so the pointer is good only while the sheet and its entry in
// `sprites` live.
const Sprite* SpriteSheet::At(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= sprites.size()) return nullptr;
    return sprites[static_cast<std::size_t>(index)].get();
}

std::shared_ptr<SpriteSheet> SpriteSheet::FromJson(const nlohmann::json& document, std::string& error) {
    if (!document.is_object() || !document.contains("texture") || !document["texture"].is_string() ||
        !document.contains("sprites") || !document["sprites"].is_array()) {
        error = "a sprite sheet is {\"texture\": path, \"sprites\": [...]}";
        return nullptr;
    }
    auto texture = Resources::Load<Texture>(document["texture"].get<std::string>());
    if (!texture) {
        error = "its texture cannot be loaded";
        return nullptr;
    }
    auto sheet = std::make_shared<SpriteSheet>();
    const float tw = static_cast<float>(texture->Width());
    const float th = static_cast<float>(texture->Height());
    for (const nlohmann::json& entry : document["sprites"]) {
        const nlohmann::json* rect = entry.is_object() && entry.contains("rect") ? &entry["rect"] : nullptr;
        if (rect == nullptr || !rect->is_array() || rect->size() != 4) {
            error = "each sprite needs a rect [x, y, w, h]";
            return nullptr;
        }
        float v[4];
        for (int i = 0; i < 4; ++i) {
            if (!(*rect)[static_cast<std::size_t>(i)].is_number()) {
                error = "a sprite's rect holds numbers";
                return nullptr;
            }
            v[i] = (*rect)[static_cast<std::size_t>(i)].get<float>();
        }
        // A rectangle outside the texture would sample its neighbours or nothing at all.
        if (!(v[2] > 0.0f && v[3] > 0.0f && v[0] >= 0.0f && v[1] >= 0.0f && v[0] + v[2] <= tw && v[1] + v[3] <= th)) {
            // On a texture 128 pixels wide, x 64 with w 64 ends at 128 and passes; x 65 ends at
            // 129 and is refused here.
            error = "a sprite's rect lies outside its texture";
            return nullptr;
        }
        auto sprite = std::make_shared<Sprite>();
        // A missing or non-string name is no error, because At finds sprites by number.
        sprite->name = entry.contains("name") && entry["name"].is_string() ? entry["name"].get<std::string>() : std::string();
        sprite->texture = texture;
        sprite->rect = UiRect{v[0], v[1], v[2], v[3]};
        // The order of the array is the numbering: the first entry becomes index 0.
        sheet->sprites.push_back(std::move(sprite));
    }
    return sheet;
}

std::shared_ptr<const SpriteSheet> SpriteSheet::Default() { return Resources::Load<SpriteSheet>(DefaultPathStorage()); }

const std::string& SpriteSheet::DefaultPath() { return DefaultPathStorage(); }

// Affects later Default() calls; a sheet already handed out stays with its holders.
void SpriteSheet::SetDefaultPath(std::string path) { DefaultPathStorage() = std::move(path); }

}  // namespace engine
