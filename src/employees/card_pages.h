#pragma once

#include "data/hr.h"
#include "employees/staff/pickers.h"
#include "employees/staff/rules/employment_dates.h"

namespace tarvel::employees {

/// What leaving a box brings about in the rest of the row.
enum class Rule {
    None,
    Surname, // the name is capitalised and declined, and a changed surname logged
    Name, // the name is capitalised and declined
    BirthDate, // the age follows
    HireDate, // the start of the service at the enterprise follows
    Salary, // the allowances and the total follow
    RateShare, // a click fills the rate's defaults; leaving it, the allowances and the total follow
    Rate, // a click fills the rate's defaults
    MainPercent, // the main allowance and the total follow
    MainAmount, // the total follows
    Past, // a day of what was, as a length's start: not after today, which the length would count from
};

/// What stands in a place of a page where there is no plain box: the card makes it.
enum class Part {
    Box, // a bound box
    Gender, // the sex, with the maiden name shown for a woman
    NameCases,
    DepartmentCases,
    PositionCases,
    Mail, // the two mail buttons of the address
    Site, // the button that opens the web address
    Photo,
    Dismissal, // "Уволить Сотрудника"
    Legend,
    AddressCopy, // the registration address into the actual one
    RegistrationCheck, // the address look-up, where the service is on
    ResidenceCheck,
    Scan1,
    Scan2,
    Scan3,
    Scan4,
    Scan5,
    AllowanceCaption,
    FurtherAllowances, // "+"
    Union,
    HireDetails, // "Дополнительно"
    ServiceCalculation, // the earlier periods of work, and the lengths of service from them
    JobDescription, // the office files of the job description
    FurtherDocuments, // "Доп. документы"
    Records, // a button of the personnel file: `Cell::records`
    DismissalOrder, // "Увольнение (Т-8)"
    HiringOrder, // "Прием (Т-1)"
    LabourContract, // "Трудовой  договор"
};

/// A button that opens one of the employee's personnel-file lists, with the count of his rows where the settings ask.
struct RecordsButton {
    QString caption;
    const DetailRow* detail;
    void (*open)(Desk& desk, const Row& employee, bool editable);
    /// Where the button reads otherwise while the counts are off.
    QString withoutCounts;
    /// Shown only where the civil-service documents are switched on.
    bool civilService = false;
    /// Where release 2.8's view card names it otherwise, counts or not.
    QString olderViewCaption;
    /// The case of the full name that the list's orders need: the card asks for the cases first where it is missing.
    const Field<QString>* nameCase = nullptr;
};

/// One place of a line of a page.
struct Cell {
    Part part = Part::Box;
    const AnyField* field = nullptr; // of a part too, where the view card shows it as a plain box
    QString caption;
    QString viewCaption; // where the view card names it otherwise
    const NamePicker* picker = nullptr;
    Rule rule = Rule::None;
    int letters = 0; // the width of a short box
    std::optional<int> decimals; // the places that a fraction always shows
    bool locked = false;
    bool newerOnly = false; // release 2.8 lacks it
    bool captionHidden = false; // the text before the box says it: the caption is for screen readers
    bool (*shownFor)(const Row&) = nullptr; // the box is there only for the employees for whom this holds
    const RecordsButton* records = nullptr;
};

using Line = std::vector<Cell>;

/// Lines under a heading; a section without one stands on its own.
struct Section {
    QString heading;
    std::vector<Line> lines;
};

/// One page of the card: its sections in two columns.
struct Page {
    QString title;
    std::vector<Section> left;
    std::vector<Section> right;
    QString viewTitle; // where the view card names it otherwise
};

/// The four pages, once for both the edit card and the view card.
const std::vector<Page>& cardPages();

/// The tables behind the buttons of the personnel file, named by their buttons, in either release.
std::vector<PersonnelTable> personnelTables();

/// As `checkDates`, and a hire or a dismissal written past an event that the personnel file checks is refused too.
void checkEmploymentDates(const Store& db, const Row& employee, const Values& written);

/// The department and position boxes are picked by the positions and departments directories where there are any.
bool isDepartment(const Cell& cell);
bool isPosition(const Cell& cell);

} // namespace tarvel::employees
