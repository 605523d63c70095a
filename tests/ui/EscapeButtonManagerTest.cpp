// How back actions are written onto the stack.
#include <gtest/gtest.h>

#include "ui/EscapeButtonManager.h"

TEST(EscapeButtonManager, EntriesJoinNameAndParameterWithAStar) {
    struct Case {
        const char* name;
        const char* param;
        const char* entry;
    };
    // An empty parameter adds no star, so the name stands alone; a space inside a parameter is
    // kept.
    const Case cases[] = {
        {"ClosePopUpMenuEsc", "PopUpHelp", "ClosePopUpMenuEsc*PopUpHelp"},
        {"btnBackClick", "", "btnBackClick"},
        {"btnCloseMoreAppsClick", "x y", "btnCloseMoreAppsClick*x y"},
    };
    for (const Case& c : cases) {
        // The stack is static and outlives each case; clearing it first is what makes the expected
        // size of 1 hold.
        EscapeButtonManager::statics = {};
        EscapeButtonManager::AddEscapeButonFunction(c.name, c.param);
        ASSERT_EQ(EscapeButtonManager::EscapeButonFunctionStack.size(), 1u);
        EXPECT_EQ(EscapeButtonManager::EscapeButonFunctionStack.top(), c.entry);
    }
    // Leaves no entry behind for later tests in the same process.
    EscapeButtonManager::statics = {};
}
