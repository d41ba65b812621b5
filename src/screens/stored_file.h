#pragma once

#include <QStringList>

#include <vector>

// What is done with stored files outside the program: opening them in a viewer, and saving copies.

namespace tarvel {

class FileStore;
class Workstation;

/// Which files go to the program of videos.n1 while `ieprog` is on. All others open as the desktop opens them.
enum class ViewerRule {
    Explorer, // none
    FileType, // all
    Image, // JPG, JPEG, BMP, PNG and GIF
};

/// An Error when the name is not bare or the file is gone. An empty name opens the desktop's file manager.
void openStoredFile(Workstation& ws, const FileStore& store, const QString& name,
                    ViewerRule rule = ViewerRule::Explorer);

bool endsWithAny(const QString& name, const QStringList& endings);

struct DescribedFile {
    QString name;
    QString description;
};

/// Throws unless the copies of the store's files can go to `folder`: one that touches the data folder is refused, so
/// that no copy writes over a stored file or leaves one there that no row names.
void requireCopyFolder(const FileStore& store, const QString& folder);

/// Copies the files into a folder, each under its description and its name, once `requireCopyFolder` lets it. Gives
/// the names that were left out.
QStringList saveCopies(const FileStore& store, const std::vector<DescribedFile>& files, const QString& folder);

} // namespace tarvel
