#pragma once
#include "engine/core/Component.h"

/// Opens the 3D mission menu when its scene starts: the menu is the scene's only screen.
class SceneMissionSelectionStart : public engine::Component {
protected:
    void Start() override;
};
