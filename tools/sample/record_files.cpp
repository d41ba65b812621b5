#include "core/text.h"
#include "data/claim_files.h"
#include "data/claim_instances.h"
#include "data/claims.h"
#include "data/contract_children.h"
#include "data/contracts.h"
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
struct PageTable {
    const Table& table;
    const Field<int>& owner;
    const Field<int>& nfoto;
    const Field<int>& dopn;
    const Field<QString>& file;
    const Field<QString>& description;
    const Counter& counter;
    const char* prefix;
};

void addPages(Company& company, const PageTable& pages, int owner)
{
    const FileStore photos = storeOf(company, Folder::photos);
    for (int page = 1, count = company.dice.between(0, 3); page <= count; ++page) {
        const int file = company.db.nextNumber(pages.counter);
        const QString name = fileName(pages.prefix, owner, file, ".jpg");
        photos.write(name, pageImage(owner * 7 + page));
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
        const QString name = fileName("DOK", number, company.db.nextNumber(lndok), ".docx");
        const QString kind = std::data(kinds)[made % kinds.size()];
        storeDocument(documents, name, kind, {about});
        company.db.insert(owner.table(), {{owner, number}, {file, name}, {description, kind}});
    }
}

} // namespace

void addContractFiles(Company& company)
{
    const PageTable pages{prddopf::table, prddopf::nnreg,  prddopf::nfoto, prddopf::dopn,
                          prddopf::dop1,  prddopf::opfoto, lnn2,           "photo"};
    for (const Row& contract :
         company.db.rows(from(preddog::table).where(preddog::nreg > company.count - recordsWithFiles))) {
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
    const PageTable pages{yfot::table, yfot::nnn, yfot::nfoto, yfot::dopn, yfot::dop1, yfot::opfoto, lnn32, "fotysk"};
    for (const Row& claim : company.db.rows(from(ysk::table).where(ysk::nn > company.count - recordsWithFiles))) {
        const int key = claim[ysk::nn];
        addPages(company, pages, key);
        const QString about = "К иску рег. № " + digits(claim[ysk::nndop]) + ", дело " + claim.text(ysk::ndel);
        addOfficeFiles(company, prdofisy::nnreg, prdofisy::foto1, prdofisy::nam, key, about,
                       {"Расчет исковых требований", "Отзыв на исковое заявление"});
    }
}

} // namespace tarvel::sample
