/*
 * Checks Transform through small object hierarchies: conversion between local and world space,
 * reparenting, child order and lookup, and turning and moving. Most expected values come from a 90
 * degree yaw, which turns forward (+z) to right (+x) and right to back (-z), so they can be worked
 * out by hand. Objects are created in the fixture's world, and the tests keep plain pointers to
 * them.
 */
#include "tests/engine/core/WorldFixture.h"

#include "engine/core/Mat4.h"
#include "engine/core/Quat.h"
#include "engine/core/Vec3.h"
#include "tests/support/LogCapture.h"

using namespace engine;

namespace {

class TransformTest : public coretest::WorldFixture {};

// Compares by component, so a failure shows which axis is off. Rotations go through floating-point
// trigonometry, so exact equality would be too strict; the Euler angle check passes a wider
// tolerance.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace

TEST_F(TransformTest, WorldValuesFollowTheParentChain) {
    GameObject* car = GameObject::Create("Car");
    car->transform()->SetPosition({10, 0, 5});
    car->transform()->SetEulerAngles({0, 90, 0});
    car->transform()->SetLocalScale({2, 2, 2});
    GameObject* wheel = GameObject::Create("Wheel", car->transform());
    wheel->transform()->SetLocalPosition({0, 0, 1});  // one unit ahead of the car, in the car's frame

    // Scale, then rotation, then translation: (0,0,1) doubles to (0,0,2), the yaw turns it to
    // (2,0,0), and adding (10,0,5) gives (12,0,5).
    ExpectNear(wheel->transform()->position(), {12, 0, 5});
    ExpectNear(wheel->transform()->forward(), Vec3::Right());
    ExpectNear(wheel->transform()->lossyScale(), {2, 2, 2});
    // A direction is only rotated and keeps its length; a vector is scaled as well, hence 2 on the
    // next line.
    ExpectNear(car->transform()->TransformDirection(Vec3::Forward()), Vec3::Right());
    ExpectNear(car->transform()->TransformVector(Vec3::Forward()), {2, 0, 0});
    ExpectNear(car->transform()->InverseTransformPoint({12, 0, 5}), {0, 0, 1});
    ExpectNear(car->transform()->InverseTransformDirection(Vec3::Right()), Vec3::Forward());

    wheel->transform()->SetPosition({10, 0, 3});  // world placement written back into local values
    // The world offset from the car is (0,0,-2). Undoing the yaw gives (2,0,0), and dividing by
    // the scale of 2 gives (1,0,0).
    ExpectNear(wheel->transform()->localPosition(), {1, 0, 0});  // facing east, south is the right
    ExpectNear(Mat4::MultiplyPoint(wheel->transform()->localToWorldMatrix(), Vec3::Zero()), {10, 0, 3});
}

TEST_F(TransformTest, SetParentKeepsWorldPlacementOrLocalValues) {
    GameObject* parent = GameObject::Create("Parent");
    parent->transform()->SetPosition({5, 0, 0});
    parent->transform()->SetEulerAngles({0, 90, 0});
    GameObject* a = GameObject::Create("A");
    a->transform()->SetPosition({5, 0, 2});
    GameObject* b = GameObject::Create("B");
    b->transform()->SetPosition({5, 0, 2});

    // With true the local values are recomputed so that the world position stays. With false the
    // local (5,0,2) is kept and read in the parent's frame: the yaw makes it (2,0,-5), and adding
    // (5,0,0) gives (7,0,-5).
    a->transform()->SetParent(parent->transform(), true);
    b->transform()->SetParent(parent->transform(), false);
    ExpectNear(a->transform()->position(), {5, 0, 2});
    ExpectNear(b->transform()->localPosition(), {5, 0, 2});
    ExpectNear(b->transform()->position(), {7, 0, -5});
    EXPECT_EQ(parent->transform()->childCount(), 2);
    EXPECT_EQ(a->scene(), parent->scene());

    // A cycle is refused and changes nothing.
    testsupport::LogCapture log;
    // The object named A is already a child of this parent, so accepting the call would make the
    // parent its own ancestor.
    parent->transform()->SetParent(a->transform());
    EXPECT_EQ(parent->transform()->parent(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot be parented"));
}

TEST_F(TransformTest, ChildrenKeepOrderAndAreFoundByPath) {
    GameObject* car = GameObject::Create("Car");
    GameObject* wheels = GameObject::Create("Wheels", car->transform());
    for (const char* name : {"FL", "FR", "RL", "RR"}) GameObject::Create(name, wheels->transform());
    Transform* w = wheels->transform();
    EXPECT_EQ(w->GetChild(2)->name(), "RL");
    EXPECT_EQ(w->GetChild(4), nullptr);

    // FL FR RL RR becomes RR FL FR RL after the first move and RR FR RL FL after the second; the
    // siblings in between keep their relative order.
    w->Find("RR")->SetSiblingIndex(0);
    w->Find("FL")->SetAsLastSibling();
    std::vector<std::string> order;
    for (int i = 0; i < w->childCount(); ++i) order.push_back(w->GetChild(i)->name());
    EXPECT_EQ(order, (std::vector<std::string>{"RR", "FR", "RL", "FL"}));
    EXPECT_EQ(w->Find("RL")->GetSiblingIndex(), 2);

    EXPECT_EQ(car->transform()->Find("Wheels/FR")->name(), "FR");
    EXPECT_EQ(car->transform()->Find("Wheels/XX"), nullptr);
    EXPECT_EQ(car->transform()->Find("FR"), nullptr);  // only direct children by plain name
    EXPECT_EQ(GameObject::Find("Car/Wheels/RL"), w->Find("RL")->gameObject());
    EXPECT_EQ(w->Find("RL")->root(), car->transform());
}

TEST_F(TransformTest, LookAtRotateAndTranslate) {
    GameObject* cam = GameObject::Create("Camera");
    cam->transform()->SetPosition({0, 0, 0});
    cam->transform()->LookAt(Vector3(10, 0, 0));
    ExpectNear(cam->transform()->forward(), Vec3::Right());
    ExpectNear(cam->transform()->eulerAngles(), {0, 90, 0}, 1e-3f);
    // The target gives no direction here, so the rotation from the previous LookAt must survive.
    cam->transform()->LookAt(Vector3(0, 0, 0));  // looking at its own position changes nothing
    ExpectNear(cam->transform()->forward(), Vec3::Right());

    cam->transform()->Translate({0, 0, 2});  // along its own forward (east)
    ExpectNear(cam->transform()->position(), {2, 0, 0});
    cam->transform()->Translate({0, 0, 2}, true);
    ExpectNear(cam->transform()->position(), {2, 0, 2});
    // Adds to the 90 degree yaw already there; 180 degrees in total faces back.
    cam->transform()->Rotate({0, 90, 0});
    ExpectNear(cam->transform()->forward(), Vec3::Back());
}
