#pragma once

#include "core/release.h"
#include "store/store.h"

namespace tarvel {

struct SectionRights {
    bool open = false; // the user may enter the section
    bool noAdding = false;
    bool noDeleting = false;
    bool noEditing = false;
    bool noReminder = false;
};

struct ClaimRights : SectionRights {
    bool noWritReminder = false;
};

/// `noReminder` is about the end of a contract.
struct ContractRights : SectionRights {
    bool noPaymentReminder = false;
    bool noApprovalReminder = false;
    bool noAgreementReminder = false;
    bool noStageReminder = false;
};

/// What the user may use of the "Сервис" menu.
struct ServiceGrants {
    bool open = false;
    bool exportJournals = false;
    bool requisites = false;
    bool users = false;
    bool eventLog = false;
    bool interfaceSettings = false;
    bool numbering = false;
    bool reminders = false;
    bool reports = false;
    bool backup = false;
    bool bankDirectory = false;
    bool historyPurge = false;
    bool mailing = false;
    bool mailArchive = false;
    bool courtSite = false;
};

/// The user's rights, loaded once at sign-in.
struct Rights {
    /// Every section open, nothing restricted, everything granted: a run without sign-in.
    static Rights all(Release release);
    /// The rights of one set of login10.
    static Rights load(const Store& db, int usv, Release release);

    SectionRights incoming;
    SectionRights outgoing;
    SectionRights internal;
    SectionRights assignments;
    SectionRights attorney;
    ClaimRights claims;
    SectionRights preTrialClaims;
    SectionRights complaints;
    SectionRights hearings;
    SectionRights offers;
    ContractRights contracts;
    SectionRights counterparties;
    SectionRights branches;
    SectionRights employees;
    SectionRights courts;
    ServiceGrants service;
};

/// A section of the rights tree, with the texts of its restrictions or grants.
struct RightsBranch {
    QString section;
    QStringList children;
    bool childrenAreGrants = false;
};

/// What a whole rights set consists of.
std::vector<RightsBranch> rightsTree(Release release);

} // namespace tarvel
