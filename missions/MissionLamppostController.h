#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"

class Mission;

/// On a group of the city's lamp posts: switches the group off for a mission that does not want them.
class MissionLamppostController : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<MissionLamppostController>& type);

protected:
    void Start() override;

private:
    engine::Ref<Mission> _mission;
};
