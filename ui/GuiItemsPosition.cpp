/*
 * Moves a panel between its resting height and the top or bottom screen edge. OnEnable starts
 * Reposition, which notes the resting height before sliding out; RepositionExit slides back to
 * that height.
 */
#include "ui/GuiItemsPosition.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "ui/InterfaceCamera.h"

void GuiItemsPosition::Reflect(engine::TypeBuilder<GuiItemsPosition>& type) {
    type.Field("_startInPosition", &GuiItemsPosition::_startInPosition)
        .Field("_Maxframes", &GuiItemsPosition::_Maxframes)
        .Method("Exit", &GuiItemsPosition::Exit);
}
CITYDRIVE_REGISTER_COMPONENT(GuiItemsPosition)

float GuiItemsPosition::Edge() {
    const engine::Camera* camera = InterfaceCamera::Find();
    return camera ? camera->orthographicSize() : 0.0f;
}

void GuiItemsPosition::SetY(float y) {
    engine::Vector3 p = transform()->localPosition();
    p.y = y;
    transform()->SetLocalPosition(p);
}

void GuiItemsPosition::OnEnable() { StartRoutine(Reposition()); }

engine::Routine GuiItemsPosition::Reposition() {
    if (_startInPosition) {
        co_await engine::NextFrame();
        const float y = transform()->localPosition().y;
        SetY(y >= 0.0f ? Edge() : -Edge());  // 0 counts as the upper edge
        co_return;
    }
    _originalPos = transform()->localPosition().y;
    const float edge = _originalPos >= 0.0f ? Edge() : -Edge();
    // The small floor keeps the division below valid and still gives one step when _Maxframes is
    // zero or negative.
    const float span = std::max(_Maxframes, 1e-4f);
    for (_frames = 0.0f; _frames < span;) {
        co_await engine::NextFrame();
        _frames += engine::Time::unscaledDeltaTime();
        const float y = transform()->localPosition().y;
        // Each step covers a growing share of the distance still left, so the motion is not
        // linear. From 0 to edge 8 with quarter-second frames and a span of 1: 2, 5, 7.25, 8.
        SetY(y + (edge - y) * std::clamp(_frames / span, 0.0f, 1.0f));
    }
}

engine::Routine GuiItemsPosition::RepositionExit() {
    const float span = std::max(_Maxframes, 1e-4f);
    for (_frames = 0.0f; _frames < span;) {
        co_await engine::NextFrame();
        _frames += engine::Time::deltaTime();
        const float y = transform()->localPosition().y;
        SetY(y + (_originalPos - y) * std::clamp(_frames / span, 0.0f, 1.0f));
    }
}
