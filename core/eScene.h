#pragma once
#include <string_view>

/// The game's scenes that code loads by value. A scene's document is named after its member
/// ("SceneMenu" loads assets/scenes/SceneMenu.json); `None` names no scene.
enum class eScene { SceneInGame = 0, SceneMenu = 1, SceneMissions = 2, SceneMultiplayer = 3, None = 4 };

/// The member's name, which is also the scene's name; empty for `None` and values outside the enum.
constexpr std::string_view SceneName(eScene scene) {
    switch (scene) {
        case eScene::SceneInGame: return "SceneInGame";
        case eScene::SceneMenu: return "SceneMenu";
        case eScene::SceneMissions: return "SceneMissions";
        case eScene::SceneMultiplayer: return "SceneMultiplayer";
        case eScene::None: break;
    }
    return {};
}
