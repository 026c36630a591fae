#include "tests/engine/core/WorldFixture.h"

#include "engine/core/SceneIndex.h"
#include "engine/core/SceneManager.h"
#include "tests/support/LogCapture.h"

using namespace engine;

namespace {
class FindTest : public coretest::WorldFixture {};
class Engine : public Component {};
class Siren : public Component {};
class PoliceSiren : public Siren {};
}  // namespace

TEST_F(FindTest, ByNameTagAndTypeInActiveObjectsOfLoadedScenes) {
    GameObject* player = GameObject::Create("Player");
    player->SetTag("Player");
    player->AddComponent<Engine>();
    GameObject* police = GameObject::Create("Police");
    police->SetTag("Enemy");
    police->AddComponent<PoliceSiren>();
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->SetTag("Enemy");
    hidden->AddComponent<Siren>();
    hidden->SetActive(false);
    GameObject* keeper = GameObject::Create("Keeper");
    Object::DontDestroyOnLoad(keeper->AddComponent<Engine>());  // a component keeps its root object
    GameObject* child = GameObject::Create("Child", player->transform());
    Object::DontDestroyOnLoad(child);  // refused: its parent would have to go along
    EXPECT_EQ(player->scene(), &world->sceneManager().GetActiveScene());

    EXPECT_EQ(GameObject::Find("Player"), player);
    EXPECT_EQ(GameObject::Find("Hidden"), nullptr);  // inactive objects are not found
    EXPECT_EQ(GameObject::Find("Keeper"), keeper);   // the persistent scene is searched too
    EXPECT_EQ(keeper->scene(), &world->sceneManager().persistentScene());
    EXPECT_EQ(GameObject::FindWithTag("Player"), player);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Enemy"), (std::vector<GameObject*>{police}));
    EXPECT_EQ(GameObject::FindObjectOfType<Siren>(), police->GetComponent<PoliceSiren>());  // derived types count
    EXPECT_EQ(GameObject::FindObjectsOfType<Siren>(true).size(), 2u);
}

TEST_F(FindTest, ComponentQueriesUpAndDownTheHierarchy) {
    GameObject* car = GameObject::Create("Car");
    car->AddComponent<Engine>();
    GameObject* body = GameObject::Create("Body", car->transform());
    GameObject* light = GameObject::Create("Light", body->transform());
    light->AddComponent<Siren>();
    GameObject* spare = GameObject::Create("Spare", body->transform());
    spare->AddComponent<Siren>();
    spare->SetActive(false);

    EXPECT_EQ(light->GetComponentInParent<Engine>(), car->GetComponent<Engine>());
    EXPECT_EQ(car->GetComponentInChildren<Siren>(), light->GetComponent<Siren>());
    EXPECT_EQ(car->GetComponentsInChildren<Siren>().size(), 1u);
    EXPECT_EQ(car->GetComponentsInChildren<Siren>(true).size(), 2u);
    EXPECT_EQ(car->GetComponent<Siren>(), nullptr);
    EXPECT_EQ(car->GetComponent<Transform>(), car->transform());
    EXPECT_EQ(light->GetComponent<Siren>()->transform()->parent()->gameObject(), body);
}

// The look-ups read the scene index: one walk per table after a scene load, then only what was
// made, renamed, re-tagged or destroyed since, with the same answers as a walk of the scenes.
TEST_F(FindTest, IndexFollowsNewRenamedRetaggedAndDestroyedObjects) {
    SceneIndex& index = world->sceneIndex();
    GameObject* a = GameObject::Create("A");
    a->AddComponent<Siren>();
    EXPECT_EQ(GameObject::FindObjectsOfType<Siren>().size(), 1u);
    EXPECT_EQ(GameObject::Find("A"), a);
    EXPECT_EQ(GameObject::FindWithTag("Untagged"), a);
    const int walks = index.walks();

    GameObject* b = GameObject::Create("B", a->transform());
    b->AddComponent<PoliceSiren>();
    b->SetTag("Enemy");
    GameObject* c = GameObject::Create("C");
    c->SetTag("Enemy");
    a->SetName("Renamed");
    c->SetTag("Friend");
    c->SetTag("Enemy");  // back again: listed once
    b->SetName("B2");
    b->SetName("B");

    struct Case {
        const char* what;
        bool ok;
    };
    const Case cases[] = {
        {"new component of a derived kind", GameObject::FindObjectsOfType<Siren>() ==
                                                (std::vector<Siren*>{a->GetComponent<Siren>(), b->GetComponent<PoliceSiren>()})},
        {"old name gone", GameObject::Find("A") == nullptr},
        {"new name found", GameObject::Find("Renamed") == a},
        {"renamed back", GameObject::Find("B") == b},
        {"tag listed once", GameObject::FindGameObjectsWithTag("Enemy") == (std::vector<GameObject*>{b, c})},
        {"no tag left behind", GameObject::FindWithTag("Friend") == nullptr},
    };
    for (const Case& k : cases) EXPECT_TRUE(k.ok) << k.what;
    EXPECT_EQ(index.walks(), walks);  // none of that walked the scenes again

    b->SetActive(false);
    EXPECT_EQ(GameObject::FindObjectsOfType<Siren>().size(), 1u);
    EXPECT_EQ(GameObject::FindObjectsOfType<Siren>(true).size(), 2u);
    Object::DestroyImmediate(b);
    Object::DestroyImmediate(c);
    EXPECT_EQ(GameObject::FindObjectsOfType<Siren>(true).size(), 1u);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Enemy"), std::vector<GameObject*>{});
    EXPECT_EQ(index.walks(), walks);
}

// Kinds share one walk of the scenes: a kind first asked in the middle of a run is gathered from
// what that walk filed and what was made since, in hierarchy then creation order, without
// destroyed components and without walking again.
TEST_F(FindTest, AKindAskedLateIsGatheredWithoutAWalk) {
    SceneIndex& index = world->sceneIndex();
    GameObject* a = GameObject::Create("A");
    auto* first = a->AddComponent<Siren>();
    GameObject* b = GameObject::Create("B");
    b->AddComponent<Engine>();
    auto* child = GameObject::Create("Child", a->transform())->AddComponent<PoliceSiren>();
    EXPECT_EQ(GameObject::FindObjectsOfType<Engine>().size(), 1u);  // the one walk
    const int walks = index.walks();

    auto* later = GameObject::Create("Later")->AddComponent<PoliceSiren>();
    auto* gone = GameObject::Create("Gone")->AddComponent<Siren>();
    Object::DestroyImmediate(gone->gameObject());
    struct Case {
        const char* what;
        bool ok;
    };
    const Case cases[] = {
        {"base kind, hierarchy then creation order", GameObject::FindObjectsOfType<Siren>() == (std::vector<Siren*>{first, child, later})},
        {"derived kind", GameObject::FindObjectsOfType<PoliceSiren>() == (std::vector<PoliceSiren*>{child, later})},
        {"first of a kind", GameObject::FindObjectOfType<PoliceSiren>() == child},
    };
    for (const Case& k : cases) EXPECT_TRUE(k.ok) << k.what;
    EXPECT_EQ(index.walks(), walks);
}

namespace {
// Counts its own Update calls; the plain Engine above has none of its own.
class Ticker : public Component {
public:
    int updates = 0;

protected:
    void Update() override { ++updates; }
};
}  // namespace

// A component without an Update of its own leaves the per-frame list after its first frame; one
// with it keeps being called, in creation order, also when added later.
TEST_F(FindTest, ComponentsWithoutTheirOwnUpdateLeaveTheFrameLoop) {
    for (int i = 0; i < 100; ++i) GameObject::Create("Plain")->AddComponent<Engine>();
    auto* first = GameObject::Create("First")->AddComponent<Ticker>();
    Step(3);
    auto* later = GameObject::Create("Later")->AddComponent<Ticker>();
    Step(2);
    EXPECT_EQ(first->updates, 5);
    EXPECT_EQ(later->updates, 2);
    EXPECT_EQ(world->behaviourCount(), 102u);  // still registered: only the frame loop skips them
}
