/*
 * Reads the active input's screen size afresh on each call, so nothing is cached.
 */
#include "ui/ScreenRatio.h"

#include "engine/input/InputModule.h"

int CurrentScreenRatioQuotient() {
    const engine::Input& input = engine::InputModule::Active();
    return ScreenRatioQuotient(input.ScreenWidth(), input.ScreenHeight());
}
