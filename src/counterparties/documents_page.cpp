#include "core/text.h"
#include "counterparties/card.h"
#include "screens/file_slot.h"
#include "screens/page_list.h"

namespace tarvel::counterparties {

using namespace prdspka;

namespace {

struct Slot {
    const Field<QString>& file;
    const char* caption;
};

std::vector<Slot> slotsOf(Party party)
{
    if (party == Party::Person)
        return {};
    if (party == Party::Entrepreneur) {
        return {{file1, "Свидетельство о регистрации в налоговых органах"},
                {file2, "Разрешение (лицензия на занятие предпринимательской деятельностью)"}};
    }
    return {
        {file1, "Свидетельство Регистрационной палаты"},
        {file2, "Протокол назначения Генерального Директора"},
        {file3, "Протокол назначения Главного бухгалтера"},
        {file4, "Свидетельство о постановке на учет в налоговом органе ЮЛ и присвоении ИНН"},
        {file5, "Решение о государственной регистрации ЮЛ при создании в ИМНС"},
        {file6, "Свидетельство о государственной регистрации ЮЛ при создании в ИМНС"},
        {file7, "Информационное письмо об учете в ЕГРПО ГК РФ"},
        {file8, "Справка о банковских и прочих реквизитах предприятия"},
        {file9, "Справка о юридическом и фактическом адресах организаций"},
        {file10, "Справка из Налоговой Инспекции об отсутствии задолженностей перед бюджетом"},
    };
}

Item slotLine(CounterpartyCard& card, const Slot& slot, int number)
{
    const FileField field{slot.file, npor, Folder::kdoks,
                          [number](const Row& row) { return "file" + row.text(npor) + 'a' + digits(number); }};
    if (!card.isEditing())
        return fileName(card.desk(), card.fields(), field, slot.caption);

    const QString name = "anewscank" + digits(number) + (card.party() == Party::Entrepreneur ? "pb" : "");
    Button& open = button(
        "Файл", [&card, field, name, slot] { showFileSlot(card.desk(), card.rows(), field, name, slot.caption); });
    open.setAccessibleDescription(slot.caption);
    card.fields().follow([&open, slot](const Row& row) {
        const bool stored = !row.text(slot.file).isEmpty();
        open.setText(!row[npor] ? "Файл" : stored ? "Файл (есть)" : "Файл (нет)");
        open.withIcon(stored ? "file-earmark-text" : "paperclip");
    });
    return Captioned(slot.caption, HBox{open, Stretch{}});
}

/// One list of a counterparty's numbered document pages.
struct PageList {
    const DocumentPages& pages;
    char letter; // in the names of its files
    QString name;
    QString title;
    QString subject; // in the event log
    QString caption;
    QString countedCaption = {};
};

std::vector<PageList> pageListsOf(Party party)
{
    if (party != Party::Company)
        return {{ustav, 's', "spustav1", "Фото паспорта", "паспорта", "Паспорт"}};
    return {
        {ustav, 's', "spustav", "Устав Организации", "устава", "Устав"},
        {uchdog, 'u', "spuchred", "Учредительный договор Организации", "учредительного договора", "Учредит.Договор",
         "Учред. договор"},
        {licens, 'l', "splicen", "Лицензии Организации", "лицензий", "Лицензии"},
        {balans, 'b', "spbala", "Баланс Организации", "баланса", "Баланс"},
        {for2, 'f', "spf2", "Отчет о прибылях и убытках (Форма №2) организации", "формы 2", "Форма №2"},
        {proch, 'p', "sppro", "Прочие документы Организации", "прочих документов", "Прочие"},
    };
}

ScanOffer scanOffer(const Workstation& ws, const DocumentPages& pages)
{
    if (ws.isRelease28() && &pages == &balans)
        return {{ScanOutput::OnePageJpeg}};
    return ws.isRelease28() && &pages == &for2 ? ScanOffer::onePage() : ScanOffer();
}

void openPages(CounterpartyCard& card, const PageList& list, const Row& owner)
{
    Desk& desk = card.desk();
    const DocumentPages& pages = list.pages;
    const bool isCompany = card.party() == Party::Company;
    const bool editable = card.isEditing() || (card.userMayEdit() && (isCompany || desk.user.lev == "1"));
    const Query rows = rowsWith(pages.nnn, owner[npor]);

    const ChildList declaration{
        .name = list.name + (editable || isCompany ? "" : "p"),
        .title = list.title,
        .rows = rows,
        .columns = {Column{pages.nf, "№пп"}.wide(5), Column{pages.namef, "Наименование пункта"}.wide(46),
                    Column{pages.pdf, "Файл фото"}.wide(18).locked()},
        .access = Access::editableIf(editable),
        .newRow =
            [&desk, &pages, rows, number = owner[npor]] {
                const int next = desk.db.last(rows)[pages.dopn] + 1;
                return Values{{pages.nnn, number}, {pages.dopn, next}, {pages.nf, digits(next)}};
            },
        .logText = "фото " + list.subject + " контрагента " + owner.text(namek),
        .above =
            [isCompany, owner](RecordList&) {
                return HBox{
                    input(isCompany ? "Организация" : "ФамилияИмяОтчество", owner.text(isCompany ? naim : namek))
                        .locked()};
            },
    };
    const FileField file{
        .name = pages.pdf,
        .key = pages.nnn,
        .folder = Folder::kdoks,
        .stem = [&pages, letter = list.letter](
                    const Row& row) { return "file" + row.text(pages.nnn) + letter + row.text(pages.dopn); },
        .fileTypes = "JPG",
        .scan = scanOffer(desk, pages),
    };
    openChildList(desk, withFileSlot(declaration, file));
}

} // namespace

Item documentsPage(CounterpartyCard& card)
{
    std::vector<Items> lines;
    for (const Slot& slot : slotsOf(card.party()))
        lines.push_back({slotLine(card, slot, int(lines.size()) + 1)});

    Items buttons;
    for (const PageList& list : pageListsOf(card.party())) {
        Button& open = button(list.caption, card.onRow([&card, list](const Row& row) { openPages(card, list, row); }));
        buttons.emplace_back(card.counting(open, list.pages.nnn, list.countedCaption).withIcon("files"));
    }
    return VBox{Flow(buttons), lines.empty() ? Item() : Group{"Отдельные документы", Form(lines)}};
}

} // namespace tarvel::counterparties
