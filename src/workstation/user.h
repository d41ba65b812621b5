#pragma once

#include "core/release.h"
#include "store/store.h"

namespace tarvel {

/// Who works at the program. The initial values are those of a run without sign-in.
struct User {
    /// `typedName` is the name as typed or picked at sign-in, which may be only its beginning.
    static User load(const Store& db, const Row& account, const QString& typedName, Release release);

    bool isSignedIn() const { return account.id() != 0; }
    /// Interface level 1 gets every register in its read-only form.
    bool onlyReads() const { return lll.startsWith(u'1'); }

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
