#include "platform/template_door.h"

#include "core/error.h"

#include <algorithm>

namespace tarvel {

TemplateDoor::TemplateDoor(const QString& dataFolder, QStringList named)
    : m_files(dataFolder, Folder::shabl), m_named(std::move(named))
{}

void TemplateDoor::putMissing(const QString& sourcePath, const QString& name) const
{
    if (m_files.has(name))
        return;
    try {
        m_files.copyIn(sourcePath, name, FileStore::Arrival::New);
    } catch (const Error&) {
        if (!m_files.has(name)) // another workstation's copy, or the user's, that came meanwhile, is as good
            throw;
    }
}

QString TemplateDoor::ownName(const QString& name) const
{
    requireBareName(name);
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString stem = dot > 0 ? name.first(dot) : name;
    const QString extension = dot > 0 ? name.sliced(dot) : QString();
    if (!isNamed(stem))
        return name;
    for (qint64 number = 1;; ++number) {
        const QString goingOn = stem + u'_' + QString::number(number);
        if (!isNamed(goingOn))
            return goingOn + extension;
    }
}

QString TemplateDoor::storeOwn(const QString& sourcePath, const QString& name) const
{
    const QString own = ownName(name);
    m_files.copyIn(sourcePath, own, FileStore::Arrival::Replacing);
    return m_files.pathOf(own);
}

/// Whether a row names the stem alone or a file of it, which the templates' folder would take for the same template.
bool TemplateDoor::isNamed(const QString& stem) const
{
    return std::ranges::any_of(m_named, [&](const QString& named) {
        const QStringView name = QStringView(named).trimmed();
        return name.compare(stem, Qt::CaseInsensitive) == 0
               || (name.size() > stem.size() && name[stem.size()] == u'.'
                   && name.first(stem.size()).compare(stem, Qt::CaseInsensitive) == 0);
    });
}

} // namespace tarvel
