/*
 * Runs the rules of the employee card on rows of the test database, under the current fixture and
 * under release 28. The rules for pay, names and addresses hand back Values, which a test stores
 * through written() before it looks at the row again or passes it to the next rule. saveHistory
 * instead writes its rows itself, and the tests query for them. A refusal is expected as a thrown
 * Error.
 */
#include "core/error.h"
#include "data/hr.h"
#include "data/hr_card.h"
#include "data/hr_record.h"
#include "data/settings.h"
#include "employees/staff/rules/address_check.h"
#include "employees/staff/rules/employee.h"
#include "employees/staff/rules/history.h"
#include "employees/staff/rules/pay.h"
#include "platform/secrets.h"
#include "support/workstation_test.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace tarvel::employees {
namespace {

using namespace sotr;
using CardRules = WorkstationTest;

class CardRules28 : public DataFolderTest {
protected:
    Workstation ws{db, Release::V28, clock, launcher};
};

/// The row as it stands once the values are written.
Row written(Store& db, const Row& row, const Values& values)
{
    // Reads the row again and leaves the one passed in as it was: the tests go on using the old
    // row as the state before the change, which afterName compares with.
    db.update(row.id(), values);
    return db.row(table, row.id());
}

TEST(EmployeeAge, CountsWholeYearsUpToTheBirthday)
{
    // A missing birth date gives 0. Someone born on 29 February turns a year older on 1 March when
    // the year has no such day: 24 on 28.02.2025, 25 on 01.03.2025.
    const struct {
        Date birth;
        Date today;
        QString age;
    } cases[] = {
        {Date(1990, 12, 21), Date(2026, 12, 21), "36"},
        {Date(1990, 12, 21), Date(2026, 12, 20), "35"},
        {Date(), Date(2026, 1, 1), "0"},
        {Date(2000, 2, 29), Date(2025, 2, 28), "24"},
        {Date(2000, 2, 29), Date(2025, 3, 1), "25"},
        {Date(2000, 2, 29), Date(2024, 2, 29), "24"},
        {Date(2027, 1, 4), Date(2027, 1, 4), "0"},
        // A birth still to come is no age, as no birth date is.
        {Date(2027, 5, 5), Date(2027, 1, 4), "0"},
        {Date(2030, 5, 5), Date(2027, 1, 4), "0"},
    };
    for (const auto& [birth, today, age] : cases)
        EXPECT_EQ(ageOn(birth, today), age) << qPrintable(birth.text() + " on " + today.text());
}

TEST_F(CardRules, PayFollowsTheSalaryTheRateShareAndThePercents)
{
    const auto roubles = [](qint64 amount) { return Money::fromRoubles(amount); };
    // Half of 800 is 400, and the percents are taken from that half: 20% is 80, 10% is 40 and 50%
    // is 200, so itogo is 720.
    const Row employee = db.row(
        table, db.insert(table, {{okl, roubles(800)}, {dokl, 0.5}, {nadpro, 20.0}, {nadpro2, 10.0}, {chepriz, 50.0}}));
    Row paid = written(db, employee, afterSalary(ws, employee));
    EXPECT_EQ(paid[nadrub], roubles(80));
    EXPECT_EQ(paid[nadrub2], roubles(40));
    EXPECT_EQ(paid[chepridol], roubles(200));
    EXPECT_EQ(paid[itogo], roubles(400 + 80 + 40 + 200));

    // A typed amount stands until the salary, the rate share or its percent is left again.
    paid = written(db, paid, {{nadrub, roubles(100)}});
    // The amount's rule adds up what is stored and leaves the typed 100 alone, giving 740. The
    // percent's rule after it works nadrub out again as 20% of 400 and so replaces the 100.
    paid = written(db, paid, afterMainAmount(ws, paid));
    EXPECT_EQ(paid[itogo], roubles(400 + 100 + 40 + 200));
    paid = written(db, paid, afterMainPercent(ws, paid));
    EXPECT_EQ(paid[nadrub], roubles(80));

    paid = written(db, paid, {{dokl, 0.0}});
    paid = written(db, paid, afterSalary(ws, paid));
    EXPECT_EQ(paid[itogo], Money());
}

TEST_F(CardRules, PayIsNotWorkedOutFromAmountsThatAnotherProgramStoredAsNoFigures)
{
    // As numbers these two cancel to -1, so a look at the finished total alone would not reveal
    // them; the last case expects a refusal all the same.
    constexpr qint64 most = std::numeric_limits<qint64>::max();
    constexpr qint64 least = std::numeric_limits<qint64>::min();
    const QString unread =
        "«Оклад с надбавками» не изменён: сумма одного из пунктов записана так, что её нельзя прочитать.";
    using Rule = Values (*)(const Workstation&, const Row&);
    // What another program stored, the change that the pay follows, and its refusal; none where the salary's change
    // works out anew the amounts that were stored so.
    const struct {
        // A bad nadrub1 stops the rules that add it up as stored, but not afterSalary, which
        // replaces it with an amount worked out from nadpro1. With nadpro1 unreadable it is the
        // other way round: afterSalary refuses, while afterMainAmount has no use for that percent
        // and succeeds.
        Values stored;
        Rule rule;
        QString refusal;
    } cases[] = {
        {{{&nadrub1, Value(-1e300)}}, afterMainAmount, unread},
        {{{&nadrub1, Value(-1e300)}}, afterMainPercent, unread},
        {{{&nadrub1, Value(-1e300)}}, afterSalary, ""},
        {{{&okl, Value(QString("garbage"))}}, afterSalary, unread},
        {{{&chepridol, Value(250.5)}}, afterMainAmount, unread},
        // A percent that reads as no figure gives no amount, where it is what the amount is worked out from.
        {{{&nadpro, Value(QString("abc"))}}, afterMainPercent, unread},
        {{{&nadpro1, Value(QString("abc"))}}, afterSalary, unread},
        {{{&nadpro1, Value(QString("abc"))}}, afterMainAmount, ""},
        {{{&nadrub1, Value(most)}, {&nadrub2, Value(least)}},
         afterMainAmount,
         "«Оклад с надбавками» не изменён: сумма одного из пунктов записана так, что её нельзя прочитать."},
    };
    for (const auto& [stored, rule, refusal] : cases) {
        // The stored values follow the usual ones and win where both name a field, as the case
        // with the unreadable okl needs.
        const Row employee =
            db.row(table, db.insert(table, Values{{okl, Money::fromRoubles(800)}, {dokl, 1.0}} + stored));
        const std::string why = stored[0].field->name().toStdString();
        // An empty refusal means that the rule must succeed. Both ways out are checked: a rule
        // that returns fails a case that names a refusal, and one that throws must give exactly
        // the expected text.
        try {
            const Values pay = rule(ws, employee);
            EXPECT_EQ(refusal, "") << why << ": worked out";
        } catch (const Error& error) {
            EXPECT_EQ(error.message(), refusal) << why;
        }
    }
}

TEST_F(CardRules28, PayCountsTheWholeSalaryAndThreeAllowances)
{
    // The rate share of 0.5 is stored but must not count here: 20% and 10% are taken from the full
    // 800, giving 160 and 80. Neither upr nor kat adds to the total of 1040.
    const Row employee = db.row(table, db.insert(table, {{okl, Money::fromRoubles(800)},
                                                         {dokl, 0.5},
                                                         {nadpro, 20.0},
                                                         {nadpro1, 10.0},
                                                         {upr, 50.0},
                                                         {kat, Money::fromRoubles(7)}}));
    const Row paid = written(db, employee, afterSalary(ws, employee));
    EXPECT_EQ(paid[nadrub], Money::fromRoubles(160));
    EXPECT_EQ(paid[nadrub1], Money::fromRoubles(80));
    EXPECT_EQ(paid[kat], Money::fromRoubles(7)) << "the fourth allowance is not the release's";
    EXPECT_EQ(paid[itogo], Money::fromRoubles(800 + 160 + 80));
}

TEST_F(CardRules, NamesAreRaisedAndDeclinedOnlyWhenTheyChange)
{
    const Row blank = db.row(table, db.insert(table, {{nfam, 1}, {pol, "муж"}}));
    Row named = written(db, blank, {{family, " иванов "}, {name, "пётр"}, {name1, "сергеевич"}});
    // The rule compares the row with its earlier state, here the blank one, and so sees the names
    // as new. The blanks typed round the surname are gone from the full name as well.
    named = written(db, named, afterName(ws, named, blank));
    EXPECT_EQ(fullName(named), "Иванов Пётр Сергеевич");
    EXPECT_EQ(named.text(rpad), "Иванова Петра Сергеевича");
    EXPECT_EQ(named.text(predfio), "Иванове Петре Сергеевиче");

    // Forms corrected by hand stay while the name stays.
    Row corrected = written(db, named, {{rpad, "Иванова П. С."}});
    // The earlier state is now the named row, whose three names are the same, so the rule leaves
    // rpad alone.
    corrected = written(db, corrected, afterName(ws, corrected, named));
    EXPECT_EQ(corrected.text(rpad), "Иванова П. С.");

    Row woman = written(db, corrected, {{family, "Иванова"}, {name, "Анна"}, {name1, "Сергеевна"}, {pol, "жен"}});
    woman = written(db, woman, afterName(ws, woman, corrected));
    EXPECT_EQ(woman.text(dpad), "Ивановой Анне Сергеевне");

    // Without a patronymic nothing is declined, whatever else changed.
    Row partial = written(db, woman, {{name1, ""}, {name, "Мария"}});
    partial = written(db, partial, afterName(ws, partial, woman));
    EXPECT_EQ(partial.text(dpad), "Ивановой Анне Сергеевне");
}

TEST_F(CardRules28, NamesAreOnlyRaised)
{
    const Row blank = db.row(table, db.insert(table, {{nfam, 1}}));
    Row named = written(db, blank, {{family, "иванов"}, {name, "пётр"}, {name1, "сергеевич"}});
    named = written(db, named, afterName(ws, named, blank));
    EXPECT_EQ(fullName(named), "Иванов Пётр Сергеевич");
    EXPECT_EQ(named.text(rpad), "");
}

TEST_F(CardRules, TheActualAddressTakesTheRegisteredOneWholly)
{
    // The old actual address has mproul and ssu filled where the registered one has nothing to
    // give. Both must end up empty: copying the filled fields alone would leave Тверь with a
    // street of the old address.
    const Row employee = db.row(table, db.insert(table, {{spezva, "Россия"},
                                                         {mreggor, "Тверь"},
                                                         {mregkv, "12"},
                                                         {mprogor, "Москва"},
                                                         {mproul, "Тверская"},
                                                         {ssu, "Москва"}}));
    const Row copied = written(db, employee, actualAddressAsRegistered(ws, employee));
    EXPECT_EQ((QStringList{copied[nsu], copied[mprogor], copied[mproul], copied[mprokv], copied[ssu]}),
              (QStringList{"Россия", "Тверь", "", "12", ""}));
}

TEST_F(CardRules, AHistoryRowKeepsTheCardsStateAndItsPictures)
{
    // The time of day matters: datizm keeps the whole moment, while datt keeps just the day.
    clock.moment = QDateTime(QDate(2026, 5, 4), QTime(9, 15));
    ws.user.usid = "КАДРЫ";
    ws.user.lev = "2";
    const Row employee = db.row(table, db.insert(table, {{nfam, 7},
                                                         {nfil, "1"},
                                                         {family, "Орлова"},
                                                         {zap, true},
                                                         {okl, Money::fromRoubles(5000)},
                                                         {duvol, Date(2026, 5, 1)},
                                                         {osuvol, "по соглашению сторон"},
                                                         {npruvol, "12-к"},
                                                         {vus, "100"},
                                                         {dip1, "d1.jpg"},
                                                         {svrod, "s.jpg"},
                                                         {medpolis, "123"},
                                                         {nsu, "Россия"}}));
    // The second save, with nothing changed in between, must add a second history row but no
    // second row of pictures in hsotr.
    saveHistory(ws, employee);
    saveHistory(ws, employee);

    const std::vector<Row> history = db.rows(from(table).where(sotr::historyOf(7, "1")));
    ASSERT_EQ(history.size(), 2U);
    const Row& kept = history.back();
    EXPECT_EQ(kept.text(family), "Орлова");
    EXPECT_EQ(kept[okl], Money::fromRoubles(5000));
    EXPECT_EQ(kept[duvol], Date(2026, 5, 1));
    EXPECT_EQ(kept.text(osuvol), "по соглашению сторон");
    EXPECT_TRUE(kept[zap]);
    EXPECT_EQ(kept.text(medpolis), "123");
    EXPECT_EQ(kept.text(nsu), "Россия");
    EXPECT_EQ(kept.text(npruvol), "") << "the dismissal order is not kept";
    EXPECT_EQ(kept.text(vus), "");
    EXPECT_EQ(kept.text(dip1), "");
    EXPECT_EQ((QStringList{kept.text(user1), kept.text(levv), kept.text(polizm)}),
              (QStringList{"КАДРЫ", "2", "КАДРЫ"}));
    EXPECT_EQ(kept[datizm], clock.moment);
    EXPECT_EQ(kept[datt], Date(2026, 5, 4));
    // Read afresh, since the row in hand was fetched before the saves and could not show a change.
    EXPECT_FALSE(db.row(table, employee.id())[his]) << "the live row stays as it was";

    EXPECT_EQ(db.count(from(hsotr::table)), 1);
    const Row pictures = db.first(from(hsotr::table));
    EXPECT_EQ((QStringList{pictures[hsotr::dip1], pictures[hsotr::svrod]}), (QStringList{"d1.jpg", "s.jpg"}));
}

TEST_F(CardRules28, AHistoryRowLacksWhatTheReleaseDoesNotKeep)
{
    // medpolis, nsu and upr are filled on the live row but must be empty or zero in its history;
    // inn shows that other fields are still carried over.
    const Row employee = db.row(
        table,
        db.insert(table,
                  {{nfam, 3}, {nfil, "1"}, {medpolis, "123"}, {nsu, "Россия"}, {upr, 5.0}, {inn, "770100000001"}}));
    saveHistory(ws, employee);
    const Row kept = db.first(from(table).where(sotr::historyOf(3, "1")));
    EXPECT_EQ((QStringList{kept[medpolis], kept[nsu], kept.text(inn)}), (QStringList{"", "", "770100000001"}));
    EXPECT_EQ(kept[upr], 0.0);
}

TEST_F(CardRules, TheMailBoxOpensItsFirstAddressAsALetterAndNothingElseButASite)
{
    const struct {
        QString typed;
        QString opened; // empty where nothing may open
    } cases[] = {{" orlov@example.ru, boss@example.ru", "mailto:orlov@example.ru"},
                 {"orlov@example.ru,", "mailto:orlov@example.ru"},
                 {"orlov.example.ru", "http://orlov.example.ru"},
                 {"orlov@example.ru?subject=x&attach=/etc/passwd", ""},
                 {"file:///etc/passwd", ""},
                 {"", ""}};
    for (const auto& [typed, opened] : cases) {
        if (opened.isEmpty())
            EXPECT_THROW(mailOrSite(typed), Error) << qPrintable(typed);
        else
            EXPECT_EQ(mailOrSite(typed).toString(), opened);
    }
}

TEST_F(CardRules, AnAddressIsAskedAsTypedAndFilledAsTheServiceKnowsIt)
{
    const Row employee =
        db.row(table, db.insert(table, {{mprogor, "Тверь"}, {mproul, " Советская "}, {mprodom, "5"}, {mregkv, "12"}}));
    // Must come before the key is stored, since the refusal expected here is the one for the
    // missing key.
    EXPECT_THROW(addressRequest(ws, employee, Address::Residence), Error) << "without a key";
    db.updateFirst({{nast::dadata, Vault(ws.pth.path()).encrypt("secret")}});
    const WebRequest request = addressRequest(ws, employee, Address::Residence);
    EXPECT_EQ(request.service.address.path(), "/suggestions/api/4_1/rs/suggest/address");
    // The parts are trimmed and joined with commas, and empty ones leave no gap. mregkv belongs to
    // the registered address, so its 12 is not in the question.
    EXPECT_EQ(QJsonDocument::fromJson(request.body).object().value("query").toString(), "Тверь, Советская, 5");
    EXPECT_THROW(addressRequest(ws, db.row(table, db.insert(table, {})), Address::Registration), Error);

    const WebReply reply{200, R"({"suggestions": [{"value": "г Тверь, ул Советская, д 5", "data": {
        "postal_code": "170100", "country": "Россия", "region_with_type": "Тверская обл",
        "city_with_type": "г Тверь", "street_with_type": "ул Советская", "house": "5", "block": null}}]})"};
    // The service's spelling replaces the typed one: Тверь becomes г Тверь. The null block must
    // give an empty mprokor, and mregkv keeps its 12 because the reply is applied to the residence
    // alone.
    const Row checked = written(db, employee, checkedAddress(reply, Address::Residence));
    EXPECT_EQ((QStringList{checked[nsu], checked[ssu], checked[mproind], checked[mprogor], checked[mproul],
                           checked[mprodom], checked[mprokor], checked[mregkv]}),
              (QStringList{"Россия", "Тверская обл", "170100", "г Тверь", "ул Советская", "5", "", "12"}));
    // A reply without suggestions is refused like one with a failing status, so neither yields
    // values that could blank the stored address.
    EXPECT_THROW(checkedAddress({200, R"({"suggestions": []})"}, Address::Residence), Error);
    EXPECT_THROW(checkedAddress({403, "{}"}, Address::Residence), Error);
}

} // namespace
} // namespace tarvel::employees
