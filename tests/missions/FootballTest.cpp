// The car-football pitch as packaged: goals counted per side, the ball put back at rest, one goal
// effect at a time, the car's side-line toggle, and the access screen beside it.
#include <string>

#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleSystem.h"
#include "missions/Football.h"
#include "tests/missions/MissionScreensFixture.h"

namespace {

class FootballPitch : public MissionScreensFixture {
protected:
    FootballPitch() {
        pitch = engine::Template::Instantiate(engine::TemplateRef{"prefabs/FootballPitch.json"});
        EXPECT_NE(pitch, nullptr);
        pitch->transform()->SetPosition({30, 0.8f, 150});
        football = pitch->GetComponent<Football>();
        ball = Child(pitch, "Ball");
        Step();
    }
    /// Throws the ball at `local` (pitch coordinates) at speed and lets it land in whatever is there.
    void BallTo(engine::Vector3 local) {
        ball->transform()->SetPosition(pitch->transform()->position() + local);
        ball->GetComponent<engine::Rigidbody>()->SetVelocity({3, 0, 0});
        Step(2);
    }
    int Effects() const {
        return static_cast<int>(engine::GameObject::FindObjectsOfType<engine::ParticleSystem>().size());
    }

    engine::GameObject* pitch = nullptr;
    engine::GameObject* ball = nullptr;
    Football* football = nullptr;
};

TEST_F(FootballPitch, GoalsCountPerSideAndLeaveOneEffect) {
    ASSERT_NE(football, nullptr);
    ASSERT_NE(ball, nullptr);
    // Into the east goal (side two), the west one (side one), the east one again in quick succession.
    struct Case {
        float x;
        int one, two;
    } cases[] = {{13.2f, 0, 1}, {-13.2f, 1, 1}, {13.2f, 1, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        BallTo({c.x, 0, 0});
        EXPECT_EQ(football->GoalsOne(), c.one);
        EXPECT_EQ(football->GoalsTwo(), c.two);
        // Back on its spot, at rest, and only the last goal's effect is left.
        EXPECT_LT(glm::length(ball->transform()->localPosition()), 0.2f);
        EXPECT_LT(glm::length(ball->GetComponent<engine::Rigidbody>()->velocity()), 0.5f);
        EXPECT_EQ(Effects(), 1);
        EXPECT_NE(football->Explosion(), nullptr);
    }
}

TEST_F(FootballPitch, SideLinesPutTheBallBackAndTheCarTogglesTwiceToWhereItWas) {
    BallTo({0, 0, 9.5f});  // over the north side line
    EXPECT_LT(glm::length(ball->transform()->localPosition()), 0.2f);
    EXPECT_EQ(football->GoalsOne() + football->GoalsTwo(), 0);

    engine::GameObject* car = engine::GameObject::Create("Player");
    car->SetTag("Car");
    car->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    car->AddComponent<engine::BoxCollider>()->SetSize({2, 1.5f, 4});
    const bool before = football->Active();
    for (int crossing = 0; crossing < 2; ++crossing) {
        car->transform()->SetPosition(pitch->transform()->position() + engine::Vector3(0, 0, 9.5f));
        Step(3);
        car->transform()->SetPosition(pitch->transform()->position() + engine::Vector3(0, 0, 30));
        Step(3);
        EXPECT_EQ(football->Active(), crossing == 0 ? !before : before);
    }
}

TEST_F(FootballPitch, AccessScreenShowsWhileTheCarStandsBesideThePitch) {
    engine::GameObject* car = engine::GameObject::Create("Player");
    car->SetTag("Car");
    car->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    car->AddComponent<engine::BoxCollider>()->SetSize({2, 1.5f, 4});
    car->transform()->SetPosition(Child(pitch, "Access")->transform()->position());
    Step(3);
    engine::GameObject* screen = engine::GameObject::Find("GuiAccessFootball");
    ASSERT_NE(screen, nullptr) << "the access screen did not open";
    car->transform()->SetPosition({500, 0, 500});
    Step(3);
    EXPECT_EQ(engine::GameObject::Find("GuiAccessFootball"), nullptr) << "leaving closes it";
}

}  // namespace
