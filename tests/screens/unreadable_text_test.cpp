// A figure's or a date's box whose text cannot be read says why by every way that the person goes on, once, and
// stores nothing: a prompt's button that the text stops says so rather than seem dead, as a report's did for
// «29.02.2027».

#include "data/contracts.h"
#include "data/hr.h"
#include "screens/card.h"
#include "screens/journal.h"
#include "support/screen_test.h"
#include "ui/button.h"
#include "ui/dialog.h"

#include <span>

namespace tarvel {
namespace {

struct Unreadable {
    QString caption;
    QString typed;
    QString why;
};

const Unreadable kinds[] = {
    {"Дата", "29.02.2027", "Неверная дата. Введите её в виде дд.мм.гггг"},
    {"Номер", "1о", "Введите целое число"},
    {"Сумма", "1о00", "Введите число"},
    {"Доля", "0,5о", "Введите число"},
    // A box with arrows keeps each key typed, as every other box does, rather than drop it and keep another number.
    {"Дни", "2о", "Введите целое число"},
    {"Дни", "40", "Введите число от 1 до 31"},
};

/// A way on from the box, and whether it is one that stops the window's act or close rather than leave the box.
struct WayOn {
    const char* way;
    std::function<void(Driver&)> go;
    bool stopsAnAct = false;
    QString question = "Продолжить без него?";
};

const WayOn ways[] = {
    {"Tab", [](Driver& user) { user.press(Qt::Key_Tab); }},
    {"a click into another box", [](Driver& user) { user.click("Примечание"); }},
    {"Enter", [](Driver& user) { user.press(Qt::Key_Return); }},
    {"a button of the window", [](Driver& user) { user.click("Действие"); }, true},
    {"the window's close", [](Driver& user) { user.closeWindow(); }, true, "Закрыть окно без него?"},
};

class UnreadableText : public ScreenTest {
protected:
    /// A prompt whose boxes hold no record: its main button, which Enter presses too, counts its acts.
    void openPrompt()
    {
        user.run([this] {
            Dialog dialog("prompt", "Запрос");
            Editor& date = input<Date>("Дата");
            Editor& number = input("Номер", 0);
            Editor& amount = input("Сумма", Money());
            Editor& share = input("Доля", 0.0).decimals(3);
            Editor& days = input("Дни", 1).spinner(1, 31);
            const auto act = [&] {
                // Each box is read as its act does it.
                (void)date.get<Date>(), (void)number.get<int>(), (void)amount.get<Money>(), (void)share.get<double>(),
                    (void)days.get<int>();
                ++acts;
                return false;
            };
            dialog.setContent(Form{{date}, {number}, {amount}, {share}, {days}, {input("Примечание", QString())}},
                              {dialog.acceptButton("Действие", act), dialog.closeButton()});
            dialog.run();
        });
    }

    /// A card whose boxes are bound to the fields of two records, each of its own kind.
    void openCard()
    {
        user.run([this] {
            Card card(desk, contracts, "card", "Карточка");
            Editor& share = Binding::ownedBy(card, employees).field(sotr::ktu, "Доля").decimals(3);
            card.setContent(Form{{card.field(preddog::datzak, "Дата")},
                                 {card.field(preddog::dn, "Номер")},
                                 {card.field(preddog::summa, "Сумма")},
                                 {share},
                                 {card.field(preddog::ud, "Дни").spinner(1, 31)},
                                 {card.field(preddog::usop, "Примечание")}},
                            {button("Действие", [this] { ++acts; }), card.exitButton()});
            card.run();
        });
    }

    QStringList stored()
    {
        const Row contract = db.row(preddog::table, contractId);
        return {contract[preddog::datzak].text(), QString::number(contract[preddog::dn]),
                contract[preddog::summa].text(), QString::number(db.row(sotr::table, employeeId)[sotr::ktu]),
                QString::number(contract[preddog::ud])};
    }

    int acts = 0;
    const RowId contractId =
        db.insert(preddog::table, {{preddog::datzak, Date(2025, 2, 1)}, {preddog::dn, 3}, {preddog::ud, 5}});
    const RowId employeeId = db.insert(sotr::table, {{sotr::ktu, 0.5}});
    Selection contracts{db, preddog::table};
    Selection employees{db, sotr::table};
};

TEST_F(UnreadableText, EveryWayOnSaysWhyOnceAndStoresNothing)
{
    const QStringList before = stored();
    for (const bool bound : {false, true}) {
        for (const Unreadable& kind : kinds) {
            for (const WayOn& way : ways) {
                SCOPED_TRACE(QString("%1 of a %2, left by %3")
                                 .arg(kind.caption, bound ? "card" : "prompt", way.way)
                                 .toStdString());
                if (!bound && way.question == u"Закрыть окно без него?")
                    continue; // a prompt closed keeps nothing
                bound ? openCard() : openPrompt();
                user.type(kind.caption, kind.typed);
                for (int time = 0; time < 2; ++time) { // refused already, it says so again
                    way.go(user);
                    if (!way.stopsAnAct)
                        user.expectNotice(kind.why);
                    else if (bound)
                        user.answer("«" + kind.caption + "»: " + kind.why + "\n\nВведённое значение не сохранено. "
                                        + way.question,
                                    "Нет");
                    else
                        user.answer("«" + kind.caption + "»: " + kind.why);
                    EXPECT_EQ(user.screenName(), bound ? "card" : "prompt");
                    EXPECT_EQ(user.text(kind.caption), kind.typed);
                    EXPECT_TRUE(user.widget(kind.caption).property("refused").toBool());
                }
                EXPECT_EQ(acts, 0);
                EXPECT_EQ(stored(), before);
                if (bound) {
                    user.closeWindow();
                    user.answer("Закрыть окно без него?", "Да");
                } else {
                    user.click("Выход");
                }
                EXPECT_NE(user.screenName(), bound ? "card" : "prompt");
            }
        }
    }
}

TEST_F(UnreadableText, ACellSaysWhyByEveryWayOnAndStoresNothing)
{
    db.insert(preddog::table, {});
    RecordList& list = recordList(desk, preddog::table, {},
                                  {{preddog::datzak, "Дата"}, {preddog::dn, "Номер"}, {preddog::summa, "Сумма"}});
    user.run([&] { openJournal(list, {}); });
    ASSERT_EQ(list.rows().idAt(0), contractId);
    const QStringList before = stored();
    for (const Unreadable& kind : std::span(kinds).first(3)) {
        SCOPED_TRACE(kind.caption.toStdString());
        user.typeCell(0, kind.caption, kind.typed);
        user.expectNotice(kind.why);
        const QString question = "«" + kind.caption + "»: " + kind.why + "\n\nВведённое значение не сохранено.";
        user.press(Qt::Key_Tab); // refused already, it is offered to be given up, saying why
        user.answer(question, "Нет");
        user.clickCell(1, kind.caption);
        user.answer(question, "Нет");
        EXPECT_EQ(list.rows().currentIndex(), 0);
        EXPECT_EQ(user.text(kind.caption), kind.typed);
        EXPECT_EQ(stored(), before);
        user.press(Qt::Key_Escape);
        user.answer(question, "Да");
    }
}

} // namespace
} // namespace tarvel
