#pragma once

#include "core/declension.h"
#include "data/lusam.h"
#include "sample/order_book.h"
#include "sample/vocabulary.h"
#include "store/store.h"

namespace tarvel::sample {

struct Employee {
    int number; // sotr.nfam
    Person person;
    QString department;
    QString position;
};

/// A post held from a day on.
struct Appointment {
    Date on;
    QString department;
    QString position;
    Money salary;
};

/// An employee whose personnel file has rows in every list, so that the personnel forms show all of their parts.
struct FullFile {
    int number; // sotr.nfam
    /// The hiring first, then one transfer for each later post; the last is the post held now or at the dismissal.
    std::vector<Appointment> career;
    int attestations;
};

/// A row of login9.
struct Account {
    QString key;
    QString name;
    QString group;
    QString executorCode;
};

/// The company being invented: what the records of all registers have in common.
struct Company {
    /// The date of record 1 … `count`. Dates rise with the numbers and end today.
    Date dateOf(int number) const;
    /// Whether a matter with this deadline is still open: most near ones are, and a few overdue ones.
    bool isStillOpen(Date deadline);
    /// A creator, and now and then further users or a group.
    Values anyVisibility(const Visibility& fields);
    /// The same for a creator already chosen, whose other fields the record keeps too.
    Values visibilityOf(const Visibility& fields, const Account& creator);
    /// Makes the counter say that so many numbers have been issued.
    void setCounter(const Counter& counter, int lastIssued);

    Store& db;
    const Date today;
    /// How many records the register being filled gets.
    int count = 0;
    Dice dice;
    Organisation organisation;
    /// The working employees. The head, the chief accountant and the HR officer come first.
    std::vector<Employee> staff;
    /// The users who make records.
    std::vector<Account> authors;
    /// A few of the employees, the working and the dismissed.
    std::vector<FullFile> fullFiles;
    /// The branch's HR orders, numbered once every register has booked its own.
    OrderBook orders{db};

    const FullFile* fullFileOf(const Row& employee) const;
    /// The working employees with the dismissed ones among `fullFiles`.
    Filter workingOrFull() const;
    /// The last day of the employee's service: yesterday for one who still works.
    Date lastDayOf(const Row& employee) const;
    /// A day of the service some `least` to `most` days before the day after its last, and never before the hire:
    /// the personnel file refuses an event outside the employment.
    Date dayOfService(const Row& employee, int least, int most);
};

/// "Юридический отдел", "Начальник отдела кадров", "Заведующий складом", "Водитель-экспедитор" in the five oblique
/// cases, for the directories of positions and departments.
CaseForms phraseForms(const QString& phrase);

// One file for each, called in this order.
void addEmployees(Company& company);
/// The positions that the employees have held, with the positions directory.
void addPositionsHeld(Company& company);
void addRequisites(Company& company);
void addUsers(Company& company);
void addAssignments(Company& company);
/// With the branches and the senders.
void addPowersOfAttorney(Company& company);
/// Numbers them 1 … `count`.
void addCounterparties(Company& company);
void addContracts(Company& company);
void addComplaints(Company& company);
/// Against the counterparties.
void addPretrialClaims(Company& company);
/// What claims are picked from: statuses, kinds, currencies, bailiffs, and parties, some of them counterparties.
void addClaimDirectories(Company& company);
/// A fixed set of courts with their judges, staff and territory, and the court types and regions.
void addCourts(Company& company);
/// Against the counterparties of the claims' directories, mostly on their contracts, by the lawyers.
void addClaims(Company& company);
/// The scanned pages and office files of the latest contracts and claims, with the files that they name.
void addContractFiles(Company& company);
void addClaimFiles(Company& company);
/// In a period for each month, the most of them of the claims.
void addHearings(Company& company);
/// Both directions, between the counterparties and the staff, with their approval sheets and a few stored files.
void addOffers(Company& company);
/// Incoming, outgoing and internal documents under the organisation's prefixed numbers, some on control.
void addCorrespondence(Company& company);
/// The `fullFiles`, one of them a lawyer of the staff who executes assignments; more employees, some dismissed, the
/// saved earlier versions of a third of all, and a few vacancies. After the other registers, so that their records stay
/// as they were.
void addEmployeeRecords(Company& company);
/// For the employees: positions and departments with their cases, earlier service, the hiring and dismissal orders,
/// and the branch's numbering after them.
void addPersonnelRecords(Company& company);
/// What the employee card picks from: birthplaces, addresses, education and military registration.
void addEmployeeDirectories(Company& company);
/// The events, medical books, examinations, attestations, briefings and vacations of the working employees, a few
/// of them due, with most of the employees' reminders switched on.
void addReminderRows(Company& company);
/// The transfers of the employees who were appointed to a later position, one for each appointment after the first.
void addTransfers(Company& company);
/// A few awards and penalties with their registered orders, and agreements on material liability.
void addCareerRecords(Company& company);
/// The salaries, work-record book, trips, sick leaves, absences, benefits, combined duties, part-time jobs,
/// achievements and ranks of the working employees, most lists for some of them only.
void addFurtherLists(Company& company);
/// The directories of the attestations, trainings and medical examinations, and the safety instructions of a few
/// positions, each with its file and registered once.
void addSafetyRecords(Company& company);
/// The working employees' families, languages and professions, and for a few passport pages and further information
/// with their files.
void addPersonalLists(Company& company);
/// Scans of a birth certificate and now and then of a diploma, for some of the employees, and photos of half of them.
void addEmployeeScans(Company& company);
/// The public holidays of the years around today, the employees' work regimes, and vacations of every kind for a few
/// of them in this year and the next, across the holidays and New Year, with the ends that the vacations screen keeps.
void addVacations(Company& company);
/// The images that the latest complaints, pre-trial claims, powers of attorney, documents of the correspondence and
/// counterparties keep, each under the name that its screen gives a file. Last, so that it shifts no other record.
void addScannedDocuments(Company& company);
/// The users' own templates in `shabl`, which the correspondence cards' template lists and the first claim name.
/// After the scanned documents, so that it shifts no other record.
void addTemplates(Company& company);
/// The labour contracts' journal, a contract for each employee with the term that the card holds and the dismissal
/// noted. After the terms are drawn, and last, so that it shifts no other record.
void addLabourContracts(Company& company);

} // namespace tarvel::sample
