/*
 * Checks the numbered values that fill the personal card, and the hiring line. The fixture stores
 * an organisation, classifiers and two employees, one well filled and one with a bare number; run
 * gives the form, suite, dates and release, and check compares chosen fields of what cardValues
 * returns. Languages, professions, periods and transfers are separate records tied to the employee
 * by number, so they have to be stored before the values are asked for.
 */
#include "employees/forms/rules/personal_card_value_set.h"

#include "core/words.h"
#include "data/hr.h"
#include "data/hr_card.h"
#include "data/hr_details.h"
#include "data/hr_personal.h"
#include "data/hr_record.h"
#include "data/settings.h"
#include "support/workstation_test.h"

namespace tarvel::employees {
namespace {

using office::Suite;

struct Expected {
    int field;
    QString text;
};

/// One employee with everything filled that the cards show, and one with nothing but a number.
class CardValueSet : public DataFolderTest {
protected:
    CardValueSet()
    {
        // These tables already have their row, so it is changed rather than inserted, and
        // organisation is read once the changes are in.
        db.updateAll(from(nast::table), {{nast::grif, "  УТВЕРЖДАЮ  "}});
        // ruk holds surname and first name together and ruk1 is empty, while the rukrod fields are
        // separate. Both must give one blank between the parts, and "Сидоров П. И." has to come
        // out of the joined form.
        db.updateAll(from(chtek::table), {{chtek::fulnam, "ООО «Север»"},
                                          {chtek::gorod, "Тверь"},
                                          {chtek::adres, "ул. Мира, 1"},
                                          {chtek::inn, "6901000001"},
                                          {chtek::tel, "33-44-55"},
                                          {chtek::rs, "40702810"},
                                          {chtek::bank, "Тверской банк"},
                                          {chtek::ks, "30101810"},
                                          {chtek::bik, "042809679"},
                                          {chtek::kpp, "690101001"},
                                          {chtek::okpo, " 12345678 "},
                                          {chtek::ruk, "Сидоров Петр"},
                                          {chtek::ruk1, ""},
                                          {chtek::ruk2, "Ильич"},
                                          {chtek::rukrod, "Сидорова"},
                                          {chtek::rukrod1, "Петра"},
                                          {chtek::rukrod2, "Ильича"},
                                          {chtek::dol, "Директор"},
                                          {chtek::dolrod, "директора"}});
        organisation = db.first(chtek::table);
        const struct {
            const NamedList& list;
            QString name, code;
        } classified[] = {
            {mro, "Г. ТВЕРЬ", "28401"},     {mro, "г. Тверь", "99999"}, // a later row of the same name finds nothing
            {gra, "гражданство РФ", " 1 "}, {tipob, "высшее", "08"},    {tipob, "среднее профессиональное", "07"},
            {spez, "Экономика", "080100"},  {spez, "Право", "030501"},  {nv, "аспирантура", "1"},
        };
        for (const auto& c : classified)
            db.insert(c.list.table, {{c.list.nam, c.name}, {c.list.nn, c.code}});

        // Several texts have outer blanks or another letter case than the classifiers. The
        // dismissal in 2025 is later than the card date that run gives, so it does not shorten the
        // service. itogo is stored as a figure of its own, 950,75 + 100,50 = 1051,25.
        full = employee(7, {{sotr::family, " Иванов "},
                            {sotr::name, "Иван"},
                            {sotr::name1, "Петрович"},
                            {sotr::rpad, "Иванова Ивана Петровича"},
                            {sotr::tn, "0042"},
                            {sotr::inn, "690100000042"},
                            {sotr::npens, " 123-456-789 01 "},
                            {sotr::pol, "муж"},
                            {sotr::drosh, Date(1980, 5, 5)},
                            {sotr::mrosh, " г. тверь "},
                            {sotr::grash, "Гражданство РФ"},
                            {sotr::sempol, "женат"},
                            {sotr::uchstep, "кандидат наук"},
                            {sotr::serpas, "2800"},
                            {sotr::npas, "123456"},
                            {sotr::dpas, Date(2005, 6, 1)},
                            {sotr::vorg, "ОВД Центрального района"},
                            {sotr::mregind, "170000"},
                            {sotr::mreggor, "Тверь"},
                            {sotr::mregul, "Садовая"},
                            {sotr::mregdom, "3"},
                            {sotr::mregkv, "12"},
                            {sotr::tipob1, "высшее"},
                            {sotr::tipob2, "Среднее  профессиональное"}, // an inner blank more: no code
                            {sotr::spedip1, "экономика"},
                            {sotr::spedip2, "Право"},
                            {sotr::nospe2, " 999 "},
                            {sotr::namdip1, "ТвГУ"},
                            {sotr::dokdip1, Date(2002, 6, 30)},
                            {sotr::namstep, "Аспирантура"},
                            {sotr::nstep, "КН-17"},
                            {sotr::datstep, Date(2008, 2, 1)},
                            {sotr::nauch, "Право"},
                            {sotr::ndtru, "15/2020"},
                            {sotr::dztk, Date(2020, 1, 9)},
                            {sotr::dattru, Date(2020, 1, 10)},
                            {sotr::ispit, 90},
                            {sotr::spod, "Бухгалтерия"},
                            {sotr::doltru, "Экономист"},
                            {sotr::merab, "каб. 5"},
                            {sotr::okl, Money::fromKopecks(95075)},
                            {sotr::nadrub, Money::fromKopecks(10050)},
                            {sotr::itogo, Money::fromKopecks(105125)},
                            {sotr::ktu, 1.5},
                            {sotr::duvol, Date(2025, 3, 3)},
                            {sotr::npruvol, "12-к"},
                            {sotr::dapruv, Date(2025, 3, 1)}});
        empty = employee(8, {});
        // The order of these rows matters: the first gives the first language, the next is a
        // beginning of that name and is passed over, and the last becomes the second language.
        db.insert(jazik::table, {{jazik::detail.nn, 7}, {jazik::jazz, "Английский язык"}, {jazik::uroven, "свободно"}});
        db.insert(jazik::table, {{jazik::detail.nn, 7}, {jazik::jazz, "Английский"}});
        db.insert(jazik::table, {{jazik::detail.nn, 10}, {jazik::jazz, "Немецкий"}}); // another employee's
        db.insert(jazik::table, {{jazik::detail.nn, 7}, {jazik::jazz, "английский язык"}, {jazik::njaz, " 045 "}});
        // The marked row is the main profession, and the first of the unmarked ones, Кассир, is
        // the other one. Счетовод, entered last, is not expected in either field.
        db.insert(profes::table, {{profes::detail.nn, 7}, {profes::prof, "Кассир"}, {profes::nprof, "12"}});
        db.insert(profes::table, {{profes::detail.nn, 7}, {profes::prof, "Бухгалтер"}, {profes::kl, true}});
        db.insert(profes::table, {{profes::detail.nn, 7}, {profes::prof, "Счетовод"}});
        // kl alone makes this a period of general service, so the decade enters that length and
        // leaves the other two on the job.
        db.insert(intsta::table, {{intsta::nn, 7},
                                  {intsta::dat1, Date(2010, 1, 1)},
                                  {intsta::dat2, Date(2019, 12, 31)},
                                  {intsta::kl, true}});
    }

    Row employee(int number, Values values)
    {
        values.push_back({sotr::nfam, number});
        return db.row(sotr::table, db.insert(sotr::table, values));
    }

    static CardRun run(CardForm form, Suite suite, Release release = Release::V29)
    {
        // The card date and today differ, so a mix-up shows: 200 has to print 10.01.2021 and 45
        // has to print 14.03.2025.
        return {.form = form, .suite = suite, .cardDate = {2021, 1, 10}, .today = {2025, 3, 14}, .release = release};
    }

    static void check(const office::NumberedValues& values, const std::vector<Expected>& expected)
    {
        // The fallback tells a field that was not filled from one filled with an empty text, which
        // is a proper result for many fields.
        for (const Expected& e : expected)
            EXPECT_EQ(values.value(e.field, "<not filled>"), e.text) << "field " << e.field;
    }

    Row organisation, full, empty;
};

// A stored code wins over the classifier: nospe2 gives 999 although Право has 030501 there, and
// the same name in nauch, with no code stored, gives 030501. Inner blanks count, so the name with
// two of them finds no code.
TEST_F(CardValueSet, TheFullEmployeesValuesAreComposedLookedUpAndCounted)
{
    // Whole roubles are rounded, a half going up: 1051,25 gives 1051 and 100,50 gives 101. Ninety
    // days from 10.01.2020 are 21 in January, 29 in February, 31 in March and 9 in April. Service
    // stands as days, months, years: the decade's 10 years 0 months 1 day and the job's full year
    // give 1, 0, 11 in fields 232 to 234. The job alone, counted to 09.01.2021, is 11 months 31
    // days.
    check(cardValues(db, full, organisation, run(CardForm::T2GS, Suite::Microsoft)),
          {
              {1000, "УТВЕРЖДАЮ"},
              {5, "директора Сидорова Петра Ильича"},
              {6, "Иванов Иван Петрович, паспорт серия 2800 номер 123456 выдан 01.06.2005 ОВД Центрального района"},
              {7, "Иванов Иван Петрович"},
              {12, "ул. Мира, 1 каб. 5"},
              {3, "9 января 2020 года"},
              {18, "90 дней"},
              {20, "9 апреля 2020 года"}, // ninety days after the hire
              {21, "1051 рублей"},
              {56, "951 рублей"},
              {57, "101 рублей"},
              {58, "2"},
              {120, "Девятьсот пятьдесят рублей 75 копеек"},
              {28, "170000, Тверь, Садовая, 3, 12"}, // no block, and no comma for it
              {29, " серия 2800 номер 123456"},
              {30, "01.06.2005 ОВД Центрального района"},
              {41, "Директор Сидоров Петр Ильич"},
              {44, "Сидоров П. И."},
              {45, "14.03.2025"},
              {47, "12345678"},
              {48, "10.01.2020"},
              {64, "\"3\" марта 2025 года"},
              {121, "123-456-789 01"},
              {200, "10.01.2021"},
              {231, "10 января 2021 года"},
              {209, "5 мая 1980 года"},
              {211, "2002"},
              {226, "КН-17 01.02.2008"},
              {227, "2008"},
              {249, "кандидат наук"},
              // classifiers: blanks and letter case aside, the first row of the name; a stored code wins
              {268, "28401"},
              {261, "1"},
              {264, "1"}, // the lists that come with the program have their codes
              {259, "08"},
              {260, ""},
              {262, "1"},
              {263, "1"},
              {265, "080100"},
              {266, "999"},
              {267, "030501"},
              // "Английский" begins the first language; a row that differs in letter case is another
              {206, "Английский язык"},
              {207, "свободно"},
              {253, ""},
              {251, "английский язык"},
              {254, "045"},
              // the main profession is the marked one, wherever it stands
              {229, "Бухгалтер"},
              {230, "Кассир"},
              {256, "12"},
              // general: the decade and the job; the other two on the job, the card date not counted
              {232, "1"},
              {233, "0"},
              {234, "11"},
              {235, "31"},
              {236, "11"},
              {237, "0"},
              {238, "31"},
              {239, "11"},
              {240, "0"},
          });
}

// Fixed words and commas stay when the data is missing, so field 6 still has its passport wording
// and 28 its three commas. Amounts come out as zero and not as empty texts.
TEST_F(CardValueSet, AnEmployeeWithNothingGetsEmptyTextsAndDatesToFillIn)
{
    // Date fields in digits keep this form, whereas dates in words and lone years are empty.
    const QString blankDate = "  .  .    ";
    // mended: no year 0 and no day 0 in words; a date that is not there leaves no dots in a line of words
    check(cardValues(db, empty, organisation, run(CardForm::T2GS, Suite::Microsoft)),
          {
              {7, ""},
              {6, ", паспорт серия  номер  выдан "},
              {29, " серия  номер "},
              {30, ""},
              {28, ", , , "},
              {12, "ул. Мира, 1"},
              {3, ""},
              {15, ""},
              {16, ""},
              {20, ""},
              {64, ""},
              {209, ""},
              {18, "0 дней"},
              {21, "0 рублей"},
              {58, "0"},
              {120, capitalisedAmountInWords(Money())},
              {27, blankDate},
              {48, blankDate},
              {59, blankDate},
              {151, blankDate},
              {211, ""},
              {218, ""},
              {227, ""},
              {226, ""},
              {206, ""},
              {251, ""},
              {229, ""},
              {230, ""},
              {268, ""},
              {265, ""},
              {232, "0"},
              {234, "0"},
              {240, "0"},
          });
}

/// The numbers that the unified card in the office suite fills: 1 to 44, 47 to 66, 120, 121, 151, 200 to 248,
/// 251 to 261, 263 to 268, 111 and 1000.
QList<int> unifiedCardsFields()
{
    // The numbers outside the ranges come first, so the list has to be sorted before it can be
    // compared with keys, element by element.
    QList<int> fields{111, 1000, 120, 121, 151};
    for (const auto& [from, to] : {std::pair{1, 44}, {47, 66}, {200, 248}, {251, 261}, {263, 268}})
        for (int n = from; n <= to; ++n)
            fields << n;
    std::ranges::sort(fields);
    return fields;
}

TEST_F(CardValueSet, EachCardHasItsOwnFewFields)
{
    // Takes the base list by value, so unified stays as it is for the next case, and sorts again
    // because added numbers land at the end.
    const auto with = [](QList<int> fields, std::initializer_list<int> more, std::initializer_list<int> fewer = {}) {
        fields.append(more);
        for (int n : fewer)
            fields.removeAll(n);
        std::ranges::sort(fields);
        return fields;
    };
    const QList<int> unified = unifiedCardsFields();
    // Against the unified card in the open suite, the word processor adds 45, T2GS adds 249 and
    // 262, and the older release lacks 1000.
    const struct {
        CardRun run;
        QList<int> fields;
    } cases[] = {
        {run(CardForm::T2, Suite::Open), unified},
        {run(CardForm::T2, Suite::Microsoft), with(unified, {45})},
        {run(CardForm::T2GS, Suite::Open), with(unified, {249, 262})},
        {run(CardForm::T2GS, Suite::Microsoft), with(unified, {45, 249, 262})},
        {run(CardForm::T2GS, Suite::Microsoft, Release::V28), with(unified, {45, 249, 262}, {1000})},
        {run(CardForm::T2, Suite::Open, Release::V28), with(unified, {}, {1000})},
    };
    for (const auto& c : cases) {
        // The set of fields must not depend on the data: an employee with nothing gets the same
        // numbers, with empty texts, zeros or blank dates in them.
        for (const Row& employee : {full, empty})
            EXPECT_EQ(cardValues(db, employee, organisation, c.run).keys(), c.fields)
                << int(c.run.form) << ' ' << int(c.run.suite) << ' ' << int(c.run.release);
    }
    // The ranges hold 44 + 20 + 49 + 11 + 6 = 130 numbers, and the single ones add 5.
    EXPECT_EQ(unified.size(), 135);
}

TEST_F(CardValueSet, ProfessionsWithoutAMainOneGiveTheFirstAndNoOther)
{
    const Row other = employee(9, {});
    db.insert(profes::table, {{profes::detail.nn, 9}, {profes::prof, "Токарь"}, {profes::klprof, "рабочие"}});
    // With no row marked, the first stands as the main profession, and this one does not move up
    // to be the other: 230 stays empty.
    db.insert(profes::table, {{profes::detail.nn, 9}, {profes::prof, "Слесарь"}});
    db.insert(jazik::table, {{jazik::detail.nn, 9}, {jazik::jazz, "Французский"}});
    // A blank name is no language, and the repeated name after it is no second one, so 251 and 252
    // are empty.
    db.insert(jazik::table, {{jazik::detail.nn, 9}, {jazik::jazz, " "}});
    db.insert(jazik::table, {{jazik::detail.nn, 9}, {jazik::jazz, "Французский"}});
    check(cardValues(db, other, organisation, run(CardForm::T2, Suite::Open)),
          {{229, "Токарь"}, {257, "рабочие"}, {230, ""}, {258, ""}, {206, "Французский"}, {251, ""}, {252, ""}});
}

TEST_F(CardValueSet, TheHiringLineComesFromTheFirstTransferOrTheCurrentPost)
{
    // With no transfer stored, department, post, salary and allowance come from the employee's own
    // row.
    EXPECT_EQ(cardHiring(db, full), (CardHiring{"Бухгалтерия", "Экономист", toValue(Money::fromKopecks(95075)),
                                                toValue(Money::fromKopecks(10050)), ""}));
    // Once these changes are in, perokl gives the salary in place of okl, and the allowance is
    // zero instead of 100,50. osnov is trimmed.
    db.update(full.id(), {{sotr::perokl, Money::fromRoubles(500)}, {sotr::osnov, " заявление "}});
    db.insert(perev::table, {{perev::detail.nn, 7}, {perev::oldotd, "Касса"}}); // not the first transfer
    // The row marked fir supplies the post. It has no oldotd, so the department stays the
    // employee's own, and Касса from the unmarked row does not appear.
    db.insert(perev::table, {{perev::detail.nn, 7}, {perev::fir, true}, {perev::olddol, " Кассир "}});
    // Read again by its id, so that the row passed on has the fields just written.
    EXPECT_EQ(cardHiring(db, db.row(sotr::table, full.id())),
              (CardHiring{"Бухгалтерия", "Кассир", toValue(Money::fromRoubles(500)), toValue(Money()), "заявление"}));
}

} // namespace
} // namespace tarvel::employees
