#pragma once

#include "correspondence/rules/numbering.h"
#include "office/suite.h"
#include "office/table_document.h"

namespace tarvel::correspondence {

/// A column of a journal's print: its headers, a line apart at each \n, and what a row shows in it.
struct PrintColumn {
    QString suiteHeader;
    QString wordHeader;
    std::function<QString(const Row&)> text;
    /// In the word processor's table, in points.
    double wordWidth;
};

/// A report layout of a page, and whether printing it writes the event log row.
struct ReportLayout {
    QString name;
    bool logged;
};

/// How a page's journal is printed and exported.
struct JournalPrint {
    /// The organisation's name follows each.
    QString suiteTitle;
    QString wordTitle;
    /// Of the event log rows, which then name the office program or the printer.
    QString logged;
    /// Of the open suite's separators from equal columns, in ten-thousandths of the width. They count twice.
    std::vector<double> shifts;
    /// The open suite's document, in `shabl`.
    QString storedAs;
    /// The print options screen.
    QString options;
    /// As `lega` chooses.
    ReportLayout report;
    ReportLayout otherReport;
    std::vector<PrintColumn> columns;
};

const JournalPrint& journalPrint(Kind kind);

/// One text for each column.
QStringList printedRow(const JournalPrint& print, const Row& row);

/// The export of the rows, for the open suite's template or for the word processor's document.
office::TitledList journalList(const JournalPrint& print, office::Suite suite, const QString& organisation,
                               std::vector<QStringList> rows);
/// The whole document. Into `document`, which for the open suite is its blank template.
void writeJournal(office::Document& document, office::Suite suite, const office::TitledList& list);

/// What the reports and the calendar read of a kind of document.
struct Register {
    QString caption; // of its page
    const Field<QString>& number;
    const Field<Date>& date;
    const Field<int>& organisation;
    const Field<QString>& name;
    const Field<QString>& executor;
    const Field<bool>& control;
    const Field<Date>& controlDate;
    const Visibility& visibility;
};

const Register& registerOf(Kind kind);
/// Those of the current organisation that the user may see.
Query documentsOf(const Workstation& ws, Kind kind);

/// Of the documents registered within a period: all, those on control, and those of them whose control date has
/// come (or that have none), which the journal shows in the overdue colour.
enum class Among { Registered, OnControl, Overdue };
Filter registeredWithin(const Register& documents, Date from, Date to, Among among, Date today);

/// The word processor's rows are up to 490 points wide; this page leaves them room.
office::PageSetup wordJournalPage();

} // namespace tarvel::correspondence
