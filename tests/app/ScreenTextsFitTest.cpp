// Every screen template of assets/ui in every interface language at the three window sizes the game
// is played at, laid out headless with every panel switched on (those a screen shows only later too):
// each shown text names a key its language has, no raw rich-text tag shows, no line is dropped, and
// every glyph's ink stays inside its text's rectangle and on screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/GameTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/ManualClock.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/InputModule.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextMeasurer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "tests/support/TempDir.h"
#include "ui/LanguageManager.h"
#include "ui/LanguageText.h"

namespace {

std::string PathOf(const engine::GameObject* object) {
    std::string path;
    for (const engine::Transform* t = object->transform(); t; t = t->parent())
        path = t->gameObject()->name() + (path.empty() ? "" : "/" + path);
    return path;
}

// Canvas units a glyph's ink may pass its rectangle by (antialiasing, rounding to pixels).
constexpr float kSlack = 2.0f;

class ScreenTextsFit : public ::testing::Test {
protected:
    ScreenTextsFit() {
        engine::DataFolder::SetPath(data.Path());
        engine::PlayerPrefs::Close();
        engine::PlayerPrefs::DeleteAll();
        _previousRoot = engine::Resources::Root();
        engine::Resources::SetRoot(std::filesystem::path(CITYDRIVE_SOURCE_DIR) / "assets");
        RegisterGameTypes();
        world = std::make_unique<engine::World>(std::make_unique<engine::ManualClock>(1.0 / 60.0));
        world->EmplaceSystem<engine::InputModule>(engine::InputModule::kOrder);
        ui = &world->EmplaceSystem<engine::UiSystem>(100, nullptr);
        languages = engine::GameObject::Create("Languages")->AddComponent<LanguageManager>();
        languages->LoadResources();
    }
    ~ScreenTextsFit() override {
        world.reset();
        engine::Resources::UnloadUnusedAssets();
        engine::Resources::SetRoot(_previousRoot);
        engine::PlayerPrefs::DeleteAll();
    }

    // What is wrong with one shown text, or "" when nothing is.
    std::string Check(const engine::Text& text, const engine::UiRect& screen, bool onScreen) {
        const engine::GameObject* object = text.gameObject();
        if (const auto* label = object->GetComponent<LanguageText>(); label != nullptr && !label->Id().empty()) {
            if (languages->Text(label->Id()).empty()) return "the key \"" + label->Id() + "\" has no text";
        }
        if (text.plainText().find("<sprite") != std::string::npos) return "a raw <sprite> tag shows";
        if (text.plainText().empty()) return "";
        const engine::RectTransform* rt = text.rectTransform();
        const engine::UiRect r = rt->rect();
        // Lines dropped at the bottom are text the player never reads.
        engine::TextStyle style;
        if (!text.font.empty()) style.font = engine::FontRegistry::Shared().Find(text.font);
        style.language = text.language;
        const bool wrap = text.horizontalOverflow == engine::Text::HorizontalWrapMode::Wrap;
        const engine::ShapedText full = engine::TextMeasurer::Shared().Layout().Layout(
            text.plainText(), static_cast<float>(text.shownFontSize()), style, wrap ? std::max(r.width, 1.0f) : 0.0f);
        if (text.verticalOverflow == engine::Text::VerticalWrapMode::Truncate && text.lineCount() < static_cast<int>(full.lines.size()))
            return "lines are cut off at the bottom";
        for (const engine::Text::PlacedGlyph& g : text.placedGlyphs()) {
            engine::UiRect ink{g.pen.x, g.pen.y, g.advance, g.size};
            if (g.sprite < 0) {
                const std::optional<engine::AtlasGlyph> a = atlas.Glyph(g.font, g.glyph, std::max(1, static_cast<int>(std::lround(g.size))));
                if (!a || a->width == 0) continue;
                ink = engine::UiRect{g.pen.x + static_cast<float>(a->left), g.pen.y + static_cast<float>(a->top - a->height),
                                     static_cast<float>(a->width), static_cast<float>(a->height)};
            }
            if (ink.x < r.x - kSlack || ink.x + ink.width > r.x + r.width + kSlack || ink.y < r.y - kSlack ||
                ink.y + ink.height > r.y + r.height + kSlack)
                return "its glyphs pass its rectangle";
            const glm::vec2 lo = rt->LocalToCanvas(ink.min()), hi = rt->LocalToCanvas(ink.max());
            if (onScreen && (std::min(lo.x, hi.x) < screen.x - kSlack || std::max(lo.x, hi.x) > screen.x + screen.width + kSlack ||
                std::min(lo.y, hi.y) < screen.y - kSlack || std::max(lo.y, hi.y) > screen.y + screen.height + kSlack))
                return "its glyphs leave the screen";
        }
        return "";
    }

    testsupport::TempDir data;
    std::unique_ptr<engine::World> world;
    engine::UiSystem* ui = nullptr;
    LanguageManager* languages = nullptr;
    engine::GlyphAtlas atlas{engine::FontRegistry::Shared(), 1024, 1024, 4096};

private:
    std::filesystem::path _previousRoot;
};

TEST_F(ScreenTextsFit, EveryScreenInEveryLanguageAtEverySize) {
    std::vector<std::string> screens;
    for (const auto& entry : std::filesystem::directory_iterator(engine::Resources::Root() / "ui"))
        if (entry.path().extension() == ".json") screens.push_back(entry.path().stem().string());
    std::sort(screens.begin(), screens.end());
    ASSERT_GT(screens.size(), 10u);
    const glm::ivec2 sizes[] = {{1280, 720}, {1280, 592}, {640, 480}};
    std::vector<std::string> faults;
    for (const Language& language : languages->Languages()) {
        languages->SetCurrentLanguage(language.language);
        for (const glm::ivec2& size : sizes) {
            ui->SetScreenSize(glm::vec2(size));
            engine::InputModule::Active().SetScreen(size.x, size.y);  // what screens read to pick their scaling
            for (const std::string& name : screens) {
                auto doc = engine::Template::Load("ui/" + name + ".json");
                ASSERT_NE(doc, nullptr) << name;
                // Screens carry their own canvas; parts of screens (rows, labels) are laid out on a
                // canvas scaled as the screens' are.
                const auto json = engine::Resources::LoadJson("ui/" + name + ".json");
                bool ownCanvas = false;
                if (json && json->contains("components"))
                    for (const auto& c : (*json)["components"]) ownCanvas = ownCanvas || c.value("type", "") == "Canvas";
                engine::GameObject* holder = nullptr;
                if (!ownCanvas) {
                    holder = engine::GameObject::Create("Holder");
                    holder->AddComponent<engine::Canvas>();
                    auto* scaler = holder->AddComponent<engine::CanvasScaler>();
                    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
                    scaler->referenceResolution = {1280.0f, 720.0f};
                    scaler->matchWidthOrHeight = 0.5f;
                }
                engine::GameObject* screen = doc->Instantiate(holder ? holder->transform() : nullptr);
                ASSERT_NE(screen, nullptr) << name;
                const engine::Ref<engine::GameObject> alive(screen);
                world->Frame();
                world->Frame();
                // A screen that leaves by itself in its first frames (the free-ride advert in any
                // other mode) has nothing left to lay out.
                if (!alive || screen->IsDestroyRequested()) {
                    if (holder) engine::Object::DestroyImmediate(holder);
                    world->Frame();
                    continue;
                }
                // Panels a screen shows later (a locked label, a second page, a popup's other state)
                // are switched on too: their texts must fit as well as the first view's.
                screen->ForEachInHierarchy([](engine::GameObject& go) {
                    if (!go.activeSelf()) go.SetActive(true);
                });
                world->Frame();
                ui->LayoutAll();
                engine::GameObject* rootObject = holder ? holder : screen;
                const engine::UiRect bounds = engine::RectTransform::Of(rootObject)->rect();
                const engine::UiRect shown{0.0f, 0.0f, bounds.width, bounds.height};
                for (engine::Text* text : screen->GetComponentsInChildren<engine::Text>(false)) {
                    if (!text->isActiveAndEnabled() || text->color.a <= 0.0f) continue;
                    // A part of a screen is placed by its screen's layout; a text scrolled out of a
                    // mask is hidden on purpose: only their own rectangles count.
                    const bool masked = text->GetComponentInParent<engine::RectMask2D>() != nullptr;
                    const std::string fault = Check(*text, shown, holder == nullptr && !masked);
                    if (!fault.empty())
                        faults.push_back(language.code + " " + std::to_string(size.x) + "x" + std::to_string(size.y) + " " +
                                         PathOf(text->gameObject()) + " (\"" + text->plainText() + "\"): " + fault);
                }
                engine::Object::DestroyImmediate(holder ? holder : screen);
                world->Frame();
            }
        }
    }
    std::string report;
    for (std::size_t i = 0; i < faults.size() && i < 60; ++i) report += faults[i] + "\n";
    EXPECT_TRUE(faults.empty()) << faults.size() << " texts do not fit:\n" << report;
}

}  // namespace
