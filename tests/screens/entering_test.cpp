// A figure's or a date's box takes what is typed into it however the person came into it, in a card and in a grid:
// what was typed is what is stored, and never the box's earlier text with the typing added, as a click into an open
// cell once stored «0,00» with «200000» after it as 0,00.

#include "data/contracts.h"
#include "screens/card.h"
#include "screens/journal.h"
#include "screens/period.h"
#include "support/input.h"
#include "support/screen_test.h"
#include "ui/grid.h"

namespace tarvel {
namespace {

enum class Way { AtOnce, F2, Tab, Click, ClickIntoOpen, DoubleClick, ClickBack };

std::ostream& operator<<(std::ostream& out, Way way)
{
    static const char* const names[] = {"typing at once",
                                        "F2",
                                        "Tab",
                                        "a click",
                                        "a click into it open",
                                        "a double click",
                                        "a click back into it, left as it stood"};
    return out << names[int(way)];
}

class Entering : public ScreenTest {
protected:
    struct Figure {
        QString header;
        const AnyField* field;
        Value before; // a value the box opens with, besides the blank one
        QString typed;
        Value stored;
    };

    const Figure figures[3] = {
        {"Сумма", &preddog::summa, toValue(Money::fromKopecks(1500'00)), "5000", toValue(Money::fromRoubles(5000))},
        {"День", &preddog::dn, toValue(3), "17", toValue(17)},
        {"Дата", &preddog::datzak, toValue(Date(2025, 2, 1)), "05.01.2027", toValue(Date(2027, 1, 5))},
    };

    Columns columns() const
    {
        return {
            {preddog::usop, "Условия"}, {preddog::summa, "Сумма"}, {preddog::dn, "День"}, {preddog::datzak, "Дата"}};
    }

    /// Key by key, figures and points, as a person types.
    void typeKeys(const QString& text)
    {
        for (const QChar letter : text)
            user.press(Qt::Key(letter.unicode()));
    }

    Value stored(const AnyField& field) { return db.row(preddog::table, contract).value(field); }

    void openCard()
    {
        user.run([this] {
            Card card(desk, contracts, "card", "Карточка");
            std::vector<Items> lines;
            for (const Column& column : columns())
                lines.push_back({card.field(*column.field, column.header)});
            card.setContent(Form(lines), {card.exitButton()});
            card.run();
        });
    }

    Grid& openGrid()
    {
        RecordList& list = recordList(desk, preddog::table, {}, columns());
        user.run([&] {
            desk.workspace.closeAll();
            openJournal(list, {});
        });
        return list;
    }

    /// Comes into the card's box as `way` says; by Tab from the box `after`, or else from its column's box before.
    void enterBox(const QString& header, Way way, const QString& after = {})
    {
        QWidget& box = user.widget(header);
        if (way == Way::Tab || way == Way::ClickIntoOpen) {
            QWidget* before = &user.widget(after.isEmpty() ? columns()[columnOf(header) - 1].header : after);
            user.run([before] { before->setFocus(); });
            user.press(Qt::Key_Tab);
        }
        // What it held typed again and left: the value stays, and the box was typed into all the same.
        if (way == Way::ClickBack) {
            user.run([&box] {
                box.setFocus();
                typeOver(box, box.property("text").toString());
            });
            user.press(Qt::Key_Tab);
        }
        if (way == Way::Click || way == Way::ClickIntoOpen || way == Way::ClickBack)
            user.run([&box] { clickOn(middlePart(box), middlePart(box).rect().center()); });
        if (way == Way::DoubleClick)
            user.run([&box] { doubleClickOn(middlePart(box), middlePart(box).rect().center()); });
    }

    /// Comes into the grid's cell as `way` says; typing at once opens it with the first key typed.
    void enterCell(Grid& grid, const QString& header, Way way)
    {
        const QModelIndex cell = grid.model()->index(0, columnOf(header));
        const QModelIndex before = cell.siblingAtColumn(cell.column() - 1);
        user.run([&grid, cell, before, way] {
            grid.setFocus();
            grid.setCurrentIndex(way == Way::Tab || way == Way::ClickIntoOpen ? before : cell);
        });
        if (way == Way::F2 || way == Way::Tab || way == Way::ClickIntoOpen)
            user.press(Qt::Key_F2);
        if (way == Way::Tab || way == Way::ClickIntoOpen)
            user.press(Qt::Key_Tab);
        if (way == Way::ClickIntoOpen) {
            QWidget* box = grid.indexWidget(cell);
            ASSERT_TRUE(box);
            user.run([box] { clickOn(*box, box->rect().center()); });
        }
        if (way == Way::DoubleClick)
            user.run([&grid, cell] { doubleClickOn(*grid.viewport(), grid.visualRect(cell).center()); });
    }

    int columnOf(const QString& header) const
    {
        const Columns all = columns();
        return int(std::ranges::find(all, header, &Column::header) - all.begin());
    }

    const RowId contract = db.insert(preddog::table, {});
    Selection contracts{db, preddog::table};
};

TEST_F(Entering, ACardsBoxTakesWhatIsTypedHoweverItIsComeInto)
{
    for (const Figure& kind : figures) {
        for (const Value& before : {blankValue(kind.field->kind()), kind.before}) {
            for (const Way way : {Way::Tab, Way::Click, Way::ClickIntoOpen, Way::DoubleClick, Way::ClickBack}) {
                db.update(contract, {{kind.field, before}});
                openCard();
                enterBox(kind.header, way);
                typeKeys(kind.typed);
                user.press(Qt::Key_Tab);
                EXPECT_EQ(stored(*kind.field), kind.stored)
                    << kind.header.toStdString() << " showing «" << shownText(kind.field->kind(), before).toStdString()
                    << "», come into by " << way;
                user.click("Выход");
            }
        }
    }
}

TEST_F(Entering, AGridsCellTakesWhatIsTypedHoweverItIsComeInto)
{
    Grid& grid = openGrid();
    for (const Figure& kind : figures) {
        for (const Value& before : {blankValue(kind.field->kind()), kind.before}) {
            for (const Way way : {Way::AtOnce, Way::F2, Way::Tab, Way::ClickIntoOpen, Way::DoubleClick}) {
                db.update(contract, {{kind.field, before}});
                grid.rows().reread();
                enterCell(grid, kind.header, way);
                typeKeys(kind.typed);
                user.press(Qt::Key_Return);
                EXPECT_EQ(stored(*kind.field), kind.stored)
                    << kind.header.toStdString() << " showing «" << shownText(kind.field->kind(), before).toStdString()
                    << "», come into by " << way;
            }
        }
    }
}

// The contract's sum may not be below zero; its day of the year is no figure of that kind, and takes what is typed.
TEST_F(Entering, AFigureHeldAtLeastZeroRefusesOneBelowInWordsInABoxAndACellStoringNothing)
{
    const Value before = toValue(Money::fromRoubles(1500));
    db.update(contract, {{&preddog::summa, before}});
    openCard();
    enterBox("Сумма", Way::Click);
    typeKeys("-5");
    user.press(Qt::Key_Tab);
    user.answer("«Сумма» -5,00 меньше нуля.");
    EXPECT_EQ(stored(preddog::summa), before) << "nothing stored";
    QWidget& shown = user.widget("Сумма");
    auto* box = qobject_cast<QLineEdit*>(&shown) ? qobject_cast<QLineEdit*>(&shown) : shown.findChild<QLineEdit*>();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->window()->focusWidget(), box) << "keeps the keyboard";
    EXPECT_EQ(box->selectedText(), "-5") << "kept to be typed over";
    typeKeys("0");
    user.press(Qt::Key_Tab);
    EXPECT_EQ(stored(preddog::summa), toValue(Money())) << "none is at least zero";
    user.fill("День", "-3");
    EXPECT_EQ(stored(preddog::dn), toValue(-3));
    user.click("Выход");

    Grid& grid = openGrid();
    enterCell(grid, "Сумма", Way::AtOnce);
    typeKeys("-0,01");
    user.press(Qt::Key_Return);
    user.answer("«Сумма» -0,01 меньше нуля.");
    EXPECT_EQ(stored(preddog::summa), toValue(Money())) << "nothing stored";
    user.type("Сумма", "7");
    user.press(Qt::Key_Return);
    EXPECT_EQ(stored(preddog::summa), toValue(Money::fromRoubles(7)));
}

TEST_F(Entering, ANumberBoxWithArrowsTakesWhatIsTypedHoweverItIsComeInto)
{
    for (const int before : {0, 3}) {
        for (const Way way : {Way::Tab, Way::Click, Way::ClickIntoOpen, Way::DoubleClick}) {
            db.update(contract, {{preddog::dn, before}});
            // A year's box, which chooses as the typing ends, beside one of the record.
            int year = 0;
            user.run([&] {
                Card card(desk, contracts, "card", "Карточка");
                Editor& yearBox = yearSpinner(input("Год", 2027));
                yearBox.onChoice([&year, &yearBox] { year = yearBox.get<int>(); });
                card.setContent(Form{{card.field(preddog::summa, "Сумма")},
                                     {yearBox},
                                     {card.field(preddog::dn, "День").spinner(0, 31)}},
                                {card.exitButton()});
                card.run();
            });
            enterBox("Год", way, "Сумма");
            typeKeys("2019");
            EXPECT_EQ(year, 0) << "chosen as it is typed, come into by " << way;
            enterBox("День", way, "Год");
            EXPECT_EQ(year, 2019) << "come into by " << way;
            typeKeys("17");
            user.press(Qt::Key_Tab);
            EXPECT_EQ(stored(preddog::dn), toValue(17)) << "showing " << before << ", come into by " << way;
            user.click("Выход");
        }
    }
}

/// Past the first click, a click places the cursor, so that one figure can be mended.
TEST_F(Entering, ASecondClickPlacesTheCursor)
{
    db.update(contract, {{preddog::dn, 3}});
    openCard();
    QWidget& box = user.widget("День");
    user.run([&box] { clickOn(box, box.rect().center()); });
    user.run([&box] { clickOn(box, {box.width() - 4, box.height() / 2}); });
    typeKeys("5");
    user.press(Qt::Key_Tab);
    EXPECT_EQ(db.row(preddog::table, contract)[preddog::dn], 35);
    user.click("Выход"); // before the card's selection goes with the test
}

} // namespace
} // namespace tarvel
