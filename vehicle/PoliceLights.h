#pragma once
#include "engine/core/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TemplateRef.h"
#include "vehicle/CarRecordLink.h"

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine
class CarController;

/// A police car's light bar and siren: the special button switches them on (red and blue lamps
/// taking turns every `_maxTimer` seconds, the siren looping) and off again.
class PoliceLights : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<PoliceLights>& type);

    engine::Ref<engine::GameObject> BlueLight;
    engine::Ref<engine::GameObject> RedLight;
    float _maxTimer = 2.0f;
    engine::AssetRef<engine::AudioClip> _siren;
    /// The audio source template the siren plays from, made under this object while lit.
    engine::TemplateRef _audioPrefab;

    /// Toggles the lights when the car's special flag is set this frame.
    void checkControl();
    bool Active() const { return _active; }
    /// The siren's source while lit; null otherwise.
    engine::AudioSource* Siren() const;

protected:
    void OnEnable() override;
    void Update() override;

private:
    void SwitchOn();
    void SwitchOff();

    engine::Ref<CarController> _car;
    CarRecordLink _controls;
    engine::Ref<engine::AudioSource> _audio;
    float _timer = 0.0f;
    bool _active = false;
};
