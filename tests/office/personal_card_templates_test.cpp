/*
 * Personal card templates are filled with a recognisable sample for every number, and the samples
 * found in the saved document's text tell which fields the template really has. The fixture's
 * `filled` opens, fills and saves a card; `numbersShownIn` turns its text back into numbers, which
 * are compared with `shownNumbers`. A second test fills the same cards the other suite's way and
 * expects no sample at all.
 */
#include "office/templates.h"
#include "support/documents.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <set>

namespace tarvel::office {
namespace {

using testing::SizeIs;

// `suite` is the one whose way of matching fills this template, and `formCode` the text expected
// in the last cell of the first row of its first table.
struct CardTemplate {
    QString name;
    Suite suite;
    bool civilService;
    QString formCode;
};

const CardTemplate cardTemplates[] = {
    {"t2form.dot", Suite::Open, false, "0301002"},
    {"t2formw.dot", Suite::Microsoft, false, "0301002"},
    {"t2mform.dot", Suite::Open, true, "0301017"},
    {"t2mformw.dot", Suite::Microsoft, true, "0301017"},
};

/// The numbers that a card's run fills and its head and section I show; the degree and its code are the civil
/// servant's alone, and 250 is nobody's.
std::set<int> shownNumbers(bool civilService)
{
    // From 200 to 268 there are 69 numbers. Without 250, and with these five, a civil servant's
    // card has 73; the other lacks 249 and 262 as well and has 71.
    std::set<int> numbers{4, 47, 111, 151, 1000};
    for (int number = 200; number <= 268; ++number) {
        if (number != 250 && (civilService || (number != 249 && number != 262)))
            numbers.insert(number);
    }
    return numbers;
}

/// "‹n›" for every number that a template could hold.
NumberedValues samples()
{
    // The range is wider than any card's set, so a field with an unexpected number is filled too
    // and shows up in the comparison.
    NumberedValues values;
    for (int number = 0; number <= 1100; ++number)
        values.insert(number, QString("‹%1›").arg(number));
    return values;
}

std::set<int> numbersShownIn(const QString& text)
{
    // The angle marks tell a sample from digits that the card prints itself. A number shown twice
    // counts once, as the result is a set.
    static const QRegularExpression sample("‹(\\d+)›");
    std::set<int> numbers;
    for (const QRegularExpressionMatch& match : sample.globalMatch(text))
        numbers.insert(match.captured(1).toInt());
    return numbers;
}

/// Those of `numbers` that `others` lacks, for a message.
std::string beyond(const std::set<int>& numbers, const std::set<int>& others)
{
    // Stays empty when nothing is lacking, so a test can compare it with "" and have the offending
    // numbers printed on failure.
    std::string listed;
    for (const int number : numbers) {
        if (!others.contains(number))
            listed += std::to_string(number) + ' ';
    }
    return listed;
}

class PersonalCardTemplates : public testing::Test {
protected:
    QString filled(const CardTemplate& card, Suite suite) const
    {
        Document document = TemplateFolder(QDir(m_data.path())).open(card.name);
        document.fillNumbered(samples(), suite);
        // The suite is part of the name, so t2form.dot becomes t2form-open.docx or
        // t2form-word.docx and the two results do not overwrite each other.
        const QString path = m_data.filePath(
            QString(card.name).replace(".dot", QString(suite == Suite::Open ? "-open.docx" : "-word.docx")));
        document.save(path);
        return path;
    }

    QTemporaryDir m_data;
};

TEST_F(PersonalCardTemplates, EachCardFillsEveryFieldOfItsSetByItsSuitesWayAndHoldsSixTables)
{
    for (const CardTemplate& card : cardTemplates) {
        SCOPED_TRACE(card.name.toStdString());
        const QString path = filled(card, card.suite);
        const QString text = documentText(path);
        const std::set<int> shown = numbersShownIn(text);
        const std::set<int> wanted = shownNumbers(card.civilService);
        // Both directions are needed: this one finds numbers that the card lacks, the next one
        // numbers that it has too many.
        EXPECT_EQ(beyond(wanted, shown), "") << "fields missing";
        EXPECT_EQ(beyond(shown, wanted), "") << "fields that the card should not have";
        EXPECT_FALSE(text.contains('{')) << "a field that no number fills";

        const ShownBody body = tablesInSuite(path);
        ASSERT_THAT(body.tables, SizeIs(6)) << "the layout step counts the appended tables from the seventh on";
        EXPECT_EQ(body.tables[0].rows[0].back().text, card.formCode);
    }
}

TEST_F(PersonalCardTemplates, TheSuitesCardsAreFoundByHintAndNotByTheWordProcessorsName)
{
    for (const CardTemplate& card : cardTemplates) {
        // Just the cards for `Suite::Open` are tried the wrong way round; nothing is claimed here
        // about the reverse.
        if (card.suite == Suite::Open) {
            EXPECT_TRUE(numbersShownIn(documentText(filled(card, Suite::Microsoft))).empty())
                << card.name.toStdString();
        }
    }
}

} // namespace
} // namespace tarvel::office
