#pragma once

#include "app/rights_sets.h"
#include "workstation/workstation.h"

namespace tarvel::app {

// Users and groups. While sign-in is on, a change that would leave nobody able to sign in and manage users throws
// and changes nothing.

/// A user as the editor hands it over.
struct AccountDraft {
    RowId id = 0; // 0 for a new user
    Values fields; // of login9, apart from the key, the rights set and the court site password
    QString password; // empty keeps the stored one
    QString courtSitePassword; // likewise
    int usv = 0; // the rights set, which other users may share; 0 for a new one
    Ticks rights; // what that set is to hold
};

RowId saveUser(Workstation& ws, const AccountDraft& draft);
/// Makes a group when `id` is 0, and otherwise renames it.
RowId saveGroup(Workstation& ws, RowId id, const QString& name);
/// Removes a user, or a group that has no users.
void removeAccount(Workstation& ws, RowId id);

void requireSignIn(Workstation& ws, bool required);

/// Runs any other change that bears on who can sign in, under the same guard.
void changeAccess(Workstation& ws, const std::function<void()>& change);

/// The user's row of sltmp, if there is one.
Query passwordOf(const Row& account);
Query membersOf(const Row& group);

/// The names of the interface levels "1" to "3".
QStringList levelNames();

} // namespace tarvel::app
