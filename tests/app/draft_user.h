#pragma once

#include "app/accounts.h"
#include "data/users.h"

namespace tarvel::app {

/// A new user with every right, in the group "Юристы".
inline AccountDraft draftUser(Workstation& ws, const QString& name, const QString& level, const QString& password)
{
    if (!ws.db.exists(login9::groups()))
        saveGroup(ws, 0, "Юристы");
    const QString group = ws.db.first(login9::groups())[login9::key];
    return {.fields = {{login9::parent, group}, {login9::text, name}, {login9::levv, level}, {login9::lvv, "1"}},
            .password = password,
            .rights = fullRights(ws.release)};
}

} // namespace tarvel::app
