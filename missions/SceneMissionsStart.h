#pragma once
#include "engine/core/Component.h"

/// Opens the level selector when the missions scene starts: the selector is the scene's entry screen.
class SceneMissionsStart : public engine::Component {
protected:
    void Start() override;
};
