/*
 * Changes a view stack from within its own push, while a view is being built or activated, and
 * checks the order in which views become active.
 */
#include "platform/widgets/ViewStack.h"

#include "support/Testing.h"

using namespace lorvane;
using testing::ElementsAre;

TEST(ViewStack, AScreenMayLeaveWhileItIsBeingBuiltOrActivated)
{
    ViewStack stack;
    QStringList shown;
    QObject::connect(&stack, &ViewStack::activeViewChanged, [&](const View* view) { shown << view->title(); });
    const auto plain = [](const char* title) { return [title] { return std::make_unique<View>(title); }; };
    stack.push(plain("first"));

    stack.push([&] {
        stack.replace(plain("stand-in"));
        return std::make_unique<View>("never shown");
    });
    EXPECT_EQ(stack.depth(), 2);

    stack.push([&] {
        auto view = std::make_unique<View>("fleeting");
        QObject::connect(view.get(), &View::activated, [&] { stack.pop(); });
        return view;
    });
    // The first pop uncovers "first"; the second finds one view left and keeps it.
    stack.pop();
    stack.pop();
    EXPECT_THAT(shown, ElementsAre("first", "stand-in", "fleeting", "stand-in", "first"));
    EXPECT_EQ(stack.depth(), 1);
}
