#include "city/DayTime.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"

void DayTime::Reflect(engine::TypeBuilder<DayTime>& type) {
    type.Field("_TimeToAdvance", &DayTime::_TimeToAdvance).Field("_AdvanceFactor", &DayTime::_AdvanceFactor);
}

void DayTime::OnEnable() {
    if (_started) return;
    _started = true;
    StartRoutine(Advance());
}

engine::Routine DayTime::Advance() {
    while (true) {
        co_await engine::WaitForSeconds(_TimeToAdvance);
        // A factor of 0 would turn the sun by infinity: it stands still instead.
        if (_AdvanceFactor != 0.0f) transform()->Rotate({1.0f / _AdvanceFactor, 0.0f, 0.0f});
    }
}
