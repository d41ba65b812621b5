#pragma once

#include "core/release.h"
#include "store/store.h"

namespace tarvel {

/// Who works at the program. The initial values are those of a run without sign-in.
struct User {
    /// `typedName` is the name as typed or picked at sign-in, which may be only its beginning.
    static User load(const Store& db, const Row& account, const QString& typedName, Release release);

    bool isSignedIn() const { return account.id() != 0; }
    // Level and code are compared by their first character, so "21" is an executor code of level 2.

    /// Interface level 1 gets every register in its read-only form.
    bool onlyReads() const { return lll.startsWith(u'1'); }
    /// Interface level 3, and everybody while sign-in is off: every register, directory and service screen.
    bool administers() const { return lll.startsWith(u'3'); }
    /// Interface level 2 with an executor code from 1 to 9. Any other level or code has no menu, so cannot work.
    bool operates() const { return lll.startsWith(u'2') && lev.size() > 0 && lev[0] >= u'1' && lev[0] <= u'9'; }
    /// The menu of an operator whose executor code begins with 1 is that of every executor's records.
    bool seesEveryExecutor() const { return lev.startsWith(u'1'); }
    /// Executor code 1 itself, compared whole as codes are elsewhere: the view cards of counterparties open the full
    /// lists for it, where every other code, "12" too, gets the read-only ones.
    bool hasExecutorCodeOne() const { return lev == u"1"; }
    /// An operator of another code registers and lists only the assignments that name his or her code.
    bool keepsToOwnAssignments() const { return operates() && !seesEveryExecutor(); }

    Row account; // the user's row of login9
    QString usid; // the name in upper case, for the event log and for stamps
    QString ispp7; // display name
    QString grupper; // group name
    QString sta; // description
    QString nompopolz = "0"; // user key
    int kikkis = 0; // user number
    QString lll = "3"; // interface level
    QString lev = "1"; // executor code
    bool svrsv = false; // sees own records only
    bool vizapred = false; // no record access list button
    bool neppa = false; // no mail buttons
    QString emella; // own sender address
    QString podpispolz; // mail signature, as HTML
};

} // namespace tarvel
