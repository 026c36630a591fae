/*
 * Scales the turn by the frame's time, so a 0.1 s frame adds 5 degrees about y.
 */
#include "city/RotateCube.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"

void RotateCube::Reflect(engine::TypeBuilder<RotateCube>& type) { (void)type; }

void RotateCube::Update() { transform()->Rotate({0.0f, kDegreesPerSecond * engine::Time::deltaTime(), 0.0f}); }
