#pragma once

class btCollisionObject;
class btCollisionShape;
class btTransform;
class btVector3;

namespace engine {

/// Exact tests of one collision shape, for the world's rays and overlap tests.
///
/// Bullet's ray test against convex shapes goes through a convex cast that loses precision on large
/// shapes (a ray 500 m from the centre of a 4 km ground box misses it), and its general contact test
/// costs some thousands of instructions a pair where the traffic's crash checks ask for every car near
/// every car. Boxes, balls and capsules are answered here; other shapes go to Bullet's single-object
/// tests, whose triangle tests are exact.
class ShapeTests {
public:
    /// Where the segment `from`-`to` enters `shape` placed at `t`: its fraction along the segment and
    /// the world normal there. False when it misses, or starts inside, as every engine ray does.
    /// `object` owns the shape, for the shapes Bullet's single-object test answers.
    static bool Ray(const btCollisionShape* shape, const btTransform& t, const btVector3& from, const btVector3& to,
                    btCollisionObject* object, float& fraction, btVector3& normal);
    /// Whether a ball meets `shape` placed at `t`: 1 or 0, or -1 for a shape left to Bullet's contact test.
    static int MeetsSphere(const btCollisionShape* shape, const btTransform& t, const btVector3& centre, float radius);
};

}  // namespace engine
