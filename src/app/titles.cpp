#include "app/titles.h"

#include "data/settings.h"

namespace tarvel::app {

QString versionOf(Release release)
{
    return release == Release::V28 ? "2.8" : "2.9";
}

QString programName(Release release)
{
    return "Тарвель " + versionOf(release);
}

QString webAddress()
{
    return TARVEL_WEB_ADDRESS;
}

QString windowTitle(const Workstation& ws, const QString& address)
{
    const QString user = " - пользователь  " + ws.user.usid + ": " + ws.user.sta;
    if (ws.isRelease28())
        return programName(ws.release) + user;
    const QString maker = address.isEmpty() ? QString() : " [" + address + "]";
    return programName(ws.release) + maker + user + "  (организация: " + ws.db.first(rekv::table).text(rekv::knam)
           + ")";
}

} // namespace tarvel::app
