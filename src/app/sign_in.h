#pragma once

#include "workstation/workstation.h"

namespace tarvel::app {

/// Abandoned: the person left before the check had ended, which then neither remembered the name nor logged the entry.
enum class SignIn { Done, UnknownUser, WrongPassword, Abandoned };

/// A typed name may be only the beginning of a user's; a picked one is whole.
enum class NameIs { Typed, Picked };

/// What a person gives to sign in.
struct Credentials {
    QString name;
    NameIs given = NameIs::Typed;
    QString password;
};

/// What a sign-in found, and whom it lets in.
struct Verdict {
    SignIn outcome;
    std::optional<Admission> admitted;
};

/// Opens a store of its own for a worker.
using StoreOpener = std::function<std::unique_ptr<Store>()>;

/// All of a sign-in that reads or writes the file, and the check of the password, which is slow by design: finds the
/// user, checks the password, reads the user's rights, remembers the name for the next start and logs the entry.
/// It touches neither a widget nor the workstation, so that it may run on a worker with the store that `open` gives.
/// Once `stop` has been asked for it writes nothing more, and is Abandoned; `open` should stop its waits with it.
Verdict checkSignIn(const StoreOpener& open, Release release, const Clock& clock, const Credentials& given,
                    std::stop_token stop);
/// Makes the user whom the verdict lets in the workstation's.
SignIn admit(Workstation& ws, Verdict verdict);
/// Both, on this thread.
SignIn signIn(Workstation& ws, const QString& name, NameIs given, const QString& password);

/// The users, in the order in which a typed beginning is looked for.
Query usersByName();

/// Whether this computer has its row among the workstations.
bool isEnrolled(const Store& db);
/// Gives this computer its row among the workstations, unless it has one.
void enrolComputer(Store& db);
/// The name of whoever signed in at this computer last.
QString lastUserHere(const Store& db);

} // namespace tarvel::app
