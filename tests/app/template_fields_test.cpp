/*
 * Fills the program's document templates with known records and reads the results back to check
 * that no placeholder shows. The fixture's constructor puts one record of each kind into the test
 * database, and fillings() pairs each way of filling a template with a text that must come out. A
 * filling gives a Made, whose maker written() runs against the test's folder, where ownTemplate()
 * and inWord97() put users' templates beforehand. The first test takes the whole list through both
 * releases and both office suites. The others look closely at users' own templates and at the
 * personal card.
 */
#include "attorney/rules/wording.h"
#include "claims/rules/placeholders.h"
#include "contracts/rules/placeholders.h"
#include "correspondence/rules/card_document.h"
#include "data/attorney.h"
#include "data/claim_files.h"
#include "data/claims.h"
#include "data/contracts.h"
#include "data/correspondence.h"
#include "data/hr.h"
#include "data/hr_career.h"
#include "data/hr_details.h"
#include "data/hr_reminders.h"
#include "data/settings.h"
#include "employees/forms/rules/personal_card_document.h"
#include "employees/orders/rules/order_forms.h"
#include "employees/vacations/rules/leave_order.h"
#include "office/markup.h"
#include "office/package.h"
#include "platform/office_programs.h"
#include "screens/office_output.h"
#include "support/documents.h"
#include "support/workstation_test.h"

#include <QRegularExpression>

#include <set>

namespace tarvel {
namespace {

using correspondence::Kind;
using office::Suite;

/// A document as one of the program's buttons makes it, from the template that it names.
struct Made {
    // Template's name without its extension. The first test looks up the template's field names by
    // it and collects it to prove that each shipped template was used.
    QString stem;
    // Nothing is produced until written() calls this with the folder in which to look for
    // templates.
    DocumentMaker make;
};

/// One way in which the program fills a template, with a text of the fixture that the document must show.
struct Filling {
    const char* what;
    // Takes the release and the suite because either can change the values or the template. Rows
    // that depend on neither ignore the arguments.
    std::function<Made(const Workstation&, Suite)> made;
    QString shows;
};

// Cuts at the first dot, so "t2formw.dot" gives "t2formw".
QString stemOf(const QString& name)
{
    return name.section('.', 0, 0);
}

/// Every record that a template's values come from, each with something of its own to show.
class TemplateFields : public WorkstationTest {
protected:
    // Each record holds a value found in no other kind of record where possible, so a document
    // that shows it must have been filled from that record.
    TemplateFields()
    {
        db.updateFirst({{chtek::nam, "ООО «Сосны»"}, {chtek::gorod, "Тверь"}});
        db.updateFirst({{nast::grif, "Утверждена приказом № 7"}});
        db.updateFirst({{orgas::org, "ООО «Сосны»"}});
        // Number 12 ties the records together: the transfer, leave, award, penalty and liability
        // rows below repeat it in their `nn`.
        employee = db.row(sotr::table, db.insert(sotr::table, {{sotr::nfam, 12},
                                                               {sotr::family, "Белова"},
                                                               {sotr::name, "Анна"},
                                                               {sotr::name1, "Ильинична"},
                                                               {sotr::dattru, Date(2021, 2, 1)}}));
        transfer = inserted(perev::table, {{perev::detail.nn, 12}, {perev::npri, "П-5"}});
        vacation = inserted(otpusk1::table, {{otpusk1::detail.nn, 12}, {otpusk1::nach, Date(2025, 4, 28)}});
        award = inserted(poosh::table, {{poosh::detail.nn, 12}, {poosh::vidpoosh, "Благодарность"}});
        penalty = inserted(vsiska::table, {{vsiska::detail.nn, 12}, {vsiska::vidvsi, "Замечание"}});
        agreement = inserted(matot::table, {{matot::detail.nn, 12}, {matot::ndog, "М-2"}});
        record = inserted(dover::table, {{dover::ndov, 57}, {dover::fam, "Орлов Павел Львович"}});
        claim = inserted(ysk::table, {{ysk::istez, "ООО «Ручей»"}, {ysk::otvet, "ЗАО «Камень»"}});
        contract = inserted(preddog::table, {{preddog::fullnom, "Д-315"}, {preddog::ispolsog, "АО «Гранит»"}});
        incoming = inserted(vx::table, {{vx::nmestonah, "ВХ-12"}, {vx::otpr, "ООО Альфа"}});
        outgoing = inserted(is::table, {{is::nmestonah, "ИС-7"}, {is::pol, "ООО Бета"}});
        internal = inserted(vnu::table, {{vnu::nmestonah, "ВН-3"}, {vnu::pol, "Отдел кадров"}});
        // Templates of the users' own, each with a field that nothing fills.
        ownTemplate("isk_svoy.docx", "{Истец} против {Ответчик}; {Поле_пользователя}");
        // Only field 6 has a value for an incoming card. Field 99 and the upper-case 31 must print
        // as nothing, which gives "Отправитель: ООО Альфа, , " in the list of fillings.
        ownTemplate("kart_svoy.docx", "Отправитель: {ТекстовоеПоле6}, {ТекстовоеПоле99}, {ТЕКСТОВОЕПОЛЕ31}");
    }

    // Reads the row back by its new id, so callers get it as the database holds it and not just
    // the values passed in.
    Row inserted(const Table& table, const Values& values) { return db.row(table, db.insert(table, values)); }

    /// `typed` is what the user has written over a field's placeholder, by the placeholder; `renamed` the new names
    /// that the user has given fields, by their old ones, which leaves what they show as it was.
    void ownTemplate(const QString& name, const QString& markup, const QMap<QString, QString>& typed = {},
                     const QMap<QString, QString>& renamed = {}) const
    {
        QDir(folder.path()).mkpath("shabl");
        const QString path = folder.filePath("shabl/" + name);
        // Saved as an ordinary document first, because the user's changes below are made in the
        // XML of the finished file.
        office::fromMarkup(markup).save(path);
        office::Package package = office::readPackage(path);
        // A reference, so the replacements change the package that is written back at the end.
        QByteArray& text = package["word/document.xml"];
        // The angle brackets make the placeholder match only where it is the whole text of an
        // element. Replacements run in key order over the same text, so a typed text must not
        // equal a placeholder that has a later entry of its own.
        for (const auto& [placeholder, shown] : typed.asKeyValueRange())
            text.replace(">" + placeholder.toUtf8() + "<", ">" + shown.toUtf8() + "<");
        // The name stands here without braces. The closing quote keeps "ТекстовоеПоле4" from
        // matching the start of "ТекстовоеПоле46".
        for (const auto& [old, now] : renamed.asKeyValueRange())
            text.replace("<w:name w:val=\"" + old.toUtf8() + "\"", "<w:name w:val=\"" + now.toUtf8() + "\"");
        office::writePackage(package, path);
    }

    /// Puts the user's template of `shabl` in the word processor's old binary format in its place, as `name`.
    void inWord97(const QString& template_, const QString& name) const
    {
        // ASSERT_TRUE needs a function that returns void, and on failure it leaves only this
        // function, not the test that called it.
        const QString path = folder.filePath("shabl/" + template_);
        ASSERT_TRUE(QFile::rename(convertDocument(path, OfficeFormat::Word97, folder.path()),
                                  folder.filePath("shabl/" + name)));
        // With the .docx gone, the binary file is the only user's template left under that stem.
        QFile::remove(path);
    }

    // For templates whose fields are found by name. The suite plays no part here, unlike in
    // card().
    static Made named(const QString& stem, const office::FieldValues& values)
    {
        return {stem, filledTemplate(stem, values)};
    }

    // For templates whose fields are found by number. Static, so the lambda in fillings() that
    // calls it needs no `this`.
    static Made card(Kind kind, const Row& document, const QString& stem, Suite suite)
    {
        return {stem, filledNumbered(stem, correspondence::templateFields(kind, document, "ООО «Сосны»"), suite)};
    }

    // The content is worked out at once and copied into the maker, which therefore does not depend
    // on `run` or on the workstation later. The stem comes from the form and the suite together,
    // since the suites can use different templates for one form.
    Made personalCard(employees::CardForm form, const Workstation& ws, Suite suite) const
    {
        const employees::CardRun run{
            .form = form, .suite = suite, .cardDate = Date(2025, 3, 14), .today = ws.today(), .release = ws.release};
        const employees::CardContent content = employees::cardContent(db, employee, run);
        return {stemOf(employees::cardTemplate(form, suite)), [content](const office::TemplateFolder& templates) {
                    return employees::personalCardDocument(content, templates);
                }};
    }

    // One set of values serves the contract, its own text, the invoice, the act, the supplementary
    // agreement and the letter. It joins what comes from the contract's record with what the user
    // would enter for a paper: number 4, the date, 1200 roubles and the subject.
    office::FieldValues contractValues(const Workstation& ws) const
    {
        office::FieldValues values = contracts::fieldValues(contracts::placeholdersOf(ws, contract));
        values.insert(contracts::fieldValues(contracts::paperPlaceholders(
            contract, "4", Date(2025, 3, 3), toValue(Money::fromRoubles(1200)), "Поставка")));
        return values;
    }

    // The values of a claim's document are added from a default-made argument, so the claim's
    // templates are filled as they are when no document has been described.
    office::FieldValues claimValues(const Workstation& ws) const
    {
        office::FieldValues values = claims::claimPlaceholders(ws, claim);
        values.insert(claims::documentPlaceholders({}));
        return values;
    }

    // The list must not outlive the fixture, as many of its lambdas keep `this`. A new template
    // needs a row here, or the first test fails at its last check.
    std::vector<Filling> fillings() const
    {
        using namespace employees;
        // These values are computed while the list is built and copied into the lambda, so they
        // are the same for every release and suite.
        const auto hr = [](const char* stem, const office::FieldValues& values) {
            return [stem, values](const Workstation&, Suite) { return named(stem, values); };
        };
        // Unlike `hr`, puts off computing the values until the workstation is known, because they
        // are read through it.
        const auto contractPaper = [this](const char* stem) {
            return [this, stem](const Workstation& ws, Suite) { return named(stem, contractValues(ws)); };
        };
        // Captures the row by copy: the reference passed in need not last as long as the list.
        const auto numbered = [](Kind kind, const Row& document, const char* stem) {
            return
                [kind, document, stem](const Workstation&, Suite suite) { return card(kind, document, stem, suite); };
        };
        const auto t2 = [this](CardForm form) {
            return [this, form](const Workstation& ws, Suite suite) { return personalCard(form, ws, suite); };
        };
        // The row that the constructor has changed to ООО «Сосны» in Тверь.
        const Row organisation = db.first(chtek::table);
        return {
            {"hiring order", hr("prikt1", orderFields(employee, organisation)), "Белова"},
            {"dismissal order", hr("prikt8", orderFields(employee, organisation)), "Белова"},
            {"labour contract", hr("trudog", orderFields(employee, organisation)), "Белова"},
            {"transfer order", hr("prikt5", transferFields(employee, transfer, organisation)), "Белова"},
            {"leave order",
             [this, organisation](const Workstation& ws, Suite) {
                 // The wording of the leave depends on the release, so it is worked out inside the
                 // lambda and not with the list.
                 const LeavePhrases phrases = leavePhrases(vacation, leavePeriods(vacation, Holidays(), ws.release));
                 return named("prikt6", leaveFields(employee, organisation, vacation, Date(2025, 4, 1), phrases));
             },
             "Белова"},
            {"award order", hr("prikt11", awardFields(employee, organisation, award)), "Белова"},
            {"penalty order", hr("prikvzisk", penaltyFields(employee, organisation, penalty)), "Белова"},
            {"material liability", hr("dogmat", liabilityFields(employee, organisation, agreement)), "Белова"},
            {"power of attorney",
             [this](const Workstation& ws, Suite) {
                 return named("printdov", attorney::legalDocumentFields(ws, record));
             },
             "Орлов"},
            {"statement of claim",
             [this](const Workstation& ws, Suite) { return named(claims::sampleClaimTemplate, claimValues(ws)); },
             "ООО «Ручей»"},
            {"a claim's document from the user's template",
             [this](const Workstation& ws, Suite) { return named("isk_svoy", claimValues(ws)); },
             "ООО «Ручей» против ЗАО «Камень»; "},
            {"contract", contractPaper("printdog"), "Д-315"},
            {"contract's own text",
             [this](const Workstation& ws, Suite) {
                 // Fills a text instead of a template file: the shipped contract with one more
                 // field, {Своё_поле}, for which there is no value. The check for braces shows
                 // whether that field was dropped.
                 return Made{"printdog",
                             filledText(office::shippedTemplate("printdog") + "\n{Своё_поле}.", contractValues(ws))};
             },
             "Д-315"},
            {"invoice", contractPaper("dogschet"), "Д-315"},
            {"act", contractPaper("dogakt"), "Д-315"},
            {"supplementary agreement", contractPaper("dogsogl"), "Д-315"},
            {"letter", contractPaper("dogpismo"), "Д-315"},
            {"incoming card", numbered(Kind::Incoming, incoming, "kartvx"), "ВХ-12"},
            {"outgoing card", numbered(Kind::Outgoing, outgoing, "kartis"), "ИС-7"},
            {"internal card", numbered(Kind::Internal, internal, "kartvn"), "ВН-3"},
            {"incoming card from the user's template", numbered(Kind::Incoming, incoming, "kart_svoy"),
             "Отправитель: ООО Альфа, , "},
            {"personal card T-2", t2(CardForm::T2), "Белова"},
            {"personal card T-2GS", t2(CardForm::T2GS), "Белова"},
            {"list on the blank template",
             [](const Workstation&, Suite suite) {
                 // The blank template has no record behind it; its text comes from the heading and
                 // block composed here.
                 return Made{office::blankTemplate, [suite](const office::TemplateFolder& templates) {
                                 return office::compose({.heading = "Журнал", .blocks = {{"Запись"}}}, suite,
                                                        templates);
                             }};
             },
             "Запись"},
        };
    }

    QString written(const DocumentMaker& make, const QString& name) const
    {
        // A repeated name overwrites the earlier file, so a test that reuses one must read each
        // document before it makes the next.
        const QString path = folder.filePath(name + ".docx");
        // Takes the folder above `shabl`, which is where ownTemplate() leaves its files.
        make(office::TemplateFolder(QDir(folder.path()))).save(path);
        return path;
    }

    // Set once by the constructor, then only read by fillings() and the helpers that make
    // documents.
    Row employee;
    Row transfer;
    Row vacation;
    Row award;
    Row penalty;
    Row agreement;
    Row record;
    Row claim;
    Row contract;
    Row incoming;
    Row outgoing;
    Row internal;
};

/// The names of a template's fields that could not be taken for words of its text.
QStringList fieldNamesOf(const QString& stem)
{
    // Only names with an underscore count: "{Поле_пользователя}" gives "Поле_пользователя", while
    // "{Истец}" is passed over, since that word may rightly stand in the printed text.
    static const QRegularExpression field(R"(\{([^}]*_[^}]*)\})");
    QStringList names;
    for (const QRegularExpressionMatch& match : field.globalMatch(office::shippedTemplate(stem)))
        names += match.captured(1);
    return names;
}

// Makes 96 documents: 24 rows of fillings(), in two releases and two suites.
TEST_F(TemplateFields, NoDocumentOfAnyTemplateShowsAFieldThatGotNoValue)
{
    // Shares the database, clock and launcher with `ws`, so the release is the only difference
    // between the two.
    const Workstation release28{db, Release::V28, clock, launcher};
    std::set<QString> stems;
    int made = 0;
    // The cast gives both pointers one type, without which the type of the braced list could not
    // be deduced.
    for (const Workstation* release : {static_cast<const Workstation*>(&ws), &release28}) {
        for (const Suite suite : {Suite::Open, Suite::Microsoft}) {
            for (const Filling& filling : fillings()) {
                const Made document = filling.made(*release, suite);
                SCOPED_TRACE(QString("%1, %2, %3, %4")
                                 .arg(filling.what, document.stem, release->isRelease28() ? "2.8" : "2.9",
                                      suite == Suite::Open ? "open suite" : "word processor")
                                 .toStdString());
                stems.insert(document.stem);
                // The running number gives each document a file of its own.
                const QString path = written(document.make, QString::number(++made));
                const QString text = documentText(path);
                // Without this, a document that came out empty would pass all the checks for
                // absence that follow.
                EXPECT_TRUE(text.contains(filling.shows)) << "filled at all";
                EXPECT_FALSE(text.contains('{') || text.contains('}'));
                // Catches a numbered field's name that has lost its braces or changed its case.
                EXPECT_FALSE(text.contains("текстовоеполе", Qt::CaseInsensitive));
                // Catches a field's name left in the text after its braces were removed.
                for (const QString& name : fieldNamesOf(document.stem))
                    EXPECT_FALSE(text.contains(name)) << name.toStdString();
                // Looks in the raw XML, because a form field or a prompt can remain in the
                // document without showing in its text.
                const QByteArray xml = office::readPackage(path).value("word/document.xml");
                for (const char* field : {"w:ffData", "FORMTEXT", "FILLIN"})
                    EXPECT_FALSE(xml.contains(field)) << field << " is left";
            }
        }
    }
    // Runs after the loops, when the stems of both suites are in. A template may be used by one
    // suite only, so a single pass would not be enough.
    for (const QFileInfo& shipped : QDir(":/templates").entryInfoList())
        EXPECT_TRUE(stems.contains(shipped.completeBaseName())) << "no row for " << shipped.fileName().toStdString();
}

// Each case becomes one numbered paragraph of a template, and the same paragraph is expected in
// the document. For the third case the template has "2: {ТекстовоеПоле301}" and the document must
// have "2: ".
TEST_F(TemplateFields, AFieldThatGetsNoValueKeepsTheUsersTextAndLosesOnlyItsPlaceholder)
{
    struct Case {
        const char* what;
        // Written with its braces. It must differ from case to case, as it is the key for what is
        // typed and what is renamed.
        QString field;
        /// Over its placeholder; none leaves the placeholder.
        std::optional<QString> typed;
        // Expected text after the paragraph's number; empty when the placeholder must vanish.
        QString prints;
        /// The name that the user has given the field in the word processor.
        QString renamed = {};
    };
    // Only field 7 is given a value, so the last case shows a value winning over typed text. The
    // rest show what counts as a placeholder: a field's name in braces does, even another field's
    // or an old one, but the user's own words in braces do not.
    const std::vector<Case> cases{
        {"its placeholder", "{ТекстовоеПоле46}", std::nullopt, ""},
        {"the user's own text", "{ТекстовоеПоле300}", "мой текст 998", "мой текст 998"},
        {"nothing", "{ТекстовоеПоле301}", "", ""},
        {"another field's placeholder", "{ТекстовоеПоле302}", "{ТекстовоеПоле46}", ""},
        {"its placeholder, in a copy that the suite has renamed", "{ТекстовоеПоле303 копия 1}", "{ТекстовоеПоле303}",
         ""},
        {"its old placeholder, renamed", "{ТекстовоеПоле241}", std::nullopt, "", "ТекстовоеПоле9"},
        {"the user's text, renamed", "{ТекстовоеПоле304}", "мой текст 304", "мой текст 304", "Своё"},
        {"a placeholder of another name, renamed", "{Истец}", std::nullopt, "", "ТекстовоеПоле305"},
        {"braces round the user's own words", "{ТекстовоеПоле306}", "{см. приложение, с. 2}", "{см. приложение, с. 2}"},
        {"the user's text where a value comes", "{ТекстовоеПоле7}", "мой текст 7", "семь"},
    };
    QStringList lines;
    QStringList printed;
    QMap<QString, QString> typed;
    QMap<QString, QString> renamed;
    for (const Case& row : cases) {
        // The size is read before the line is added, so numbering starts at 0 and equals the
        // case's index.
        lines += QString("%1: %2").arg(lines.size()).arg(row.field);
        printed += QString("%1: %2").arg(printed.size()).arg(row.prints);
        // An absent text leaves the placeholder in place, while an empty one is put in and wipes
        // it.
        if (row.typed)
            typed.insert(row.field, *row.typed);
        // Drops the braces, because the document stores the bare name: "{Истец}" has 7 characters,
        // and the 5 from position 1 are "Истец".
        if (!row.renamed.isEmpty())
            renamed.insert(row.field.sliced(1, row.field.size() - 2), row.renamed);
    }
    ownTemplate("svoy.docx", lines.join('\n'), typed, renamed);
    // A second copy under its own stem, since the conversion below removes the .docx that it
    // starts from.
    ownTemplate("svoy97.docx", lines.join('\n'), typed, renamed);
    inWord97("svoy97.docx", "svoy97.dot");

    for (const QString stem : {"svoy", "svoy97"}) {
        // The same value for field 7, addressed by its name or by its number. With two templates
        // this makes six documents.
        const std::vector<std::pair<const char*, DocumentMaker>> fillers{
            {"by name", filledTemplate(stem, {{"ТекстовоеПоле7", "семь"}})},
            {"numbered, open suite", filledNumbered(stem, {{7, "семь"}}, Suite::Open)},
            {"numbered, word processor", filledNumbered(stem, {{7, "семь"}}, Suite::Microsoft)},
        };
        for (const auto& [how, make] : fillers) {
            const QStringList paragraphs = paragraphsOf(written(make, stem + how));
            // Stops the test here on a mismatch, as the loop below indexes both lists by the same
            // number.
            ASSERT_EQ(paragraphs.size(), printed.size()) << stem.toStdString() << ", " << how;
            for (qsizetype line = 0; line < printed.size(); ++line)
                EXPECT_EQ(paragraphs[line], printed[line])
                    << cases[line].what << "; " << stem.toStdString() << ", " << how;
        }
    }
}

// The user's card is the shipped one with a line added. Field 46 holds typed text, which must
// stay, and 249 its placeholder, which must go, so the line ends in "мой текст 998; .".
TEST_F(TemplateFields, TheWordProcessorsPersonalCardKeepsTheUsersTextInAFieldThatItDoesNotFill)
{
    // 46 and 249 are numbers that the card leaves out; 241, renamed, is one more.
    ownTemplate("t2formw.docx",
                office::shippedTemplate("t2formw") + "\nПримечание: {ТекстовоеПоле46}; {ТекстовоеПоле249}.",
                {{"{ТекстовоеПоле46}", "мой текст 998"}}, {{"ТекстовоеПоле241", "Гражданство"}});
    // Leaves the user's card only in the binary format, so this also covers reading the card's
    // template from it.
    inWord97("t2formw.docx", "t2formw.dot");
    const QString path = written(personalCard(employees::CardForm::T2, ws, Suite::Microsoft).make, "t2");
    const QStringList paragraphs = paragraphsOf(path);
    EXPECT_TRUE(paragraphs.contains("Примечание: мой текст 998; ."));
    EXPECT_TRUE(paragraphs.contains("Белова")) << "filled at all";
    // Covers field 241 too: under its new name it gets no value, and its old placeholder must
    // still disappear.
    EXPECT_FALSE(documentText(path).contains('{'));
}

// The approval text comes from the `grif` setting that the constructor fills. It is expected in
// the paragraph right after the card's fixed heading.
TEST_F(TemplateFields, ThePersonalCardsStampIsPrintedIn29AndLeftEmptyIn28)
{
    const Workstation release28{db, Release::V28, clock, launcher};
    for (const Workstation* release : {static_cast<const Workstation*>(&ws), &release28}) {
        for (const Suite suite : {Suite::Open, Suite::Microsoft}) {
            const QString path = written(personalCard(employees::CardForm::T2, *release, suite).make, "t2");
            const QStringList paragraphs = paragraphsOf(path);
            const auto stamp = paragraphs.indexOf("Утверждена постановлением Госкомстата России от 05.01.2004 № 1");
            // A missing heading gives -1, and the check below would then compare the document's
            // first paragraph.
            ASSERT_GE(stamp, 0);
            EXPECT_EQ(paragraphs.value(stamp + 1), release->isRelease28() ? "" : "Утверждена приказом № 7")
                << (release->isRelease28() ? "2.8 " : "2.9 ") << (suite == Suite::Open ? "open suite" : "word");
        }
    }
}

} // namespace
} // namespace tarvel
