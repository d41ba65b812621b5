#include "screens/mail_party.h"

#include "data/attorney.h"
#include "data/hr.h"

namespace tarvel {

Row findByName(const Store& db, const Field<QString>& nameField, const QString& name)
{
    return findByCodeOrName(db, noRow(), nameField, name);
}

Row findByCodeOrName(const Store& db, const Filter& hasCode, const Field<QString>& nameField, const QString& name)
{
    if (name.trimmed().isEmpty())
        return {};
    const Filter hasName = sameName(nameField, name);
    for (const Filter& match : {hasCode && hasName, hasCode, hasName}) {
        if (Row found = db.first(from(nameField.table()).where(match)))
            return found;
    }
    return {};
}

Row findBranch(const Store& db, int code, const QString& name)
{
    return findByCodeOrName(db, spruf::nnn == code, spruf::naim, name);
}

Row findEmployee(const Store& db, const QString& fullName)
{
    if (fullName.trimmed().isEmpty())
        return {};
    const Expr<QString> composed = trimmed(sotr::family) + " " + trimmed(sotr::name) + " " + trimmed(sotr::name1);
    return db.first(rowsWith(sotr::his, false).where(sameName(composed, fullName)));
}

} // namespace tarvel
