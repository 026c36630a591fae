/*
 * Drives a ScrollCarousel on a scroll view of its own and checks where its cars sit, which one is
 * selected and when a choice is reported. The fixture builds the strip, then moves its content by
 * hand in place of a finger, and Step runs the frames in which the carousel reacts. Reported
 * choices arrive through OnSelectCar and collect in chosen, which lets a test tell a choice made
 * on the strip from one imposed from outside.
 */
#include <algorithm>
#include <vector>

#include "core/Common.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "garage/menu/CarouselButton.h"
#include "garage/menu/ScrollCarousel.h"
#include "tests/garage/menu/MenuWorld.h"

namespace menutest {
namespace {

const std::vector<eCar> kFive = {eCar::carGolf, eCar::carBeetle, eCar::carPanda, eCar::carClio, eCar::carCorolla};

// A strip of cars one unit apart on its own scroll view, the saved car first.
class Carousel : public MenuWorld {
protected:
    ScrollCarousel* Make(const std::vector<eCar>& order, float offset = 1.0f) {
        // The order is shared state that the new carousel takes its cars from, so it is set before
        // the component exists. The Step at the end runs a first frame before callers read the
        // item list.
        Common::CarOrder = order;
        engine::GameObject* strip = engine::GameObject::Create("Strip");
        engine::RectTransform::Of(strip);
        scroll = strip->AddComponent<engine::ScrollRect>();
        scroll->vertical = false;
        scroll->inertia = false;
        // Unrestricted movement lets the content stand anywhere, so tests can push it past the
        // strip's ends.
        scroll->movementType = engine::ScrollRect::MovementType::Unrestricted;
        scroll->content = engine::RectTransform::Of(engine::GameObject::Create("Content", strip->transform()));
        carousel = strip->AddComponent<ScrollCarousel>();
        carousel->_offset = offset;
        carousel->_targetTime = 0.5f;
        carousel->_minVelocityToCenter = 50.0f;
        carousel->OnSelectCar = [this](eCar car) { chosen.push_back(car); };
        arrows = strip->AddComponent<CarouselButton>();
        Step();
        return carousel;
    }
    void SetContent(float x) { scroll->content->anchoredPosition.x = x; }
    // The cars from left to right as the strip shows them.
    std::vector<eCar> LeftToRight() const {
        // Sorts a copy of the pointers by position, since a wrapped car changes its place on
        // screen; the carousel's own list stays as it is.
        std::vector<ItemCarouselHandler*> items;
        for (const auto& ref : carousel->ListCarouselCars()) items.push_back(ref.Get());
        std::sort(items.begin(), items.end(), [](auto* a, auto* b) { return a->StripX() < b->StripX(); });
        std::vector<eCar> cars;
        for (auto* item : items) cars.push_back(item->Car());
        return cars;
    }
    // Gives the position in the carousel's list, not on screen, or -1 when the selected item is
    // not in it.
    int SelectedIndex() const {
        const auto& list = carousel->ListCarouselCars();
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i].Get() == carousel->Selected()) return static_cast<int>(i);
        return -1;
    }

    // Make sets these pointers for the current world, so after StartWorld it has to run again
    // before they are used.
    engine::ScrollRect* scroll = nullptr;
    ScrollCarousel* carousel = nullptr;
    CarouselButton* arrows = nullptr;
    // Grows with each report and is not emptied by Make; a test that counts choices per step
    // clears it itself.
    std::vector<eCar> chosen;
};

TEST_F(Carousel, FortyCarsOneApartSpanTheStripBetweenItsBounds) {
    std::vector<eCar> forty;
    for (int i = 0; i < 40; ++i) forty.push_back(static_cast<eCar>(i));
    Make(forty);
    // The positions tested here fit index - (count + 1) / 2, times the offset: 0 - 41 / 2 = -20.5.
    // With five cars, carPanda at index 2 gets 2 - 3 = -1.
    EXPECT_FLOAT_EQ(carousel->ListCarouselCars().front()->LocalX(), -20.5f);
    EXPECT_FLOAT_EQ(carousel->LeftBounds(), -20.5f);
    EXPECT_FLOAT_EQ(carousel->RightBounds(), 20.5f);
    EXPECT_EQ(carousel->Selected()->Car(), eCar::carGolf);  // the saved car
}

// Whichever way the strip is pushed past its ends, it keeps the cyclic car order.
TEST_F(Carousel, WrapsAtBothEndsKeepingTheCarOrder) {
    struct Case {
        float contentX;
        std::vector<eCar> expected;
    };
    // Five cars start at -3, -2, -1, 0 and 1. Content at -0.5 puts carGolf at -3.5, beyond the
    // left end, so it moves to the right of carCorolla. Content at 2.5 puts carCorolla at 3.5,
    // beyond the right end, so it moves to the left of carGolf.
    const Case cases[] = {
        {-0.5f, {eCar::carBeetle, eCar::carPanda, eCar::carClio, eCar::carCorolla, eCar::carGolf}},
        {+2.5f, {eCar::carCorolla, eCar::carGolf, eCar::carBeetle, eCar::carPanda, eCar::carClio}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.contentX);
        StartWorld();
        Make(kFive);
        carousel->OnBeginDrag();  // no centring: the finger holds the strip
        SetContent(c.contentX);
        Step();
        EXPECT_EQ(LeftToRight(), c.expected);
    }
}

TEST_F(Carousel, SnapsTheSlowItemNearTheCentreOnlyAfterTheFlingSlowsDown) {
    Make(kFive);
    carousel->OnBeginDrag();
    SetContent(2.0f);  // carPanda (local -1) one unit right of the centre
    carousel->OnEndDrag();
    // 400 is well above the _minVelocityToCenter of 50 set in Make, so the strip still counts as
    // flung although the finger has let go.
    scroll->SetVelocity({400.0f, 0.0f});
    Step();
    EXPECT_TRUE(chosen.empty()) << "a fast fling chooses nothing";
    scroll->SetVelocity({0.0f, 0.0f});
    Step();
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen.front(), eCar::carPanda);
    Step(60);
    // carPanda's local x is -1, so the content has to rest at 1 to bring it to 0.
    EXPECT_NEAR(scroll->content->anchoredPosition.x, 1.0f, 0.05f);  // centred
    EXPECT_EQ(chosen.size(), 1u) << "a snapped car is chosen once";
}

TEST_F(Carousel, ArrowsStepAndWrapAroundTheList) {
    struct Case {
        int from;
        bool right;
        int to;
    };
    // With five cars, right from 4 wraps to 0 and left from 0 wraps to 4.
    const Case cases[] = {{0, true, 1}, {2, false, 1}, {4, true, 0}, {0, false, 4}};
    Make(kFive);
    for (const Case& c : cases) {
        carousel->SelectCar(c.from);
        // Drops what earlier steps reported, so the count below belongs to this arrow press alone.
        chosen.clear();
        if (c.right) arrows->SelectRight();
        else arrows->SelectLeft();
        EXPECT_EQ(SelectedIndex(), c.to) << "from " << c.from << (c.right ? " right" : " left");
        ASSERT_EQ(chosen.size(), 1u);
        EXPECT_EQ(chosen.front(), kFive[static_cast<std::size_t>(c.to)]);
    }
}

TEST_F(Carousel, FollowsTheMenuWithoutReportingBack) {
    Make(kFive);
    Step(60);
    carousel->FixSelectedCar(eCar::carClio);
    Step(60);
    EXPECT_EQ(carousel->Selected()->Car(), eCar::carClio);
    // carClio has index 3 of five, which puts its local x at 3 - 3 = 0, so the content rests at 0.
    EXPECT_NEAR(scroll->content->anchoredPosition.x, 0.0f, 0.05f);
    // Kept for an exact comparison: a centring move that started again would shift the content, if
    // only slightly.
    const float settled = scroll->content->anchoredPosition.x;
    carousel->FixSelectedCar(eCar::carClio);  // already shown: nothing restarts
    Step(5);
    EXPECT_FLOAT_EQ(scroll->content->anchoredPosition.x, settled);
    EXPECT_TRUE(chosen.empty());
}

}  // namespace
}  // namespace menutest
