#include "support/screen_test.h"
#include "ui/dialog.h"
#include "ui/editor.h"
#include "ui/messages.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>

namespace tarvel {
namespace {

using Dialogs = ScreenTest;

struct Opening {
    bool modal;
    std::optional<bool> maximisable;
    bool opensMaximised;
    bool asksForMaximiseBox;
};

TEST_F(Dialogs, OnlyModelessOnesAndThoseThatOpenMaximisedAskForAMaximiseBoxButEveryOneMaximises)
{
    for (const auto& [modal, maximisable, opensMaximised, asksForMaximiseBox] : {
             Opening{.modal = true, .maximisable = {}, .opensMaximised = false, .asksForMaximiseBox = false},
             Opening{.modal = true, .maximisable = {}, .opensMaximised = true, .asksForMaximiseBox = true},
             Opening{.modal = true, .maximisable = true, .opensMaximised = false, .asksForMaximiseBox = true},
             Opening{.modal = false, .maximisable = {}, .opensMaximised = false, .asksForMaximiseBox = true},
             Opening{.modal = false, .maximisable = false, .opensMaximised = false, .asksForMaximiseBox = false},
         }) {
        SCOPED_TRACE(testing::Message() << "modal " << modal << ", opens maximised " << opensMaximised);
        user.run([&] {
            auto* dialog = new Dialog("window", "Окно");
            dialog->setContent(VBox{"Текст"}, {dialog->closeButton()});
            if (maximisable)
                dialog->setMaximisable(*maximisable);
            if (opensMaximised)
                dialog->setWindowState(Qt::WindowMaximized);
            if (modal) {
                dialog->setAttribute(Qt::WA_DeleteOnClose);
                dialog->run();
            } else {
                dialog->showModeless();
            }
        });
        QWidget& window = user.screen();
        EXPECT_EQ(window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint), asksForMaximiseBox);
        window.showNormal();
        // As a window manager that draws the box all the same would: a box that did nothing would mislead.
        window.showMaximized();
        EXPECT_TRUE(window.isMaximized());
        user.click("Выход");
    }
}

/// Halves stand one under the other in a narrow window, and side by side again once it is wide: then the body, a tab
/// here, needs no more room than before, so no scroll bar stays.
TEST_F(Dialogs, AFormInHalvesTakesItsWidthAgainAfterANarrowWindow)
{
    const auto half = [](const QString& name) {
        Items items;
        for (int line = 0; line < 8; ++line)
            items.push_back(&label(QString("%1, строка %2 довольно длинной подписи").arg(name).arg(line)));
        return VBox(items);
    };
    user.run([&] {
        Dialog dialog("window", "Окно");
        // The buttons' lines give the body a height for its width, which the scroll area then goes by.
        const VBox body{Tabs{{"Вкладка", Halves(half("Слева"), half("Справа"))}}, Flow{"Раздел 1", "Раздел 2"}};
        dialog.setContent(body, {dialog.closeButton()});
        dialog.run();
    });
    QWidget& window = user.screen();
    auto* body = window.findChild<QScrollArea*>();
    const auto resized = [&](QSize size) {
        window.resize(size);
        for (int turn = 0; turn < 3; ++turn)
            QApplication::processEvents();
        return body->verticalScrollBar()->isVisible();
    };
    const int wide = body->widget()->sizeHint().width() + 100;
    const int tall = body->widget()->sizeHint().height() + 60;
    EXPECT_FALSE(resized({wide, tall}));
    EXPECT_TRUE(resized({wide / 3, tall})) << "one half under the other";
    EXPECT_FALSE(resized({wide, tall}));
    user.click("Выход");
}

// Some window managers draw a close box whatever the window asks for: there it does what the way out does.
TEST_F(Dialogs, WithoutACloseBoxEscapeLeavesItOpenAndTheTitleBarPressesItsWayOut)
{
    for (const bool hasCloseBox : {true, false}) {
        SCOPED_TRACE(hasCloseBox ? "with a close box" : "without");
        std::optional<bool> accepted;
        user.run([&] {
            Dialog dialog("window", "Окно");
            Button& goOn = dialog.acceptButton("Продолжить");
            dialog.setContent(VBox{"Текст"}, {dialog.closeButton(), goOn});
            if (!hasCloseBox)
                dialog.removeCloseBox(goOn);
            accepted = dialog.run();
        });
        EXPECT_EQ(user.screen().windowFlags().testFlag(Qt::WindowCloseButtonHint), hasCloseBox);
        user.press(Qt::Key_Escape);
        EXPECT_EQ(user.screenName() == u"window", !hasCloseBox);
        if (!hasCloseBox)
            user.closeWindow();
        EXPECT_NE(user.screenName(), "window");
        EXPECT_EQ(accepted, !hasCloseBox) << "Escape leaves without a result, the way out with one";
    }
}

TEST_F(Dialogs, OneOpenedWhileNoWindowIsActiveGoesOverTheListThatTheUserWasIn)
{
    // A list opened from a card asks for something. The scanner search's progress window has just closed, and the
    // focus has not yet come back to the list: the question must still stand over the list, not under the card.
    user.run([] {
        Dialog card("card", "Карточка");
        const auto openList = [] {
            auto* list = new Dialog("list", "Список");
            list->setContent(VBox{input("Поле", QString())}, {list->closeButton()});
            list->showModeless();
        };
        card.setContent(VBox{button("Список", openList)}, {card.closeButton()});
        card.run();
    });
    user.click("Список");
    ASSERT_EQ(user.screenName(), "list");
    QWidget& list = user.screen();
    QApplication::setActiveWindow(&list); // as the window manager gives the focus
    ASSERT_EQ(QApplication::activeWindow(), &list);

    QApplication::setActiveWindow(nullptr);
    ASSERT_EQ(QApplication::activeWindow(), nullptr);
    EXPECT_EQ(frontWindow(), &list);
    list.close();
    EXPECT_EQ(frontWindow()->objectName(), "card") << "a closed window is passed over";
    user.closeWindow();
}

} // namespace
} // namespace tarvel
