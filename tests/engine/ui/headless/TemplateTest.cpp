#include <string>

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "tests/support/LogCapture.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiReflection.h"

namespace uitest {
namespace {

class TemplateTest : public UiFixture {
protected:
    TemplateTest() {
        RegisterUiTypes();
        Object::DestroyImmediate(canvasObject);  // the sample screen brings its own canvas
    }
    GameObject* Screen() {
        std::string error;
        auto t = Template::Load("ui/SampleScreen.json", &error);
        EXPECT_TRUE(t) << error;
        GameObject* go = t ? t->Instantiate() : nullptr;
        ui.LayoutAll();
        return go;
    }
};

// The sample screen is a template like any other: every element and field comes from the document,
// references between its objects resolve, and the button's template-bound listener works.
TEST_F(TemplateTest, SampleScreenLoadsLaysOutAndWires) {
    GameObject* screen = Screen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->name(), "SampleScreen(Clone)");
    auto rectOf = [&](const char* path) { return screen->transform()->Find(path)->gameObject()->GetComponent<RectTransform>()->canvasRect(); };
    EXPECT_EQ(rectOf("Buttons/Play"), (UiRect{40, 380, 300, 60}));
    EXPECT_EQ(rectOf("Buttons/Japanese"), (UiRect{40, 220, 300, 60}));
    EXPECT_EQ(rectOf("Scroll View/Content").height, 490.0f);
    auto* scroll = screen->transform()->Find("Scroll View")->gameObject()->GetComponent<ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->content.Get(), screen->transform()->Find("Scroll View/Content")->gameObject()->GetComponent<RectTransform>());
    auto* dropdown = screen->transform()->Find("Quality")->gameObject()->GetComponent<Dropdown>();
    ASSERT_NE(dropdown, nullptr);
    EXPECT_EQ(dropdown->value(), 1);
    EXPECT_EQ(dropdown->captionText->text, "Medium");

    auto* play = screen->transform()->Find("Buttons/Play")->gameObject()->GetComponent<Button>();
    ASSERT_EQ(play->onClick.GetPersistentEventCount(), 1);
    EXPECT_EQ(play->onClick.GetPersistentMethodName(0), "Show");
    Tap({100, 400});
    EXPECT_TRUE(dropdown->IsExpanded());

    // Written back, the document keeps the wiring and the fields.
    const nlohmann::json written = Template::ToJson(*screen);
    const std::string text = written.dump();
    EXPECT_NE(text.find("\"method\":\"Show\""), std::string::npos);
    EXPECT_NE(text.find("\"ScaleWithScreenSize\""), std::string::npos);
}

// A screen with a broken field is refused whole, naming what is wrong.
TEST_F(TemplateTest, BrokenFieldsAreRefusedWithTheirName) {
    const char* bad[] = {
        R"({"name": "S", "components": [{"type": "Image", "fields": {"fillMethod": "Spiral"}}]})",
        R"({"name": "S", "components": [{"type": "HorizontalLayoutGroup", "fields": {"padding": [1, 2]}}]})",
        R"({"name": "S", "components": [{"type": "Button", "fields": {"onClick": [{"method": "Go"}]}}]})",
    };
    for (const char* doc : bad) {
        std::string error;
        auto t = Template::FromJson("bad.json", nlohmann::json::parse(doc), &error);
        GameObject* go = t ? t->Instantiate() : nullptr;
        EXPECT_TRUE(!t || !go) << doc;
        if (!t) {
            EXPECT_FALSE(error.empty()) << doc;
        }
    }
    // A listener naming a method nobody has is reported and left unbound; the screen still opens.
    testsupport::LogCapture log;
    auto t = Template::FromJson(
        "menu.json",
        nlohmann::json::parse(R"({"name": "S", "components": [{"type": "Image"}, {"type": "Button", "fields": {"onClick": [{"target": {"ref": "."}, "method": "Nope"}]}}]})"));
    ASSERT_TRUE(t);
    GameObject* go = t->Instantiate();
    ASSERT_NE(go, nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "has a method 'Nope'"));
    EXPECT_EQ(go->GetComponent<Button>()->onClick.GetPersistentEventCount(), 0);
}

}  // namespace
}  // namespace uitest
