#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
template <class T> class TypeBuilder;
}

/// The sun's slow turn: every `_TimeToAdvance` seconds the object turns about its own x axis by
/// 1 / `_AdvanceFactor` degrees, for as long as it exists.
class DayTime : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<DayTime>& type);

    float _TimeToAdvance = 1.0f;
    float _AdvanceFactor = 10.0f;

protected:
    void OnEnable() override;

private:
    engine::Routine Advance();
    bool _started = false;
};
