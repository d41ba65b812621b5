/*
 * Tests the rules behind the counterparty screens directly on a workstation and its database:
 * declension of names and positions, versions and their purge, contacts, contracts and the main
 * account. Most of the rules return the values to store rather than storing them, so a test passes
 * these to written and looks at the row read back. A Row is a snapshot, which is why it has to be
 * read again after each write.
 */
#include "counterparties/rules/contact_rules.h"
#include "counterparties/rules/main_account.h"
#include "counterparties/rules/names.h"
#include "data/contracts.h"
#include "data/settings.h"
#include "data/users.h"
#include "support/workstation_test.h"

namespace tarvel::counterparties {
namespace {

using namespace prdspka;
using testing::ElementsAre;

class CounterpartyRules : public WorkstationTest {
protected:
    Row add(const QString& kind, const Values& values)
    {
        return db.row(table, db.insert(table, newRecord(ws, db.numbers().next(lastn11), {"Имя", kind}) + values));
    }

    // Stores the values, if there are some, and returns the fresh row; with no values it is simply
    // a way to read the row again.
    Row written(const Row& row, const Values& values)
    {
        if (!values.empty())
            db.update(row.id(), values);
        return db.row(table, row.id());
    }

    // Joins the case forms in the order of the fields, genitive first, so one comparison shows
    // which of them were filled.
    static QString forms(const Row& row, const CaseFields& cases)
    {
        QStringList texts;
        for (const auto* field : cases.fields)
            texts += row[*field];
        return texts.join('|');
    }
};

TEST_F(CounterpartyRules, DeclinesNamesFromTheDictionariesOfANewDataFolder)
{
    // Each case gives the kind, the name, the short signature and the instrumental form. A word
    // that is not in the dictionaries, such as Зигфрид, stays as it is while its neighbours are
    // declined, and a second ИП inside the name is dropped.
    const std::tuple<QString, QString, QString, QString> cases[] = {
        {person, "Орлов  Павел Ильич", "Орлов П. И.", "Орловым Павлом Ильичом"},
        {person, "Иванов Петр", "Иванов П.", "Ивановым Петром"},
        {person, "Иванов", "Иванов", "Ивановым"},
        {person, "Иванов Зигфрид Васильевич", "Иванов З. В.", "Ивановым Зигфрид Васильевичем"},
        {person, "Орлова Мария Сергеевна", "Орлова М. С.", "Орловой Марией Сергеевна"}, // no gender chosen yet
        {entrepreneur, "ИП ИВАНОВ ОСИП ПЕТРОВИЧ", "ИВАНОВ О. П.", "ИП ИВАНОВЫМ Осипом Петровичем"},
        {entrepreneur, "ИП Юдин ИП Игорь Игоревич", "Юдин И. И.", "ИП Юдиным Игорем Игоревичем"},
        {entrepreneur, "Индивидуальный предприниматель Юдин Игорь Игоревич", "Юдин И. И.",
         "Индивидуальным предпринимателем Юдиным Игорем Игоревичем"},
    };
    for (const auto& [kind, name, signature, instrumental] : cases) {
        Row row = add(kind, {{namek, name}});
        row = written(row, afterName(ws, row));
        EXPECT_EQ(row[krafio], signature);
        EXPECT_EQ(row[tvorit], instrumental);
    }
}

TEST_F(CounterpartyRules, OnlyAChoiceOfGenderOverwritesFormsAndNotAnEntrepreneurs)
{
    // The genitive rukrod and the signature krafio are filled by hand beforehand, to see which
    // rule dares to replace them.
    const Values entered{{namek, "Ким Анна Юрьевна"}, {pol, female}, {rukrod, "своё"}, {krafio, "Ким"}};
    const QString rest = "|Ким Анне Юрьевне|Ким Анну Юрьевну|Ким Анной Юрьевной|Ким Анне Юрьевне";

    Row row = add(person, entered);
    row = written(row, afterName(ws, row));
    // A name fills the four empty forms and leaves the genitive "своё" standing.
    EXPECT_EQ(forms(row, nameCases), "своё" + rest);
    EXPECT_EQ(row[krafio], "Ким");
    // A chosen gender makes all five forms anew, so "своё" gives way to "Ким Анны Юрьевны".
    EXPECT_EQ(forms(written(row, afterGender(ws, row)), nameCases), "Ким Анны Юрьевны" + rest);

    row = add(entrepreneur, entered);
    // For an entrepreneur the gender fills the empty forms but leaves the one entered by hand.
    EXPECT_EQ(forms(written(row, afterGender(ws, row)), nameCases), "своё" + rest);
}

TEST_F(CounterpartyRules, DeclinesPositionsButNotInTheEarlierRelease)
{
    const Row row = add(company, {{dlruk, "генеральный директор"}, {fioruk, "Орлов Иван Ильич"}});
    EXPECT_EQ(forms(written(row, afterPosition(ws, row)), positionCases),
              "Генерального директора|Генеральному директору|Генерального директора|Генеральным директором|"
              "Генеральном директоре");
    // Index 3 is the instrumental, as in the list above; just the first word of the position
    // changes.
    EXPECT_EQ(declinedPosition(db, "Заместитель директора")[3], "Заместителем директора");
    // A position that is not known comes back unchanged in each case.
    EXPECT_EQ(declinedPosition(db, "Староста"), undeclined("Староста"));

    // The same database under the earlier release, so the differences below come from the release
    // alone.
    const Workstation older(db, Release::V28, clock, launcher);
    EXPECT_TRUE(afterPosition(older, row).empty());
    const Row signedRow = written(row, afterName(older, row));
    // There the signature is the whole name from fioruk, without initials, and no case form is
    // filled.
    EXPECT_EQ(signedRow[krafio], "Орлов Иван Ильич");
    EXPECT_EQ(signedRow[rukrod], "");
}

TEST_F(CounterpartyRules, AVersionHoldsTheFieldsOfItsKind)
{
    ws.user.usid = "ОРЛОВА";
    // Each value is a digit of its own, so the joined text shows which fields a version kept: "13"
    // means inn and nomdov, "145" means inn, rsbank and lic.
    const Values filled{{inn, "1"}, {kpp, "2"}, {nomdov, "3"}, {rsbank, "4"}, {lic, "5"}, {user1, "ДРУГОЙ"}};
    for (const auto& [kind, kept] : {std::pair(company, "13"), {person, "145"}, {entrepreneur, "14"}}) {
        const Row original = add(kind, filled);
        saveVersion(ws, original);
        const Row version = db.last(table);
        EXPECT_EQ(version[inn] + version[kpp] + version[nomdov] + version[rsbank] + version[lic], kept);
        // A version points to its counterparty through npor, has nn 0 itself and is signed by the
        // current user, not by the one in the original.
        EXPECT_EQ(std::tuple(version[his], version[npor], version[nn], version[user1]),
                  std::tuple(true, original[nn], 0, QString("ОРЛОВА")));
    }
}

TEST_F(CounterpartyRules, PurgesOldVersionsAndPacksOnlyWhenAlone)
{
    // Thirty days before this moment is 1 March, so a version of 1 March 00:00:00 goes and one
    // made a second later stays.
    clock.moment = QDateTime({2023, 3, 31}, {9, 0});
    ws.user.ispp7 = "Орлова";
    // Logs a user in, adds one version that is due to go, purges, and returns the count of rows
    // without and with those merely marked as deleted.
    const auto purgedOf = [&](const QString& loggedUser) {
        db.insert(syslog::table, {{syslog::dtime, clock.now()}, {syslog::usr, loggedUser}});
        db.insert(table, {{his, true}, {datt, QDateTime({2023, 3, 1}, {0, 0})}});
        purgeVersions(ws);
        return std::pair(db.count(table), db.count(from(table).withDeleted()));
    };
    // A live row is kept however old it is; the purge concerns versions alone.
    db.insert(table, {{datt, QDateTime({2001, 1, 1}, {0, 0})}});
    db.insert(table, {{his, true}, {datt, QDateTime({2023, 3, 1}, {0, 0, 1})}});

    db.updateFirst({{nast::ochk1, 30}});
    EXPECT_EQ(purgedOf(" "), std::pair(3, 3)) << "switched off";
    db.updateFirst({{nast::ochk, true}});
    // The login differs from the current user in letter case alone, so he counts as alone and both
    // old versions leave the file for good.
    EXPECT_EQ(purgedOf("ОРЛОВА"), std::pair(2, 2));
    // With another user logged in, the version is just marked: 2 rows are visible and 3 are still
    // in the file.
    EXPECT_EQ(purgedOf("ЮДИН"), std::pair(2, 3));
}

TEST_F(CounterpartyRules, ARestrictedUserSeesOwnContactsAndContracts)
{
    ws.user.svrsv = true;
    ws.user.ispp7 = "Орлова Анна";
    ws.user.usid = "ОРЛ";
    // Contacts less than three days ahead are due: the one in 2 days is, the one in 3 days is not.
    ws.settings.opopo = 3;
    const Row row = add(company, {});
    // A contact of another manager, due today; the restricted user must neither see it nor have it
    // counted.
    db.insert(hissto::table,
              {{hissto::idd, 1}, {hissto::nnn, 7}, {hissto::menager, "Юдин"}, {hissto::datkon, ws.today()}});
    for (const auto& [days, closed] : {std::pair(2, false), {3, false}, {-5, true}})
        db.update(addContact(ws, row), {{hissto::datkon, ws.today() + days}, {hissto::kl, closed}});
    // A contact left as it was created, which is not due.
    addContact(ws, row);

    std::vector<std::pair<int, bool>> seen;
    for (const Row& contact : db.rows(contactsOf(ws, 1)))
        seen.emplace_back(contact[hissto::nnn], isDue(ws, contact));
    // New contacts are numbered 1 to 4 although the other manager's contact has 7. The third is
    // five days overdue but closed, so it is not due.
    EXPECT_THAT(seen, ElementsAre(std::pair(1, true), std::pair(2, false), std::pair(3, false), std::pair(4, false)));
    EXPECT_EQ(db.count(visibleContacts(ws).where(dueContacts(ws))), 1);

    const Values own = ws.creatorStamp(preddog::visibility);
    db.insert(preddog::table, own + Values{{preddog::nkol, "  1"}});
    db.insert(preddog::table, own + Values{{preddog::nkol, "12"}});
    db.insert(preddog::table, own + Values{{preddog::nkol, "1"}, {preddog::kll, true}});
    db.insert(preddog::table, {{preddog::nkol, "1"}});
    // Only the first contract counts: its number is padded with spaces, while the others belong to
    // 12, are closed or lack this user's stamp.
    EXPECT_EQ(db.count(contractsOf(ws, 1)), 1);
}

TEST_F(CounterpartyRules, ACounterpartysContractsAreFoundAndCountedFromAnIndexAlone)
{
    ws.user.ispp7 = "Орлова Анна";
    for (const bool restricted : {false, true}) {
        ws.user.svrsv = restricted;
        const QStringList plan = db.plan(contractsOf(ws, 1));
        // first below needs a plan that is not empty, so an empty one ends the test here.
        ASSERT_FALSE(plan.isEmpty());
        EXPECT_THAT(plan.first().toStdString(), testing::StartsWith("SEARCH preddog USING"))
            << (restricted ? "restricted" : "unrestricted");
        // Both indexes and query must agree on the columns: a condition on a column outside the
        // index would send the count back to the table.
        EXPECT_TRUE(db.readsIndexesAlone(contractsOf(ws, 1))) << (restricted ? "restricted" : "unrestricted");
    }
}

TEST_F(CounterpartyRules, TheMainAccountNeverOverwritesAPersonsAddressOrPassport)
{
    const Row firm = add(company, {});
    // For a person, bank and rs hold parts of the address and the passport, so his account must go
    // to nambank and rsbank.
    const Row man = add(person, {{bank, "Тверь"}, {rs, "2805"}});
    for (const int number : {1, 2}) {
        db.insert(kontsch::table, {{kontsch::nkon, number}, {kontsch::bank, "Первый"}, {kontsch::rs, "401"}});
        db.insert(kontsch::table, {{kontsch::nkon, number}, {kontsch::bank, "Второй"}, {kontsch::rs, "402"}});
        mirrorMainAccount(db, number);
    }
    // With neither account marked yet, the first one becomes the main account.
    EXPECT_EQ(written(firm, {})[rs], "401");

    makeMainAccount(db, db.last(kontsch::table));
    const Row after = written(man, {});
    EXPECT_THAT((QStringList{after[bank], after[rs], after[nambank], after[rsbank]}),
                ElementsAre("Тверь", "2805", "Второй", "402"));
    // One main account for each of the two counterparties: making the second account main took the
    // mark from the first, or there would be 3.
    EXPECT_EQ(db.count(from(kontsch::table).where(kontsch::osn)), 2);
}

} // namespace
} // namespace tarvel::counterparties
