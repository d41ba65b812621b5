#include "office/templates.h"

#include "core/error.h"
#include "office/markup.h"
#include "platform/office_programs.h"

#include <QFileInfo>
#include <QTemporaryDir>

namespace tarvel::office {
namespace {

const QStringList extensions{"dotx", "docx", "dot", "doc", "ott", "odt"};

QString shippedPath(const QString& stem)
{
    return ":/templates/" + stem + ".txt";
}

QString stemOf(const QString& name)
{
    const QString extension = name.section('.', 1).section('.', -1).toLower();
    return extensions.contains(extension) ? name.section('.', 0, -2) : name;
}

class Scratch : public QTemporaryDir {
public:
    Scratch()
    {
        if (!isValid())
            throw Error("Не удалось создать временную папку: " + errorString());
    }
};

/// Only the suite reads the old binary format and its own, which a user of the suite saves his templates in. The
/// extension is not enough for the old format: the suite would take a damaged file for plain text and show its bytes.
bool isReadBySuiteOnly(const QString& path)
{
    if (const QString suffix = QFileInfo(path).suffix().toLower(); suffix == "odt" || suffix == "ott")
        return true;
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(4) == "\xD0\xCF\x11\xE0";
}

} // namespace

QStringList templatePatterns()
{
    QStringList patterns;
    for (const QString& extension : extensions)
        patterns += "*." + extension;
    return patterns;
}

QString shippedTemplate(const QString& stem)
{
    QFile shipped(shippedPath(stem));
    return shipped.open(QIODevice::ReadOnly) ? QString::fromUtf8(shipped.readAll()) : QString();
}

TemplateFolder::TemplateFolder(const QDir& dataFolder) : m_door(dataFolder.absolutePath(), {}) {}

TemplateFolder::TemplateFolder(TemplateDoor door) : m_door(std::move(door)), m_stores(true) {}

void TemplateFolder::install() const
{
    for (const QFileInfo& shipped : QDir(":/templates").entryInfoList())
        install(shipped.completeBaseName());
}

void TemplateFolder::install(const QString& stem) const
{
    if (!find(stem).isEmpty() || !QFile::exists(shippedPath(stem)))
        return;
    // A document rather than a .dotx, which a double click would not open for editing.
    const QString name = stem + ".docx";
    const Scratch scratch;
    fromMarkup(shippedTemplate(stem)).save(scratch.filePath(name));
    try {
        m_door.putMissing(scratch.filePath(name), name);
    } catch (const Error& error) {
        throw Error(QString("Шаблона «%1» нет, и восстановить его не удалось.\n%2").arg(stem, error.message()));
    }
}

/// Of several formats the one saved last is the one that the user means.
QString TemplateFolder::find(const QString& stem) const
{
    for (const QFileInfo& file : QDir(m_door.folder().path()).entryInfoList(QDir::Files, QDir::Time)) {
        if (file.completeBaseName().compare(stem, Qt::CaseInsensitive) == 0
            && extensions.contains(file.suffix().toLower()))
            return file.filePath();
    }
    return {};
}

Document TemplateFolder::open(const QString& name) const
{
    const QString stem = stemOf(name.trimmed());
    if (isBareName(stem))
        install(stem);
    const QString path = find(stem);
    if (path.isEmpty())
        throw Error(
            QString("В папке %1 нет шаблона «%2».").arg(QDir::toNativeSeparators(m_door.folder().path()), name));
    if (!isReadBySuiteOnly(path))
        return Document::open(path);
    const Scratch scratch;
    return Document::open(convertDocument(path, OfficeFormat::Docx, scratch.path()));
}

QString TemplateFolder::store(const Document& document, const QString& name) const
{
    if (!m_stores)
        throw std::logic_error("documents are stored only through the door that knows the rows");
    (void)m_door.folder().pathOf(name); // a name that is no bare one is refused before the suite is started
    const Scratch scratch;
    const QString draft = scratch.filePath(stemOf(name) + ".docx");
    document.save(draft);
    return m_door.storeOwn(convertDocument(draft, OfficeFormat::Word97, scratch.path()), name);
}

} // namespace tarvel::office
