#pragma once

#include "data/hr.h"
#include "employees/card_pages.h"
#include "employees/orders/personnel_documents.h"
#include "screens/card.h"

namespace tarvel::employees {

/// The employee's card over the current row of a list of sotr: editable as `kartso1`, read-only as `kartso`. Every
/// box writes at once; "Ввод" keeps the employee's state as a history row.
class EmployeeCard : public Card {
public:
    /// `writable` is where the view card may fill in what an order lacks, for a user who may edit the employee.
    EmployeeCard(Desk& desk, Selection& employees, Selection* writable = nullptr);

    /// Makes the box of one place of a page, or the part that stands there.
    Item cell(const Cell& cell);
    /// What leaving a box does to the rest of the row.
    Action applying(Rule rule);
    /// The one row of the main allowance's caption.
    Selection& allowanceCaptions() { return *m_captions; }
    /// Where that case of the full name is missing, the cases are asked for, as the orders do.
    void askNameCasesIfMissing(const Field<QString>& nameCase);

private:
    Item page(const Page& page);
    Item section(const Section& section);
    Editor& boxOf(const Cell& cell);
    Pick pickerOf(const Cell& cell);
    Item part(Part part);
    Items footer();
    void bringOn(const Row& employee);
    /// "padeg": the cases of the full name.
    static void editNameCases(Selection& employees);
    /// What the orders ask first, and whether they may be registered.
    CardSteps orderSteps();
    void fillIn(const std::function<void(Selection&)>& step);
    void save();

    Row m_named; // the row as it was last declined, or brought onto the card
    QString m_surname; // as the employee was brought onto the card, for the log of a changed surname
    RowId m_shown = 0;
    std::unique_ptr<Selection> m_captions;
    Selection* m_writable;
};

// The parts of the pages that are more than a box.
Item genderChoice(EmployeeCard& card);
Item photo(EmployeeCard& card);
Item dismissal(EmployeeCard& card);
Item mailButtons(EmployeeCard& card);
Item siteButton(EmployeeCard& card);
Item scanButton(EmployeeCard& card, int document);
Item allowanceCaption(EmployeeCard& card);
Item unionChoice(EmployeeCard& card);
Item officeFilesButton(EmployeeCard& card, Part part);
/// A button that opens one of the employee's personnel-file lists, counting its rows where the settings ask for it.
/// `open` shows the list of the employee given, editable or not.
Item recordsButton(EmployeeCard& card, const RecordsButton& declared);
/// Where the lookup service is on: fills the address as the service knows it.
Item addressCheck(EmployeeCard& card, bool registration);
/// "Дополнительно", the hire data that the page has no room for; "+", the further allowances.
void vvdop(Desk& desk, Selection& employees);
void dopnad(EmployeeCard& card);
/// "Расчет стажа": the employee's earlier periods of work, and the lengths of service worked out from them.
void rassta(EmployeeCard& card);

} // namespace tarvel::employees
