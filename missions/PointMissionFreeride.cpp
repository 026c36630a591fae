/*
 * Makes every image under the marker transparent at start, then raises their alpha in a routine
 * that runs on unscaled time, so a changed game speed does not affect it.
 */
#include "missions/PointMissionFreeride.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/UiImage.h"

void PointMissionFreeride::Reflect(engine::TypeBuilder<PointMissionFreeride>& type) {
    type.Field("col", &PointMissionFreeride::col);
}

void PointMissionFreeride::Start() {
    for (engine::UiImage* image : GetComponentsInChildren<engine::UiImage>(true)) {
        engine::Color c = image->color;
        c.a = 0.0f;
        image->color = c;
    }
    StartRoutine(FadeIn());
}

engine::Routine PointMissionFreeride::FadeIn() {
    co_await engine::WaitForSecondsRealtime(0.5f);
    float t = 0.0f;
    while (t < 2.0f) {
        t += engine::Time::unscaledDeltaTime();
        const float step = std::clamp(t * 0.5f, 0.0f, 1.0f);
        for (engine::UiImage* image : GetComponentsInChildren<engine::UiImage>(true)) {
            engine::Color c = image->color;
            // The step applies to the alpha still missing, so the fade speeds ahead of a straight
            // line; at t = 2 the step is 1 and closes the gap.
            c.a += (1.0f - c.a) * step;
            image->color = c;
        }
        co_await engine::NextFrame();
    }
}
