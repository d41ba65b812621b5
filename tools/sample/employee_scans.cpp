#include "data/hr.h"
#include "sample/company.h"
#include "sample/stored_files.h"

#include <QFileInfo>

namespace tarvel::sample {

void addEmployeeScans(Company& company)
{
    Dice& dice = company.dice;
    const FileStore scans(QFileInfo(company.db.path()).absolutePath(), Folder::fotdok);
    // Named as the card names a scan that it stores: the document's place and the employee's number.
    const auto scan = [&](const Row& employee, int document) {
        const QString name = QString("doc%1_%2.jpg").arg(document).arg(employee[sotr::nfam]);
        writeFile(scans, name, pageImage(employee[sotr::nfam] * 5 + document));
        return name;
    };
    for (const Row& employee : company.db.rows(from(sotr::table).where(!sotr::his && sotr::nfam != 0))) {
        const bool full = company.fullFileOf(employee);
        if (!full && !dice.chance(15))
            continue;
        Values values{{sotr::pdf1, scan(employee, 1)}};
        if (full || dice.chance(50))
            values.push_back({sotr::pdf3, scan(employee, 3)});
        company.db.update(employee.id(), values);
    }

    // Photos, named as the card stores one, for the full files and about half of the others.
    const FileStore photos(QFileInfo(company.db.path()).absolutePath(), Folder::fotsot);
    for (const Row& employee : company.db.rows(from(sotr::table).where(company.workingOrFull()))) {
        if (!company.fullFileOf(employee) && !dice.chance(50))
            continue;
        const QString name = QString("photo%1.jpg").arg(employee[sotr::nfam]);
        writeFile(photos, name, portrait(employee[sotr::nfam], employee.text(sotr::pol) == "жен"));
        company.db.update(employee.id(), {{sotr::dopsv, name}});
    }
}

} // namespace tarvel::sample
