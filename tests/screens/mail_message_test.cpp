/*
 * Files a letter that belongs to a record and checks what comes of it: the packed letter, the rows
 * in the database and the copies in the mail folder. The fixture holds a RecordMail and a
 * MailDraft, which a test alters before a MailMessage files the draft and then packs it. Queries
 * made by messagesOf(mail) read the same `mail`, so a later change to it changes which rows they
 * find. The last two tests file nothing and check the lookups of branches and employees.
 */
#include "screens/mail_message.h"

#include "data/attorney.h"
#include "data/hr.h"
#include "data/mail.h"
#include "support/planted.h"
#include "support/workstation_test.h"

namespace tarvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MailMessageTest : public WorkstationTest {
protected:
    // Hidden files count too, so a copy left under a dotted name would show. The names come
    // sorted, not in the order of attachment.
    QStringList copies() const { return QDir(mailFolder.path()).entryList(QDir::Files | QDir::Hidden); }

    // An attachment outside the mail folder would come out with "../" in its name and so fail the
    // comparison with a plain one.
    QStringList attached(const Letter& letter) const
    {
        QStringList names;
        for (const QString& path : letter.attachments)
            names << QDir(mailFolder.path()).relativeFilePath(path);
        return names;
    }

    MailMessage::Parcel fileAndPack()
    {
        MailMessage message(ws, mail);
        message.file(draft);
        return message.pack();
    }

    const FileStore mailFolder{folder.path(), Folder::mail};
    const FileStore photos{folder.path(), Folder::photos};
    // The three keys differ, so that one written to another's column shows.
    RecordMail mail{
        .composer = "vvsoobd",
        .archive = "soobshad",
        .nn = 7,
        .party = {.adresat = 50, .name = "Тверь", .address = "", .dopnom = 3, .dopnom1 = 4, .events = {}},
    };
    // The "<" and the line break tell the letter's HTML from the plain text that is archived.
    MailDraft draft{.from = "law@example.org", .to = "tver@example.org", .subject = "Тема", .text = "a < b\nи всё"};
};

TEST_F(MailMessageTest, CopiesCountsAndListsTheChosenKinds)
{
    plant(photos, "scan.1.jpg", "scan");
    // The kind not chosen names the same scan as the first, so a failure to skip it would show as
    // one more copy. The third kind gives a full path instead of a folder of the store.
    mail.kinds = {
        {1, "Фото", {{Folder::photos, "scan.1.jpg", "фото", "лист <1>"}, {Folder::photos, "", "фото", "пусто"}}},
        {2, "Не выбрано", {{Folder::photos, "scan.1.jpg", "доп.", ""}}},
        {3, "Файлы", {{{}, outsideFile("README"), "файл офиса", "записка"}}},
    };
    draft.kinds = {1, 3};
    ws.user.podpispolz = "<br><br>Юрист";
    MailMessage message(ws, mail);
    message.addFile(outsideFile("смета.xlsx"));

    message.file(draft);
    const Letter letter = message.pack().letter;

    // The numbers follow the list in the letter's text, not the kinds: the added file is 1, the
    // scan 2, README 3. The number goes before the last extension, or at the end where there is
    // none.
    EXPECT_THAT(attached(letter), ElementsAre("scan.1_2.jpg", "README_3", "смета_1.xlsx"));
    EXPECT_THAT(copies(), testing::UnorderedElementsAreArray(attached(letter)));
    EXPECT_EQ(letter.html,
              "a &lt; b<br>и всё<br><br><hr>Вложенные файлы:<br>смета_1.xlsx - смета<br>scan.1_2.jpg - лист &lt;1&gt;"
              "<br>README_3 - записка<br><br>Юрист");
    const Row row = db.first(messagesOf(mail));
    EXPECT_EQ(row[soob::soobsh],
              "a < b\nи всё\n\nВложенные файлы:\nсмета_1.xlsx - смета\nscan.1_2.jpg - лист <1>\nREADME_3 - записка");
    // The fourth flag and count stand for the file added by hand, the others for the kinds by
    // number.
    EXPECT_THAT((std::array{row[soob::dop1], row[soob::dop2], row[soob::dop3], row[soob::dop4]}),
                ElementsAre(true, false, true, true));
    EXPECT_THAT((std::array{row[soob::kol1], row[soob::kol2], row[soob::kol3], row[soob::kol4]}),
                ElementsAre(1, 0, 1, 1))
        << "a nameless file is not attached, so not counted";
    EXPECT_THAT((std::array{row[soob::nn], row[soob::dopnom], row[soob::dopnom1]}), ElementsAre(7, 3, 4));
    EXPECT_EQ(row[soob::status], "");
    EXPECT_EQ(db.last(message.files())[dopfiles::op], "файл офиса");
}

TEST_F(MailMessageTest, IsArchivedOnceThoughFiledTwice)
{
    MailMessage message(ws, mail);
    message.file(draft);
    draft.subject = "Тема, исправленная";
    message.file(draft);

    const std::vector<Row> archived = db.rows(messagesOf(mail));
    // Stops the test here on an empty result, since front() needs a row.
    ASSERT_EQ(archived.size(), 1U);
    EXPECT_EQ(archived.front()[soob::tema], "Тема, исправленная");
}

TEST_F(MailMessageTest, AMissingOrEscapingFileIsNamedAndNeitherCopiedNorRecorded)
{
    // The stray has the very name that a copy of lost.jpg, as the first file, would be given.
    plant(mailFolder, "lost_1.jpg", "stray");
    mail.kinds = {{1, "Фото", {{Folder::photos, "lost.jpg", "", ""}, {Folder::photos, "../lusam.dbc", "", ""}}}};
    draft.kinds = {1};

    const auto parcel = fileAndPack();
    EXPECT_THAT(parcel.missingFiles, ElementsAre("lost.jpg", "../lusam.dbc"));
    EXPECT_THAT(parcel.letter.attachments, IsEmpty());
    const Row message = db.last(soob::table);
    EXPECT_EQ(message[soob::soobsh], draft.text);
    EXPECT_TRUE(message[soob::dop1]) << "the kind was chosen";
    EXPECT_EQ(message[soob::kol1], 0);
    EXPECT_EQ(db.count(dopfiles::table), 0);
    EXPECT_THAT(copies(), ElementsAre("lost_1.jpg")) << "a stray copy is neither sent nor taken for another's";
}

TEST_F(MailMessageTest, GoesToTheFirstAddressAndKeepsThemAll)
{
    // A comma with a space after it ends the address used; a bare comma between two addresses does
    // not, nor does a line break. Outer spaces and a trailing comma are dropped from the address
    // but stay in the archived row.
    const std::pair<QString, QString> cases[] = {
        {"a@x.ru, b@x.ru", "a@x.ru"},
        {"a@x.ru,b@x.ru", "a@x.ru,b@x.ru"},
        {" a@x.ru,", "a@x.ru"},
        {"a@x.ru \nb@x.ru", "a@x.ru \nb@x.ru"},
    };
    for (const auto& [typed, used] : cases) {
        draft.to = typed;
        EXPECT_EQ(fileAndPack().letter.to, used);
        EXPECT_EQ(db.last(soob::table)[soob::email], typed);
    }
}

TEST_F(MailMessageTest, APartyThatIsTheRecordIsToldByItsSecondKey)
{
    mail.nn = {};
    fileAndPack();
    EXPECT_EQ(db.count(messagesOf(mail)), 1);

    // With `nn` empty the query goes by `dopnom`: the row was filed under 3, so asking for 9 finds
    // none.
    mail.party.dopnom = 9;
    EXPECT_EQ(db.count(messagesOf(mail)), 0);
}

TEST_F(MailMessageTest, FindsBranchesByCodeBeforeName)
{
    const RowId byName = db.insert(spruf::table, {{spruf::nnn, 901}, {spruf::naim, "Тверь"}});
    const RowId byCode = db.insert(spruf::table, {{spruf::nnn, 902}, {spruf::naim, "Псков"}});
    // Entered last, yet it must win over both earlier rows when code and name agree; its trailing
    // space must not matter.
    const RowId byBoth = db.insert(spruf::table, {{spruf::nnn, 902}, {spruf::naim, "Тверь "}});

    EXPECT_EQ(findBranch(db, 902, "Тверь").id(), byBoth);
    EXPECT_EQ(findBranch(db, 902, "Орёл").id(), byCode);
    EXPECT_EQ(findBranch(db, 903, "Тверь").id(), byName);
    // A blank name finds nothing, though two rows have the code.
    EXPECT_FALSE(findBranch(db, 902, " "));
}

TEST_F(MailMessageTest, FindsALiveEmployeeEvenWithoutAPatronymic)
{
    const Values kim{{sotr::family, "Ким"}, {sotr::name, "Анна "}};
    // The row marked `his` comes first and has the same name, so taking the first match would give
    // the wrong one.
    db.insert(sotr::table, kim + Values{{sotr::his, true}});
    const RowId live = db.insert(sotr::table, kim);
    // A row without a name, which an empty search must not match.
    db.insert(sotr::table);

    EXPECT_EQ(findEmployee(db, "Ким Анна").id(), live);
    EXPECT_FALSE(findEmployee(db, "Ким"));
    EXPECT_FALSE(findEmployee(db, ""));
}

} // namespace
} // namespace tarvel
