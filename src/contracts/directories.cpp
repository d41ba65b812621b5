/*
 * Declares the directories a contract is filled from, and the picks that copy a chosen row into
 * the record being edited. Most picks only describe a Directory and name pairs of target and
 * source fields for `picking`. Those that also remember the choice, or that use a picker from
 * elsewhere, write the values themselves. A Pick keeps the Desk by reference, so the Desk must
 * outlive it. The last few write to child tables, not to the contract.
 */
#include "contracts/directories.h"

#include "contracts/contract_text.h"
#include "contracts/contracts.h"
#include "contracts/rules/classification.h"
#include "data/attorney.h"
#include "data/contract_children.h"
#include "data/contract_directories.h"
#include "data/contracts.h"
#include "screens/employee_picker.h"
#include "store/kept_writes.h"

namespace tarvel::contracts {

namespace {

// Texts for one coded directory, filled by position, so the order of the members matters. The last
// may be left out, as `predspsf` does, and is then empty.
struct Wording {
    QString name;
    QString title;
    QString header;
    QString logText;
};

// The common form of the small directories: a code and a name. Callers may change the result
// before using it, as `predspdr` does with the header and the access.
Directory coded(const CodedList& list, const Wording& wording)
{
    return {.name = wording.name,
            .title = wording.title,
            .rows = list.table,
            .columns = {Column{list.n, "Код"}.wide(6), Column{list.nam, wording.header}.wide(50)},
            .logText = wording.logText,
            .deletion = {.noMovesOn = true}};
}

// Stores the code beside the name, so the two fields of the contract change together.
Pick pickingCodeAndName(Desk& desk, const CodedList& list, const Wording& wording, const Field<QString>& code,
                        const Field<QString>& name)
{
    return picking(desk, coded(list, wording), {{code, list.n}, {name, list.nam}});
}

// For targets that keep the name alone. The code is shown in the directory but not stored.
Pick pickingName(Desk& desk, const CodedList& list, const Wording& wording, const Field<QString>& name)
{
    return picking(desk, coded(list, wording), {{name, list.nam}});
}

/// For the two picks that a new contract may be pre-filled with.
void writeAndRemember(Selection& contracts, RowId contract, const Values& values, const Values& remembered)
{
    // Remembered with the pick, as a busy file keeps it too.
    writePicked(contracts, contract, values,
                [remembered](Store& db, const Row&) { db.updateAll(pam::table, remembered); });
}

/// The officials who approve, for the approval sheets of contracts and of offers.
Directory officials(const QString& name)
{
    using namespace prdspol;
    // `name` is the only difference between the uses, so approval sheets of either kind show the
    // same table.
    return {
        .name = name,
        .title = "Справочник ответственных лиц",
        .rows = table,
        .columns = {Column{nnn, "Код"}.wide(6), Column{doll, "Должность"}.wide(32), Column{famm, "ФИО"}.wide(28)},
        .logText = "справочник ответственных лиц",
        .deletion = {.noMovesOn = true},
    };
}

Directory classifications(Desk& desk)
{
    using namespace prdspd;
    // The same word for each row: the column serves as a button and does not show the template
    // itself.
    const Column::Text caption = [](const Row&) { return "Шаблон"; };
    return {.name = desk.settings.oldogov ? "predspd98" : "predspd",
            .title = "Классификация Договоров",
            .rows = from(table).orderedBy(nn),
            .columns = {Column{nn, "Код"}.wide(6).sortedBy(nn), Column{nn1, "Доп. код"}.wide(6),
                        Column{pol, "Поле1"}.wide(16), Column{pol1, "Поле2"}.wide(16), Column{pol2, "Поле3"}.wide(14),
                        Column{pol3, "Поле4"}.wide(14),
                        Column{caption, "Шаблон договора (DblClk)"}.wide(14).asButton(
                            [&desk](Selection& rows) { zshab(desk, rows); })},
            .search = classNameContains,
            .logText = "справочник классификаций договоров",
            .deletion = {.noMovesOn = true},
            .steps = {withNote("Код - При нажатии на заголовок поля происходит упорядочивание")}};
}

} // namespace

Pick predspd(Desk& desk)
{
    return [&desk](Selection& contracts) {
        // Taken before the directory opens, so that the choice goes to this contract whatever row
        // is current afterwards.
        const RowId contract = contracts.currentId();
        // An empty row stands for a closed directory, which leaves one test for both cases.
        const Row chosen = pick(desk, classifications(desk)).value_or(Row());
        if (!chosen)
            return;
        const QString code = classCode(chosen), name = className(chosen), text = chosen[prdspd::shab];
        // The class's template replaces the contract's copy in `sha2`, so text edited for this
        // contract gives way to it. The code, the name and the text are also kept in `pam`, where
        // a new contract can be pre-filled from.
        writeAndRemember(contracts, contract, {{preddog::kdog, code}, {preddog::klasdog, name}, {preddog::sha2, text}},
                         {{pam::n1, code}, {pam::n2, name}, {pam::n8, text}});
    };
}

// Shows a fixed list: it is read-only, and a double click does not choose. The choice is
// remembered in `pam` under `n3` and `n4`, apart from the classification's `n1`, `n2` and `n8`.
Pick predspdr(Desk& desk)
{
    Directory sides =
        coded(prdspdr, {"predspdr", "Доходный / Расходный договор", "Наименование", "справочник доходный/расходный"});
    sides.columns.front().header = "№";
    sides.access = Access::readOnly();
    sides.doubleClickPicks = false;
    // `sides` is captured by value, since the Pick is used after this function has returned.
    return [&desk, sides](Selection& contracts) {
        const RowId contract = contracts.currentId();
        if (const std::optional<Row> chosen = pick(desk, sides)) {
            const QString code = (*chosen)[prdspdr.n], name = (*chosen)[prdspdr.nam];
            writeAndRemember(contracts, contract, {{preddog::ndohras, code}, {preddog::dohras, name}},
                             {{pam::n3, code}, {pam::n4, name}});
        }
    };
}

Pick predspsd(Desk& desk)
{
    Directory terms =
        coded(prdspsd, {"predspsd", "Справочник Периодов оплаты", "Период оплаты", "справочник периодов оплаты"});
    // Added to the steps rather than assigned, so that any that `coded` sets are kept.
    terms.steps.push_back(withNote("* В случае, когда условия (период) оплаты стоит \"ежемесячно\", оповещение на "
                                   "дату окончания договора срабатывает ежемесячно."));
    return picking(desk, terms, {{preddog::nsrok, prdspsd.n}, {preddog::srok, prdspsd.nam}});
}

Pick predsppr(Desk& desk)
{
    const Wording wording{"predsppr", "Справочник Периодичности", "Периодичность", "справочник периодичности"};
    return pickingCodeAndName(desk, prdsppr, wording, preddog::nperiod, preddog::period);
}

Pick predspof(Desk& desk)
{
    const Wording wording{"predspof", "Оформление Договора", "Вид оформления", "справочник оформлений договора"};
    return pickingCodeAndName(desk, prdspof, wording, preddog::nof, preddog::of);
}

// Searches by name and stores only the name, so the contract keeps no code of its basis.
Pick predspos(Desk& desk)
{
    Directory bases = coded(
        prdspos, {"predspos", "Справочник оснований договора", "Основание Договора", "справочник оснований договора"});
    bases.search = [](const QString& text) { return contains(prdspos.nam, text); };
    return picking(desk, bases, {{preddog::osnov, prdspos.nam}});
}

Pick predspko(Desk& desk)
{
    const Wording wording{"predspko", "Справочник Компетенций Заключения Договора", "Компетенция заключения Договора",
                          "справочник компетенций заключения"};
    return pickingCodeAndName(desk, prdspko, wording, preddog::nkompet, preddog::kompet);
}

// Unlike most of its neighbours this one stores no code, only the name in `kol`.
Pick predspkl(Desk& desk)
{
    const Wording wording{"predspkl", "Справочник Количества сторон", "Наименование", "справочник количества сторон"};
    return pickingName(desk, prdspkl, wording, preddog::kol);
}

Pick predspok(Desk& desk)
{
    const Wording wording{"predspok", "Справочник способов определения Контрагентов", "Наименование",
                          "справочник определений контрагентов"};
    return pickingCodeAndName(desk, prdspok, wording, preddog::nopka, preddog::opka);
}

Pick predspvd(Desk& desk)
{
    const Wording wording{"predspvd", "Справочник Видов Договоров", "Наименование", "справочник видов договоров"};
    return pickingCodeAndName(desk, prdspvd, wording, preddog::nviddog, preddog::viddog);
}

Pick predspsf(Desk& desk)
{
    return pickingName(desk, prdspsf, {"predspsf", "Справочник Форм оплаты", "Форма оплаты"}, preddog::forop);
}

Pick predspsu(Desk& desk)
{
    return pickingName(desk, prdspsu, {"predspsu", "Справочник Условий оплаты", "Условия оплаты"}, preddog::usop);
}

Pick productCodes(Desk& desk)
{
    Directory codes = coded(spokdp, {"spokdp", "Справочник ОКДП", "Наименование"});
    // The search covers code and name, though only the name reaches the contract.
    codes.search = anyContains({spokdp.n, spokdp.nam});
    return picking(desk, codes, {{preddog::okdp, spokdp.nam}});
}

// Used by the card as soon as the storage tick is set, as well as being an ordinary pick.
Pick papka(Desk& desk)
{
    return pickingName(desk, sppapki, {"papka", "Папка хранения договора", "№ и наим. папки"}, preddog::gosnomer);
}

Pick spddi(Desk& desk)
{
    return [&desk](Selection& contracts) {
        const RowId contract = contracts.currentId();
        // An empty row means that nobody was chosen, and the contract stays as it was. Only the
        // name is written, with no key to the employee.
        if (const Row employee = predssodv(desk))
            contracts.write(contract, {{preddog::whoreg, employeeName(employee)}});
    };
}

Pick spruff(Desk& desk)
{
    return [&desk](Selection& contracts) {
        const RowId contract = contracts.currentId();
        // The name and the number of the branch go in one write, so that they cannot part. Without
        // a choice nothing is written.
        if (const Row branch = desk.links.branchPicker("spruff").value_or(Row()))
            contracts.write(contract, {{preddog::karu, branch[spruf::naim]}, {preddog::nkaru, branch[spruf::nnn]}});
    };
}

// Writes to fields of `prdkaf`, so the selection passed in must hold rows of that table.
Pick predspdc(Desk& desk)
{
    Directory documents = coded(prdspdc, {"predspdc", "Справочник обязательных документов", "Наименование документа",
                                          "справочник обязательных документов"});
    documents.doubleClickPicks = false;
    return picking(desk, documents, {{prdkaf::ndoc, prdspdc.n}, {prdkaf::doc, prdspdc.nam}});
}

Pick predspol(Desk& desk)
{
    using namespace prdspol;
    // The left side of each pair is the field of `prdls` that receives, the right side the field
    // of the directory.
    return picking(desk, officials("predspol"), {{prdls::nfam, nnn}, {prdls::dol, doll}, {prdls::fam, famm}});
}

// Returns the chosen official and writes nothing; the caller decides where the row goes. Empty
// when there was no choice.
std::optional<Row> pickOfficial(Desk& desk, const QString& name)
{
    return pick(desk, officials(name));
}

Pick approvers(Desk& desk)
{
    using namespace otd;
    // The code is locked against typing, and a new row gets its code from `withNextCode`. The
    // search covers department and name.
    const Directory people{
        .name = "otd",
        .title = "Справочник Согласующих",
        .rows = table,
        .columns = {Column{nnn, "Код"}.wide(6).locked(), Column{otd1, "Отдел"}.wide(32), Column{fio, "ФИО"}.wide(28)},
        .search = anyContains({otd1, fio}),
        .newRow = withNextCode(desk.db, nnn),
    };
    return picking(desk, people, {{dss::nnn, nnn}, {dss::otd1, otd1}, {dss::fio, fio}});
}

Pick pageDescriptions(Desk& desk)
{
    const Directory texts = namesDirectory("spopisdog", "Описания изображений", spopisdog.nam, "Описание");
    // Only the text is copied into the page's row, so a later change in the directory does not
    // alter pages already described.
    return picking(desk, texts, {{prddopf::opfoto, spopisdog.nam}});
}

} // namespace tarvel::contracts
