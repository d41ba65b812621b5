/*
 * Checks the words that attorney records turn into: the legal document made from a template, the
 * older document built from runs of text, the month lists and form M2. The fixture stores the
 * organisation's details, issue() stores a record, and each test reads the produced text back from
 * the file, the pages or the runs. Most expected phrases depend on grammatical case, so the
 * details hold genitive forms beside the nominative ones, and changing a stored name changes
 * several phrases at once.
 */
#include "attorney/rules/form_m2.h"
#include "attorney/rules/records.h"
#include "attorney/rules/wording.h"
#include "data/settings.h"
#include "platform/office_programs.h"
#include "support/documents.h"
#include "support/paper.h"
#include "support/planted.h"
#include "support/workstation_test.h"

namespace tarvel::attorney {
namespace {

using namespace dover;
using testing::AllOf;
using testing::ElementsAre;
using testing::Not;

class AttorneyWording : public WorkstationTest {
protected:
    AttorneyWording()
    {
        db.updateFirst({{rekv::naim, "Акционерное общество «Лен»"},
                        {rekv::gorod, "Тверь"},
                        {rekv::dlrukrod, "Генерального директора"},
                        {rekv::rukrod, "Белова Ивана Ильича"},
                        {rekv::krafio, "Белов И.И."},
                        {rekv::chego, "Устава"}});
    }

    // A value in changes takes the place of the usual one for the same field. Without changes each
    // call adds one more record with number 57, which does no harm because the row is read back by
    // its id.
    Row issue(const Values& changes = {})
    {
        const Values usual{{ndov, 57},
                           {razdel, "юр"},
                           {datdov, Date(2025, 3, 1)},
                           {podat, Date(2025, 12, 31)},
                           {fam, "Орлов Павел Львович"},
                           {rodfam, "Орлова Павла Львовича"},
                           {dol, "Ведущий юрисконсульт"},
                           {roddol, "Ведущего юрисконсульта"},
                           {nompas, "2801 123456"},
                           {otkg, "ООО «Нить»"},
                           {schet, "Приказ 4"},
                           {urot, "вести дела;\nполучать письма."}};
        return db.row(table, db.insert(table, usual + changes));
    }

    // Goes through a saved file and not just the field values, so that a field the template lacks
    // shows up as missing text. Each call writes over the same filled.docx.
    QString printdov(const Row& record)
    {
        office::Document document = office::TemplateFolder(ws.pth).open("printdov");
        document.fill(legalDocumentFields(ws, record));
        document.save(folder.filePath("filled.docx"));
        return documentText(folder.filePath("filled.docx"));
    }
};

TEST_F(AttorneyWording, TheLegalDocumentNamesEverybodyInTheRightCase)
{
    const Row record = issue();
    const QString text = printdov(record);

    EXPECT_THAT(text,
                AllOf(Mentions("город Тверь, первое марта две тысячи двадцать пятого года"),
                      Mentions("в лице генерального директора Белова Ивана Ильича, действующего на"),
                      Mentions("уполномочивает ведущего юрисконсульта Орлова Павла Львовича, паспорт 2801 123456"),
                      Mentions("вести дела;\nполучать письма."), Mentions("Подпись Орлова Павла Львовича"),
                      Mentions("по тридцать первое декабря две тысячи двадцать пятого года")));
    for (const QString& value : legalDocumentFields(ws, record))
        EXPECT_THAT(text, Mentions(value)) << "the template has no field for it";
}

TEST_F(AttorneyWording, WomenAndUnusualNamesDeclineToo)
{
    // The participle follows the head's gender: this name gives "действующей", where Белова Ивана
    // Ильича gives "действующего".
    db.updateFirst({{rekv::rukrod, "Шевчук Ольги Ильиничны"}});
    EXPECT_EQ(legalDocumentFields(ws, issue())["Действующего"], "действующей");
    QString older;
    // A phrase may be spread over several runs, so they are joined before it is looked for.
    for (const auto& paragraph : olderDocument(ws, issue({{ndov, 58}})))
        for (const office::Run& run : paragraph.runs)
            older += run.text;
    EXPECT_THAT(older, Mentions("Шевчук Ольги Ильиничны, действующей на основании Устава")) << "in the older one too";

    // Nominative and genitive are stored and the accusative is worked out. It equals the genitive
    // for Коваля Льва, but not for Любовь, whose genitive is Любови, nor for Никиту, whose
    // genitive is Никиты.
    const std::array<QString, 3> names[] = {
        {"Белова-Тульская Мария Ильинична", "Беловой-Тульской Марии Ильиничны", "Белову-Тульскую Марию Ильиничну"},
        {"Шевчук Любовь Петровна", "Шевчук Любови Петровны", "Шевчук Любовь Петровну"},
        {"Дюма Никита Игоревич", "Дюма Никиты Игоревича", "Дюма Никиту Игоревича"},
        {"Коваль Лев Ильич", "Коваля Льва Ильича", "Коваля Льва Ильича"},
    };
    for (const auto& [nominative, genitive, accusative] : names) {
        EXPECT_EQ(legalDocumentFields(ws, issue({{fam, nominative}, {rodfam, genitive}}))["Кого"],
                  "ведущего юрисконсульта " + accusative);
    }
}

TEST_F(AttorneyWording, OurTemplateStillFillsAfterTheSuiteHasSavedIt)
{
    const Row record = issue();
    // Taken before the template is replaced, because printdov() opens whatever file stands under
    // that name at the time.
    const QString before = printdov(record);
    const FileStore shabl(folder.path(), Folder::shabl);
    plantCopy(shabl, convertDocument(shabl.pathOf("printdov.docx"), OfficeFormat::Docx, folder.path()),
              "printdov.docx");

    EXPECT_EQ(printdov(record), before);
}

TEST_F(AttorneyWording, ANameTypedOverDoesNotInheritTheFormerHolder)
{
    // Only the name and the post are typed over, so rodfam still says Орлова Павла and nompas is
    // still his. Both must be left out: the new name stays in the nominative and the passport
    // becomes a blank to fill in. The year 2060 is printed in figures, unlike 2025 above.
    const Row record = issue({{fam, "Орехова Анна Петровна"}, {dol, "Курьер"}, {podat, Date(2060, 1, 2)}});
    EXPECT_THAT(printedPages(paper::Pages(dov(ws, record))), ElementsAre(Not(Mentions("2801"))));
    EXPECT_THAT(printdov(record), AllOf(Mentions("лицо: Орехова Анна Петровна, должность: курьер, паспорт ___"),
                                        Not(Mentions("Павл")), Mentions("по 2 января 2060 года")));
}

TEST_F(AttorneyWording, TheMonthListCountsOnlyWhatTheUserMaySee)
{
    ws.user.svrsv = true;
    ws.user.ispp7 = "Я";
    // Of these four the second is another user's and the third is dated April, which leaves two
    // for March. The places 1 and 2 in the list are counted apart from the records' own numbers, 9
    // and 2.
    issue({{visibility.pop1, "Я"}, {ndov, 9}, {podat, Date()}});
    issue({{visibility.pop1, "Другой"}});
    issue({{visibility.pop1, "Я"}, {datdov, Date(2025, 4, 1)}});
    issue({{visibility.pop3, "Я"}, {ndov, 2}, {razdel, "бух"}});

    const office::LabelledLines list = monthList(ws, 2025, 3);

    EXPECT_EQ(list.heading, "Журнал доверенностей за март 2025 года");
    ASSERT_EQ(list.blocks.size(), 2);
    EXPECT_THAT(list.blocks[0],
                ElementsAre("1. Доверенность №9       тип: юр;", "Действительна с 01.03.2025 по " + Date().printed(),
                            "Лицо, получившее доверенность: Орлов Павел Львович - Ведущий юрисконсульт",
                            "Организация: ООО «Нить»", "Основание: Приказ 4"));
    EXPECT_EQ(olderMonthList(ws, 2025, 3).blocks[1][0], "         2. Доверенность №2      тип:бух;");
}

TEST_F(AttorneyWording, TheOlderDocumentRunsThePowersOn)
{
    QStringList lines;
    QStringList regular;
    // Each paragraph becomes one entry of lines, with its runs joined, while regular gathers the
    // runs that are not bold, to show that nothing else lost its bold type.
    for (const auto& paragraph : olderDocument(ws, issue({{urot, "вести\nдела\n\nи всё"}, {podat, Date()}}))) {
        lines += QString();
        for (const office::Run& run : paragraph.runs) {
            lines.last() += run.text;
            if (!run.font.bold && !run.text.isEmpty())
                regular += run.text;
        }
    }

    EXPECT_EQ(lines[12], "\t\t\t\tДОВЕРЕННОСТЬ №57");
    // A single line break within the powers becomes a space, and an empty line leaves one break.
    // An empty last day leaves a gap before "г.".
    EXPECT_THAT(lines.join('\n'), AllOf(Mentions("уполномочивает  вести дела \nи всё \n\tОрлов Павел Львович несет"),
                                        Mentions("сроком до   г.")));
    EXPECT_THAT(regular,
                ElementsAre("Акционерное общество «Лен»", "Белова Ивана Ильича", "Генеральный директор", "Белов И.И."));
}

TEST_F(AttorneyWording, FormM2HoldsTheRecordsOwnGoods)
{
    db.updateFirst({{orgas::org, "АО «Лен»"}, {orgas::rschet, "40702810"}});
    // Goods belong to a record by its number and not by its row id, so they can be stored before
    // the record. The line for 58 must stay off the page of 57.
    db.insert(sdov::table, {{sdov::ndov1, 57}, {sdov::ntovar, "1"}, {sdov::tovar, "Пряжа"}, {sdov::kol, "сорок"}});
    db.insert(sdov::table, {{sdov::ndov1, 58}, {sdov::tovar, "Краситель"}});

    EXPECT_THAT(
        printedPages(paper::Pages(dov(ws, issue()))),
        ElementsAre(AllOf(Mentions("ДОВЕРЕННОСТЬ № 57"), Mentions("АО «Лен»"), Mentions("40702810"),
                          Mentions("тридцать первое декабря"), Mentions("1 Пряжа сорок"), Not(Mentions("Краситель")))));
}

} // namespace
} // namespace tarvel::attorney
