/*
 * Takes templates through their whole life: JSON text is written to the assets folder, loaded into
 * a tree of nodes, and instantiated as live objects, which can be written back to JSON or cloned
 * directly. Siren carries the fields under test, Lamp is what its references point at, and Beacon
 * is a type that documents cannot create. The successful paths check that references land inside
 * the new copy and are set before Awake. The failing ones check that the error names the cause and
 * that no partly built object stays in the scene.
 */
#include "tests/engine/core/AssetFixture.h"

#include <functional>

#include "engine/core/Template.h"
#include "engine/core/TypeRegistry.h"
#include "tests/support/LogCapture.h"

using namespace engine;

namespace {

// Documents write the name, such as "Yelp", and the registration below turns it into the value 2.
enum class SirenMode { Off = 0, Wail = 1, Yelp = 2 };
// The bool exists so that the names are registered during static initialisation, before a test
// reads a document that uses them.
[[maybe_unused]] const bool kModeNames = EnumNames::Register<SirenMode>({{"Off", 0}, {"Wail", 1}, {"Yelp", 2}});

class Lamp : public Component {
public:
    // The default differs from the 2 that kPoliceCar gives its first lamp, so a value that was not
    // applied would show.
    float brightness = 1.0f;
    static void Reflect(TypeBuilder<Lamp>& t) { t.Field("brightness", &Lamp::brightness); }
};

// A component with one field of every kind a document can hold.
class Siren : public Component {
public:
    int count = 0;
    float interval = 0.0f;
    bool loud = false;
    std::string label;
    SirenMode mode = SirenMode::Off;
    Vector3 offset{0.0f};
    // A document gives a rotation as three Euler angles in degrees, such as [10, 0, 0], while the
    // field holds a quaternion.
    Quaternion tilt{1, 0, 0, 0};
    Color color;
    AnimationCurve fade;
    std::vector<float> steps;
    std::vector<Ref<Lamp>> lamps;
    Ref<GameObject> body;
    Ref<Transform> root;
    // Both this and config are written as plain path strings in the document, unlike object
    // references, which need the {"ref": ...} form.
    TemplateRef spawn;
    AssetRef<nlohmann::json> config;

    // What Awake saw: fields and references are set before it runs.
    int lampsAtAwake = -1;
    bool bodyAtAwake = false;

    // The names given here are the keys a document may use; any other key is refused as an unknown
    // field. The two AtAwake members are left out, so a document cannot set them.
    static void Reflect(TypeBuilder<Siren>& t) {
        t.Field("count", &Siren::count)
            .Field("interval", &Siren::interval)
            .Field("loud", &Siren::loud)
            .Field("label", &Siren::label)
            .Field("mode", &Siren::mode)
            .Field("offset", &Siren::offset)
            .Field("tilt", &Siren::tilt)
            .Field("color", &Siren::color)
            .Field("fade", &Siren::fade)
            .Field("steps", &Siren::steps)
            .Field("lamps", &Siren::lamps)
            .Field("body", &Siren::body)
            .Field("root", &Siren::root)
            .Field("spawn", &Siren::spawn)
            .Field("config", &Siren::config);
    }

protected:
    // Counts only the references that already lead to a live Lamp, so a list of the right length
    // with unresolved entries would not reach 2. A count of -1 would mean that Awake never ran.
    void Awake() override {
        lampsAtAwake = static_cast<int>(std::count_if(lamps.begin(), lamps.end(), [](const Ref<Lamp>& l) { return bool(l); }));
        bodyAtAwake = bool(body);
    }
};

// Made only by code: a document cannot create it.
class Beacon : public Component {
public:
    // With no default constructor there is no way to build one from a type name alone, which is
    // what the refusal test relies on.
    explicit Beacon(int channel) : channel(channel) {}
    int channel;
};

// The references use three forms: "Body/Lamp[0]" is a path whose index picks among children of the
// same name, "rear" is an id, and "." is the object itself. The Siren comes before the children it
// refers to, so references can be resolved only once the whole tree exists.
const char* kPoliceCar = R"({
  "name": "PoliceCar", "tag": "Police", "layer": 8, "position": [1, 2, 3], "rotation": [0, 90, 0],
  "components": [{"type": "Siren", "fields": {
      "count": 3, "interval": 0.5, "loud": true, "label": "unit 7", "mode": "Yelp",
      "offset": [0, 1.5, 0], "tilt": [10, 0, 0], "color": "#FF000080",
      "fade": {"keys": [[0, 1], [2, 0]]}, "steps": [0.1, 0.2],
      "lamps": [{"ref": "Body/Lamp[0]"}, {"ref": "rear"}], "body": {"ref": "Body"}, "root": {"ref": "."},
      "spawn": "templates/wheel.json", "config": "data/siren.json"}}],
  "children": [
    {"name": "Body", "children": [
      {"name": "Lamp", "components": [{"type": "Lamp", "fields": {"brightness": 2}}]},
      {"name": "Lamp", "id": "rear", "components": [{"type": "Lamp"}]}]},
    {"template": "templates/wheel.json", "name": "FrontLeft", "position": [-1, 0, 1]}
  ]
})";

// The police car overrides the name and position of its wheel but not the scale, so 0.5 must
// survive the nesting.
const char* kWheel = R"({"name": "Wheel", "scale": [0.5, 0.5, 0.5], "components": [{"type": "Lamp"}]})";

class TemplateTest : public coretest::AssetFixture {
protected:
    // Nothing is parsed here: the files are only written, and the types must be registered before
    // a test loads them.
    TemplateTest() {
        TypeRegistry::Register<Lamp>("Lamp");
        TypeRegistry::Register<Siren>("Siren");
        TypeRegistry::Register<Beacon>("Beacon");
        Write("templates/wheel.json", kWheel);
        Write("templates/police.json", kPoliceCar);
        Write("data/siren.json", R"({"volume": 0.8})");
    }
};

}  // namespace

TEST_F(TemplateTest, InstantiateCopiesFieldsAndPointsReferencesIntoTheCopy) {
    auto t = Template::Load("templates/police.json");
    ASSERT_TRUE(t);
    GameObject* a = t->Instantiate();
    // The second copy is there to show that references do not cross over: each Siren must point at
    // its own Body.
    GameObject* b = t->Instantiate();
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->name(), "PoliceCar(Clone)");
    EXPECT_EQ(a->tag(), "Police");
    EXPECT_EQ(a->layer(), 8);
    EXPECT_NEAR(a->transform()->position().z, 3.0f, 1e-5f);

    auto* s = a->GetComponent<Siren>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->count, 3);
    EXPECT_FLOAT_EQ(s->interval, 0.5f);
    EXPECT_TRUE(s->loud);
    EXPECT_EQ(s->label, "unit 7");
    EXPECT_EQ(s->mode, SirenMode::Yelp);
    EXPECT_FLOAT_EQ(s->offset.y, 1.5f);
    EXPECT_NEAR(Quat::EulerAngles(s->tilt).x, 10.0f, 1e-3f);
    EXPECT_FLOAT_EQ(s->color.r, 1.0f);
    // The last two hex digits of "#FF000080" are the alpha: 0x80 is 128, so 128 / 255, about
    // 0.502.
    EXPECT_NEAR(s->color.a, 128 / 255.0f, 1e-6f);
    EXPECT_FLOAT_EQ(s->fade.Evaluate(0.0f), 1.0f);
    EXPECT_EQ(s->steps, (std::vector<float>{0.1f, 0.2f}));
    EXPECT_EQ(s->spawn.path, "templates/wheel.json");
    ASSERT_TRUE(s->config.Load());
    EXPECT_DOUBLE_EQ((*s->config.Load())["volume"].get<double>(), 0.8);

    // References land on the copy's own objects, and were set before Awake.
    Transform* body = a->transform()->Find("Body");
    // Stops the test before the indexing below if a reference was dropped.
    ASSERT_EQ(s->lamps.size(), 2u);
    EXPECT_EQ(s->lamps[0].Get(), body->GetChild(0)->GetComponent<Lamp>());
    EXPECT_EQ(s->lamps[1].Get(), body->GetChild(1)->GetComponent<Lamp>());
    EXPECT_EQ(s->body.Get(), body->gameObject());
    EXPECT_EQ(s->root.Get(), a->transform());
    EXPECT_EQ(b->GetComponent<Siren>()->body.Get(), b->transform()->Find("Body")->gameObject());
    EXPECT_EQ(s->lampsAtAwake, 2);
    EXPECT_TRUE(s->bodyAtAwake);
    EXPECT_FLOAT_EQ(s->lamps[0]->brightness, 2.0f);

    // The nested template was built with its own document, and overridden where the outer one says.
    Transform* wheel = a->transform()->Find("FrontLeft");
    ASSERT_NE(wheel, nullptr);
    // The scale comes from the wheel's own document and the position from the node that nests it.
    EXPECT_FLOAT_EQ(wheel->localScale().x, 0.5f);
    EXPECT_FLOAT_EQ(wheel->localPosition().x, -1.0f);
    EXPECT_NE(wheel->GetComponent<Lamp>(), nullptr);
}

TEST_F(TemplateTest, RoundTripThroughADocumentKeepsEverything) {
    GameObject* first = Template::Load("templates/police.json")->Instantiate();
    nlohmann::json written = Template::ToJson(*first);
    auto again = Template::FromJson("round trip", written);
    ASSERT_TRUE(again);
    GameObject* second = again->Instantiate();
    // The written document already holds the name "PoliceCar(Clone)", and instantiating it adds
    // the suffix once more.
    EXPECT_EQ(second->name(), "PoliceCar(Clone)(Clone)");
    // Without the old name the two documents would differ in that one key and the comparison below
    // would fail.
    second->SetName(first->name());
    // Comparing whole documents covers every field that gets written, without listing them here.
    EXPECT_EQ(Template::ToJson(*second), written);
    EXPECT_EQ(second->GetComponent<Siren>()->lamps[1].Get(),
              second->transform()->Find("Body")->GetChild(1)->GetComponent<Lamp>());

}

TEST_F(TemplateTest, ACopyOfALiveObjectKeepsReferencesToOtherObjects) {
    GameObject* player = GameObject::Create("Player");
    GameObject* police = Template::Load("templates/police.json")->Instantiate();
    Siren* siren = police->GetComponent<Siren>();
    siren->body = player;                                               // outside the copied object
    // Becomes index 2, after the two lamps from the document, so one list mixes references inside
    // and outside the copied object.
    siren->lamps.push_back(Ref<Lamp>(player->AddComponent<Lamp>()));    // an outside component
    GameObject* copy = Template::Clone(*police);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "PoliceCar(Clone)(Clone)");
    Siren* copied = copy->GetComponent<Siren>();
    EXPECT_EQ(copied->body.Get(), player);
    EXPECT_EQ(copied->lamps.at(2).Get(), player->GetComponent<Lamp>());
    // An inside reference must move to the copy's own lamp, while the two outside ones above stay
    // on the player.
    EXPECT_EQ(copied->lamps.at(0).Get(), copy->transform()->Find("Body")->GetChild(0)->GetComponent<Lamp>());

    // Documents from files may not name live objects.
    Write("templates/external.json",
          R"({"name": "A", "components": [{"type": "Siren", "fields": {"body": {"external": [1, 1]}}}]})");
    std::string error;
    EXPECT_EQ(Template::Load("templates/external.json", &error), nullptr);
    EXPECT_NE(error.find("only for copies made in memory"), std::string::npos) << error;
}

TEST_F(TemplateTest, ACopyThatNoDocumentCouldBuildIsRefusedWhole) {
    struct Case {
        const char* name;
        // A function rather than a ready object, so each original is built in its own turn of the
        // loop.
        std::function<GameObject*()> make;
        const char* error;
    };
    const Case cases[] = {
        {"a component only code can make",
         [] {
             GameObject* root = GameObject::Create("Mast");
             // The Beacon sits on a child, so the refusal has to reach the root as well and not
             // just skip the part that failed.
             GameObject::Create("Top", root->transform())->AddComponent(std::make_unique<Beacon>(3));
             return root;
         },
         "Beacon: this component type cannot be created from a document"},
        {"objects nested past the documents' depth",
         [] {
             GameObject* root = GameObject::Create("Chain");
             Transform* at = root->transform();
             // Each link is the child of the one before, so 70 links below the root go well past
             // the limit of 64.
             for (int i = 0; i < 70; ++i) at = GameObject::Create("Link", at)->transform();
             return root;
         },
         "objects are nested deeper than 64 levels"},
    };
    for (const Case& c : cases) {
        GameObject* original = c.make();
        // Taken after the original is made, so the count includes it and any rise would come from
        // a leftover of the copy.
        const int before = world->sceneManager().GetActiveScene().rootCount();
        testsupport::LogCapture log;
        EXPECT_EQ(Template::Clone(*original), nullptr) << c.name;
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.error)) << c.name;
        EXPECT_EQ(world->sceneManager().GetActiveScene().rootCount(), before) << c.name;
    }
}

TEST_F(TemplateTest, ATemplateCanBeReadWithoutBuildingAnything) {
    int before = world->sceneManager().GetActiveScene().rootCount();
    auto t = Template::Load("templates/police");  // the extension may be left out
    ASSERT_TRUE(t);
    EXPECT_EQ(world->sceneManager().GetActiveScene().rootCount(), before);
    // The parsed tree can be inspected directly; fields stay as JSON values until a component is
    // built from them.
    const TemplateNode& root = t->root();
    EXPECT_EQ(root.name, "PoliceCar");
    EXPECT_EQ(root.components.at(0).fields["interval"].get<double>(), 0.5);
    ASSERT_NE(root.FindChild("Body"), nullptr);
    EXPECT_EQ(root.FindChild("Body")->children.at(1).id, "rear");
    ASSERT_TRUE(root.children.at(1).nested);
    // The nested template keeps the name from its own document, although the node that uses it is
    // called FrontLeft.
    EXPECT_EQ(root.children.at(1).nested->name(), "Wheel");
    // Loaded without the extension above and with it here, both paths must lead to the same
    // object.
    EXPECT_EQ(Resources::Load<Template>("templates/police.json").get(), t.get());  // one cached copy
}

TEST_F(TemplateTest, BadDocumentsAreRefusedWithFileObjectAndField) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // Children nested as deep as a hostile file likes: refused by the reader before any recursion.
    auto nested = [](int depth) {
        // Each level opens an object and an array. A depth of 100 gives 201 open brackets, which
        // passes the reader's limit of 256 but not the 64 levels allowed for objects; 5000 fails
        // in the reader already.
        std::string text;
        for (int i = 0; i < depth; ++i) text += R"({"name": "a", "children": [)";
        text += R"({"name": "z"})";
        for (int i = 0; i < depth; ++i) text += "]}";
        return text;
    };
    // Both strings need names because the table keeps only their c_str() pointers, which must stay
    // valid through the loop.
    const std::string tooDeepForTheReader = nested(5000);
    const std::string tooDeepForTheObjects = nested(100);
    // The second text is only a part of the expected message, enough to tell which check refused
    // the document.
    const Case cases[] = {
        {tooDeepForTheReader.c_str(), "nested deeper than 256 levels"},
        {tooDeepForTheObjects.c_str(), "objects are nested deeper than 64 levels"},
        {"{ not json", "not valid JSON"},
        {R"([1, 2])", "not a JSON object"},
        {R"({"tag": "x"})", "needs a 'name'"},
        {R"({"name": "A", "colour": 1})", "object 'A': unknown key 'colour'"},
        {R"({"name": "A", "layer": 40})", "outside 0..31"},
        {R"({"name": "A", "position": [1, 2]})", "'position': expected [x, y, z]"},
        {R"({"name": "A", "components": [{"type": "Nope"}]})", "component 'Nope': no component type"},
        {R"({"name": "A", "components": [{"type": "Siren", "fields": {"speedd": 1}}]})", "unknown field 'speedd'"},
        {R"({"name": "A", "children": [{"name": "B", "components": [{"type": "Siren", "fields": {"interval": "fast"}}]}]})",
         "object 'A/B', component 'Siren', field 'interval': expected a number, got \"fast\""},
        {R"({"name": "A", "components": [{"type": "Siren", "fields": {"count": 1.5}}]})", "expected a whole number"},
        {R"({"name": "A", "components": [{"type": "Siren", "fields": {"count": 99999999999}}]})", "out of range"},
        {R"({"name": "A", "components": [{"type": "Siren", "fields": {"mode": "Howl"}}]})", "one of Off, Wail, Yelp"},
        {R"({"name": "A", "components": [{"type": "Siren", "fields": {"steps": [1, "x"]}}]})", "element 1"},
        {R"({"name": "A", "components": [{"type": "Siren", "fields": {"color": "#GG0000"}}]})", "field 'color'"},
        {R"({"name": "A", "components": [{"type": "Siren", "fields": {"body": {"ref": "Nowhere"}}}]})",
         "reference 'Nowhere' names no object"},
        {R"({"name": "A", "components": [{"type": "Siren", "fields": {"body": "Body"}}]})", "{\"ref\""},
        {R"({"name": "A", "id": "x", "children": [{"name": "B", "id": "x"}]})", "used by two objects"},
        {R"({"name": "A", "children": [{"template": "templates/bad.json"}]})", "contains itself"},
        {R"({"name": "A", "children": [{"template": "templates/missing.json"}]})", "not found"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Every case overwrites the same file. The "contains itself" case depends on this name,
        // since its child refers to templates/bad.json.
        Write("templates/bad.json", c.text);
        // Clears out assets no longer in use, so that the Load below works from the text just
        // written.
        Resources::UnloadUnusedAssets();
        // A fresh capture for each case, so a message logged by an earlier one cannot satisfy the
        // check.
        testsupport::LogCapture log;
        std::string error;
        EXPECT_EQ(Template::Load("templates/bad.json", &error), nullptr);
        EXPECT_NE(error.find("templates/bad.json"), std::string::npos) << error;
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.expected));
        EXPECT_EQ(world->sceneManager().GetActiveScene().rootCount(), 0);  // nothing half-built
    }
    // The file still holds the last case, with its missing nested template, so instantiating
    // through a TemplateRef must give null as well.
    EXPECT_EQ(Template::Instantiate(TemplateRef{"templates/bad.json"}), nullptr);
}

TEST_F(TemplateTest, InstantiateUnderAParentAtAPlace) {
    GameObject* parent = GameObject::Create("Garage");
    parent->transform()->SetPosition({100, 0, 0});
    auto t = Template::Load("templates/wheel.json");
    GameObject* child = t->Instantiate(parent->transform());
    EXPECT_EQ(child->transform()->parent(), parent->transform());
    // The wheel's document sets no position, so the child sits at the parent's origin, x = 100 in
    // world space.
    EXPECT_NEAR(child->transform()->position().x, 100.0f, 1e-5f);
    GameObject* placed = t->Instantiate({5, 0, 5}, Quat::Euler(0, 90, 0));
    EXPECT_NEAR(placed->transform()->position().x, 5.0f, 1e-5f);
    // A turn of 90 degrees about y brings the forward direction onto +x.
    EXPECT_NEAR(placed->transform()->forward().x, 1.0f, 1e-5f);
}

TEST(Resources, PathsCannotLeaveTheAssetsFolder) {
    // The third path enters one folder and climbs two, so it ends above the assets folder although
    // it does not start with "..".
    for (const char* path : {"../secret.json", "/etc/passwd", "templates/../../x.json", ""}) {
        SCOPED_TRACE(path);
        std::string error;
        EXPECT_FALSE(Resources::LoadText(path, &error));
        // The caller must also be given a reason, not just an empty result.
        EXPECT_FALSE(error.empty());
    }
}
