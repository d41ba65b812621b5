#include "core/text.h"
#include "data/attorney.h"
#include "data/claim_files.h"
#include "data/claim_instances.h"
#include "data/claims.h"
#include "data/complaints.h"
#include "data/contract_children.h"
#include "data/contracts.h"
#include "data/correspondence.h"
#include "data/correspondence_details.h"
#include "data/counterparties.h"
#include "data/pretrial_claims.h"
#include "sample/company.h"
#include "sample/stored_files.h"

#include <QFileInfo>

namespace tarvel::sample {
namespace {

/// Only the latest records carry stored files, so that a large sample costs no more files than a small one.
constexpr int recordsWithFiles = 40;

constexpr const char* pageDescriptions[] = {"Первая страница", "Страница с подписями", "Приложение"};

FileStore storeOf(const Company& company, Folder folder)
{
    return {QFileInfo(company.db.path()).absolutePath(), folder};
}

/// Named as the lists name what they store: the owner's number, then the file's own from its counter.
QString fileName(const QString& prefix, int owner, int file, const char* extension)
{
    return prefix + digits(owner) + 'a' + digits(file) + extension;
}

/// A scanned page in `photos`, as "Добавить фото" and the scanner leave it.
struct ScannedPages {
    const Table& table;
    const Field<int>& owner;
    const Field<int>& nfoto;
    const Field<int>& dopn;
    const Field<QString>& file;
    const Field<QString>& description;
    const Counter& counter;
    const char* prefix;
};

void addPages(Company& company, const ScannedPages& pages, int owner)
{
    const FileStore photos = storeOf(company, Folder::photos);
    for (int page = 1, count = company.dice.between(0, 3); page <= count; ++page) {
        const int file = company.db.numbers().next(pages.counter);
        const QString name = fileName(pages.prefix, owner, file, ".jpg");
        writeFile(photos, name, pageImage(owner * 7 + page));
        company.db.insert(pages.table, {{pages.owner, owner},
                                        {pages.nfoto, page},
                                        {pages.dopn, file},
                                        {pages.file, name},
                                        {pages.description, pageDescriptions[page - 1]}});
    }
}

/// A document in `doks` under the owner's "DOK" name, as the office files list copies one in.
void addOfficeFiles(Company& company, const Field<int>& owner, const Field<QString>& file,
                    const Field<QString>& description, int number, const QString& about,
                    std::initializer_list<const char*> kinds)
{
    const FileStore documents = storeOf(company, Folder::doks);
    for (int made = 0, count = company.dice.between(0, 2); made < count; ++made) {
        const QString name = fileName("DOK", number, company.db.numbers().next(lndok), ".docx");
        const QString kind = std::data(kinds)[made % kinds.size()];
        storeDocument(documents, name, kind, {about});
        company.db.insert(owner.table(), {{owner, number}, {file, name}, {description, kind}});
    }
}

/// The latest records of a register, by their number. Counted from the register's own highest: these are added
/// last, when the count is no longer the large register's.
std::vector<Row> latest(const Company& company, const Field<int>& number, const Query& records)
{
    return company.db.rows(records.where(number > company.db.max(number, records) - recordsWithFiles));
}

std::vector<Row> latest(const Company& company, const Field<int>& number)
{
    return latest(company, number, from(number.table()));
}

/// "vx12n345.jpg": the document, then the page row's own id, as the document's pages name a file.
void addDocumentPages(Company& company, const PageTable& pages, const Field<int>& key, Folder folder)
{
    const FileStore store = storeOf(company, folder);
    for (const Row& document : latest(company, key)) {
        for (int page = 1, count = company.dice.chance(60) ? company.dice.between(1, 3) : 0; page <= count; ++page) {
            const RowId id =
                company.db.insert(pages.table, {{pages.nnreg, document[key]}, {pages.nam, pageDescriptions[page - 1]}});
            const QString name = key.table().name() + digits(document[key]) + 'n' + digits(id) + ".jpg";
            writeFile(store, name, pageImage(document[key] * 11 + page));
            company.db.update(id, {{pages.put, name}});
        }
    }
}

/// A record's own image under the name that its card gives it: "file57sh.jpg".
void addOwnImage(Company& company, const Row& record, Folder folder, const Field<QString>& file, const QString& name,
                 int seed)
{
    writeFile(storeOf(company, folder), name, pageImage(seed));
    company.db.update(record.id(), {{file, name}});
}

constexpr const char* charterPages[] = {"Титульный лист", "Общие положения", "Органы управления"};

} // namespace

void addScannedDocuments(Company& company)
{
    Dice& dice = company.dice;
    // Each complaint with its image, the answer's once it has come, and now and then its drafts.
    for (const Row& complaint : latest(company, shall::nreg)) {
        const QString number = digits(complaint[shall::nreg]);
        addOfficeFiles(company, prdofiss::nnreg, prdofiss::foto1, prdofiss::nam, complaint[shall::nreg],
                       "К жалобе № " + complaint.text(shall::nomvnu) + " от " + complaint[shall::datareg].text(),
                       {"Проект жалобы", "Дополнение к жалобе"});
        if (dice.chance(70))
            addOwnImage(company, complaint, Folder::photos, shall::pdf, "file" + number + "sh.jpg",
                        complaint[shall::nreg]);
        if (complaint[shall::zakr] && dice.chance(70))
            addOwnImage(company, complaint, Folder::photos, shall::pdf1, "filep" + number + "sh.jpg",
                        complaint[shall::nreg] + 1);
    }

    const ScannedPages pretrialPages{pretf::table, pretf::nnreg,  pretf::nfoto, pretf::dopn,
                                     pretf::dop1,  pretf::opfoto, lnpretf,      "pret"};
    for (const Row& claim : latest(company, preten::npret))
        addPages(company, pretrialPages, claim[preten::npret]);

    // The agreed copy of a power of attorney, and mostly the signed one too.
    for (const Row& power : latest(company, dover::ndov)) {
        const QString number = digits(power[dover::ndov]);
        if (!dice.chance(75))
            continue;
        addOwnImage(company, power, Folder::dover, dover::pdf, "file" + number + ".jpg", power[dover::ndov] * 3);
        if (dice.chance(60))
            addOwnImage(company, power, Folder::dover, dover::pdf1, "filep" + number + ".jpg",
                        power[dover::ndov] * 3 + 1);
    }

    addDocumentPages(company, fotvx, vx::nom, Folder::phvx);
    addDocumentPages(company, fotis, is::nomis, Folder::phis);
    addDocumentPages(company, fotvnu, vnu::nomis, Folder::phvn);

    // Companies keep the pages of their charter and a registration certificate; persons, those of the passport.
    const FileStore documents = storeOf(company, Folder::kdoks);
    for (const Row& counterparty : latest(company, prdspka::nn, prdspka::live())) {
        if (!dice.chance(60))
            continue;
        const int number = counterparty[prdspka::npor];
        const bool isCompany = counterparty.text(prdspka::nsdel) == prdspka::company;
        for (int page = 1, count = isCompany ? dice.between(1, 3) : 2; page <= count; ++page) {
            const QString name = "file" + digits(number) + 's' + digits(page) + ".jpg";
            writeFile(documents, name, pageImage(number * 13 + page));
            company.db.insert(ustav.table, {{ustav.nnn, number},
                                            {ustav.dopn, page},
                                            {ustav.nf, digits(page)},
                                            {ustav.namef, isCompany   ? charterPages[page - 1]
                                                          : page == 1 ? "Разворот с фотографией"
                                                                      : "Регистрация"},
                                            {ustav.pdf, name}});
        }
        if (isCompany)
            addOwnImage(company, counterparty, Folder::kdoks, prdspka::file1, "file" + digits(number) + "a1.jpg",
                        number * 13);
    }
}

void addContractFiles(Company& company)
{
    const ScannedPages pages{prddopf::table, prddopf::nnreg,  prddopf::nfoto, prddopf::dopn,
                             prddopf::dop1,  prddopf::opfoto, lnn2,           "photo"};
    for (const Row& contract : latest(company, preddog::nreg)) {
        const int number = contract[preddog::nreg];
        addPages(company, pages, number);
        const QString about = "К договору № " + contract.text(preddog::nomvnu) + " от "
                              + contract[preddog::datzak].text() + " с " + contract.text(preddog::ispolsog);
        addOfficeFiles(company, prdofis::nnreg, prdofis::foto1, prdofis::nam, number, about,
                       {"Протокол разногласий", "Расчет цены"});
    }
}

void addClaimFiles(Company& company)
{
    const ScannedPages pages{yfot::table, yfot::nnn,    yfot::nfoto, yfot::dopn,
                             yfot::dop1,  yfot::opfoto, lnn32,       "fotysk"};
    for (const Row& claim : latest(company, ysk::nn)) {
        const int key = claim[ysk::nn];
        addPages(company, pages, key);
        const QString about = "К иску рег. № " + digits(claim[ysk::nndop]) + ", дело " + claim.text(ysk::ndel);
        addOfficeFiles(company, prdofisy::nnreg, prdofisy::foto1, prdofisy::nam, key, about,
                       {"Расчет исковых требований", "Отзыв на исковое заявление"});
    }
}

} // namespace tarvel::sample
