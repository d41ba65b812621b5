/*
 * Checks the printing of a registration card, from the values taken from a stored row to the
 * document that the office program is given. The first tests call templateFields, contentBlock and
 * standardCardText directly; the later ones press the buttons of cardPrintControls in a dialog and
 * read the preview or the file handed to the launcher. The settings on desk and the box in the
 * dialog decide between the program's own layout, the standard card and a template.
 */
#include "correspondence/card_print.h"

#include "correspondence/rules/card_document.h"
#include "data/attorney.h"
#include "data/card_templates.h"
#include "data/correspondence.h"
#include "data/settings.h"
#include "support/documents.h"
#include "support/paper.h"
#include "support/screen_test.h"
#include "ui/dialog.h"

namespace tarvel::correspondence {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

// Two paragraphs with an empty line between them, the first longer than 75 letters, so that both
// the wrapping and the paragraph break show in the printed card.
const QString content = "Просим сообщить о ходе поставки по договору № 15 от 01.02.2025 и о сроках отгрузки "
                        "оставшейся партии.\n\nОтвет просим дать до конца месяца.";

// Holds one incoming and one outgoing document, stored anew for each test, and a dialog with only
// the print controls in it. The columns left out of the rows matter as much as the filled ones, as
// their blanks are printed too.
class CardPrint : public ScreenTest {
protected:
    CardPrint()
    {
        // The trailing space, like those around some values below, has to be gone in print.
        db.updateFirst({{orgas::org, "ООО «Вектор» "}});
        incoming = db.insert(vx::table, {{vx::nom, 5},
                                         {vx::nmestonah, " ВХ-12 "},
                                         {vx::datt, Date(2025, 3, 5)},
                                         {vx::nosit, "Бумага"},
                                         {vx::tip, "Письмо"},
                                         {vx::otpr, "ООО Альфа"},
                                         {vx::nish, "118"},
                                         {vx::datish, Date(2025, 3, 3)},
                                         {vx::pol, "Иванов И. И."},
                                         {vx::dop5, "О поставке"},
                                         {vx::tema, content},
                                         {vx::dop6, "Петров П. П. (Снабжение)"},
                                         {vx::dop4, "Подготовить ответ"},
                                         {vx::ktr, true},
                                         {vx::dkk, Date(2025, 3, 20)},
                                         {vx::dop1, "1"},
                                         {vx::dop2, "2"}});
        // The second recipient is padded and the third is only spaces, so the printed list must be
        // "ООО Альфа, ЗАО Бета" with no empty item at its end. No control mark is set, which
        // prints as "Не на контроле".
        outgoing = db.insert(is::table, {{is::nomis, 7},
                                         {is::nmestonah, "ИС-7"},
                                         {is::datt, Date(2025, 3, 7)},
                                         {is::vxnom, "ВХ-12"},
                                         {is::dvxo, Date(2025, 3, 5)},
                                         {is::pol, "ООО Альфа"},
                                         {is::doppol2, " ЗАО Бета "},
                                         {is::doppol3, "   "},
                                         {is::namdok, "Ответ о поставке"},
                                         {is::tema, "Сообщаем, что партия отгружена."},
                                         {is::nvxpol, "301"},
                                         {is::dpol, Date(2025, 3, 10)}});
    }

    // Reads the database at each call, so the card prints the row as it is stored at that moment.
    Row row(Kind kind) const
    {
        return kind == Kind::Incoming ? db.row(vx::table, incoming) : db.row(is::table, outgoing);
    }

    void open(Kind kind, bool isReadOnly = false)
    {
        // The captures are by value because the tests go on working with the dialog after open has
        // returned, when its parameters are gone.
        user.run([this, kind, isReadOnly] {
            Dialog card("kartochka", "Карточка");
            card.setContent(Item("Документ"),
                            cardPrintControls(desk, kind, [this, kind] { return row(kind); }, isReadOnly));
            card.run();
        });
    }

    // Needs a document to have been opened before, as it takes the last one.
    QStringList openedDocument() const { return paragraphsOf(launcher.opened.last()); }

    void TearDown() override
    {
        // Closes dialogs that a test left open, several if they lie on one another. The limit of
        // four keeps a dialog that will not close from holding the loop for ever.
        for (int windows = 0; windows < 4 && user.screen().inherits("QDialog"); ++windows)
            user.closeWindow();
    }

    RowId incoming = 0;
    RowId outgoing = 0;
};

TEST_F(CardPrint, TheTemplateFieldsOfBothCardsFollowTheirNumbers)
{
    // The organisation's name is passed with spaces around it here and must come out trimmed as
    // value 100.
    const office::NumberedValues in = templateFields(Kind::Incoming, row(Kind::Incoming), " ООО «Вектор» ");
    const office::NumberedValues out = templateFields(Kind::Outgoing, row(Kind::Outgoing), "ООО «Вектор»");
    EXPECT_EQ(in.size(), 26);
    EXPECT_EQ(out.size(), 22);
    // Numbers 2 and 3 are the same date in two forms. A date that the row lacks, as number 16
    // here, prints as dots with room to write it in by hand, not as an empty text.
    const std::vector<std::tuple<const office::NumberedValues*, int, QString>> cases{
        {&in, 1, "ВХ-12"},
        {&in, 2, "05.03.2025"},
        {&in, 3, "5 марта 2025 года"},
        {&in, 11, content},
        {&in, 16, "  .  .    "},
        {&in, 18, "На контроле"},
        {&in, 25, "20.03.2025"},
        {&in, 100, "ООО «Вектор»"},
        {&out, 33, "7 марта 2025 года"},
        {&out, 38, "ООО Альфа, ЗАО Бета"},
        {&out, 44, "Не на контроле"},
        {&out, 50, "301"},
        {&out, 51, "10.03.2025"},
        {&out, 100, "ООО «Вектор»"},
    };
    for (const auto& [values, number, expected] : cases)
        EXPECT_EQ(values->value(number), expected) << number;
}

TEST_F(CardPrint, AContentBlockIsATabAndLinesOfSeventyFiveLettersWithAParagraphAfterEachEmptyLine)
{
    EXPECT_EQ(contentBlock(""), "\t");
    EXPECT_EQ(contentBlock("  \n "), "\t");
    // A space follows each line, the empty one included, which gives the two spaces before the
    // paragraph break.
    EXPECT_EQ(contentBlock("Первое\n\nВторое"), "\tПервое  \rВторое ");
    const QString longLine = QString("слово ").repeated(20).trimmed(); // 119 letters
    // Twelve words with their spaces take 72 letters and a thirteenth would reach 77, so the line
    // ends after the twelfth. The break itself leaves only a space.
    EXPECT_EQ(contentBlock(longLine), "\t" + QString("слово ").repeated(12) + QString("слово ").repeated(8));
    // A word longer than a line is cut: 80 letters become 75 and 5.
    EXPECT_EQ(contentBlock(QString(80, u'я')), "\t" + QString(75, u'я') + " яяяяя ");
}

// The two programs differ in more than the file format, and the differences are kept exactly:
// blank paragraphs, the number of spaces after a label or in the title, and whether the content
// shares a paragraph with its label.
TEST_F(CardPrint, TheStandardCardSetsItsLinesAsEachProgramHasThem)
{
    const QStringList word =
        standardCardText(Kind::Incoming, row(Kind::Incoming), "ООО «Вектор»", office::Suite::Microsoft);
    // This line has 73 letters; with «отгрузки» it would have 82, past the limit of 75.
    const QString firstPart = "\tПросим сообщить о ходе поставки по договору № 15 от 01.02.2025 и о сроках ";
    EXPECT_THAT(word,
                ElementsAre("Карточка  входящего документа организации:  ООО «Вектор»", "", "Входящий №:     ВХ-12", "",
                            "Дата входящего:     05.03.2025", "Носитель:     Бумага", "Тип документа:    Письмо",
                            "Отправитель:     ООО Альфа", "№ исходящего:     118", "Дата исходящего:     03.03.2025",
                            "Получатель:     Иванов И. И.", "", "Наименование:     О поставке",
                            "Краткое содержание:     " + firstPart + "отгрузки оставшейся партии.  ",
                            "Ответ просим дать до конца месяца. ", "", "Исполнитель:     Петров П. П. (Снабжение)",
                            "Дата получения документа исполнителем:       .  .    ",
                            "Дата наложения резолюции:       .  .    ", "Резолюция:     Подготовить ответ",
                            "Наш исх №:     ", "Дата нашего Исх.:       .  .    ", "Дата контроля:     20.03.2025",
                            "Дата исполнения:       .  .    ", "Отметка об исполнении:     ", "Местонахождение:     ",
                            "Кол-во экземпляров:     1", "Кол-во листов :     2", "Номера страниц:     "));

    const QStringList open = standardCardText(Kind::Incoming, row(Kind::Incoming), "ООО «Вектор»", office::Suite::Open);
    EXPECT_THAT(open.mid(0, 5),
                ElementsAre("Карточка  входящего документа организации:  ООО «Вектор»", "", "Входящий №:     ВХ-12",
                            "Дата входящего: 05.03.2025", "Носитель:     Бумага"));
    // Here the label stands alone and the content begins in a paragraph of its own, unlike in the
    // Word card.
    EXPECT_THAT(open, Contains("Краткое содержание:     "));
    EXPECT_THAT(open, Contains(firstPart + "отгрузки оставшейся партии.  "));
    EXPECT_EQ(open.last(), "") << "the open suite ends with a paragraph break";

    const QStringList outgoingWord =
        standardCardText(Kind::Outgoing, row(Kind::Outgoing), "ООО «Вектор»", office::Suite::Microsoft);
    EXPECT_EQ(outgoingWord.first(), "Карточка исходящего документа организации:  ООО «Вектор»");
    // Only the presence of these lines is checked, not their order.
    EXPECT_THAT(outgoingWord, IsSupersetOf({"Получатель:     ООО Альфа, ЗАО Бета", "Контроль:     Не на контроле",
                                            "№ входящего получателя:     301", "Дата получения:     10.03.2025"}));
    EXPECT_EQ(standardCardText(Kind::Outgoing, row(Kind::Outgoing), "ООО «Вектор»", office::Suite::Open).first(),
              "Карточка  исходящего документа организации:  ООО «Вектор»");
}

TEST_F(CardPrint, TheLayoutPreviewsTheCardAndTheOfficeBoxMakesTheStandardCard)
{
    // Decides which program the box names: false gives "В MS Word", true gives "В OO Writer".
    desk.settings.oof = false;
    open(Kind::Incoming);
    EXPECT_TRUE(user.sees("В MS Word"));
    user.click("Печать карточки");
    EXPECT_THAT(previewedText(user), AllOf(Mentions("Карточка входящего документа № ВХ-12"), Mentions("ООО «Вектор»"),
                                           Mentions("Отправитель ООО Альфа"), Mentions("Ответ просим дать")));
    user.closeWindow();

    user.click("В MS Word");
    // A preview exists only for the program's own layout, so ticking the box disables its button
    // and unticking it below enables it again.
    EXPECT_FALSE(user.canUse("Просмотр"));
    user.click("Печать карточки");
    user.expectNotice("ПОДОЖДИТЕ! Идет формирование данных для WORD");
    // The expected text comes from the same function that the test above checks line by line, so
    // this shows only that the dialog passes on the right row, name and suite.
    EXPECT_EQ(openedDocument(),
              standardCardText(Kind::Incoming, row(Kind::Incoming), "ООО «Вектор»", office::Suite::Microsoft));
    user.click("В MS Word");
    EXPECT_TRUE(user.canUse("Просмотр"));
}

TEST_F(CardPrint, WithTheirOwnTemplatesTheCardsFillThemAndAMissingOneIsNamed)
{
    // With this setting the office box fills the user's own template instead of making the
    // standard card.
    desk.settings.logus8 = true;
    desk.settings.oof = true;
    // Printing changes nothing in the document, so a read-only card offers it too.
    open(Kind::Outgoing, true);
    EXPECT_TRUE(user.sees("В OO Writer"));
    user.click("В OO Writer");
    user.click("Печать карточки");
    EXPECT_THAT(openedDocument(), IsSupersetOf({"ООО «Вектор»", "№ ИС-7 от 7 марта 2025 года", "ВХ-12 от 05.03.2025",
                                                "ООО Альфа, ЗАО Бета", "Сообщаем, что партия отгружена.",
                                                "Дата регистрации: 07.03.2025"}));
    user.closeWindow();

    db.updateFirst({{nast::sh1, "нет такого.dotx"}});
    open(Kind::Incoming);
    user.click("В OO Writer");
    user.click("Печать карточки");
    user.answer("нет шаблона «нет такого.dotx»");
    // The card stays open while the setting changes, and the second message differs from the
    // first: the template's name is read at each print. A file that is missing and a template
    // never chosen are told apart.
    db.updateFirst({{nast::sh1, ""}});
    user.click("Печать карточки");
    user.answer("Не выбран шаблон регистрационной карточки входящих документов");
}

TEST_F(CardPrint, ATemplateOfTheListIsFilledAndTheReadOnlyCardCannotChangeTheList)
{
    // The list pairs a name for the user with a template file; the file is filled from the card's
    // document.
    db.insert(ashabvx::table, {{ashabvx::nam, "Ответ на письмо"}, {ashabvx::shab, "kartvx.docx"}});
    open(Kind::Incoming);
    user.click("Печать шаблона");
    // Stops the test here if the list did not open, as the clicks below rely on it.
    ASSERT_EQ(user.screenName(), "adok1");
    EXPECT_TRUE(user.canUse("Добавить шаблон"));
    user.clickCell(0, "Наименование документа");
    user.click("Ввод");
    // The section call takes the content up to its first line break, that is its first paragraph,
    // since the document is compared paragraph by paragraph.
    EXPECT_THAT(openedDocument(),
                IsSupersetOf(QStringList{"№ ВХ-12 от 5 марта 2025 года", "ООО Альфа", content.section('\n', 0, 0),
                                         "На контроле, дата контроля 20.03.2025"}));
    user.closeWindow();

    open(Kind::Outgoing, true);
    user.click("Печать шаблона");
    // The read-only card opens another form of the list, in which a template can be chosen but the
    // buttons that change the list are not there.
    ASSERT_EQ(user.screenName(), "adok2p");
    EXPECT_FALSE(user.sees("Добавить шаблон"));
    EXPECT_FALSE(user.sees("Удалить шаблон"));
    EXPECT_EQ(user.current("Файл шаблона"), "kartis.docx");
}

} // namespace
} // namespace tarvel::correspondence
