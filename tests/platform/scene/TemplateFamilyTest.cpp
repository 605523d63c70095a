// A family of templates is registered the first time one of its paths is asked for, once, and only the
// family that path belongs to; a tree cleared forgets families it never registered.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"

namespace {

using tr::Engine;

class TemplateFamily : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Get().Shutdown();
        for (const std::string room : {"1", "10"}) {
            Engine::Get().RegisterTemplateFamily("Items/Room" + room + "/", [this, room] {
                registered.push_back(room);
                Engine::Get().RegisterTemplate("Items/Room" + room + "/Cup",
                                               [room] { return Engine::Get().CreateObject("Cup" + room); });
            });
        }
    }
    void TearDown() override { Engine::Get().Shutdown(); }
    std::vector<std::string> registered;
};

TEST_F(TemplateFamily, RegistersOnlyTheFamilyAskedForAndOnlyOnce) {
    EXPECT_TRUE(registered.empty()) << "nothing is registered before it is asked for";
    EXPECT_FALSE(Engine::Get().HasTemplate("Items/Room1/Plate"));
    EXPECT_EQ(registered, std::vector<std::string>{"1"});
    tr::GameObject* cup = Engine::Get().Instantiate("Items/Room1/Cup");
    ASSERT_NE(cup, nullptr);
    EXPECT_EQ(cup->name, "Cup1");
    ASSERT_NE(Engine::Get().Instantiate("Items/Room10/Cup"), nullptr);
    EXPECT_EQ(registered, (std::vector<std::string>{"1", "10"}));
    EXPECT_EQ(Engine::Get().Instantiate("Items/Room1/Plate"), nullptr);
    EXPECT_EQ(registered, (std::vector<std::string>{"1", "10"})) << "a family is registered once";
}

TEST_F(TemplateFamily, AClearedTreeForgetsFamiliesNotYetRegistered) {
    Engine::Get().Shutdown();
    EXPECT_FALSE(Engine::Get().HasTemplate("Items/Room1/Cup"));
    EXPECT_TRUE(registered.empty());
}

}  // namespace
