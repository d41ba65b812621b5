#pragma once

#include <QStringList>
#include <QUrl>

namespace tarvel {

/// Hands things to other programs, without waiting for them. Throws when one cannot be started. Tests replace it.
class Launcher {
public:
    virtual ~Launcher() = default;

    virtual void start(const QString& program, const QStringList& arguments);
    /// The same, with `folder` as the program's working folder.
    virtual void startIn(const QString& folder, const QString& program, const QStringList& arguments);
    /// Opens a file, folder or web address in the program that the desktop uses for it.
    virtual void open(const QUrl& target);
    /// Whether the desktop has a program of its own for a file of this type, which its extension tells.
    virtual bool hasProgramFor(const QString& path);
};

} // namespace tarvel
