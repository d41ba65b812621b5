#pragma once

#include "data/hr_reminders.h"
#include "workstation/workstation.h"

// The briefing journal of the branch, and the registration of an employee's safety instructions.
namespace tarvel::employees {

enum class BriefingKind { All, Introductory, Primary };

/// One line of the briefing journal: an open briefing and whose it is.
struct JournalLine {
    int number;
    QString name;
    Row briefing;
};

/// The open briefings of the branch's employees, dismissed ones too, of the kind that their wording names, by the
/// employees' names.
std::vector<JournalLine> briefingJournal(const Workstation& ws, BriefingKind kind);
/// "вводного" or "первичного", for the journal's title; empty for all kinds.
QString kindInTitle(BriefingKind kind);

/// One of an employee's two safety instructions: where its file is kept and where it is registered.
struct InstructionKind {
    /// Of the employee's copy in doks and of the registry's copy in instruction.
    QString prefix;
    const FileName* file;
    const InstructionRegistry* registry;
    /// The registry row's title.
    QString title;
    QString heading;
    /// The registration's log row goes on with the position and the department.
    QString logSubject;
    QString registered;
    /// The question when the position has an instruction already.
    QString prompt;
};

extern const InstructionKind safetyInstruction;
extern const InstructionKind fireInstruction;

/// The employee's extras row, added when there is none yet.
RowId extrasOf(Store& db, int employee);

/// The registry has an instruction for the position, whatever its department or organisation.
bool isRegistered(const Store& db, const InstructionRegistry& registry, const QString& position);

/// Adds the registry's row and its copy of the employee's file `stored`, both or neither. Returns the row's id.
int registerInstruction(Workstation& ws, const InstructionKind& kind, const Row& employee, const QString& stored);

} // namespace tarvel::employees
