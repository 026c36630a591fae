/*
 * Places the car's camera each frame according to the selected view: chasing, fixed to the car,
 * parked, drag race, map or mouse orbit. LateUpdate runs one view method, stores the position it
 * produced and only then adds the shake offset. FixedUpdate prepares the small inertia movement
 * that the fixed view consumes, and the shake routine supplies the fading offset. The views share
 * the orbit angles, distance and damping flags, so a value changed in one view carries over to the
 * next.
 */
#include "vehicle/CarCameras.h"

#include <algorithm>
#include <cmath>

#include "engine/core/EnumNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Perlin.h"
#include "engine/core/Quat.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/InputModule.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/vehicle/Vehicle.h"
#include "vehicle/IRotateCameraButton.h"

using engine::Mathf;
using engine::Quat;
using engine::Vector3;

void CarCameras::Reflect(engine::TypeBuilder<CarCameras>& type) {
    engine::EnumNames::Register<Cameras>(
        {{"SmoothLookAt", 0}, {"MouseOrbit", 1}, {"FixedTo", 2}, {"Map", 3}, {"Park", 4}, {"DragRace", 5}});
    type.Field("mycamera", &CarCameras::mycamera)
        .Field("target", &CarCameras::target)
        .Field("distance", &CarCameras::distance)
        .Field("height", &CarCameras::height)
        .Field("yawAngle", &CarCameras::yawAngle)
        .Field("pitchAngle", &CarCameras::pitchAngle)
        .Field("rotationDamping", &CarCameras::rotationDamping)
        .Field("heightDamping", &CarCameras::heightDamping)
        .Field("dampFixedCamera", &CarCameras::dampFixedCamera)
        .Field("mouseOrbitFixedCamera", &CarCameras::mouseOrbitFixedCamera)
        .Field("yRotFirstPerson", &CarCameras::yRotFirstPerson)
        .Field("yRotSecondAndThird", &CarCameras::yRotSecondAndThird);
}

void CarCameras::Init() {
    mtarget = target.Get();
    _camera = GetComponent<engine::Camera>();
}

void CarCameras::GetRotateButtonData(engine::Component* button) { _buttonRotCamera = button; }

float CarCameras::ButtonYaw() const {
    // The cast yields null both for no button and for a component without the interface, and the
    // view is then not turned.
    const auto* button = dynamic_cast<const IRotateCameraButton*>(_buttonRotCamera.Get());
    return button ? button->YawOffset() : 0.0f;
}

// Takes off or adds a single turn before clamping: 370 becomes 10 and -400 becomes -40. An angle
// further out, such as 800, only drops to 440 and is then cut to the maximum. The minimum must not
// exceed the maximum.
float CarCameras::ClampAngle(float angle, float min, float max) {
    if (angle < -360.0f) angle += 360.0f;
    if (angle > 360.0f) angle -= 360.0f;
    return std::clamp(angle, min, max);
}

float CarCameras::ChaseYaw(float current, float wanted, float t) {
    float difference = std::fmod(wanted - current, 360.0f);
    if (difference < 0.0f) difference += 360.0f;
    if (difference > 180.0f) difference -= 360.0f;
    return current + difference * Mathf::Clamp01(t);
}

// Without a camera this answers 60, the same angle the views use as their base.
float CarCameras::FieldOfView() const { return _camera ? _camera->fieldOfView() : 60.0f; }

void CarCameras::SetFieldOfView(float fov) {
    if (_camera) _camera->SetFieldOfView(fov);
}

void CarCameras::LateUpdate() { UpdateView(engine::Time::deltaTime()); }

void CarCameras::UpdateView(float dt) {
    if (!_camera) _camera = GetComponent<engine::Camera>();
    if (target.Get() == nullptr) return;  // the followed object went: wait for a new one
    switch (mycamera) {
    case Cameras::SmoothLookAt: SmoothLookAt(dt); break;
    case Cameras::FixedTo: FixedTo(dt); break;
    case Cameras::Park: Park(dt); break;
    case Cameras::DragRace: DragRace(dt); break;
    case Cameras::Map: MapView(); break;
    case Cameras::MouseOrbit: MouseOrbitView(dt); break;
    }
    // Stored before the shake is added, so this is the undisturbed position that the routine
    // restores when it ends.
    _originalPosition = transform()->localPosition();
    if (_enabled && _shakeOffset != Vector3(0.0f))
        transform()->SetLocalPosition(_originalPosition + transform()->right() * _shakeOffset.x + transform()->up() * _shakeOffset.y);
}

namespace {
// The nearest hit of a ray that is not the followed car itself.
std::optional<engine::PhysicsHit> Ray(const Vector3& from, const Vector3& direction, float length, const engine::Rigidbody* own) {
    engine::PhysicsSystem* physics = engine::PhysicsSystem::Current();
    if (physics == nullptr || length <= 0.0f) return std::nullopt;
    std::optional<engine::PhysicsHit> best;
    // All hits are examined because the nearest one may be the car itself, which would hide the
    // wall behind it. The list is not assumed to be sorted by distance.
    for (const engine::PhysicsHit& hit : physics->RaycastAll(from, direction, length)) {
        if (own && hit.rigidbody == own) continue;
        if (!best || hit.distance < best->distance) best = hit;
    }
    return best;
}
}  // namespace

// Needs a living target, which UpdateView has checked. Its flags and hit points describe the
// current frame only, so a view must call it before reading them.
void CarCameras::Probe() {
    engine::Transform* t = target.Get();
    const engine::Rigidbody* own = t->gameObject()->GetComponentInParent<engine::Rigidbody>();
    const Vector3 origin = t->position() + Vector3(0, 1, 0) * height;
    const Vector3 back = -t->forward();
    const auto rightHit = Ray(origin + t->right() * 1.5f, back, distance, own);
    const auto leftHit = Ray(origin - t->right() * 1.5f, back, distance, own);
    const auto lowHit = Ray(origin - Vector3(0, 1.5f, 0), back, distance, own);
    // All three rays must hit, one on each side and one 1.5 lower, so a narrow post behind the car
    // does not count as a wall.
    _backCollision = rightHit && leftHit && lowHit;
    _inBackCollision = _backCollision;
    // Left unchanged when there is no wall, so the point has meaning only while the flag is set.
    if (_backCollision) _backHit = lowHit->point;
    const Vector3 upOrigin = t->position() + Vector3(0, 1, 0) * height * 0.5f;
    // With a height of 2 this starts 1 above the target and reaches up another 1, to camera
    // height. If that is clear, the next ray tests the same span halfway back towards the camera.
    auto upHit = Ray(upOrigin, Vector3(0, 1, 0), height * 0.5f, own);
    if (!upHit) upHit = Ray(upOrigin - t->forward() * distance * 0.5f, Vector3(0, 1, 0), height * 0.5f, own);
    _upCollision = upHit && upHit->point.y > upOrigin.y;
    if (_upCollision) _upHit = upHit->point.y;
}

void CarCameras::SmoothLookAt(float dt) {
    engine::Transform* t = target.Get();
    engine::Transform* me = transform();
    wantedYawRotationAngle = t->eulerAngles().y + yawAngle + ButtonYaw() * yRotSecondAndThird;
    currentYawRotationAngle = me->eulerAngles().y;
    wantedHeight = t->position().y + height;
    currentHeight = me->position().y;
    // The factor is the share of the remaining turn covered this frame: damping 3 at 0.02 s closes
    // 6 percent.
    currentYawRotationAngle = ChaseYaw(currentYawRotationAngle, wantedYawRotationAngle, rotationDamping * dt);
    currentHeight = Mathf::Lerp(currentHeight, wantedHeight, heightDamping * dt);
    Probe();
    const Vector3 lookAt = t->position() + Vector3(0, height + pitchAngle, 0);
    if (_backCollision) {
        // Takes x and z from the wall but the height from the car, because the hit belongs to the
        // low ray and would pull the camera down.
        const Vector3 wall(_backHit.x, t->position().y + height, _backHit.z);
        // Glides instead of jumping: a frame of 0.02 s covers a fifth of the remaining way.
        me->SetPosition(glm::mix(me->position(), wall, Mathf::Clamp01(dt * 10.0f)));
        me->LookAt(lookAt);
        return;
    }
    // Only yaw and height are eased. The horizontal distance is exact every frame, so the car
    // cannot pull away from the camera.
    Vector3 position = t->position() - Quat::Euler(0, currentYawRotationAngle, 0) * Vector3(0, 0, 1) * distance;
    // Under a ceiling the camera goes straight to 1 below the hit, without easing, so that it does
    // not pass through.
    position.y = _upCollision ? _upHit - 1.0f : currentHeight;
    me->SetPosition(position);
    me->LookAt(lookAt);
    // Widens the view with speed: a _Velocity of 20 aims for 80, approached by 2 percent in a 0.02
    // s frame.
    SetFieldOfView(Mathf::Lerp(FieldOfView(), 60.0f + _Velocity, dt));
}

void CarCameras::OrbitAngles() {
    if (!mouseOrbitFixedCamera) {
        x = 0.0f;
        y = 0.0f;
        return;
    }
    // The pointer's movement this frame stands for the "Mouse X" / "Mouse Y" axes.
    const engine::Vector2 pointer = engine::InputModule::Active().MousePosition();
    const engine::Vector2 delta = (pointer - _lastPointer) * 0.1f;
    _lastPointer = pointer;
    x += delta.x * xSpeed;
    y -= delta.y * ySpeed;
    y = ClampAngle(y, yMinLimit, yMaxLimit);
}

void CarCameras::FixedTo(float) {
    engine::Transform* t = target.Get();
    engine::Transform* me = transform();
    OrbitAngles();
    const auto* button = dynamic_cast<const IRotateCameraButton*>(_buttonRotCamera.Get());
    // While the button is turning the view, its own rate replaces 0.7. A rate of 0.09 closes 9
    // percent of the gap per update, so the view follows more slowly.
    rotVelo = button && button->IsRotating() ? button->ReturnRate() : 0.7f;
    const Vector3 e = t->eulerAngles();
    const auto wanted = Quat::Euler(y + e.x + pitchAngle + deltaPitchAngle, x + e.y + yawAngle + yRotFirstPerson * ButtonYaw(), e.z);
    me->SetRotation(Quat::Slerp(me->rotation(), wanted, rotVelo));
    // The height shrinks as the car tips over: rolled by 60 degrees, up().y is 0.5 and half the
    // height remains; upside down, the offset points downwards.
    const Vector3 base(t->position().x, t->position().y + height * t->up().y, t->position().z);
    // Uses the forward direction of the rotation set just above, so the rotation has to come
    // first.
    Vector3 position = base - me->forward() * distance;
    // Subtracting the movement makes the camera lag: it slides back when the car accelerates and
    // forward when it brakes.
    if (dampFixedCamera)
        position -= t->forward() * deltaMovement.z + t->up() * deltaMovement.y + t->right() * deltaMovement.x;
    me->SetPosition(position);
    SetFieldOfView(60.0f);
}

void CarCameras::FixedUpdate() {
    if (!dampFixedCamera || target.Get() == nullptr) return;
    engine::Transform* t = target.Get();
    const auto* body = t->gameObject()->GetComponentInParent<engine::Rigidbody>();
    if (body == nullptr) return;
    const float dt = engine::Time::fixedDeltaTime();
    // Measured in the target's own axes, so that z means along the car and x across it in the
    // limits below.
    velocity = t->InverseTransformDirection(body->velocity());
    deltaVelocity = velocity - oldVelocity;
    oldVelocity = velocity;
    const auto* vehicle = body->GetComponent<engine::Vehicle>();
    centrifugalAccel = vehicle && vehicle->dynamics() ? vehicle->dynamics()->centrifugalAcceleration() : 0.0f;
    accel = deltaVelocity / dt + Vector3(centrifugalAccel, 0, 0);
    // At a step of 0.02 s an acceleration of 10 gives 10 * 0.0004 * 5 = 0.02, well inside the z
    // limit but above the x limit of 0.01.
    deltaMovement = accel * dt * dt * 5.0f;
    deltaMovement.x = std::clamp(deltaMovement.x, -0.01f, 0.01f);
    deltaMovement.y = std::clamp(deltaMovement.y, -0.1f, 0.1f);
    deltaMovement.z = std::clamp(deltaMovement.z, -0.2f, 0.2f);
    // Braking raises the pitch: z = -0.1 alone adds 2 degrees. Both movements at their limits
    // would give 6, so the clamp does take effect.
    deltaPitchAngle = std::clamp(20.0f * deltaMovement.y - 20.0f * deltaMovement.z, -5.0f, 5.0f);
}

void CarCameras::Park(float) {
    engine::Transform* t = target.Get();
    OrbitAngles();
    const Vector3 p = t->position();
    const float yaw = yawAngle * 3.1415927f / 180.0f;
    // The yaw is measured against the world, not the car's heading: at 0 the camera stands at
    // smaller z, at 90 degrees at smaller x. The damping flag puts it straight above the target
    // instead.
    const Vector3 position = dampFixedCamera ? Vector3(p.x, p.y + height, p.z)
                                             : Vector3(p.x - distance * std::sin(yaw), p.y + height, p.z - distance * std::cos(yaw));
    transform()->SetPosition(position);
    transform()->LookAt(p + Vector3(0, 1, 0) * 2.0f);
    SetFieldOfView(60.0f);
}

void CarCameras::DragRace(float dt) {
    engine::Transform* t = target.Get();
    dampFixedCamera = false;
    // With both flags off, FixedUpdate stops producing inertia movement and ShakeCamera refuses
    // new shakes. This method does not turn them back on.
    _enabled = false;
    const int position = dragRacePlayerPosition ? dragRacePlayerPosition() : 0;
    // Moves by a half per second, so crossing from one end to the other takes two seconds. First
    // place pulls the camera to the target, any other place, or no callback, towards its first
    // child.
    timer = std::clamp(timer + (position == 1 ? -dt * 0.5f : dt * 0.5f), 0.0f, 1.0f);
    const Vector3 from = t->position();
    // A target without children gives two equal ends, and the camera stays on the target.
    const Vector3 to = t->childCount() > 0 ? t->GetChild(0)->position() : from;
    transform()->SetPosition(glm::mix(from, to, timer));
    if (engine::Transform* car = carPos.Get()) transform()->LookAt(car->position());
    SetFieldOfView(Mathf::Lerp(FieldOfView(), 60.0f + _Velocity, dt));
}

void CarCameras::MapView() {
    engine::Transform* t = target.Get();
    const Vector3 e = transform()->eulerAngles();
    // Only x and z follow the target. The camera's own height and tilt are kept, so they set the
    // scale and angle of the map.
    transform()->SetPosition({t->position().x, transform()->position().y, t->position().z});
    transform()->SetEulerAngles({e.x, t->eulerAngles().y, e.z});
}

void CarCameras::MouseOrbitView(float dt) {
    engine::Transform* t = target.Get();
    const engine::Vector2 pointer = engine::InputModule::Active().MousePosition();
    const engine::Vector2 delta = (pointer - _lastPointer) * 0.1f;
    _lastPointer = pointer;
    x += delta.x * xSpeed;
    y = ClampAngle(y - delta.y * ySpeed, yMinLimit, yMaxLimit);
    const auto rotation = Quat::Slerp(transform()->rotation(), Quat::Euler(y, x, 0), Mathf::Clamp01(dt * mouseDamping));
    // One scroll step changes the distance by 5. The result is kept in the shared field, so the
    // next frame continues from it.
    distance = std::clamp(distance - 5.0f * engine::InputModule::Active().MouseScrollDelta().y, distanceMin, distanceMax);
    transform()->SetRotation(rotation);
    // Stepping back along the same smoothed rotation keeps the target in the middle of the picture
    // while the camera is still turning.
    transform()->SetPosition(t->position() + rotation * Vector3(0, 0, -distance));
}

void CarCameras::ShakeCamera(float duration, float magnitude, float speed) {
    // The wall flag is the one left by the last Probe, so no shake starts while the camera is held
    // against a wall.
    if (mycamera == Cameras::FixedTo || _inBackCollision || !_enabled) return;
    if (_shakeRoutine.IsRunning()) StopRoutine(_shakeRoutine);
    if (!gameObject()->activeInHierarchy() || duration <= 0.0f) return;
    _shakeRoutine = StartRoutine(Shake(duration, magnitude, speed));
}

engine::Routine CarCameras::Shake(float duration, float magnitude, float speed) {
    float elapsed = 0.0f;
    const float start = engine::Random::Global().Range(-1000.0f, 1000.0f);
    // Separate seeds read different parts of the noise, so the two axes move independently and
    // repeated shakes differ.
    const float seedX = engine::Random::Global().Range(-32000.0f, 32000.0f);
    const float seedY = engine::Random::Global().Range(-32000.0f, 32000.0f);
    // A routine that was stopped early never reaches its own reset, so the new one begins by
    // clearing what it left.
    _shakeOffset = Vector3(0.0f);
    while (elapsed < duration) {
        elapsed += engine::Time::deltaTime();
        const float p = std::min(elapsed / duration, 1.0f);
        // The speed is the stretch of noise crossed in the whole shake, not per second: 20 over 2
        // s moves 10 each second.
        const float a = start + p * speed;
        const float fade = (1.0f - p) * magnitude * 0.5f;
        // Noise in 0..1 becomes -1..1, so the offset never exceeds half the magnitude.
        _shakeOffset.x = (2.0f * Mathf::Clamp01(engine::Perlin::Noise(seedX, a)) - 1.0f) * fade;
        _shakeOffset.y = (2.0f * Mathf::Clamp01(engine::Perlin::Noise(seedY, a)) - 1.0f) * fade;
        co_await engine::NextFrame();
    }
    _shakeOffset = Vector3(0.0f);
    transform()->SetLocalPosition(_originalPosition);
}
