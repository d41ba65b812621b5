#include "core/error.h"
#include "support/screen_test.h"
#include "ui/activation.h"
#include "ui/dialog.h"
#include "ui/editor.h"
#include "ui/messages.h"

#include <QApplication>
#include <QGridLayout>
#include <QLineEdit>
#include <QPointer>
#include <QResizeEvent>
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

// A dialog whose building throws, as a read of a busy file does, deletes the boxes, buttons, controls and captions
// made for it that it had not put in place yet, a control's box too when its own making threw; what it had put in place
// goes with it as usual, and what was made before it, or for a dialog that did not throw, is left alone.
TEST_F(Dialogs, OneWhoseBuildingThrowsLeavesNoBoxThatItMadeBehind)
{
    enum class Throws { Not, AfterBuilding, InAControl };
    struct Failing : Dialog {
        explicit Failing(Throws throws) : Dialog("failing", "Окно"), choice(choiceBox(throws))
        {
            setContent(VBox{placed, choice}, {});
            if (throws == Throws::AfterBuilding)
                throw Error("Записи не прочитаны.");
        }
        static Editor& choiceBox(Throws throws)
        {
            return input("Выбор", 0).oneOf([throws]() -> Choices {
                if (throws == Throws::InAControl)
                    throw Error("Записи не прочитаны.");
                return {{"Первый", 1}};
            });
        }
        Editor& placed = input("Поставлено", QString());
        Editor& notYet = input("Ещё не поставлено", QString());
        Button& alsoNot = button("Кнопка", [] {});
        Item caption{"Подпись"};
        Editor& choice;
    };
    user.run([&] {
        Editor& before = input("Раньше", QString());
        const QPointer<Editor> made(&before);
        const qsizetype widgets = QApplication::allWidgets().size();
        for (const Throws throws : {Throws::AfterBuilding, Throws::InAControl}) {
            EXPECT_THROW(Failing{throws}, Error);
            EXPECT_EQ(QApplication::allWidgets().size(), widgets) << int(throws);
        }
        EXPECT_TRUE(made);
        std::optional<Failing> kept(std::in_place, Throws::Not);
        const std::vector<QPointer<QWidget>> notYet{&kept->notYet, &kept->alsoNot, kept->caption.widget()};
        kept.reset();
        for (const QPointer<QWidget>& widget : notYet) {
            EXPECT_TRUE(widget) << "made for one that did not throw";
            delete widget.data();
        }
        delete made.data();
    });
}

// A window manager may draw the box all the same, and maximise at a double click on the title: there a dialog
// maximises, as a box that did nothing would mislead, unless it may not, when it keeps one size, which such a manager
// does not maximise.
TEST_F(Dialogs, OnlyModelessOnesAndThoseThatOpenMaximisedAskForAMaximiseBoxAndEveryOneThatMayMaximises)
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
        const bool mayMaximise = maximisable != false;
        EXPECT_EQ(window.minimumSize() == window.maximumSize(), !mayMaximise);
        if (mayMaximise) {
            window.showNormal();
            window.showMaximized();
            EXPECT_TRUE(window.isMaximized());
        }
        user.click("Выход");
    }
}

/// A window opens at the size of what it holds: the edge that a frameless one draws round its body must not leave
/// the body a scroll bar.
TEST_F(Dialogs, OpensWithoutScrollBarsFramedOrNot)
{
    for (const bool framed : {true, false}) {
        SCOPED_TRACE(framed ? "framed" : "frameless");
        user.run([&] {
            Dialog dialog("window", "Окно");
            dialog.setContent(VBox{"Идёт проверка базы данных перед её обновлением", &label("Шаг")},
                              {dialog.closeButton()});
            if (!framed)
                dialog.removeFrame();
            dialog.run();
        });
        QWidget& window = user.screen();
        for (int turn = 0; turn < 3; ++turn)
            QApplication::processEvents();
        const auto* body = window.findChild<QScrollArea*>();
        EXPECT_FALSE(body->horizontalScrollBar()->isVisible());
        EXPECT_FALSE(body->verticalScrollBar()->isVisible());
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

/// A form folds at a width by one rule, whichever arrangement it stands in: at no width does another resize fold or
/// unfold it, as one did in turn for ever where a caption's margin in one arrangement counted.
TEST_F(Dialogs, AFormKeepsTheArrangementThatItTakesAtEachWidth)
{
    user.run([&] {
        Editor& first = input("Номер договора", QString());
        Editor& second = input("Дата заключения", QString());
        const std::unique_ptr<QWidget> form(Form{{first, second}}.toWidget());
        form->show();
        const auto placeOfSecond = [&] {
            auto* grid = static_cast<QGridLayout*>(form->layout());
            int row = 0;
            int column = 0;
            int rows = 0;
            int columns = 0;
            grid->getItemPosition(grid->indexOf(&second), &row, &column, &rows, &columns);
            return QPoint(column, row);
        };
        const int wide = form->sizeHint().width();
        for (int width = wide / 2; width <= wide + 20; ++width) {
            form->resize(width, form->height());
            const QPoint taken = placeOfSecond();
            QResizeEvent again(form->size(), form->size());
            QApplication::sendEvent(form.get(), &again);
            EXPECT_EQ(placeOfSecond(), taken) << width << " px";
        }
    });
}

/// A form's line of several boxes, the boxes beside a box, and parts of a form side by side, go one under another in
/// a window too narrow for them: nothing is cut off at the right, and no box is squeezed. Wide again, they stand side
/// by side.
TEST_F(Dialogs, WhatDoesNotFitAcrossANarrowWindowGoesUnderneath)
{
    const auto boxes = [](const QString& name) {
        Items line;
        for (int box = 1; box <= 4; ++box)
            line.push_back(input(QString("%1 %2").arg(name).arg(box)));
        return line;
    };
    const std::vector<std::pair<const char*, std::function<Item()>>> layouts{
        {"a form's line", [&] { return Form{boxes("Строка")}; }},
        {"a box with boxes beside it",
         [&] {
             return Form{{input("Номер").beside(input<Date>("Дата начала")).beside(input<Date>("Дата окончания"))}};
         }},
        {"three parts",
         [&] { return Panels{Form{{boxes("Слева")[0]}}, Form{{boxes("Посередине")[0]}}, Form{{boxes("Справа")[0]}}}; }},
    };
    for (const auto& [kind, make] : layouts) {
        SCOPED_TRACE(kind);
        user.run([&] {
            auto* dialog = new Dialog("window", "Окно");
            dialog->setAttribute(Qt::WA_DeleteOnClose);
            dialog->setContent(make(), {dialog->closeButton()});
            dialog->run();
        });
        QWidget& window = user.screen();
        auto* body = window.findChild<QScrollArea*>();
        const QList<QLineEdit*> shown = body->widget()->findChildren<QLineEdit*>();
        const auto sideBySide = [&] {
            return shown.front()->mapToGlobal(QPoint()).y() == shown.back()->mapToGlobal(QPoint()).y();
        };
        // Narrow and low too, so that the lines get no more than their least height.
        const auto resized = [&](int width) {
            window.resize(width, width < 400 ? 150 : 500);
            for (int turn = 0; turn < 3; ++turn)
                QApplication::processEvents();
        };
        // Within the test screen: 800 pixels across.
        const int wide = 780;
        resized(wide);
        EXPECT_TRUE(sideBySide());
        resized(360);
        EXPECT_FALSE(sideBySide());
        EXPECT_LE(body->widget()->width(), body->viewport()->width()) << "cut off at the right";
        for (const QLineEdit* box : shown) {
            EXPECT_GE(box->width(), box->fontMetrics().horizontalAdvance(u'0') * 8)
                << box->accessibleName().toStdString();
            const QRect place(box->mapToGlobal(QPoint()), box->size());
            for (const QLineEdit* other : shown)
                EXPECT_TRUE(other == box || !place.intersects(QRect(other->mapToGlobal(QPoint()), other->size())))
                    << box->accessibleName().toStdString() << " covers " << other->accessibleName().toStdString();
        }
        resized(wide);
        EXPECT_TRUE(sideBySide());
        user.click("Выход");
    }
}

/// A form whose line of boxes goes underneath at the width that the window opens with, and panels that stack there,
/// take that arrangement only as they are shown: the window opens at the height that they then ask, whether its size
/// may change or not, and over the middle of the window that it was opened from, as before.
TEST_F(Dialogs, OpensAtTheHeightThatItsContentAsksAtTheWidthThatItOpensWith)
{
    const auto boxes = [](const QString& name) {
        Items line;
        for (int box = 1; box <= 4; ++box)
            line.push_back(input(QString("%1 %2").arg(name).arg(box)));
        return line;
    };
    const std::vector<std::pair<const char*, std::function<Item()>>> layouts{
        {"a form's line", [&] { return Form{boxes("Строка")}; }},
        {"panels", [&] { return Panels{Form{{input("Слева")}}, Form{{input("Справа")}}}; }},
    };
    for (const auto& [kind, make] : layouts) {
        for (const bool maximisable : {true, false}) {
            SCOPED_TRACE(testing::Message() << kind << (maximisable ? "" : ", of one size"));
            user.run([&] {
                auto* dialog = new Dialog("window", "Окно");
                dialog->setAttribute(Qt::WA_DeleteOnClose);
                dialog->setContent(make(), {dialog->closeButton()});
                dialog->setPreferredSize(300);
                dialog->setMaximisable(maximisable);
                dialog->run();
            });
            QWidget& window = user.screen();
            for (int turn = 0; turn < 3; ++turn)
                QApplication::processEvents();
            const auto* body = window.findChild<QScrollArea*>();
            EXPECT_EQ(window.width(), 300);
            EXPECT_FALSE(body->verticalScrollBar()->isVisible());
            EXPECT_EQ(window.geometry().center().y(), window.parentWidget()->window()->geometry().center().y());
            user.click("Выход");
        }
    }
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
    activateAtOnce(&list); // as the window manager gives the focus
    ASSERT_EQ(QApplication::activeWindow(), &list);

    activateAtOnce(nullptr);
    ASSERT_EQ(QApplication::activeWindow(), nullptr);
    EXPECT_EQ(frontWindow(), &list);
    list.close();
    EXPECT_EQ(frontWindow()->objectName(), "card") << "a closed window is passed over";
    user.closeWindow();
}

} // namespace
} // namespace tarvel
