#include "support/workstation_test.h"

#include "data/users.h"

namespace tarvel {

void TestLauncher::start(const QString& program, const QStringList& arguments)
{
    opened += arguments.value(arguments.size() - 1);
    programs += program;
}

void TestLauncher::open(const QUrl& target)
{
    start({}, {target.isLocalFile() ? target.toLocalFile() : target.toString()});
}

QStringList DataFolderTest::eventLog() const
{
    QStringList events;
    for (const Row& row : db.rows(syslog::table))
        events += row[syslog::inout];
    return events;
}

QString DataFolderTest::outsideFile(const QString& name, const QByteArray& content)
{
    QFile file(m_outside.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    return file.fileName();
}

QString DataFolderTest::newContainer()
{
    const QString path = folder.filePath("lusam.dbc");
    Store::create(path, wholeSchema());
    return path;
}

} // namespace tarvel
