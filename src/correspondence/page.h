#pragma once

#include "correspondence/rules/numbering.h"
#include "screens/paged_journal.h"
#include "screens/search.h"

namespace tarvel::correspondence {

/// The fields that the three kinds of document share under names of their own.
struct DocumentFields {
    const Table& table;
    const Field<int>& key; // internal key, to which child rows refer
    const Counter& counter; // issues the keys
    const Field<QString>& number; // registration number
    const Field<Date>& date; // registration date
    const Field<int>& organisation;
    const Field<QString>& type;
    const Field<QString>& name;
    const Field<bool>& control; // on control
    const Field<Date>& controlDate;
    const Field<Date>& executionDate;
    const Visibility& visibility;
};

/// What the page says: its tab, its buttons' tips and its event log rows.
struct PageTexts {
    QString caption; // "Входящие"
    QString addTip;
    QString copyTip;
    QString deleteTip;
    QString visited; // "журнал входящих документов организации ", followed by the organisation's name
    QString added; // followed by the new number
    QString copied; // followed by the source's number, ", новый номер " and the new number
    QString deleted; // followed by the number
    QString searchName; // the search dialog: "poiskv"
    QString searchTitle; // "ПОИСК ПО ВХОДЯЩИМ"
    QString firstSearch; // the entry of "Поиск по" that the dialog opens on
};

/// Where the three pages differ in what they do.
struct PageRules {
    enum class CopyDate { Today, Source };
    enum class TypeMatch { Equals, BeginsWith };

    CopyDate copyDate = CopyDate::Today;
    /// After a new document or a copy: the filter in force stays, or the page shows all its rows again.
    bool keepsFilterAfterAdding = true;
    TypeMatch typeMatch = TypeMatch::Equals;
    /// Entered from the menu, the page starts again from all its rows in the default order.
    bool startsAfreshOnEntry = false;
    /// Its visits are logged only until the first card of the run opens; otherwise each one is.
    bool logsVisitsOnlyBeforeACard = false;
};

/// The entries of the page's search dialog: the field contains the typed text, trimmed and letter case ignored; an
/// empty text finds nothing.
SearchMode textSearch(QString caption, std::vector<Expr<QString>> fields);
/// The date lies between the two typed in the dialog, both included, from 1 January to today at first; an empty
/// bound is the empty date.
SearchMode dateSearch(const Desk& desk, QString caption, const Expr<Date>& date);
/// "Интервал номеров": the counter part of the registration number lies in a range, among the documents of a year.
SearchMode numberSearch(const Desk& desk, const Expr<QString>& number, const Expr<Date>& date,
                        const Numbering& numbering);

/// The parts of a page that are its own, each made once its list exists or when it needs them.
struct PageParts {
    /// In design order, each with its ascending order. The number's order depends on the numbering.
    std::function<Columns(Desk&, const Numbering&)> columns;
    /// The entries of the search dialog "ПОИСК", in their order. An asking one asks once the dialog has closed.
    std::function<std::vector<SearchMode>(Desk&, const Numbering&)> searches;
    /// "Расширенный поиск", a button of the search dialog.
    std::function<std::optional<Filter>(Desk&)> extendedSearch;
    /// The buttons of the current document's detail lists.
    std::function<Items(RecordList&, bool isReadOnly)> details;
    /// What a copy takes over from its document.
    std::vector<FieldRef> copied;
    LayoutMemory memory;
};

/// One page of the correspondence journal: a journal over one kind of document.
struct PageDescription {
    Kind kind;
    DocumentFields fields;
    PageTexts texts;
    PageRules rules;
    PageParts parts;
    /// The user's rights in the page's section.
    const SectionRights Rights::* rights;
};

/// The page of the paged journal that the description declares. A page that the user may not enter shows no rows.
Page correspondencePage(Desk& desk, const PageDescription& description, const Numbering& numbering, bool isReadOnly);

/// The rows of the organisation that the user may see, newest first: the page's rows before any filter.
Query pageRows(const Workstation& ws, const DocumentFields& fields);
/// The order that a page starts in: the newest document first.
Order defaultOrder(const DocumentFields& fields);
/// The order of a registration number column: by its counter's value (2 before 10) when the numbers carry neither
/// prefix nor suffix, otherwise as texts.
Order numberOrder(const Field<QString>& number, const Numbering& numbering);

} // namespace tarvel::correspondence
