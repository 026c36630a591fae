// The registry components enable themselves into: each source once, in the order it came, whatever
// comes and goes in between.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/RenderSystem.h"

namespace {

using engine::RenderRegistry;
using engine::RenderSource;

class Nothing : public RenderSource {
public:
    void CollectDraws(const engine::CameraView&, std::vector<engine::DrawItem>&) override {}
};

// What the registry lists of `mine` (other tests' sources may be there too), in its order.
std::vector<const RenderSource*> Listed(const std::vector<const RenderSource*>& mine) {
    std::vector<const RenderSource*> out;
    for (const RenderSource* s : RenderRegistry::Sources())
        for (const RenderSource* m : mine)
            if (s == m) out.push_back(s);
    return out;
}

TEST(RenderRegistry, ListsEachSourceOnceInArrivalOrder) {
    Nothing a, b, c;
    const std::vector<const RenderSource*> mine{&a, &b, &c};
    for (RenderSource* s : {static_cast<RenderSource*>(&a), static_cast<RenderSource*>(&b), static_cast<RenderSource*>(&c)})
        RenderRegistry::Add(s);
    RenderRegistry::Add(&a);  // already there
    RenderRegistry::Remove(&b);
    RenderRegistry::Remove(&b);  // already gone
    EXPECT_EQ(Listed(mine), (std::vector<const RenderSource*>{&a, &c}));
    RenderRegistry::Add(&b);  // back, at the end
    RenderRegistry::Remove(&a);
    EXPECT_EQ(Listed(mine), (std::vector<const RenderSource*>{&c, &b}));
    Nothing copy = c;  // a copy is in no list of its own
    RenderRegistry::Remove(&copy);
    EXPECT_EQ(Listed(mine), (std::vector<const RenderSource*>{&c, &b}));
    for (const RenderSource* s : RenderRegistry::Sources()) EXPECT_NE(s, nullptr);
    RenderRegistry::Remove(&b);
    RenderRegistry::Remove(&c);
    EXPECT_TRUE(Listed(mine).empty());
}

}  // namespace
