/*
 * Turns one document's row into a card in three forms: numbered values for a template, paragraphs
 * for an office program, and a report layout. Tables built once for each kind tie a number or a
 * label to a function that reads the row, so the row is needed only when a card is made.
 * standardCard goes through standardCardText and cardText to the lines of cardOf, and cardLayout
 * reads those same lines. A label or an order changed there therefore changes both the office card
 * and the report.
 */
#include "correspondence/rules/card_document.h"

#include "core/words.h"
#include "correspondence/rules/journal_documents.h"
#include "data/correspondence.h"

#include <QRegularExpression>

namespace tarvel::correspondence {
namespace {

using Shown = std::function<QString(const Row&)>;

// Keeps a reference to the field, not a copy, and the result is stored in static tables. The field
// must therefore live as long as the program, as the namespace-level ones of vx, is and vnu do; a
// temporary would leave the reference dangling. The same holds for the next three functions.
Shown text(const Field<QString>& field)
{
    return [&field](const Row& row) { return row.text(field).trimmed(); };
}

Shown date(const Field<Date>& field)
{
    return [&field](const Row& row) { return row[field].printed(); };
}

Shown inWords(const Field<Date>& field)
{
    return [&field](const Row& row) { return dateWithMonthInWords(row[field]); };
}

Shown controlState(const Field<bool>& field)
{
    return [&field](const Row& row) { return row[field] ? "На контроле" : "Не на контроле"; };
}

// Reads fields of `is` alone, so it belongs only in tables for outgoing documents.
Shown recipients()
{
    return [](const Row& row) { return recipientsOf(row); };
}

// Fields of the card templates.

struct Numbered {
    // The key under which templateFields hands over the value; it has to be unique within a kind's
    // table.
    int number;
    Shown value;
};

// The tables are built at the first call and shared by later ones, so the returned reference stays
// valid. One field may serve two numbers: 2 and 3 are the same date, in figures and with the month
// in words. The internal table has no 35, 36, 50 or 51, so an internal document supplies no value
// for these.
const std::vector<Numbered>& numberedOf(Kind kind)
{
    static const std::vector<Numbered> incoming{
        {1, text(vx::nmestonah)}, {2, date(vx::datt)},         {3, inWords(vx::datt)}, {4, text(vx::nosit)},
        {5, text(vx::tip)},       {6, text(vx::otpr)},         {7, text(vx::nish)},    {8, date(vx::datish)},
        {9, text(vx::pol)},       {10, text(vx::dop5)},        {11, text(vx::tema)},   {12, text(vx::dop6)},
        {13, date(vx::dresol)},   {14, text(vx::dop4)},        {15, text(vx::nashin)}, {16, date(vx::nashdat)},
        {17, date(vx::dsnk)},     {18, controlState(vx::ktr)}, {19, text(vx::otmet)},  {20, text(vx::mestonah)},
        {21, text(vx::dop1)},     {22, text(vx::dop2)},        {23, text(vx::dop3)},   {24, date(vx::dapo)},
        {25, date(vx::dkk)},
    };
    static const std::vector<Numbered> outgoing{
        {31, text(is::nmestonah)}, {32, date(is::datt)},        {33, inWords(is::datt)}, {34, text(is::vxnom)},
        {35, date(is::dvxo)},      {36, text(is::nosit)},       {37, text(is::tip)},     {38, recipients()},
        {39, text(is::otprav)},    {40, text(is::ispol)},       {41, text(is::tema)},    {42, text(is::mestonah)},
        {43, date(is::dsk)},       {44, controlState(is::kon)}, {45, text(is::dop1)},    {46, text(is::dop2)},
        {47, text(is::dop3)},      {48, date(is::datisp)},      {49, text(is::namdok)},  {50, text(is::nvxpol)},
        {51, date(is::dpol)},
    };
    // The internal document's name is its `nosit`, and its further number its `vxnom`.
    static const std::vector<Numbered> internal{
        {31, text(vnu::nmestonah)}, {32, date(vnu::datt)},     {33, inWords(vnu::datt)}, {34, text(vnu::vxnom)},
        {37, text(vnu::tip)},       {38, text(vnu::pol)},      {39, text(vnu::otprav)},  {40, text(vnu::ispol)},
        {41, text(vnu::tema)},      {42, text(vnu::mestonah)}, {43, date(vnu::dsk)},     {44, controlState(vnu::kon)},
        {45, text(vnu::dop1)},      {46, text(vnu::dop2)},     {47, text(vnu::dop3)},    {48, date(vnu::datisp)},
        {49, text(vnu::nosit)},
    };
    switch (kind) {
    case Kind::Incoming: return incoming;
    case Kind::Outgoing: return outgoing;
    // Leaves the switch for the return below it, so that the function ends in a return on each
    // path.
    case Kind::Internal: break;
    }
    return internal;
}

// Lines of the standard card.

/// A label, the blanks after it and the value, then the paragraph breaks, as the open suite and the word processor
/// have them. A content's block stands under its label in the open suite, after it in the word processor.
struct Line {
    QString label;
    Shown value;
    // Breaks are counted in '\r': 1 only ends the paragraph, 2 also leaves an empty one after it,
    // and 0 lets the text stop with the value.
    int openBreaks = 1;
    int wordBreaks = 1;
    int openBlanks = 5;
    int wordBlanks = 5;
    bool isContent = false;
};

// openBreaks keeps its default of 1, so the empty paragraph after the content appears only in the
// word processor.
Line content(const QString& label, const Field<QString>& field)
{
    return {.label = label, .value = text(field), .wordBreaks = 2, .isContent = true};
}

struct CardLines {
    // The two headings are kept apart because they may differ in their blanks, as those of the
    // outgoing card do.
    QString openHeading;
    QString wordHeading;
    // Name and title of the report layout; only cardLayout uses them, while the headings above
    // serve cardText.
    QString layout;
    QString layoutTitle;
    std::vector<Line> lines;
};

// In the short form of a line the two numbers are openBreaks and wordBreaks, in that order; lines
// that change the blanks name their members instead. The last line has 1 and 0, so the word
// processor's text gets no empty paragraph at its end. Each label must end in a colon, since
// cardLayout cuts off the last character unseen.
const CardLines& cardOf(Kind kind)
{
    static const CardLines incoming{
        "Карточка  входящего документа организации:",
        "Карточка  входящего документа организации:",
        "vxk",
        "Карточка входящего документа",
        {
            {"Входящий №:", text(vx::nmestonah), 1, 2},
            {.label = "Дата входящего:", .value = date(vx::datt), .openBlanks = 1},
            {"Носитель:", text(vx::nosit)},
            {.label = "Тип документа:", .value = text(vx::tip), .openBlanks = 4, .wordBlanks = 4},
            {"Отправитель:", text(vx::otpr)},
            {"№ исходящего:", text(vx::nish)},
            {"Дата исходящего:", date(vx::datish)},
            {"Получатель:", text(vx::pol), 1, 2},
            {"Наименование:", text(vx::dop5)},
            content("Краткое содержание:", vx::tema),
            {"Исполнитель:", text(vx::dop6)},
            {"Дата получения документа исполнителем:", date(vx::dapo)},
            {"Дата наложения резолюции:", date(vx::dresol)},
            {"Резолюция:", text(vx::dop4)},
            {"Наш исх №:", text(vx::nashin)},
            {"Дата нашего Исх.:", date(vx::nashdat)},
            {"Дата контроля:", date(vx::dkk)},
            {"Дата исполнения:", date(vx::dsnk)},
            {"Отметка об исполнении:", text(vx::otmet)},
            {"Местонахождение:", text(vx::mestonah)},
            {"Кол-во экземпляров:", text(vx::dop1)},
            {"Кол-во листов :", text(vx::dop2)},
            {"Номера страниц:", text(vx::dop3), 1, 0},
        }};
    static const CardLines outgoing{
        "Карточка  исходящего документа организации:",
        "Карточка исходящего документа организации:",
        "isk",
        "Карточка исходящего документа",
        {
            {"Исходящий №:", text(is::nmestonah), 1, 2},
            {"Дата исходящего:", date(is::datt)},
            {"№ входящего:", text(is::vxnom)},
            {"Дата входящего:", date(is::dvxo)},
            {"Носитель:", text(is::nosit)},
            {.label = "Тип документа:", .value = text(is::tip), .openBlanks = 4, .wordBlanks = 4},
            {"Получатель:", recipients()},
            {"№ входящего получателя:", text(is::nvxpol)},
            {"Дата получения:", date(is::dpol)},
            {"Отправитель:", text(is::otprav)},
            {"Исполнитель:", text(is::ispol)},
            {"Наименование документа:", text(is::namdok), 1, 2},
            content("Содержание:", is::tema),
            {"Местонахождение:", text(is::mestonah)},
            {"Дата контроля:", date(is::dsk)},
            {"Контроль:", controlState(is::kon)},
            {"Дата исполнения:", date(is::datisp)},
            {"Кол-во экземпляров:", text(is::dop1)},
            {"Кол-во листов :", text(is::dop2)},
            {"Номера страниц:", text(is::dop3), 1, 0},
        }};
    // Laid out as the outgoing card, with the internal page's own words.
    static const CardLines internal{
        "Карточка  внутреннего документа организации:",
        "Карточка  внутреннего документа организации:",
        "vnk",
        "Карточка внутреннего документа",
        {
            {"Номер документа:", text(vnu::nmestonah), 1, 2},
            {"Дата документа:", date(vnu::datt)},
            {"Доп. номер:", text(vnu::vxnom)},
            {"Наименование:", text(vnu::nosit)},
            {.label = "Тип документа:", .value = text(vnu::tip), .openBlanks = 4, .wordBlanks = 4},
            {"Распространяется на:", text(vnu::pol)},
            {"Инициатор:", text(vnu::otprav)},
            {"Исполнитель:", text(vnu::ispol)},
            {"Дата получения документа исполнителем:", date(vnu::dapo), 1, 2},
            content("Содержание:", vnu::tema),
            {"Местонахождение:", text(vnu::mestonah)},
            {"Дата контроля:", date(vnu::dsk)},
            {"Контроль:", controlState(vnu::kon)},
            {"Дата исполнения:", date(vnu::datisp)},
            {"Кол-во экземпляров:", text(vnu::dop1)},
            {"Кол-во листов :", text(vnu::dop2)},
            {"Номера страниц:", text(vnu::dop3), 1, 0},
        }};
    switch (kind) {
    case Kind::Incoming: return incoming;
    case Kind::Outgoing: return outgoing;
    case Kind::Internal: break;
    }
    return internal;
}

/// The card as the programs' text: paragraphs end at each '\r'. The first is the heading.
QString cardText(Kind kind, const Row& document, const QString& organisation, office::Suite suite)
{
    const bool open = suite == office::Suite::Open;
    const CardLines& card = cardOf(kind);
    // The two breaks end the heading's paragraph and leave an empty one before the first line.
    QString written = (open ? card.openHeading : card.wordHeading) + "  " + organisation.trimmed() + "\r\r";
    for (const Line& line : card.lines) {
        // A medium of "CD" on the incoming card, with the default five blanks and one break,
        // becomes "Носитель:     CD" and '\r'.
        written += line.label + QString(open ? line.openBlanks : line.wordBlanks, ' ');
        if (line.isContent) {
            // Ends the label's paragraph, so that the block begins on a new one; in the word
            // processor it goes on after the label's blanks.
            if (open)
                written += '\r';
            written += contentBlock(line.value(document));
        } else {
            written += line.value(document);
        }
        written += QString(open ? line.openBreaks : line.wordBreaks, '\r');
    }
    return written;
}

/// MEMOWIDTH's lines: broken at the last blank that fits, or within a word longer than the line.
QStringList wrapped(const QString& line, qsizetype width)
{
    QStringList lines;
    QString rest = line;
    while (rest.size() > width) {
        // The search starts at index width, one past the last letter that fits, so a word that
        // fills the line exactly is kept whole: at 5, "abcde fgh" is cut after "abcde".
        const qsizetype blank = rest.lastIndexOf(' ', width);
        // A blank at index 0 is passed over as if there were none, since cutting there would yield
        // an empty piece, and contentBlock would take that for the end of a paragraph.
        const qsizetype cut = blank > 0 ? blank : width;
        lines += rest.first(cut);
        // The blank at the cut is dropped, as contentBlock puts one after each piece; a cut within
        // a word drops nothing.
        rest = rest.sliced(blank > 0 ? cut + 1 : cut);
    }
    lines += rest;
    return lines;
}

} // namespace

office::NumberedValues templateFields(Kind kind, const Row& document, const QString& organisation)
{
    office::NumberedValues values;
    for (const Numbered& field : numberedOf(kind))
        values.insert(field.number, field.value(document));
    // 100 lies outside the numbers of the field tables, so the organisation's name replaces none
    // of their values.
    values.insert(100, organisation.trimmed());
    return values;
}

// Empty further recipients leave no stray comma: with "А" in pol and only doppol3 filled, with
// "Б", the result is "А, Б". The outgoing journal joins the same five fields by its own code, so a
// change to one has to be made in both.
QString recipientsOf(const Row& outgoing)
{
    QString recipients = outgoing.text(is::pol).trimmed();
    for (const Field<QString>* further : {&is::doppol1, &is::doppol2, &is::doppol3, &is::doppol4}) {
        if (const QString name = outgoing.text(*further).trimmed(); !name.isEmpty())
            recipients += ", " + name;
    }
    return recipients;
}

QString contentBlock(const QString& content)
{
    // "\r\n" stands first so that it counts as one line end; taken as two, it would make an empty
    // line, and thus a paragraph break, after each line.
    static const QRegularExpression lineEnd("\r\n|\r|\n");
    QString block = "\t";
    if (content.trimmed().isEmpty())
        return block;
    // Trimming first keeps empty lines at either end of the content from adding paragraphs. A
    // single line end only becomes a blank: "a\nb" gives a tab and "a b ", whereas "a\n\nb" gives
    // a tab, "a", two blanks, '\r' and "b ".
    for (const QString& line : content.trimmed().split(lineEnd)) {
        for (const QString& piece : wrapped(line, 75)) {
            block += piece + ' ';
            // Tested on the trimmed piece, so a line of nothing but blanks also ends the
            // paragraph.
            if (piece.trimmed().isEmpty())
                block += '\r';
        }
    }
    return block;
}

QStringList standardCardText(Kind kind, const Row& document, const QString& organisation, office::Suite suite)
{
    // Two breaks in a row yield an empty string, which becomes an empty paragraph. The open
    // suite's text ends in a break, so its list closes with an empty string too.
    return cardText(kind, document, organisation, suite).split('\r');
}

office::Document standardCard(Kind kind, const Row& document, const QString& organisation, office::Suite suite,
                              const office::TemplateFolder& templates)
{
    const bool open = suite == office::Suite::Open;
    // Only the open suite's card starts from a file in the template folder; the word processor's
    // starts as a new document with its own font.
    office::Document card =
        open ? templates.open(office::blankTemplate) : office::Document({.family = "Times New Roman Cyr", .size = 14});
    const office::Font heading = open ? office::Font{.size = 16} : office::Font{.bold = true};
    const office::Font lines = open ? office::Font{.size = 12} : office::Font{};
    const QStringList paragraphs = standardCardText(kind, document, organisation, suite);
    // Only the first paragraph is the heading; this relies on cardText putting it there.
    for (qsizetype at = 0; at < paragraphs.size(); ++at)
        card.append(office::paragraph(paragraphs[at], at == 0 ? heading : lines));
    return card;
}

Report cardLayout(Kind kind, const Row& document, const QString& organisation)
{
    const CardLines& card = cardOf(kind);
    paper::Card lines;
    for (const Line& line : card.lines) {
        QString label = line.label;
        // Cuts off the colon. The trimming that follows takes care of labels with a blank before
        // it: "Кол-во листов :" becomes "Кол-во листов".
        label.chop(1);
        // The value goes in as the field gives it, so a content has neither the tab nor the
        // 75-letter lines of contentBlock here.
        lines.lines.emplace_back(label.trimmed(), line.value(document));
    }
    return {.name = card.layout,
            .title = card.layoutTitle,
            .blocks = {paper::Heading{card.layoutTitle + " № " + document.text(registerOf(kind).number).trimmed(),
                                      organisation.trimmed()},
                       std::move(lines)}};
}

} // namespace tarvel::correspondence
