/*
 * Clears a car's input record in place, so shared pointers to it stay valid.
 */
#include "vehicle/CarControls.h"

void CarControls::Reset() {
    steerInput = 0.0f;
    brakeInput = 0.0f;
    throttleInput = 0.0f;
    handbrakeInput = 0.0f;
    startEngineInput = false;
    rotate = false;
    special = false;
    gearInput.clear();
}
