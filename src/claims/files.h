#pragma once

#include "screens/desk.h"
#include "screens/mail_party.h"

namespace tarvel {
struct OfficeFileTable;
}

namespace tarvel::claims {

/// "Изображения": the claim's scanned pages, `yskfoto`, or `yskfotop` to look at only.
void yskfoto(Desk& desk, const Row& claim, bool readOnly);
/// "Файлы Office": the claim's office files, `ay1`, or `ay1ifa` as the settings choose.
void ay1(Desk& desk, const Row& claim, bool readOnly = false);

// For the captions of the buttons that open them.
int scannedPageCount(const Store& db, const Row& claim);
int officeFileCount(const Store& db, const Row& claim);

/// The claim's office files, as the shared list and the record mail know them.
const OfficeFileTable& claimOfficeFiles();
/// The claim's scanned pages, as a message counts and attaches them: under the kind that every register gives its
/// pages.
std::vector<MailFile> scannedPageMailFiles(const Store& db, const Row& claim);

} // namespace tarvel::claims
