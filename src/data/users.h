#pragma once

#include "data/lusam.h"
#include "store/query.h"

namespace tarvel {

/// The `parent` of a top-level row in the trees of users and of rights.
inline const QString treeRoot = "0_";

/// Users and their groups.
namespace login9 {
inline const Table table{lusam, "login9"};
inline const Field<QString> key{table, "key"}; // a number followed by "_"
inline const Field<QString> parent{table, "parent"}; // key of the user's group; treeRoot for a group
inline const Field<QString> text{table, "text"}; // display name
inline const Field<QString> levv{table, "levv"}; // interface level: "1" user, "2" operator, "3" administrator
inline const Field<QString> lvv{table, "lvv"}; // executor code, "1" to "9"
inline const Field<QString> opis{table, "opis"}; // description, shown in the title
inline const Field<QString> inta{table, "inta"}; // interface profile
inline const Field<int> usv{table, "usv"}; // rights set in login10
inline const Field<bool> svov{table, "svov"}; // sees own records only
inline const Field<bool> zapred{table, "zapred"}; // no record access list button
inline const Field<bool> msopen{table, "msopen"}; // documents go to the open office suite
inline const Field<QString> email{table, "email"}; // own sender address
inline const Field<QString> email1{table, "email1"}; // address for mail to this user
inline const Field<bool> nepok{table, "nepok"}; // no mail buttons
inline const Field<QString> arbitrlog{table, "arbitrlog"}; // court site login
inline const Field<QString> arbitrpas{table, "arbitrpas"}; // court site password, sealed
inline const Field<int> lastorg{table, "lastorg", 1}; // organisation last worked in
inline const Field<bool> ispolyes{table, "ispolyes"}; // reserved switch
inline const Field<bool> dopzak{table, "dopzak"}; // reserved switch
inline const Field<bool> nono{table, "nono"}; // reserved switch
inline const Field<QString> podp{table, "podp"}; // mail signature

inline Query groups()
{
    return from(table).where(sameName(parent, treeRoot));
}

inline Query users()
{
    return from(table).where(!sameName(parent, treeRoot));
}
} // namespace login9

/// Passwords.
namespace sltmp {
inline const Table table{lusam, "sltmp"};
inline const Field<QString> nn14{table, "nn14"}; // the user's key
inline const Field<QString> nn24{table, "nn24"}; // hash of the password
} // namespace sltmp

/// The rights trees.
namespace login10 {
inline const Table table{lusam, "login10"};
inline const Field<int> usv{table, "usv"}; // rights set
inline const Field<QString> key{table, "key"}; // key within the set
inline const Field<QString> parent{table, "parent"}; // key of the section; treeRoot for a section
inline const Field<QString> text{table, "text"}; // the section, restriction or grant
inline const Field<bool> kl{table, "kl"}; // ticked
inline const Index bySet{usv};
} // namespace login10

/// The older list of users, which sign-in does not read.
namespace login {
inline const Table table{lusam, "login"};
inline const Field<int> n0{table, "n0"}; // user number
inline const Field<QString> userid{table, "userid"}; // full name
inline const Field<QString> password{table, "password"}; // hash of the password
inline const Field<QString> opis{table, "opis"}; // name of the interface
inline const Field<QString> level{table, "level"}; // interface level, from the user dialogs
inline const Field<QString> levv{table, "levv"}; // interface level, from the new-user screen
inline const Field<QString> email{table, "email"}; // own sender address
inline const Field<QString> email1{table, "email1"}; // address for mail to this user
inline const Field<bool> nepok{table, "nepok"}; // no mail buttons
inline const Field<bool> msopen{table, "msopen"}; // documents go to the open office suite
} // namespace login

/// The branches of each user of the older list.
namespace achba {
inline const Table table{lusam, "achba"};
inline const Field<int> n0{table, "n0"}; // user number
inline const Field<int> nn{table, "nn"}; // branch number
inline const Field<QString> nam{table, "nam"}; // branch name
inline const Field<QString> prim{table, "prim"}; // note
inline const Field<bool> vib{table, "vib"}; // chosen for the user
} // namespace achba

/// The system event log.
namespace syslog {
inline const Table table{lusam, "syslog"};
inline const Field<QDateTime> dtime{table, "dtime"}; // when, by the workstation's clock
inline const Field<QString> usr{table, "usr"}; // who
inline const Field<QString> inout{table, "inout"}; // what
inline const Field<bool> kl{table, "kl"}; // reserved mark
inline const Index byTime{dtime};
} // namespace syslog

/// User numbers of the older list.
inline const Counter lon0{
    lusam, "lon0", [] { return HeldNumbers(login::n0, from(login::table)).orIn(achba::n0, from(achba::table)); }};

} // namespace tarvel
