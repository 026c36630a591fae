/*
 * Runs one pedestrian slot that walks a body back and forth between two limit markers. Enabling
 * the slot takes a random body, from the city's pool if there is a city, and disabling it gives
 * the body back. In between, Update alternates two states: walking toward the objective, and
 * turning after TurnBack has swapped the objective. A hit reported through SetCollision freezes
 * the walk at once and leaves the body lying until the delayed clear.
 */
#include "city/People.h"

#include "city/CityLifeRandom.h"

#include <algorithm>

#include "city/CityLayers.h"
#include "city/PeopleController.h"
#include "core/PrefabsList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Quat.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"

namespace {
constexpr const char* kClear = "DeactivatePeople";
constexpr float kClearDelay = 5.0f;
constexpr float kArrival = 2.0f;
constexpr int kTurnOdds = 3500;
constexpr int kTurnDraw = 23;
constexpr float kFacingDegrees = 32.0f;
}  // namespace

void People::Reflect(engine::TypeBuilder<People>& type) {
    type.Field("_layer", &People::_layer)
        .Field("_limitLeft", &People::_limitLeft)
        .Field("_limitRight", &People::_limitRight)
        .Field("_walkVelocity", &People::_walkVelocity);
}

void People::OnEnable() {
    if (_firstEnabled) {
        _firstEnabled = false;
        // Recorded on the first enable only, so each later clear puts the slot back at its
        // original place.
        _startPosition = transform()->position();
        _startRotation = transform()->rotation();
        _city = GetComponentInParent<PeopleController>(true);
    }
    ActivatePeople();
}

void People::OnDisable() { DeactivatePeople(); }

void People::Update() { Walk(engine::Time::deltaTime()); }

void People::SetCollision() {
    // Named, so that DeactivatePeople can cancel it when the slot is switched off sooner.
    Invoke([this] { DeactivatePeople(); }, kClearDelay, kClear);
    _isActive = false;
    _canWalk = false;
}

void People::ActivatePeople() {
    PrefabsList* list = PrefabsList::Instance();
    const engine::TemplateRef ref = list ? list->getRandomPeople(CityLifeRandom::Source()) : engine::TemplateRef{};
    PeopleController* city = _city.Get();
    engine::GameObject* body = nullptr;
    if (!ref.path.empty()) body = city ? city->pool().Take(ref, *transform()) : engine::Template::Instantiate(ref, transform());
    if (!body) {
        // One line per city (or per lone slot), not one per slot and frame.
        bool& warned = city ? city->_warnedNoPeople : _warnedNoPeople;
        if (!warned) engine::Log::Warning("People: the pedestrian list is empty, no pedestrian walks");
        warned = true;
        return;
    }
    body->transform()->SetLocalPosition(engine::Vector3(0.0f));
    _bodyActive = body;
    // Remembered because the pool needs the template again when the body is given back.
    _bodyTemplate = ref;
    engine::Random& random = CityLifeRandom::Source();
    _state = random.Range(0, 2) == 0 ? ePeopleStates::walk : ePeopleStates::rotate;
    _objectivePosition = random.Range(0, 2) == 1 ? _limitLeft : _limitRight;
    _isActive = true;
    _canWalk = true;
    // Starts out facing the objective; a body that drew the rotate state therefore passes the
    // angle test on its first turning step.
    if (_objectivePosition.Get()) body->transform()->LookAt(*_objectivePosition->transform());
}

void People::DeactivatePeople() {
    // A body lying hit waits for this: switched off early, the pending clear would otherwise take
    // the next body the slot makes.
    CancelInvoke(kClear);
    if (engine::GameObject* body = _bodyActive.Get()) {
        // A slot going with its scene takes its body along; otherwise the city keeps it for the next.
        PeopleController* city = _city.Get();
        if (city && !IsDestroyRequested() && !city->IsDestroyRequested())
            city->pool().Give(_bodyTemplate, *body);
        else
            engine::Object::Destroy(body);
    }
    _bodyActive = nullptr;
    _isActive = false;
    transform()->SetPositionAndRotation(_startPosition, _startRotation);
}

// Anything but the left limit, even no objective, leads to the left one.
engine::GameObject* People::OtherLimit() const {
    return _objectivePosition.Get() == _limitLeft.Get() ? _limitRight.Get() : _limitLeft.Get();
}

void People::TurnBack() {
    _state = ePeopleStates::rotate;
    _objectivePosition = OtherLimit();
}

void People::StepToward(const engine::GameObject& marker, float dt) {
    engine::Transform* body = _bodyActive->transform();
    // A share of the distance left, not a fixed length: with a velocity of 50 and a 0.02 s frame
    // it is 1 %, so 0.3 m at 30 m but 0.03 m at 3 m. The body slows as it nears the marker, which
    // is why arrival is set at 2 m.
    const float t = std::clamp(dt * _walkVelocity * 0.01f, 0.0f, 1.0f);
    body->SetPosition(glm::mix(body->position(), marker.transform()->position(), t));
}

void People::Walk(float dt) {
    if (!_isActive || !_canWalk || !_bodyActive.Get() || !_objectivePosition.Get()) return;
    engine::Transform* body = _bodyActive->transform();
    if (_state == ePeopleStates::walk) {
        CheckCollision();
        // The check may have turned the body back already; going on could swap the objective a
        // second time and undo it.
        if (_state != ePeopleStates::walk) return;
        // One chance in 3500 per walking frame, about once a minute at 60 frames per second, makes
        // the body turn midway.
        const bool draw = CityLifeRandom::Source().Range(0, kTurnOdds) == kTurnDraw;
        if (!draw && glm::distance(body->position(), _objectivePosition->transform()->position()) > kArrival)
            StepToward(*_objectivePosition, dt);
        else
            TurnBack();
        return;
    }
    // Turning: toward the rotation that looks at the objective, in the body's parent's frame,
    // drifting on toward the marker just left until it faces within 32 degrees.
    const engine::Vector3 to = _objectivePosition->transform()->position() - body->position();
    // Too close to have a direction. The next walking frame finds the marker reached and turns
    // back.
    if (glm::length(to) < 1e-4f) {
        _state = ePeopleStates::walk;
        return;
    }
    const engine::Quaternion look = engine::Quat::LookRotation(glm::normalize(to));
    const engine::Transform* parent = body->parent();
    // The slerp below works on the local rotation, so the parent's rotation is taken out of the
    // world one first.
    const engine::Quaternion lookLocal = parent ? engine::Quat::Inverse(parent->rotation()) * look : look;
    body->SetLocalRotation(engine::Quat::Slerp(body->localRotation(), lookLocal, dt * _walkVelocity * 2.0f));
    if (engine::Quat::Angle(body->rotation(), look) < kFacingDegrees) {
        _state = ePeopleStates::walk;
        // Closes the last degrees in one go, so the walk starts straight at the marker.
        body->LookAt(*_objectivePosition->transform());
    } else if (engine::GameObject* previous = OtherLimit()) {
        StepToward(*previous, dt);
    }
}

void People::CheckCollision() {
    auto* physics = engine::PhysicsSystem::Current();
    if (!physics) return;
    engine::Transform* body = _bodyActive->transform();
    // Raised half a metre above the body's origin; the ray looks 1 m ahead.
    const engine::Vector3 from = body->position() + engine::Vector3(0.0f, 0.5f, 0.0f);
    auto hit = physics->Raycast(from, body->forward(), 1.0f, _layer);
    if (!hit || !hit->collider) return;
    engine::GameObject* other = hit->rigidbody ? hit->rigidbody->gameObject() : hit->collider->gameObject();
    // The tag may sit on the body's object or on the collider's own, so either one counts as the
    // car.
    if (other->CompareTag(CityTags::kCar) || hit->collider->gameObject()->CompareTag(CityTags::kCar)) TurnBack();
}
