#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine
class FadeScreen;

/// One speed camera: while live it blinks red and blue, and a player's car passing it above
/// 200 km/h (the speedometer's scale) is paid `_reward` silver coins once, with a white flash and
/// the speed-camera popup; a slower pass only shows the popup. Live or spent is stored per `_id`.
class RadarController : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<RadarController>& type);
    /// The speed above which a pass pays, in the speedometer's km/h.
    static constexpr float kPayingSpeedKmh = 200.0f;

    /// Reads whether the camera is live, shows or hides its lights and restarts the blinking.
    void Init();
    bool isActive() const { return _active; }
    /// A pass at `kmh`: the popup, and above the threshold the payment (the trigger's own work).
    void Pass(float kmh);

    int _id = 0;
    int _reward = 0;
    engine::Ref<engine::GameObject> _lights, _red, _blue;

protected:
    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void ShowLights();

    bool _active = false;
    bool _enabledOnce = false;
    bool _blinking = false;
    bool _redStep = true;
    float _blinkTime = 0.0f;
    engine::Ref<FadeScreen> _flash;
};
