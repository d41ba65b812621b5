/*
 * Fills a store with generated data and asserts that it reads as if the program's own screens had
 * written it: counters stand past their numbers, copied texts agree with their directories, dates
 * keep their order and named files exist. Most tests share one fixture, which fills the store
 * before each test body, and then compare tables with each other through queries. The later tests
 * use small descriptor structs, so that one loop checks many registers, order fields or file
 * fields. Several tests also count what they visited, because a loop over no rows would pass
 * without checking anything.
 */
#include "core/text.h"
#include "core/words.h"
#include "data/assignments.h"
#include "data/attorney.h"
#include "data/claim_directories.h"
#include "data/claim_files.h"
#include "data/claim_instances.h"
#include "data/claim_parties.h"
#include "data/claim_payments.h"
#include "data/claim_status.h"
#include "data/claims.h"
#include "data/complaint_directories.h"
#include "data/complaints.h"
#include "data/contract_children.h"
#include "data/contract_directories.h"
#include "data/contracts.h"
#include "data/correspondence.h"
#include "data/correspondence_details.h"
#include "data/counterparties.h"
#include "data/hearings.h"
#include "data/hr.h"
#include "data/hr_career.h"
#include "data/hr_details.h"
#include "data/hr_directories.h"
#include "data/hr_lists.h"
#include "data/hr_orders.h"
#include "data/hr_personal.h"
#include "data/hr_record.h"
#include "data/hr_reminders.h"
#include "data/hr_vacations.h"
#include "data/oferta.h"
#include "data/pretrial_claims.h"
#include "data/settings.h"
#include "data/users.h"
#include "employees/staff/rules/employment_dates.h"
#include "employees/staff/rules/orders.h"
#include "platform/file_store.h"
#include "sample/order_book.h"
#include "sample/sample.h"
#include "support/workstation_test.h"

#include <QDir>
#include <QImage>
#include <QMultiHash>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <map>
#include <ranges>
#include <set>
#include <span>

namespace tarvel {
namespace {

// GoogleTest builds a new fixture for each test, so a test may sign users in or change settings
// without disturbing the next one.
class Sample : public WorkstationTest {
protected:
    // The size passed to the generator. Tests compare against it directly: 60 rows put the next
    // number of a register at 61.
    static constexpr int count = 60;

    // Runs after the WorkstationTest base is constructed, since the filling needs its `db` and the
    // day that `ws` takes for today.
    Sample() { sample::fill(db, ws.today(), count); }
};

// The fixture's store comes from fill() and the second one from createFolder(), with the same day
// and count. Equal rows in each table of the schema therefore show that the content depends on
// those arguments and not on chance or on the route taken.
TEST_F(Sample, IsTheSameEveryTimeAndNeverWrittenOverData)
{
    const QString other = folder.filePath("other");
    // The first call must succeed and the second must throw, because by then the folder holds
    // data. The comparison below also reads that folder after the refused call, so a refusal that
    // had altered rows would show up there.
    sample::createFolder(other, ws.today(), count);
    EXPECT_THROW(sample::createFolder(other, ws.today(), count), Error);

    const Store twin(other + "/lusam.dbc", wholeSchema());
    for (const Table* table : wholeSchema().tables())
        EXPECT_TRUE(db.rows(*table) == twin.rows(*table)) << table->name().toStdString();
}

// Checks the state a user meets first: assignments up to today, a controlled one whose date has
// passed, and counters ready to give the next number.
TEST_F(Sample, CanBeWorkedOn)
{
    EXPECT_EQ(db.count(poruch::table), count);
    EXPECT_EQ(db.max(poruch::dpor, poruch::table), ws.today());
    EXPECT_TRUE(db.exists(from(poruch::table).where(poruch::kontr && poruch::disp1 < ws.today())));
    // With 60 assignments numbered from 1 the counter must offer 61. A lower value would give a
    // new record a number already in use.
    EXPECT_EQ(db.numbers().next(lastn), count + 1);
    // Compared with the highest number present rather than with `count`, so the check holds
    // however many rows this table was given.
    EXPECT_EQ(db.numbers().next(lastn1), db.max(ish::npor, ish::table) + 1);
    EXPECT_FALSE(db.exists(sltmp::table));
}

/// The lists of a full personnel file.
const DetailRow* const lists[] = {&semja::detail, &perev::detail,   &dolsh::detail,   &klass::detail, &attest::detail,
                                  &povkv::detail, &perepod::detail, &step::detail,    &poosh::detail, &otpusk1::detail,
                                  &lgo::detail,   &further::detail, &oklad::detail,   &matot::detail, &vsiska::detail,
                                  &jazik::detail, &profes::detail,  &medk::detail,    &medob::detail, &intb::detail,
                                  &koma::detail,  &bol::detail,     &spsovme::detail, &progul::detail};

// Finds the employees who have at least one row in each list above, then checks that these are
// exactly the four intended kinds and that their cards agree with the lists.
TEST_F(Sample, GivesAManAWomanADismissedEmployeeAndAnExecutorAFullPersonnelFile)
{
    // Rows of a list belong to an employee through the list's `nn` field, which holds the
    // employee's `nfam`.
    const auto rowsOf = [&](const DetailRow& list, const Row& employee) {
        return db.count(rowsWith(list.nn, employee[sotr::nfam]));
    };
    std::vector<Row> full;
    // Rows flagged `his` and rows without a positive number are passed over here and in the next
    // test, so that only current cards are judged.
    for (const Row& employee : db.rows(from(sotr::table).where(!sotr::his && sotr::nfam > 0)))
        if (std::ranges::all_of(lists, [&](const DetailRow* list) { return rowsOf(*list, employee) > 0; }))
            full.push_back(employee);
    // An assertion that stops the test, as the checks below describe these four people and would
    // mean little for another set.
    ASSERT_EQ(full.size(), 4u);

    QStringList kinds;
    for (const Row& employee : full) {
        // One of the staff, who is given assignments as a user and is picked from the executors directory by name.
        const QString name =
            ShortName(employee.text(sotr::family) + ' ' + employee.text(sotr::name) + ' ' + employee.text(sotr::name1))
                .text();
        // Users are found by the short form of the name, so the user's text must match what
        // ShortName makes of the three name fields. No match is not a failure here: that employee
        // is classified by sex and dismissal instead.
        const Row user = db.first(login9::users().where(login9::text == name));
        if (user) {
            // For the one who is a user, the position, the executor number and the name must agree
            // between the card, the user's row, both executor directories and at least one
            // assignment.
            EXPECT_EQ(employee.text(sotr::doltru), user.text(login9::opis));
            EXPECT_TRUE(db.exists(
                from(ispolp0::table).where(ispolp0::nispol == user.text(login9::lvv) && ispolp0::ispol == name)));
            EXPECT_TRUE(db.exists(from(ispolpor::table).where(ispolpor::ispol == name)));
            EXPECT_TRUE(db.exists(
                from(poruch::table).where(poruch::nispol1 == user.text(login9::lvv) && poruch::ispol1 == name)));
            EXPECT_EQ(employee.text(sotr::spedip1), "Юриспруденция");
            kinds += "исполнитель";
        } else {
            // Builds the label from the card: "муж" without a dismissal date, "муж уволен" with
            // one.
            kinds += employee.text(sotr::pol) + (employee[sotr::duvol].isEmpty() ? "" : " уволен");
        }
        EXPECT_FALSE(employee.text(sotr::tipob1).isEmpty() || employee.text(sotr::voikat).isEmpty()
                     || employee.text(sotr::mprogor).isEmpty() || employee.text(sotr::npens).isEmpty());
        // The first transfer remembers what the employee was hired onto, and the career runs after the hiring.
        const Row first = db.first(rowsWith(perev::detail.nn, employee[sotr::nfam]).where(perev::fir));
        // The old position and salary on the first transfer must equal those the card keeps from
        // the hiring, and the transfer must fall strictly later than the hiring date.
        EXPECT_EQ(first[perev::olddol], employee[sotr::perdol]);
        EXPECT_EQ(first[perev::oldokl], employee[sotr::perokl]);
        EXPECT_GT(first[perev::dperev], employee[sotr::dattru]);
        // A dismissed employee needs the order and the ground of the dismissal, and no leave may
        // end after the dismissal date. A leave that ends on that very day is accepted.
        if (!employee[sotr::duvol].isEmpty()) {
            EXPECT_FALSE(employee.text(sotr::npruvol).isEmpty() || employee.text(sotr::osuvol).isEmpty());
            EXPECT_FALSE(db.exists(
                rowsWith(otpusk1::detail.nn, employee[sotr::nfam]).where(otpusk1::okonch > employee[sotr::duvol])));
        }
    }
    // The kinds come in the order of the rows, so they are sorted before the comparison. Comparing
    // the whole list also catches a kind that appears twice in place of another.
    kinds.sort();
    EXPECT_EQ(kinds, QStringList({"жен", "исполнитель", "муж", "муж уволен"}));
    // One has more transfers and attestations than a form has lines for.
    EXPECT_TRUE(std::ranges::any_of(full, [&](const Row& employee) {
        // Both counts must belong to the same person, who then has 8 transfers and 7 attestations.
        return rowsOf(perev::detail, employee) == 8 && rowsOf(attest::detail, employee) == 7;
    }));
    // A two-part leave.
    EXPECT_TRUE(std::ranges::any_of(full, [&](const Row& employee) {
        return db.exists(rowsWith(otpusk1::detail.nn, employee[sotr::nfam]).where(otpusk1::dopot > 0));
    }));
}

// A new user would otherwise meet rows that the program refuses as soon as they are touched.
TEST_F(Sample, KeepsEveryEventOfAPersonnelFileWithinTheEmployment)
{
    // Sums the date checks that the lists declare for the rows met. It stays 0 if there are no
    // rows or no declared checks, and the last expectation then fails.
    int checked = 0;
    for (const Row& employee : db.rows(from(sotr::table).where(!sotr::his && sotr::nfam > 0))) {
        // Offers the card its own dismissal date as if it were being entered now. An empty answer
        // means that the rule accepts the card as it stands.
        EXPECT_EQ(employees::datesRefused(employee, {{sotr::duvol, employee[sotr::duvol]}}), "");
        std::vector<const DetailRow*> every(std::begin(lists), std::end(lists));
        // This list is not among those a full file must have, but its dates are held to the same
        // rule.
        every.push_back(&spsovmest::detail);
        for (const DetailRow* list : every) {
            for (const Row& row : db.rows(rowsWith(list->nn, employee[sotr::nfam]))) {
                // Applies the list's own date rules to a stored row. The callback only supplies
                // the field names used in the refusal, so the failure text tells which date is
                // wrong.
                const QString refusal = employees::storedDatesRefused(
                    list->dates, employee, row, [](const AnyField& field) { return field.name(); });
                EXPECT_EQ(refusal, "") << list->nn.table().name().toStdString() << " of "
                                       << sotr::fullName(employee).toStdString();
                checked += list->dates.checked;
            }
        }
    }
    EXPECT_GT(checked, 0);
}

// The journal row is found by the number on the card, and its date and note are then recomputed
// from the card. The card is the source and the journal must follow it.
TEST_F(Sample, JournalsEachLabourContractWithTheTermAndTheDismissalOfTheCard)
{
    int withTerm = 0;
    for (const Row& employee : db.rows(from(sotr::table).where(!sotr::his))) {
        // The card's number is trimmed before the lookup, so blanks around it do not hide the
        // journal row.
        const Row contract = db.first(rowsWith(trudog::nom, employee.text(sotr::ndtru).trimmed()));
        ASSERT_TRUE(contract) << employee.text(sotr::ndtru).toStdString();
        const Date term = employee[sotr::sdtru];
        const Date dismissed = employee[sotr::duvol];
        // Adds 1 for a card with a term and 0 for one without, so the test can insist at the end
        // that the case with a term occurred.
        withTerm += !term.isEmpty();
        EXPECT_EQ(contract[trudog::datdog], term) << employee.text(sotr::ndtru).toStdString();
        // Two optional pieces joined with nothing between them. The comma belongs to the second
        // piece, so a contract with no term whose holder was dismissed has a note that begins with
        // ", уволен ", and one with neither has an empty note.
        const QString note = QStringList{term.isEmpty() ? QString() : "Срок договора " + term.text(),
                                         dismissed.isEmpty() ? QString() : ", уволен " + dismissed.text()}
                                 .join(QString());
        EXPECT_EQ(contract.text(trudog::prim), note);
    }
    EXPECT_GT(withTerm, 0);
}

// The first name keeps its form in the accusative, as an inanimate masculine noun does, while the
// feminine one changes its ending. Declined as a person, the first would become "Юридического
// отдела".
TEST_F(Sample, DeclinesADepartmentAsAPlaceRatherThanAPerson)
{
    const std::pair<QString, QString> accusatives[] = {{"Юридический отдел", "Юридический отдел"},
                                                       {"Бухгалтерия", "Бухгалтерию"}};
    for (const auto& [name, accusative] : accusatives) {
        EXPECT_EQ(db.first(rowsWith(spstpod::nam, name)).text(spstpod::vinit), accusative) << name.toStdString();
        // The employee's card keeps its own copy of the declined department, so it is checked
        // apart from the directory.
        EXPECT_EQ(db.first(rowsWith(sotr::spod, name)).text(sotr::vinotd), accusative) << name.toStdString();
    }
}

// Every position of the directory has its forms, in the words that documents print, and its holders have them too.
TEST_F(Sample, DeclinesEveryPositionAsDocumentsPrintIt)
{
    // Chosen for their different shapes: a participle with an object that stays as it is,
    // hyphenated pairs in which both halves decline, an adjective with a noun, and a single word.
    const std::pair<QString, QString> genitives[] = {{"Заведующий складом", "Заведующего складом"},
                                                     {"Водитель-экспедитор", "Водителя-экспедитора"},
                                                     {"Слесарь-ремонтник", "Слесаря-ремонтника"},
                                                     {"Ведущий бухгалтер", "Ведущего бухгалтера"},
                                                     {"Стажер", "Стажера"}};
    for (const auto& [name, genitive] : genitives) {
        EXPECT_EQ(db.first(rowsWith(spdoll::nam, name)).text(spdoll::rodit), genitive) << name.toStdString();
        // A position without a holder is accepted. Where there is one, the form copied to the card
        // must equal the directory's.
        if (const Row holder = db.first(rowsWith(sotr::doltru, name))) {
            EXPECT_EQ(holder.text(sotr::roddolsh), genitive) << name.toStdString();
        }
    }
    // The pairs above sample the wording. This count covers the whole directory and finds a
    // position whose genitive was left blank.
    EXPECT_EQ(db.count(from(spdoll::table).where(sameName(spdoll::rodit, ""))), 0);
}

/// The calendar that a new user starts with, whatever the year.
TEST(SampleCalendar, HoldsTheHolidaysOfTheYearsOfEveryLeaveAndOfTheYearsAroundToday)
{
    // One day in mid-year and two near its edges. On 3 January 2027 the calendar must cover 2026,
    // 2027 and 2028, though a leave taken shortly before lies in the previous year.
    for (const Date today : {Date(2025, 3, 14), Date(2027, 1, 3), Date(2031, 12, 31)}) {
        SCOPED_TRACE(today.text().toStdString());
        // Each pass needs a folder of its own, since createFolder() refuses one that already holds
        // data.
        const QTemporaryDir folder;
        sample::createFolder(folder.path(), today, 4);
        const Store db(folder.filePath("lusam.dbc"), wholeSchema());
        // Gathers the years that have at least one holiday. The leaves are checked against this
        // set, so a year with no holidays at all counts as missing.
        QSet<int> years;
        db.forEach(from(rasp::table),
                   [&years](const Row& holiday) { years.insert(Date(holiday[rasp::prdat]).year()); });
        // 12 June is a fixed public holiday in Russia, so its presence stands for the year having
        // been filled in.
        for (const int year : {today.year() - 1, today.year(), today.year() + 1})
            EXPECT_TRUE(db.exists(rowsWith(rasp::prdat, Date(year, 6, 12)))) << year;
        // Both ends are looked at because a leave may begin in one year and finish in the next. An
        // empty date is passed over.
        db.forEach(from(otpusk1::table), [&years](const Row& leave) {
            for (const Date day : {Date(leave[otpusk1::nach]), Date(leave[otpusk1::okonch])})
                EXPECT_TRUE(day.isEmpty() || years.contains(day.year())) << day.text().toStdString();
        });
    }
}

// Signs in one user of each kind in turn. The rights are those of the latest sign-in, so the
// expectations must follow their own signIn() call.
TEST_F(Sample, HasEveryKindOfUser)
{
    // Takes the first user that fits the filter. The sample must hold at least one such user for
    // the rights to mean anything.
    const auto signIn = [&](const Filter& kind) { ws.signIn(db.first(login9::users().where(kind)), "имя"); };

    signIn(login9::levv == "3");
    EXPECT_TRUE(ws.rights.service.users);

    signIn(login9::levv == "1");
    EXPECT_TRUE(ws.rights.assignments.open && ws.rights.assignments.noEditing);

    signIn(login9::svov);
    EXPECT_FALSE(ws.rights.service.open || ws.rights.assignments.noEditing);
    // The user must see some assignments but fewer than all 60. None would leave an empty screen,
    // and all would show that the visibility filter did nothing.
    EXPECT_THAT(db.count(ws.visibleRows(poruch::visibility)), testing::AllOf(testing::Gt(0), testing::Lt(count)));
}

// A claim repeats facts that are kept in its child tables. Each copy is recomputed here from those
// tables, then the hearings are matched, and last the counters are compared with the keys in use.
TEST_F(Sample, KeepsEachClaimAsItsCardWouldLeaveIt)
{
    // Pairs an instance's table with the four claim fields that repeat its latest row, so one loop
    // can check appeal, cassation and supervision alike. It holds references, so it must not
    // outlive the schema objects.
    struct Level {
        const InstanceTable& rows;
        const Field<QString>& nam;
        const Field<Date>& datt;
        const Field<QString>& mesto;
        const Field<QString>& result;
    };
    const Level levels[] = {{yskapel, ysk::apel, ysk::datapel, ysk::msapel, ysk::resapel},
                            {yskkass, ysk::kass, ysk::datkass, ysk::mskass, ysk::reskass},
                            {ysknadz, ysk::nadz, ysk::datnadz, ysk::msnadz, ysk::resnadz}};
    for (const Row& claim : db.rows(from(ysk::table))) {
        const int key = claim[ysk::nn];
        SCOPED_TRACE(key);
        // The sums on the claim must equal the totals of its rows. For a claim without such rows
        // the total is that of an empty selection.
        EXPECT_EQ(claim[ysk::gosp], db.sum(gospo::summ, rowsWith(gospo::nn, key)));
        EXPECT_EQ(claim[ysk::sumbuh], db.sum(buhvip::summa, rowsWith(buhvip::nn, key)));
        // `nndop` must belong to one claim only, because the hearings below find their claim
        // through it.
        EXPECT_EQ(db.count(from(ysk::table).where(ysk::nndop == claim[ysk::nndop])), 1);
        // The card's close writes the latest row of each instance into the claim's own fields.
        for (const Level& level : levels) {
            // The row with the highest `nn1` counts as the latest. Where an instance has no rows,
            // the claim's four fields must be empty, so that no claim shows a result which nothing
            // supports.
            const Row latest = db.first(rowsWith(level.rows.nn, key).orderedBy(Order(level.rows.nn1).reversed()));
            EXPECT_EQ(claim.text(level.nam), latest ? latest.text(level.rows.nam) : QString());
            EXPECT_EQ(claim[level.datt], latest ? latest[level.rows.datt] : Date());
            EXPECT_EQ(claim.text(level.mesto), latest ? latest.text(level.rows.mesto) : QString());
            EXPECT_EQ(claim.text(level.result), latest ? latest.text(level.rows.result) : QString());
        }
        const QString writ = claim.text(ysk::nomlist);
        // The writ's number and its row go together: no number means no row, and a number means
        // exactly one, which must repeat both that number and the claim's `nndop`.
        EXPECT_EQ(db.count(rowsWith(yskispol::nn, key)), writ.isEmpty() ? 0 : 1);
        if (!writ.isEmpty()) {
            EXPECT_TRUE(db.exists(
                rowsWith(yskispol::nn, key).where(yskispol::nomlist == writ && yskispol::nndop == claim[ysk::nndop])));
        }
    }
    // A hearing falls while its claim is pending, and the claim shows the latest of them.
    std::map<int, QDateTime> latest;
    // Hearings with `nomisk` of 0 point to no claim and are left out. The others are joined by
    // registration number and case number together, not by the claim's key `nn`.
    for (const Row& hearing : db.rows(from(yskras::table).where(yskras::nomisk != 0))) {
        const Row claim = db.first(
            from(ysk::table).where(ysk::nndop == hearing[yskras::nomisk] && ysk::ndel == hearing.text(yskras::ndel)));
        ASSERT_TRUE(claim) << hearing[yskras::nomisk];
        const Date day = hearing[yskras::dat];
        // The hearing must fall after the day of registration and no later than the decision. The
        // day of the decision itself is allowed, and a claim still undecided sets no upper limit.
        EXPECT_GT(day, claim[ysk::datareg]);
        EXPECT_TRUE(claim[ysk::datresh].isEmpty() || day <= claim[ysk::datresh]) << claim[ysk::nn];
        const QDateTime at(day.toQDate(), QTime::fromString(hearing.text(yskras::vremja), "hh:mm"));
        // Indexing creates an invalid date and time for a claim met for the first time. It sorts
        // before the real ones, so the first hearing replaces it and later ones do so only if they
        // are later.
        latest[claim[ysk::nn]] = std::max(latest[claim[ysk::nn]], at);
    }
    EXPECT_FALSE(latest.empty());
    for (const auto& [key, at] : latest)
        EXPECT_EQ(db.first(rowsWith(ysk::nn, key))[ysk::datvslu], at) << key;

    // Some registration numbers were given to claims since deleted, so that a number is not the key.
    EXPECT_TRUE(db.exists(from(ysk::table).where(ysk::nndop != ysk::nn)));
    // Registration numbers have their own counter, apart from the one that gives keys.
    EXPECT_GT(db.numbers().next(lastn51), db.max(ysk::nndop, from(ysk::table)));
    // The keys of claims and of the three instance tables are measured together against one
    // counter, which must stand past the highest of the four maxima. For maxima of 40, 55, 12 and
    // 9 it must offer more than 55.
    int keys = db.max(ysk::nn, from(ysk::table));
    for (const Level& level : levels)
        keys = std::max(keys, db.max(level.rows.nn1, from(level.rows.table)));
    EXPECT_GT(db.numbers().next(lastn5), keys);
    EXPECT_GT(db.numbers().next(lnnispol), db.max(yskispol::nn1, from(yskispol::table)));
    for (const Table* table : {&yskapel.table, &yskkass.table, &ysk1::table, &dopistez.table, &dopotvet.table,
                               &doptreti.table, &yskdopsudia.table})
        EXPECT_TRUE(db.exists(from(*table))) << table->name().toStdString();
}

// The claim keeps names, numbers and a contract reference as plain text. Each is looked up in the
// directory or register it should have come from.
TEST_F(Sample, KeepsTheClaimsPartiesInTheirDirectoriesAndTheirContractsInTheRegister)
{
    // Joins a party's name and number on the claim with the matching pair in its directory, so
    // both parties go through the same check.
    struct Side {
        const Field<QString>& name;
        const Field<QString>& number;
        const Field<QString>& directoryName;
        const Field<QString>& directoryNumber;
    };
    const Side sides[] = {{ysk::istez, ysk::nistez, spistez::istez, spistez::nnn},
                          {ysk::otvet, ysk::notvet, spotvet::otvet, spotvet::nnn}};
    int onContracts = 0;
    for (const Row& claim : db.rows(from(ysk::table))) {
        SCOPED_TRACE(claim[ysk::nn]);
        // As a picker writes them, so that the card's mail finds the party's address.
        for (const Side& side : sides) {
            // Name and number must stand in the same directory row. Checking them one by one would
            // let the name of one party pass with the number of another. An empty name is refused
            // as well.
            EXPECT_TRUE(db.exists(from(side.directoryName.table())
                                      .where(side.directoryName == claim.text(side.name)
                                             && side.directoryNumber == claim.text(side.number)
                                             && side.directoryName != QString())));
        }
        // "… по договору поставки № 12/25 от 03.04.2025": a contract of the register with the other side, made before.
        static const QRegularExpression dated(" № (\\S+) от (\\S+)$");
        // For the text quoted above the groups hold "12/25" and "03.04.2025". The pattern is tied
        // to the end of the text, so a reference in the middle is not taken for the contract.
        const QRegularExpressionMatch named = dated.match(claim.text(ysk::sodtreb));
        // A claim that cites no contract is not an error. `onContracts` counts the rest, so the
        // test still fails if none of them cites one.
        if (!named.hasMatch())
            continue;
        ++onContracts;
        // The other side is the one that has a number: the plaintiff's is taken if present,
        // otherwise the defendant's.
        const QString other = claim.text(ysk::nistez).isEmpty() ? claim.text(ysk::notvet) : claim.text(ysk::nistez);
        // The internal number is looked for among the contracts of that counterparty, so the same
        // number on another party's contract does not count.
        const Row contract =
            db.first(from(preddog::table).where(preddog::nkol == other && preddog::nomvnu == named.captured(1)));
        ASSERT_TRUE(contract) << claim.text(ysk::sodtreb).toStdString();
        EXPECT_EQ(contract[preddog::datzak].text(), named.captured(2));
        EXPECT_LT(contract[preddog::datzak], claim[ysk::datareg]);
    }
    EXPECT_GT(onContracts, 0); // the claims reach further back than the contracts
    // Each decided case keeps the days it was set down for.
    for (const Row& claim : db.rows(from(ysk::table).where(!isEmpty(ysk::datresh))))
        EXPECT_TRUE(db.exists(rowsWith(ysk1::nnnn, claim[ysk::nn]))) << claim[ysk::nn];
}

// Follows the chain from the claim to the executor and on to the employee: `nisp` finds the
// executor's row, whose name must equal the copied one, and its `kod` must be an employee's
// number.
TEST_F(Sample, GivesEachPreTrialClaimALawyerAsThePickerWritesOne)
{
    for (const Row& claim : db.rows(from(preten::table))) {
        const Row executor = db.first(rowsWith(shalisp::nnn, claim[preten::nisp]));
        ASSERT_TRUE(executor) << claim[preten::npret];
        EXPECT_EQ(executor[shalisp::fam], claim[preten::isp]);
        EXPECT_TRUE(db.exists(rowsWith(sotr::nfam, executor[shalisp::kod]))) << claim[preten::npret];
    }
}

TEST_F(Sample, RemindsOfEachEmployeesAttestationOnce)
{
    std::map<int, int> open;
    // Counts the open attestations of each employee while reading them. The second one raises the
    // counter to 2, and the expectation fails at that row.
    for (const Row& attestation : db.rows(from(attest::table).where(!attest::ned)))
        EXPECT_EQ(++open[attestation[attest::detail.nn]], 1) << attestation[attest::detail.nn];
    // Closed attestations must occur too, otherwise the filter above would leave nothing out.
    EXPECT_TRUE(db.exists(from(attest::table).where(attest::ned)));
}

// Each picker writes a number or code together with its text. The lambdas below look both up in
// one row, and the loop applies them according to the direction of the offer.
TEST_F(Sample, KeepsEachOfferAsItsPickersWouldLeaveIt)
{
    // Accepts two spellings: the full name, or the surname with one letter each for the other
    // names, with no full stops, as in "Иванов И П". With no second name both spellings end in a
    // space, and the comparison keeps it.
    const auto employeeNamed = [&](int number, const QString& name) {
        const Row employee = db.first(rowsWith(sotr::nfam, number).where(!sotr::his));
        const QString surname = employee.text(sotr::family).trimmed();
        const QString first = employee.text(sotr::name).trimmed();
        const QString second = employee.text(sotr::name1).trimmed();
        return employee
               && (name == surname + ' ' + first + ' ' + second
                   || name == surname + ' ' + first.left(1) + ' ' + second.left(1));
    };
    // Looks only among the rows that `live()` selects, so an offer that points to a counterparty
    // outside them fails.
    const auto counterpartyNamed = [&](int number, const QString& name) {
        return db.exists(prdspka::live().where(prdspka::nn == number && prdspka::namek == name));
    };
    // Checks a code and its text against one directory. The code is compared as text because both
    // fields are text, and both values must stand in the same row.
    const auto codeOf = [&](const Row& offer, const Field<QString>& code, const Field<QString>& name,
                            const Table& directory, const Field<QString>& directoryCode,
                            const Field<QString>& directoryName) {
        return db.exists(from(directory).where(directoryCode == offer.text(code) && directoryName == offer.text(name)));
    };
    // How far ahead of its control date an offer starts to count as due. It is read from the
    // store, so the count below follows the program's own setting.
    const int lead = db.first(prover::table)[prover::dog];
    std::set<int> directions;
    int due = 0;
    int controlled = 0;
    for (const Row& offer : db.rows(from(kpvx::table))) {
        const int number = offer[kpvx::nom];
        SCOPED_TRACE(number);
        const int direction = offer[kpvx::nvxish];
        directions.insert(direction);
        // Stops at an unknown direction, since the checks below treat whatever is not incoming as
        // outgoing and would report misleading failures.
        ASSERT_TRUE(direction == kpvx::incoming || direction == kpvx::outgoing);
        EXPECT_EQ(offer.text(kpvx::vxish), direction == kpvx::incoming ? "входящее" : "исходящее");
        const bool incoming = direction == kpvx::incoming;
        // The direction decides who stands where: a counterparty sends an incoming offer and an
        // employee receives it, and an outgoing one is the reverse.
        EXPECT_TRUE(incoming ? counterpartyNamed(offer[kpvx::notprav], offer[kpvx::otprav])
                             : employeeNamed(offer[kpvx::notprav], offer[kpvx::otprav]));
        EXPECT_TRUE(incoming ? employeeNamed(offer[kpvx::npoluch], offer[kpvx::poluch])
                             : counterpartyNamed(offer[kpvx::npoluch], offer[kpvx::poluch]));
        EXPECT_TRUE(employeeNamed(offer[kpvx::notvet1], offer[kpvx::otvet1]));
        // The second responsible person is optional, and 0 stands for nobody. The first one is
        // required.
        if (offer[kpvx::notvet2] != 0) {
            EXPECT_TRUE(employeeNamed(offer[kpvx::notvet2], offer[kpvx::otvet2]));
        }
        EXPECT_TRUE(codeOf(offer, kpvx::nresol, kpvx::resol, ress::table, ress::nn, ress::namm));
        EXPECT_TRUE(codeOf(offer, kpvx::nktores, kpvx::ktores, kress::table, kress::nn, kress::namm));
        EXPECT_TRUE(codeOf(offer, kpvx::nvid, kpvx::vid, viddof::table, viddof::nnn, viddof::namm));
        if (!offer.text(kpvx::fdok).isEmpty()) {
            EXPECT_TRUE(codeOf(offer, kpvx::nfdok, kpvx::fdok, spfdok::table, spfdok::nn, spfdok::namm));
        }
        // Two parts around a dot: "12.3" must be a row with number 12 and the text "3". The size
        // is asserted before the parts are read, because a text without a dot yields a single part
        // and index 1 would be out of range.
        const QStringList classification = offer.text(kpvx::kdog).split('.');
        ASSERT_EQ(classification.size(), 2);
        EXPECT_TRUE(db.exists(
            from(prdspd::table).where(prdspd::nn == classification[0].toInt() && prdspd::nn1 == classification[1])));
        EXPECT_TRUE(
            db.exists(from(spruf::table).where(spruf::nnn == offer[kpvx::nfi] && spruf::naim == offer.text(kpvx::fi))));
        if (offer[kpvx::kontr]) {
            ++controlled;
            // With a lead of 5 and today 14.03.2025, a control date of 18.03 moves back to 13.03
            // and is due, while 19.03 moves back to 14.03 and is not.
            if (offer[kpvx::dkontr] - lead < ws.today())
                ++due;
        }
    }
    EXPECT_EQ(directions, (std::set{kpvx::outgoing, kpvx::incoming}));
    // Some offers under control must be due and some not, so that a reminder list is neither empty
    // nor the same as the full list.
    EXPECT_THAT(due, testing::AllOf(testing::Gt(0), testing::Lt(controlled)));
    EXPECT_EQ(db.numbers().next(lastn9), count + 1);
    EXPECT_TRUE(db.exists(from(kpls::table).where(kpls::prisut)));
    EXPECT_TRUE(db.exists(from(kpls::table).where(!kpls::prisut)));
    // A contract that names an offer must name an existing one; 0 means that it came from none.
    // The expectation after the loop makes sure that at least one contract does so.
    for (const Row& contract : db.rows(from(preddog::table).where(preddog::nompred != 0)))
        EXPECT_TRUE(db.exists(rowsWith(kpvx::nom, contract[preddog::nompred])));
    EXPECT_TRUE(db.exists(from(preddog::table).where(preddog::nompred != 0)));
}

// Runs the same checks on incoming, outgoing and internal documents. Each kind has a counter for
// its keys and, apart from it, a last number with a prefix and a suffix in the requisites.
TEST_F(Sample, NumbersTheCorrespondenceWhereItsCountersStandAndPutsSomeOfItOverdue)
{
    const Row requisites = db.first(rowsWith(rekv::nn, 1));
    EXPECT_TRUE(requisites[rekv::vkl]);
    // Binds one kind of document to its counter, its numbering fields and its control fields. The
    // rows below are positional, so a new member must be added at the same place in all of them.
    const struct {
        const Table& table;
        const Counter& keys;
        const Field<QString>& number;
        const Field<QString>& prefix;
        const Field<QString>& suffix;
        const Field<int>& last;
        const Field<bool>& control;
        const Field<Date>& deadline;
        const Field<Date>& done;
    } kinds[] = {
        {vx::table, lastn15, vx::nmestonah, rekv::pre1, rekv::pos1, rekv::pn1, vx::ktr, vx::dkk, vx::dsnk},
        {is::table, lastn16, is::nmestonah, rekv::pre2, rekv::pos2, rekv::pn2, is::kon, is::dsk, is::datisp},
        {vnu::table, lastn19, vnu::nmestonah, rekv::pre3, rekv::pos3, rekv::pn3, vnu::kon, vnu::dsk, vnu::datisp},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.table.name().toStdString());
        EXPECT_EQ(db.count(kind.table), count);
        EXPECT_EQ(db.numbers().next(kind.keys), count + 1);
        // Builds the printed number from the prefix, the digits and the suffix, and asks whether a
        // document carries exactly that text.
        const auto numbered = [&](int counter) {
            const QString number = requisites.text(kind.prefix) + digits(counter) + requisites.text(kind.suffix);
            return db.exists(from(kind.table).where(kind.number == number));
        };
        // The first and the last number must be in use and the one after the last must be free. If
        // the requisites say 60, a document with 60 exists and none has 61.
        EXPECT_TRUE(numbered(1) && numbered(requisites[kind.last]));
        EXPECT_FALSE(numbered(requisites[kind.last] + 1));
        const int controlled = db.count(from(kind.table).where(kind.control));
        // Overdue means under control, past the deadline and with an empty date of completion. A
        // deadline of today is not overdue yet.
        const int overdue =
            db.count(from(kind.table).where(kind.control && kind.deadline < ws.today() && kind.done == Date()));
        EXPECT_THAT(overdue, testing::AllOf(testing::Gt(0), testing::Lt(controlled)));
    }
    for (const Row& document : db.rows(from(vx::table))) {
        // The carrier's code is text on the document but a number in its directory, hence the
        // conversion. The type's code is text on both sides.
        EXPECT_TRUE(db.exists(
            from(sptnos::table)
                .where(sptnos::nn == document.text(vx::nnosit).toInt() && sptnos::namm == document.text(vx::nosit))));
        EXPECT_TRUE(db.exists(
            from(tipdoc::table)
                .where(tipdoc::ntip1 == document.text(vx::ntip) && tipdoc::tipdoc1 == document.text(vx::tip))));
    }
}

/// One register's numbers, as texts: a number that two of its records carry has been given twice.
struct NumberedRegister {
    // Appears only in failure messages, to tell which register broke the rule.
    const char* name;
    // Selects the rows whose numbers must differ from each other. Its table also answers for the
    // register in the check that the list is complete.
    Query records;
    // Gives a row's number as text, so registers with numeric and textual numbers can share one
    // loop. An empty text means that the row has no number.
    std::function<QString(const Row&)> number;
};

template <class T>
NumberedRegister numbered(const char* name, const Field<T>& field, const Query& records)
{
    // Deleted rows are included, so giving a deleted record's number again counts as a repeat. The
    // lambda holds a reference to the field, which must therefore outlive the register; the
    // callers pass fields of the schema.
    return {name, records.withDeleted(), [&field](const Row& row) { return row.text(field).trimmed(); }};
}

template <class T>
NumberedRegister numbered(const char* name, const Field<T>& field)
{
    // For registers in which all rows of the field's table take part.
    return numbered(name, field, from(field.table()));
}

TEST_F(Sample, GivesNoNumberOfAnyRegisterTwice)
{
    // Some entries narrow their rows. A contract whose counter value is 0 is left out, or several
    // such rows would look like repeats of 0, and rows flagged `his` are left out so that a number
    // on one is no repeat of the current row's.
    const NumberedRegister registers[] = {
        numbered("assignments", poruch::npor),
        numbered("legal department's outgoing", ish::npor),
        numbered("powers of attorney", dover::ndov),
        numbered("counterparties", prdspka::nn, from(prdspka::table).where(!prdspka::his)),
        numbered("pre-contract numbers", preddog::nreg),
        numbered("contract registration numbers", preddog::fullnom),
        numbered("contract counter values", preddog::rnomer, from(preddog::table).where(preddog::rnomer != 0)),
        numbered("complaints", shall::nreg),
        numbered("pre-trial claims", preten::npret),
        numbered("claims' keys", ysk::nn),
        numbered("claims' registration numbers", ysk::nndop),
        numbered("writs of execution", yskispol::nn1),
        numbered("offers", kpvx::nom),
        numbered("incoming documents", vx::nmestonah),
        numbered("incoming keys", vx::nom),
        numbered("outgoing documents", is::nmestonah),
        numbered("outgoing keys", is::nomis),
        numbered("internal documents", vnu::nmestonah),
        numbered("internal keys", vnu::nomis),
        numbered("HR orders", prikj::nom),
        numbered("labour contracts", trudog::nom),
        numbered("employee numbers", sotr::nfam, from(sotr::table).where(!sotr::his)),
        numbered("personnel numbers", sotr::tn, from(sotr::table).where(!sotr::his)),
    };
    // Every table whose records name their readers is a register's journal, which the list holds.
    std::set<const Table*> listed;
    for (const NumberedRegister& each : registers)
        listed.insert(&each.records.table());
    for (const Table* table : wholeSchema().tables()) {
        // A new table with a slot set fails here until it has an entry in the list above, so its
        // numbers cannot go unchecked unnoticed.
        if (table->slotSet()) {
            EXPECT_TRUE(listed.contains(table)) << table->name().toStdString();
        }
    }
    for (const NumberedRegister& each : registers) {
        // Started afresh for each register, as the same number in two registers is allowed.
        QSet<QString> seen;
        QStringList twice;
        db.forEach(each.records, [&](const Row& row) {
            const QString number = each.number(row);
            // Several records without a number are not repeats of each other.
            if (number.isEmpty())
                return;
            if (seen.contains(number))
                twice += number;
            seen.insert(number);
        });
        // A register with fewer than two different numbers could hardly show a repeat, so it fails
        // instead of passing without a real check.
        EXPECT_GT(seen.size(), 1) << each.name;
        EXPECT_TRUE(twice.isEmpty()) << each.name << ": " << twice.join(' ').toStdString();
    }
}

TEST_F(Sample, LeavesTheBranchsCountersPastTheNumbersTheyHaveGiven)
{
    const Row branch = db.first(rowsWith(chbas::nn, 1));
    // Must come before the calls below, which read the settings to find which numbers are held.
    ws.settings.basaooo = 1;
    const auto highest = [&](const HeldNumbers& held) {
        // Where nothing is held, the number of a default HeldNumber takes its place.
        return db.numbers().highestHeld(held).value_or(HeldNumber{}).number;
    };
    // The counters of orders and contracts hold the next number to give, so they must be above the
    // highest in use. The personnel counter may also equal it, hence the weaker comparison two
    // lines down.
    EXPECT_GT(branch[chbas::nompri], highest(employees::heldOrderNumbers(ws.settings, branch)));
    EXPECT_GT(branch[chbas::nomdog], highest(employees::heldContractNumbers(ws.settings, branch)));
    EXPECT_GE(branch[chbas::tabno], highest(employees::heldPersonnelNumbers(ws.settings)));
    EXPECT_GT(highest(employees::heldOrderNumbers(ws.settings, branch)), count) << "the orders run past the hirings";
}

/// The branch's HR orders that a field of some records carries, with the date of each.
struct OrderField {
    const char* name;
    // Already limited to rows that carry an order, so each row read counts as one order.
    Query records;
    // Returns the order's number as written and its date, which lets plain fields and cited texts
    // be read alike.
    std::function<std::pair<QString, Date>(const Row&)> order;
};

OrderField orderField(const char* name, const Field<QString>& number, const Field<Date>& date,
                      const Filter& records = everyRow())
{
    // The query is built from the number's table, so the date field must belong to the same table.
    // Rows without a number are dropped, and deleted ones are kept because their orders used up a
    // number.
    return {name, from(number.table()).where(records && !isEmpty(number)).withDeleted(),
            [&number, &date](const Row& row) { return std::pair(row.text(number).trimmed(), Date(row[date])); }};
}

/// Orders cited with their dates in a text that `pattern` reads.
OrderField citedOrder(const char* name, const Field<QString>& text, const QString& pattern)
{
    const QRegularExpression citation(pattern);
    // The expression is copied into the lambda, since the local one is gone by the time the query
    // is read. The field is held by reference. The pattern must name its groups `number` and `on`.
    return {name, from(text.table()).where(!isEmpty(text)).withDeleted(), [&text, citation](const Row& row) {
                const QRegularExpressionMatch match = citation.match(row.text(text));
                // From "№ 7-к от 03.04.2025" this takes "7-к" and 3 April 2025. A text that does
                // not fit gives an empty number and an invalid date.
                return std::pair(match.captured("number"), Date(QDate::fromString(match.captured("on"), "dd.MM.yyyy")));
            }};
}

/// The orders of one series by their running numbers, with their dates. Adds to `twice` each number met again.
std::map<int, Date> ordersOf(const Store& db, std::span<const OrderField> fields, const Composition& composition,
                             QStringList& twice)
{
    // Shared by all the fields passed in, so a number used by a transfer and again by a leave is
    // found as a repeat.
    std::map<int, Date> orders;
    for (const OrderField& field : fields) {
        int numbers = 0;
        db.forEach(field.records, [&](const Row& row) {
            const auto [number, on] = field.order(row);
            // Takes the running number out of the full text according to the prefix and suffix. A
            // text of another series is reported with its field and is not added.
            const std::optional<int> counter = composition.numberIn(number);
            EXPECT_TRUE(counter) << field.name << ": " << number.toStdString();
            // emplace() does not overwrite, so the first date of a repeated number stays and the
            // number itself goes to `twice`.
            if (counter && !orders.emplace(*counter, on).second)
                twice += number;
            ++numbers;
        });
        // Each field must supply at least one order, otherwise a field that the sample stopped
        // filling would go unnoticed.
        EXPECT_GT(numbers, 0) << field.name;
    }
    return orders;
}

// The orders that the screens number take the branch's one counter, the transfers' and the leaves' too: none twice
// across the fields that it feeds, each after the orders of earlier dates, each once in the journal. The orders that
// the officer types have a series of their own, which the counter cannot give again.
TEST_F(Sample, NumbersTheBranchsOrdersFromItsOneCounterInDateOrder)
{
    const OrderField numbered[] = {
        orderField("hiring", sotr::nprtru, sotr::dapri, !sotr::his),
        orderField("dismissal", sotr::npruvol, sotr::dapruv, !sotr::his),
        orderField("transfer", perev::npri, perev::dapri),
        orderField("award", poosh::ndoc, poosh::datpoo),
        orderField("penalty", vsiska::ndoc, vsiska::datvsi),
        orderField("leave", otpusk1::plus, otpusk1::dapri),
    };
    // These orders are kept apart because they are read with a different composition and must not
    // use up numbers of the branch's counter.
    const OrderField typed[] = {
        orderField("combined duties", spsovme::nom, spsovme::datt),
        citedOrder("trip", koma::prikaz, R"(^№ (?<number>\S+) от (?<on>\d\d\.\d\d\.\d{4})$)"),
        citedOrder("rank", klass::osnov, R"(^Приказ от (?<on>\d\d\.\d\d\.\d{4}) № (?<number>\S+)$)"),
    };
    const Row branch = db.first(rowsWith(chbas::nn, 1));
    // Built from the branch's own prefix and suffix, so the test follows the settings in the
    // store.
    const Composition counted{branch.text(chbas::prefpri1).trimmed(), branch.text(chbas::prefpri2).trimmed()};
    // The two series are told apart by this part. If it were equal, the typed numbers could be
    // read as the counter's, and the checks below would prove nothing.
    ASSERT_NE(counted.back(), sample::OrderBook::typedOrders.back());
    // The map is sorted by number, so starting at 1 and ending at the size rules out gaps: 1, 2, 4
    // has the size 3 but ends at 4. Orders of the same date may follow each other.
    const auto fromOne = [](const std::map<int, Date>& orders) {
        // Leaves early because reading the first or last element of an empty map is undefined.
        if (orders.empty())
            return ADD_FAILURE() << "no orders";
        EXPECT_EQ(orders.begin()->first, 1);
        EXPECT_EQ(orders.rbegin()->first, int(orders.size())) << "no number left out";
        EXPECT_TRUE(std::ranges::is_sorted(orders | std::views::values)) << "numbered in the order of their dates";
    };
    QStringList twice;
    const std::map<int, Date> orders = ordersOf(db, numbered, counted, twice);
    fromOne(orders);
    // The branch keeps the next number to give: after orders 1 to 200 it must stand at 201.
    EXPECT_EQ(branch[chbas::nompri], int(orders.size()) + 1);
    fromOne(ordersOf(db, typed, sample::OrderBook::typedOrders, twice));
    EXPECT_TRUE(twice.isEmpty()) << twice.join(' ').toStdString();

    std::map<int, Date> journal;
    int id = 0;
    // Read by key, which is the order of registration, so numbers and keys can both be required to
    // rise from row to row.
    for (const Row& order : db.rows(from(prikj::table).orderedBy(prikj::nn))) {
        // A number that cannot be read becomes 0, which fails the next expectation instead of
        // being skipped.
        const int number = counted.numberIn(order[prikj::nom]).value_or(0);
        EXPECT_GT(number, journal.empty() ? 0 : journal.rbegin()->first) << "registered in the order of the numbers";
        journal.emplace(number, order[prikj::datt]);
        EXPECT_GT(order[prikj::nn], id);
        id = order[prikj::nn];
    }
    // Equality of the maps covers both directions: an order missing from the journal, an extra
    // journal row and a differing date all fail.
    EXPECT_TRUE(journal == orders) << "each order once, with its record's date";
    // `id` holds the last key read, and the stored counter must be exactly one past it.
    EXPECT_EQ(db.first(from(priklnn::table))[priklnn::pn], id + 1);
}

/// The names that the declarations give the field, as its first value or in its table's first rows: the program's own
/// templates, which it puts into their folder as it starts.
QStringList declaredNames(const FileName& field)
{
    QStringList names{std::get<QString>(field.initial())};
    // Asked first because not every table declares starting rows.
    if (field.table().hasFirstRows()) {
        for (const Values& row : field.table().firstRows()) {
            for (const Assignment& each : row) {
                // Compares addresses, so a field of the same name in another table does not match.
                if (each.field == &field)
                    names += std::get<QString>(each.value);
            }
        }
    }
    return names;
}

TEST_F(Sample, StoresEveryFileThatARecordNames)
{
    // Fields of stored files that the sample leaves empty: one of a new register is filled, or named here.
    const std::set<QString> leftEmpty{
        // The counterparties' documents beyond the charter's pages and the registration certificate.
        "prdspka.file2", "prdspka.file3", "prdspka.file4", "prdspka.file5", "prdspka.file6", "prdspka.file7",
        "prdspka.file8", "prdspka.file9", "prdspka.file10", "prdspka.mrp", "prdspka.pisogrn", "prdspka.postuch",
        "prdspka.protbux", "prdspka.protgen", "prdspka.rekvisit", "prdspka.reshimns", "prdspka.spadr", "prdspka.spotz",
        "prdspka.svimns", "ustav.foto", "balans.foto", "balans.pdf", "for2.foto", "for2.pdf", "licens.foto",
        "licens.pdf", "proch.foto", "proch.pdf", "uchdog.foto", "uchdog.pdf",
        // The employees' scans beyond the passport and the portrait.
        "fpas.foto", "ftru.foto", "ftru.pdf", "fvoen.foto", "fvoen.pdf", "fzpas.foto", "fzpas.pdf", "prdkaf.pdf",
        "sotr.pdf2", "sotr.pdf4", "sotr.pdf5", "medob.pdf", "dolinstr.foto1", "dopdok.foto1",
        // The rest, register by register.
        "dover.foto1", "dover.foto2", "preddog.file", "prddops.pdf", "yskapel.file", "yskkass.file", "ysknadz.file",
        "vxpril.foto", "vnpril.foto", "dopfiles.file"};
    // The folders of stored files lie beside the database, so the data folder is derived from its
    // path.
    const QString data = QFileInfo(db.path()).absolutePath();
    // Accepts a name that has no path and a file in the store. A picture must also load, so an
    // empty or damaged one fails, while a PDF only has to exist.
    const auto stored = [](const FileStore& store, const QString& name) {
        if (!isBareName(name) || !store.has(name))
            return false;
        static const QRegularExpression picture(R"(\.(jpe?g|png|bmp|tiff?)$)",
                                                QRegularExpression::CaseInsensitiveOption);
        return !picture.match(name).hasMatch() || !QImage(store.pathOf(name)).isNull();
    };
    for (const FileName* field : wholeSchema().fileNames()) {
        const QString place = field->table().name() + '.' + field->name();
        // Only the one column is loaded, and deleted rows are included, so their files must exist
        // too.
        const std::vector<Row> rows = db.rows(from(field->table()).withDeleted().where(*field != QString()), {field});
        // Works both ways: a field without names must be listed above, and a listed field must
        // have none. Whoever starts to fill a field in the sample has to take it off the list.
        EXPECT_EQ(rows.empty(), leftEmpty.contains(place)) << place.toStdString();
        const FileStore store(data, folderCalled(field->folder()));
        const QStringList templates = declaredNames(*field);
        for (const Row& row : rows) {
            const QString name = row.text(*field);
            // A template's name passes without its file, because sample::fill() is not what puts
            // the templates in place.
            EXPECT_TRUE(templates.contains(name) || stored(store, name))
                << place.toStdString() << ": " << name.toStdString();
        }
    }
    // The file's own number, from its counter, ends the name, and the counter has moved past it.
    struct Pages {
        // Joins the field that holds a page's file name with the page's number and the counter
        // that gave it.
        const Field<QString>& file;
        const Field<int>& dopn;
        const Counter& counter;
    };
    for (const auto& [file, dopn, counter] :
         {Pages{kpfot::dop1, kpfot::dopn, lnn27}, Pages{prddopf::dop1, prddopf::dopn, lnn2},
          Pages{yfot::dop1, yfot::dopn, lnn32}, Pages{pretf::dop1, pretf::dopn, lnpretf}}) {
        // Takes what follows the last "a" and stops at the first dot: "12a27.jpg" gives "27.jpg",
        // then 27, which must equal the page's own number.
        for (const Row& page : db.rows(from(file.table())))
            EXPECT_EQ(page.text(file).section('a', -1).section('.', 0, 0).toInt(), page[dopn]);
        EXPECT_GT(db.numbers().next(counter), db.max(dopn, from(file.table())));
    }
}

/// Whether a counter that names files of the field's folder reads a number in the name.
bool isCarriedByACounter(const FileName& field, const QString& name)
{
    // Both conditions must hold for the same entry: a counter that reads the name but numbers
    // files of another folder does not count.
    return std::ranges::any_of(wholeSchema().counters(), [&](const Counter* counter) {
        const HeldNumbers held = counter->numbered();
        return std::ranges::any_of(held.stored(), [&](const HeldNumbers::Stored& stored) {
            return stored.folder == field.folder() && stored.carried(name);
        });
    });
}

// A field that names stored files is declared so, with its folder, and the counter whose number its names carry
// passes over them: found from the files that the sample's records name, each under the name its screen gives.
TEST_F(Sample, DeclaresEveryFieldThatNamesAStoredFileWithItsFolderAndTheCounterThatNumbersIt)
{
    const QDir data = QFileInfo(db.path()).absoluteDir();
    // A multi-hash, because the same file name may stand in several folders. Names keep their
    // letter case here, so a record must match its file letter for letter.
    QMultiHash<QString, QString> foldersOf;
    for (const QString& folder : dataSubfolders()) {
        for (const QString& name : QDir(data.filePath(folder)).entryList(QDir::Files))
            foldersOf.insert(name, folder);
    }
    int named = 0;
    for (const Table* table : wholeSchema().tables()) {
        for (const AnyField* field : table->fields()) {
            if (field->kind() != Kind::Text)
                continue;
            // Looks the field up by address among the table's declared file fields. No match
            // leaves a null pointer, which is an error only if a value turns out to name a file.
            const auto declared = std::ranges::find_if(table->fileNames(),
                                                       [field](const FileName* fileName) { return fileName == field; });
            const FileName* fileName = declared == table->fileNames().end() ? nullptr : *declared;
            const std::string place = table->name().toStdString() + '.' + field->name().toStdString();
            for (const Row& row : db.rows(from(*table).withDeleted(), {field})) {
                const QString name = row.text(*field);
                // Ordinary texts end here. Only a value equal to the name of an existing file
                // makes the field a file field for this test.
                if (name.isEmpty() || !foldersOf.contains(name))
                    continue;
                ++named;
                // Must stop the test rather than only record a failure, because the lines after it
                // dereference the pointer.
                ASSERT_TRUE(fileName) << place << " names " << name.toStdString() << " and is no FileName";
                EXPECT_TRUE(foldersOf.values(name).contains(fileName->folder()))
                    << place << ": " << name.toStdString() << " is not in " << fileName->folder().toStdString();
                // Applies only to fields whose names come from a counter. One with another way of
                // naming passes without a counter that reads it.
                EXPECT_TRUE(fileName->naming() != FileName::Naming::ByCounter || isCarriedByACounter(*fileName, name))
                    << place << ": no counter of " << fileName->folder().toStdString() << " reads "
                    << name.toStdString();
            }
        }
    }
    // Makes sure that the scan met a good number of names. With the folders empty no value would
    // match, and the loop would pass without a single check.
    EXPECT_GT(named, 100);
}

} // namespace
} // namespace tarvel
