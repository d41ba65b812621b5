/*
 * Shows the files attached to a claim, scanned pages and office files, and gives other screens
 * their counts and the pages to attach to a message. Everything is tied to the claim by its `nn`,
 * so a claim whose key is 0 gets a notice instead of a list.
 */
#include "claims/files.h"

#include "core/text.h"
#include "data/claim_files.h"
#include "data/claim_instances.h"
#include "data/claims.h"
#include "screens/office_files.h"
#include "screens/page_list.h"

namespace tarvel::claims {

namespace {

QString aboutClaim(const Row& claim)
{
    return "иска рег. № " + digits(claim[ysk::nndop]);
}

} // namespace

void yskfoto(Desk& desk, const Row& claim, bool readOnly)
{
    using namespace yfot;
    const int key = claim[ysk::nn];
    if (key == 0)
        return notice("Выберите Иск!");
    ChildList list = ownedBy(nnn, key, Access::editableIf(!readOnly), &nfoto);
    list.name = readOnly ? "yskfotop" : "yskfoto";
    list.title = "Фото " + aboutClaim(claim);
    list.rows = list.rows.orderedBy(nfoto);
    list.columns = {Column{nfoto, "№пп"}.wide(5), Column{opfoto, "Описание изображения"}.wide(30),
                    fileColumn(dop1, "Файл")};
    // The number comes from a counter and not from the page's place in the list, because the
    // file's name is built from it below.
    list.newRow = [&desk] { return Values{{dopn, desk.db.numbers().next(lnn32)}}; };
    list.logText = "фото " + aboutClaim(claim);
    list.addCaption = "Добавить фото";
    list.deleteCaption = "Удалить фото";
    // Their own beginning, so that they never take the name of a file of an instance row.
    const auto stem = [](const Row& page) { return "fotysk" + digits(page[nnn]) + 'a' + digits(page[dopn]); };
    // For claim 15 and page number 7 the stem is "fotysk15a7". The letter keeps the two numbers
    // apart: without it, claim 1 with page 57 would give the same name.
    showChildList(
        desk,
        withPages(list, {.file = {dop1, nnn, Folder::photos, stem}, .description = opfoto, .viewer = "vviewdfy"}));
}

const OfficeFileTable& claimOfficeFiles()
{
    // Built once and kept for the whole run, so the returned reference stays valid for whoever
    // holds it.
    static const OfficeFileTable files{prdofisy::nnreg, prdofisy::foto1, prdofisy::nam};
    return files;
}

void ay1(Desk& desk, const Row& claim, bool readOnly)
{
    const int key = claim[ysk::nn];
    if (key == 0)
        return notice("Выберите Иск!");
    ChildList files = officeFiles(claimOfficeFiles(), key, Access::editableIf(!readOnly));
    // Only the screen's name depends on the setting; the rows and the access are the same.
    files.name = desk.settings.chear ? "ay1ifa" : "ay1";
    files.title = "Файлы Office " + aboutClaim(claim);
    showChildList(desk, files);
}

int scannedPageCount(const Store& db, const Row& claim)
{
    return db.count(rowsWith(yfot::nnn, claim[ysk::nn]));
}

// Counts by the same key field that claimOfficeFiles names, so the caption agrees with the list
// that the button opens.
int officeFileCount(const Store& db, const Row& claim)
{
    return db.count(rowsWith(prdofisy::nnreg, claim[ysk::nn]));
}

std::vector<MailFile> scannedPageMailFiles(const Store& db, const Row& claim)
{
    // The file's name is trimmed, while the description goes as it is stored.
    std::vector<MailFile> files;
    // In the order they were entered. A page without a file is counted, and attaches nothing.
    for (const Row& page : db.rows(rowsWith(yfot::nnn, claim[ysk::nn])))
        files.push_back({Folder::photos, page.text(yfot::dop1).trimmed(), "фото договора", page.text(yfot::opfoto)});
    return files;
}

} // namespace tarvel::claims
