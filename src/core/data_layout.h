#pragma once

#include <QStringList>

// The names that the data folder is laid out under, which other workstations and programs know it by.

namespace tarvel {

/// The data folder's container, beside its subfolders.
inline const QString containerName = "lusam.dbc";

/// The subfolders of the data folder, each spelt as on disk.
enum class Folder {
    shabl, // templates and generated documents
    mail, // copies of mailed files
    photos, // images of register records
    phvx, // images of incoming documents
    phis, // images of outgoing documents
    phvn, // images of internal documents
    prfile, // files of incoming documents
    prfile1, // files of outgoing documents
    prfile2, // files of internal documents
    prilvx, // enclosures of incoming documents
    prilvn, // enclosures of internal documents
    dover, // powers of attorney
    kdoks, // counterparties' documents
    doks, // contract documents
    dops, // supplementary agreements
    uchdok, // accounting documents
    akts, // acts
    fotsot, // employees' photos
    fotdok, // photos of personal documents
    dopsved, // employees' additional files
    instruction, // instructions
    kbase, // this and the next two belong to the layout, though their tables are kept in the container
    sbase,
    oferta,
};

QString folderName(Folder folder);
/// The subfolder spelt so; none other is one.
Folder folderCalled(const QString& name);
/// The names of all the subfolders.
QStringList dataSubfolders();

/// Whether a name can only mean a file directly inside a folder: it is not empty, "." or "..", and has no / \ or :.
bool isBareName(QStringView name);
/// Throws unless so.
void requireBareName(const QString& name);

/// Whether a name in a subfolder is an office suite's mark that one of its documents is open (".~lock.NAME#",
/// "~$NAME"): the suite's own, which comes and goes with the document, so no copy of the data carries it, and a
/// restore neither brings it back nor removes it.
bool isOfficeLock(QStringView name);

} // namespace tarvel
