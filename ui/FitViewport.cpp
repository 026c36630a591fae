/*
 * Rescales the camera's view once, at start. Start measures the screen, ViewScale turns the mode
 * and the two aspects into a factor, and that factor multiplies the camera's current size or
 * angle, so a later change of screen size is not followed.
 */
#include "ui/FitViewport.h"

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/InputModule.h"
#include "engine/render/Camera.h"

void FitViewport::Reflect(engine::TypeBuilder<FitViewport>& type) {
    type.Field("virtualAspectRatio", &FitViewport::virtualAspectRatio).Field("scaleMode", &FitViewport::scaleMode);
}
CITYDRIVE_REGISTER_COMPONENT(FitViewport)

float FitViewport::ViewScale(ScaleMode mode, float virtualAspectRatio, float screenAspect) {
    // Written as a negation so that NaN is caught too; Start passes 0 when the screen height is 0.
    if (!(screenAspect > 0.0f)) return 1.0f;
    switch (mode) {
        case ScaleMode::StretchToFill: return 1.0f;
        // For 16:9, a 4:3 screen gives 1.33 and a 2:1 screen 0.89; ScaleToFit gives 1.33 and 1, as
        // it never narrows the view.
        case ScaleMode::ScaleAndCrop: return virtualAspectRatio / screenAspect;
        case ScaleMode::ScaleToFit: return screenAspect < virtualAspectRatio ? virtualAspectRatio / screenAspect : 1.0f;
    }
    return 1.0f;
}

void FitViewport::Start() {
    engine::Camera* camera = GetComponent<engine::Camera>();
    if (!camera) return;
    if (scaleMode == ScaleMode::StretchToFill) {
        // Our cameras always take the aspect of what they draw into; a forced aspect would only
        // stretch the picture, so this mode leaves the camera as it is.
        engine::Log::Debug("FitViewport: StretchToFill keeps the screen's own aspect");
        return;
    }
    const engine::Input& input = engine::InputModule::Active();
    const float aspect = input.ScreenHeight() > 0 ? static_cast<float>(input.ScreenWidth()) / static_cast<float>(input.ScreenHeight()) : 0.0f;
    const float scale = ViewScale(scaleMode, virtualAspectRatio, aspect);
    if (camera->orthographic()) camera->SetOrthographicSize(camera->orthographicSize() * scale);
    else camera->SetFieldOfView(camera->fieldOfView() * scale);
}
