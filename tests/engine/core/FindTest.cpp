#include "tests/engine/core/WorldFixture.h"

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
