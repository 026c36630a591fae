/*
 * Checks how BannerController lays out a screen depending on whether an advert banner will show.
 * Each case sets the remote values, optionally creates the ads object, builds a screen with known
 * positions and activates it, which makes the controller move the elements. The results are
 * compared with the starting positions plus the configured offsets.
 */
#include <gtest/gtest.h>

#include "platform/BannerController.h"
#include "platform/KvAds.h"
#include "tests/platform/PlatformTestSupport.h"

namespace {

class BannerControllerTest : public platformtest::RemoteFixture {
protected:
    engine::RectTransform* Rect(const char* name, glm::vec2 at) {
        auto* rect = engine::RectTransform::Of(engine::GameObject::Create(name));
        rect->anchoredPosition = at;
        return rect;
    }
    engine::Transform* Place(const char* name, engine::Vector3 at) {
        auto* t = engine::GameObject::Create(name)->transform();
        t->SetLocalPosition(at);
        return t;
    }
};

}  // namespace

TEST_F(BannerControllerTest, MovesTheScreenUpWhenNoBannerShows) {
    struct Case {
        const char* remote;
        bool withAds;
        bool shown;
    };
    const Case cases[] = {
        {R"({"AdsRemoteController": "{\"banner_enabled\":true}"})", true, true},
        {R"({"AdsRemoteController": "{\"banner_enabled\":false}"})", true, false},
        {R"({"AdsRemoteController": "{\"banner_enabled\":true}"})", false, false},  // no ads facade at all
    };
    for (const Case& c : cases) {
        UseRemote(c.remote);
        // The ads object has to exist before the screen is activated, because the layout is
        // decided at that moment.
        engine::GameObject* adsObject = c.withAds ? engine::GameObject::Create("KvAds") : nullptr;
        if (adsObject) adsObject->AddComponent<KvAds>();

        auto* header = Rect("Header", {5.0f, 10.0f});
        auto* stats = Rect("Stats", {-3.0f, 20.0f});
        auto* statsT = Place("StatsT", {1.0f, 2.0f, 3.0f});
        auto* second = Place("Second", {4.0f, 5.0f, 6.0f});
        auto* background = engine::GameObject::Create("Background");
        auto* bar = engine::GameObject::Create("Bar");
        engine::RectTransform::Of(bar)->anchoredPosition = {7.0f, 1.0f};

        // Built inactive so the elements are set before the first enable, as a screen template does.
        auto* screen = engine::GameObject::Create("Screen");
        screen->SetActive(false);
        auto* banner = screen->AddComponent<BannerController>();
        banner->Header = header;
        // The rect element left out here checks that an unset reference does not stop the others
        // from being moved.
        banner->Stats = stats;  // Paint left unset: skipped
        banner->StatsTransform = statsT;
        banner->SecondTransform = second;
        banner->background = background;
        banner->barra = bar;
        banner->offset = 100.0f;
        banner->offsetBarra = 30.0f;
        banner->offsetSecond = 50.0f;
        screen->SetActive(true);

        const float up = c.shown ? 0.0f : 100.0f;
        // Both rects end at x = 0 even when the banner shows, so the start values 5 and -3 are
        // lost either way. Only y depends on the banner: 10 stays 10 or becomes 110.
        EXPECT_EQ(header->anchoredPosition, glm::vec2(0.0f, 10.0f + up)) << c.remote;
        EXPECT_EQ(stats->anchoredPosition, glm::vec2(0.0f, 20.0f + up)) << c.remote;
        // Plain transforms keep x but have z set to 0. The second one uses its own offset, so 5
        // becomes 55 and not 105.
        EXPECT_EQ(statsT->localPosition(), engine::Vector3(1.0f, 2.0f + up, 0.0f)) << c.remote;
        EXPECT_EQ(second->localPosition(), engine::Vector3(4.0f, c.shown ? 5.0f : 55.0f, 0.0f)) << c.remote;
        EXPECT_EQ(background->activeSelf(), c.shown) << c.remote;
        // With a banner the bar is left untouched. Without one it moves to x = 0, rises from 1 to
        // 31 and is stretched to four times its height.
        EXPECT_EQ(engine::RectTransform::Of(bar)->anchoredPosition, c.shown ? glm::vec2(7.0f, 1.0f) : glm::vec2(0.0f, 31.0f));
        EXPECT_EQ(bar->transform()->localScale(), c.shown ? engine::Vector3(1, 1, 1) : engine::Vector3(1, 4, 1));

        // Everything is destroyed before the next case. An ads object left over from the second
        // case would otherwise be found in the third, which is about having none.
        for (engine::GameObject* o : {adsObject, screen, background, bar, header->gameObject(), stats->gameObject(),
                                      statsT->gameObject(), second->gameObject()})
            if (o) engine::Object::DestroyImmediate(o);
    }
}
