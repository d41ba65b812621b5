/*
 * Opens a stored file in a configured viewer or as the desktop chooses, and copies stored files
 * out to a folder. Opening first resolves the name through the store, then picks the program.
 * Saving checks the folder once, then copies file by file and collects the names that failed.
 */
#include "screens/stored_file.h"

#include "core/error.h"
#include "data/settings.h"
#include "platform/file_store.h"
#include "workstation/workstation.h"

namespace tarvel {
namespace {

/// Empty where the desktop chooses.
QString viewerFor(const Workstation& ws, const QString& name, ViewerRule rule)
{
    const bool ruleApplies = rule == ViewerRule::FileType
                             || (rule == ViewerRule::Image && endsWithAny(name, {"JPG", "JPEG", "BMP", "PNG", "GIF"}));
    return ws.settings.ieprog && ruleApplies ? ws.db.first(videos::table).text(videos::n1) : QString();
}

QString copyName(const DescribedFile& file)
{
    QString description = file.description.trimmed();
    // Separators become underscores so that a description cannot name a subfolder: "Act 5/7" with
    // a.pdf gives "Act 5_7_a.pdf".
    for (const QChar separator : {u':', u'\\', u'/'})
        description.replace(separator, '_');
    return description.isEmpty() ? file.name : description + '_' + file.name;
}

} // namespace

void openStoredFile(Workstation& ws, const FileStore& store, const QString& name, ViewerRule rule)
{
    if (name.isEmpty())
        return ws.launcher.open(QUrl::fromLocalFile(QDir::homePath()));
    const QString path = store.existingPathOf(name);
    if (const QString viewer = viewerFor(ws, name, rule); !viewer.isEmpty())
        ws.launcher.start(viewer, {QDir::toNativeSeparators(path)});
    else
        ws.launcher.open(QUrl::fromLocalFile(path));
}

bool endsWithAny(const QString& name, const QStringList& endings)
{
    return std::ranges::any_of(endings, [&](const QString& each) { return name.endsWith(each, Qt::CaseInsensitive); });
}

void requireCopyFolder(const FileStore& store, const QString& folder)
{
    // The folder is held against the parent of the store's path, not the store's path itself.
    requireApartFromTheData(QFileInfo(store.path()).absolutePath(), folder);
}

QStringList saveCopies(const FileStore& store, const std::vector<DescribedFile>& files, const QString& folder)
{
    requireCopyFolder(store, folder);
    QStringList leftOut;
    for (const DescribedFile& file : files) {
        // A copy that throws an Error only adds its name to the list; the remaining files are
        // still tried.
        try {
            copyWhole(store.pathOf(file.name), folder + '/' + copyName(file));
        } catch (const Error&) {
            leftOut << file.name;
        }
    }
    return leftOut;
}

} // namespace tarvel
