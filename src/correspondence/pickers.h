#pragma once

#include "screens/desk.h"
#include "ui/pick.h"

namespace tarvel::correspondence {

// The directories that fill the pages' columns and the cards' fields. Each writes the chosen code, as text, and
// name into the current row of the selection that it is handed.

/// "Справочник типов носителей": the medium.
Pick sptnos(Desk& desk, const Field<QString>& code, const Field<QString>& name);
/// "Справочник Местонахождений оригинала": where the paper is kept.
Pick spmesto(Desk& desk, const Field<QString>& place);
/// "Справочник Сотрудников": an employee as "Фамилия Имя Отчество (Отдел)".
Pick spsotr(Desk& desk, const Field<QString>& code, const Field<QString>& name);
/// The senders directory.
Pick senders(Desk& desk, const Field<QString>& code, const Field<QString>& name);
/// The executors directory, under the name that the page's screen has.
Pick executors(Desk& desk, const QString& screenName, const Field<QString>& code, const Field<QString>& name);
/// The document types.
Pick documentTypes(Desk& desk, const Field<QString>& code, const Field<QString>& name);

// The same under a screen name of the page's, for the documents that keep the name alone.
Pick sptnos(Desk& desk, const QString& screenName, const Field<QString>& name);
Pick spmesto(Desk& desk, const QString& screenName, const Field<QString>& place);
Pick spsotr(Desk& desk, const QString& screenName, const Field<QString>& name);
Pick senders(Desk& desk, const Field<QString>& name);
Pick executors(Desk& desk, const QString& screenName, const Field<QString>& name);
/// Over the same table as the other register's directory.
Pick documentTypes(Desk& desk, const QString& screenName, const Field<QString>& name);

/// An employee's name as the correspondence writes it: the three name parts with a blank between them even where
/// one is missing, and the department in parentheses; or the department alone.
QString employeeWithDepartment(const Row& employee);

} // namespace tarvel::correspondence
