/*
 * Stores document templates and registers them: one for each of three lists of the correspondence
 * cards, and one statement of claim tied to the first claim. Files are asked for through
 * `storeDocument`, so they may appear after the rows that name them. Claims have to be in the
 * database already, which the register order sees to.
 */
#include "data/card_templates.h"
#include "data/claim_files.h"
#include "data/claims.h"
#include "platform/file_store.h"
#include "sample/company.h"
#include "sample/stored_files.h"

#include <QFileInfo>

namespace tarvel::sample {
namespace {

/// A template of the lists of the correspondence cards, and what its file holds.
struct OwnTemplate {
    // References to the schema's own table and fields: the three lists are separate tables, and
    // this lets one loop fill them.
    const Table& table;
    const Field<QString>& nam;
    const Field<QString>& shab;
    const char* what;
    const char* file;
    QStringList lines;
};

} // namespace

void addTemplates(Company& company)
{
    const FileStore shabl(QFileInfo(company.db.path()).absolutePath(), Folder::shabl);
    const OwnTemplate own[] = {
        {ashabvx::table,
         ashabvx::nam,
         ashabvx::shab,
         "Ответ на обращение",
         "otvetvx.docx",
         {"На Ваше обращение сообщаем следующее.", "Начальник канцелярии"}},
        {ashabis::table,
         ashabis::nam,
         ashabis::shab,
         "Сопроводительное письмо",
         "soprovis.docx",
         {"Направляем Вам документы согласно описи.", "Приложение: на листах."}},
        {ashabvn::table,
         ashabvn::nam,
         ashabvn::shab,
         "Служебная записка",
         "zapiskavn.docx",
         {"Прошу рассмотреть вопрос.", "Руководитель подразделения"}},
    };
    for (const OwnTemplate& each : own) {
        storeDocument(shabl, each.file, each.what, each.lines);
        company.db.insert(each.table, {{each.nam, QString(each.what)}, {each.shab, QString(each.file)}});
    }

    // The lawyers' own statement of claim for debts, which the first claim is drawn up from, with a letter after it.
    const QString claimTemplate = "iskdolg.docx";
    // The words in braces are stored as they stand; nothing here replaces them.
    storeDocument(shabl, claimTemplate, "Исковое заявление о взыскании задолженности",
                  {"Истец: {Истец}", "Ответчик: {Ответчик}", "Прошу взыскать с ответчика задолженность."});
    // The claim with the lowest `nn`. With no claims the number reads as 0, and the function ends
    // with the template file stored but no row pointing to it.
    const Row first = company.db.first(from(ysk::table).orderedBy(ysk::nn));
    if (first[ysk::nn] == 0)
        return;
    // The claim itself names the template, and the row added below names the same file as a letter
    // numbered 1, linked to the claim through `np`.
    company.db.update(first.id(), {{ysk::shab, claimTemplate}});
    company.db.insert(yskshab0::table, {{yskshab0::np, first[ysk::nn]},
                                        {yskshab0::nomer, QString("1")},
                                        {yskshab0::dat, company.today},
                                        {yskshab0::nam, QString("Претензия")},
                                        {yskshab0::shab, claimTemplate}});
}

} // namespace tarvel::sample
