#pragma once

#include "screens/child_list.h"
#include "screens/mail_party.h"

namespace tarvel {

/// A register's table of office files: each row one file of one record.
struct OfficeFileTable {
    const Field<int>& owner; // the record's number
    const FileName& file; // a copy in `doks` when it begins with "DOK", else a full path
    const Field<QString>& description;
};

/// Whether a file's name stands for a copy in `doks`, rather than for a file elsewhere by its full path.
bool isStoredOfficeFile(const QString& name);

/// The record's office files, as a message attaches them.
std::vector<MailFile> officeMailFiles(const Store& db, const OfficeFileTable& table, int owner);

/// "Файлы Office" of one record: its files, added from disk, opened and deleted. The register names the list and adds
/// its own steps, such as a line about the record or a slot for a file of the record itself.
///
///     ChildList files = officeFiles(complaintFiles, complaint[shall::nreg], access);
///     files.name = desk.settings.chear ? "ash1ifa" : "ash1";
///     showChildList(desk, files);
ChildList officeFiles(const OfficeFileTable& table, int owner, const Access& access);

} // namespace tarvel
