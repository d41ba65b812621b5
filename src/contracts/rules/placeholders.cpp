/*
 * Makes the named texts that fill a contract's templates. `placeholdersOf` collects those of the
 * contract, of our organisation and branch, and of the counterparty, then turns that list into a
 * lookup from which `ofPayment` copies the payee's and payer's texts; the payment names therefore
 * have to come last. Both sides pass through `Requisites`, which gives them the same endings after
 * "Филиал" and "КА". Rows that are not found still yield their names, mostly with empty texts.
 * `paperPlaceholders` stands apart and serves a single paper under the contract.
 */
#include "contracts/rules/placeholders.h"

#include "core/text.h"
#include "core/words.h"
#include "data/attorney.h"
#include "data/contract_directories.h"
#include "data/contracts.h"
#include "data/counterparties.h"

namespace tarvel::contracts {

namespace {

/// Nothing for a requisite that is not known, so that no label is left hanging.
QString labelled(const QString& label, const QString& value)
{
    return value.isEmpty() ? value : label + value;
}

QString joined(QStringList parts, const QString& separator)
{
    // Empty parts go before joining, so no separator is doubled or left at an end. A null
    // `QString` equals an empty one, so both kinds are removed. The list is the function's own
    // copy.
    parts.removeAll(QString());
    return parts.join(separator);
}

QString vatClause(const Row& contract, const QString& vat)
{
    // Where `neobnds` is set, the `vat` passed in is ignored, so callers need not check for
    // exemption themselves.
    return contract[preddog::neobnds] ? "НДС не облагается." : "в том числе НДС " + vat + " руб.";
}

QString advanceClause(const Row& contract)
{
    // The sum decides and not the percentage: a contract with a `provans` but a zero `savans` is
    // said to have no advance. The percentage is printed as stored and is not worked out from the
    // sum.
    if (contract[preddog::savans].isZero())
        return "Аванс не предусмотрен.";
    return "Аванс составляет " + contract.text(preddog::provans) + "% цены, или " + contract.text(preddog::savans)
           + " руб.";
}

Placeholders ofContract(const Row& contract)
{
    using namespace preddog;
    const Date concluded = contract[datzak];
    // A zero is written as nothing, so that a key or a part of a date that is 0 leaves a blank and
    // not a "0" in the text.
    const auto part = [](int number) { return number ? digits(number) : QString(); };
    // Two entries choose between fields. The start date falls back to the date of conclusion when
    // `dna` is empty, and the term reads "бессрочно" when `vig` is set, even if an end date is
    // stored. "Контрагент" and "Филиал" are also looked up by `ofPayment`, so renaming them here
    // means renaming them there.
    return {
        {"Номер", contract.text(fullnom)},
        {"Номер_внутренний", contract.text(nomvnu)},
        {"Номер_преддог", part(contract[nreg])},
        {"Дата", concluded.printed()},
        {"Дата_словами", dateWithMonthInWords(concluded)},
        {"День", part(concluded.day())},
        {"Месяц", monthGenitive(concluded.month())},
        {"Месяц_числом", part(concluded.month())},
        {"Год", part(concluded.year())},
        {"Дата_начала", (contract[dna].isEmpty() ? concluded : contract[dna]).printed()},
        {"Дата_окончания", contract[dataok].printed()},
        {"Срок", contract[vig] ? "бессрочно" : "по " + contract[dataok].printed()},
        {"Классификация", contract.text(klasdog)},
        {"Предмет", contract.text(krop)},
        {"Условия", contract.text(uslov)},
        {"Сумма", contract.text(summa)},
        {"Сумма_прописью", contract.written(summa, capitalisedAmountInWords)},
        {"Сумма_без_НДС", contract.text(sumbez)},
        {"НДС", contract.text(nds)},
        {"НДС_ставка", contract.text(ndsspe)},
        {"НДС_оговорка", vatClause(contract, contract.text(nds))},
        {"Аванс", contract.text(savans)},
        {"Аванс_процент", contract.text(provans)},
        {"Аванс_оговорка", advanceClause(contract)},
        {"Условия_оплаты", contract.text(usop)},
        {"Форма_оплаты", contract.text(forop)},
        {"Филиал", contract.text(karu)},
        {"Филиал_код", part(contract[nkaru])},
        {"Контрагент", contract.text(ispolsog)},
    };
}

/// What both sides of a contract have.
struct Requisites {
    // A member left unset is an empty text, which removes its line or label in `named`.
    // `requisitesOfPerson` relies on this for `kpp`, `head` and `position`, which it does not
    // fill.
    QString address, inn, kpp, okpo, okved, account, bank, bik, correspondent, heldAt;
    QString head, position, signature, authority;

    // `side` is the first part of each name: "КА" gives "КА_ИНН", "КА_банк" and so on. On their
    // own, ИНН, КПП and БИК are given bare, with labels only inside the joined block, whereas
    // ОКПО, ОКВЭД and the two accounts carry their labels even alone. A template that writes its
    // own label before those four would show it twice.
    Placeholders named(const QString& side) const
    {
        const QString settlement = labelled("р/с ", account);
        const QString transit = labelled("кор/с ", correspondent);
        // ИНН and КПП share one line, joined by a comma; the other requisites have a line each.
        // Whatever is unknown drops out with its line, so a side with only an address and a bank
        // gives two lines and no gaps.
        const QStringList lines{address,    joined({labelled("ИНН ", inn), labelled("КПП ", kpp)}, ", "),
                                settlement, bank,
                                transit,    labelled("БИК ", bik)};
        return {{side + "_реквизиты", joined(lines, "\n")},
                {side + "_адрес", address},
                {side + "_ИНН", inn},
                {side + "_КПП", kpp},
                {side + "_ОКПО", labelled("ОКПО ", okpo)},
                {side + "_ОКВЭД", labelled("ОКВЭД ", okved)},
                {side + "_счет", settlement},
                {side + "_банк", bank},
                {side + "_БИК", bik},
                {side + "_корсчет", transit},
                {side + "_корсчет_где", heldAt},
                {side + "_руководитель", head},
                {side + "_должность", position},
                {side + "_подпись", signature},
                {side + "_основание", authority}};
    }
};

Placeholders operator+(Placeholders left, const Placeholders& right)
{
    // Appends in order and does not look for repeated names. `left` is a copy, so neither operand
    // changes.
    left.insert(left.end(), right.begin(), right.end());
    return left;
}

Placeholders ofBranch(const Row& branch)
{
    using namespace spruf;
    // The field names are brought in inside the function because `spruf` and `prdspka` both have
    // `inn`, `kpp`, `bank` and others; brought in for the whole file, they would be ambiguous.
    const Requisites requisites{.address = branch.text(urad),
                                .inn = branch.text(inn),
                                .kpp = branch.text(kpp),
                                .okpo = branch.text(okpo),
                                .okved = branch.text(okved),
                                .account = branch.text(rs),
                                .bank = branch.text(bank),
                                .bik = branch.text(bik),
                                .correspondent = branch.text(ks),
                                .heldAt = branch.text(dopgde),
                                .head = branch.text(ruk),
                                .position = branch.text(dlruk),
                                .signature = branch.text(krafio),
                                .authority = branch.text(chego)};
    // The accountant is added here because `Requisites` has none, yet `ofPayment` looks for
    // "_бухгалтер" on both sides.
    return requisites.named("Филиал")
           + Placeholders{{"Филиал_город", branch.text(gorod)}, {"Филиал_бухгалтер", branch.text(bux)},
                          {"Филиал_доп1", branch.text(dopp1)},  {"Филиал_доп2", branch.text(dopp2)},
                          {"Филиал_доп3", branch.text(dopp3)},  {"Филиал_доп4", branch.text(dopp4)},
                          {"Филиал_доп5", branch.text(dopp5)},  {"Филиал_доп6", branch.text(dopp6)}};
}

Requisites requisitesOfCompany(const Row& party)
{
    using namespace prdspka;
    // Also called with an empty row when no counterparty is found. The authority is then "Устава",
    // so "КА_основание" is filled even though the other requisites are blank.
    return {.address = party.text(ua),
            .inn = party.text(inn),
            .kpp = party.text(kpp),
            .okpo = party.text(okpo),
            .okved = party.text(okved),
            .account = party.text(rs),
            .bank = party.text(bank),
            .bik = party.text(bik),
            .correspondent = party.text(ks),
            .heldAt = party.text(dopgde),
            .head = party.text(fioruk),
            .position = party.text(dlruk),
            .signature = party.text(krafio),
            .authority = party ? party.text(chegg) : "Устава"};
}

/// A person keeps the address, the passport and the business permit in a company's fields.
Requisites requisitesOfPerson(const Row& party)
{
    using namespace prdspka;
    // Here `bank` and `bik` hold the opening parts of the address, `fioruk` the street, `fiobux`
    // the house, `okpo` the block and `okonh` the flat. With only a street "Мира" and a house 5
    // the result is "ул. Мира, дом 5".
    const QStringList address{party.text(bank),
                              party.text(bik),
                              labelled("ул. ", party.text(fioruk)),
                              labelled("дом ", party.text(fiobux)),
                              labelled("корп. ", party.text(okpo)),
                              labelled("кв. ", party.text(okonh))};
    // The permit's number is in `okved`, its issuer in `ua` and its two dates in `dv1` and `dv2`.
    // The text is composed for any person but used only when `nsdel` says `entrepreneur`.
    const QString permit = "разрешения на предпринимательскую деятельность №" + party.text(okved) + ", выданного "
                           + party[dv1].printed() + ' ' + party.text(ua) + ", действительного до "
                           + party[dv2].printed();
    // The real codes and bank details come from a second set of fields, `okpopb`, `rsbank`,
    // `nambank` and the like, because the usual ones are taken by the address and the passport.
    // Reading `bank` here would print a piece of the address. The signature is shortened from the
    // full name in `namek`.
    return {.address = joined(address, ", "),
            .inn = party.text(inn),
            .okpo = party.text(okpopb),
            .okved = party.text(okvedpb),
            .account = party.text(rsbank),
            .bank = party.text(nambank),
            .bik = party.text(bikbank),
            .correspondent = party.text(ksbank),
            .heldAt = party.text(gdeksb),
            .signature = ShortName(party.text(namek)).text(),
            .authority = party.text(nsdel) == entrepreneur ? permit : party.text(chegg)};
}

QString passportOf(const Row& party)
{
    using namespace prdspka;
    // `rs` and `ks`, which are accounts for a company, hold the passport's series and number, and
    // `mesto`, a company's postal address, holds the issuer. Unlike with `labelled`, the wording
    // stays even where a value is empty.
    return "паспорт серия: " + party.text(rs) + ", номер: " + party.text(ks) + ", дата выдачи: " + party[dvid].printed()
           + ", кем выдан: " + party.text(mesto);
}

Placeholders ofCounterparty(const Row& party)
{
    using namespace prdspka;
    // Any kind other than `company` counts as a person, an entrepreneur included. A counterparty
    // that was not found is treated as a company with empty fields.
    const bool isPerson = party && party.text(nsdel) != company;
    // At most one of `firm` and `human` holds data. Since the two kinds put different things in
    // the same fields, each placeholder below must read from the row of the kind it belongs to:
    // read from `party`, "КА_бухгалтер" would print a person's house number, and
    // "КА_разрешение_номер" a company's ОКВЭД.
    const Row firm = isPerson ? Row() : party;
    const Row human = isPerson ? party : Row();
    const Requisites requisites = isPerson ? requisitesOfPerson(human) : requisitesOfCompany(firm);
    const QString passport = isPerson ? passportOf(human) : QString();
    // A person is introduced by the passport, a company by its head's position and name, from the
    // fields `dlrukrod` and `rukrod`. With neither known, "в лице" is left out as well.
    const QString who =
        isPerson ? passport : labelled("в лице ", joined({firm.text(dlrukrod), firm.text(rukrod)}, " "));
    const QString authority = labelled("на основании ", requisites.authority);
    // `party` is read directly only for what both kinds keep in the same field, the name and the
    // phone, and for the ОГРН, whose field is chosen by kind. The representative is blank without
    // a counterparty; otherwise the default authority would leave "на основании Устава" standing
    // alone.
    return Placeholders{{"КА_наименование", party.text(namek)},
                        {"КА_полное_имя", firm.text(naim)},
                        {"КА_представитель", party ? joined({who, authority}, " ") : QString()}}
           + requisites.named("КА")
           + Placeholders{{"КА_бухгалтер", firm.text(fiobux)},
                          {"КА_руководителя", firm.text(rukrod)},
                          {"КА_руководителю", firm.text(rukdat)},
                          {"КА_должность_род", firm.text(dlrukrod)},
                          {"КА_должность_дат", firm.text(dlrukdat)},
                          {"КА_почтовый_адрес", firm.text(mesto)},
                          {"КА_телефон", party.text(tel)},
                          {"КА_ОГРН", party.text(isPerson ? ogrnpb : ogrn)},
                          {"КА_ЕГРЮЛ", firm.text(dopp1)},
                          {"КА_свид_серия", firm.text(dopp2)},
                          {"КА_свид_номер", firm.text(dopp3)},
                          {"КА_свид_дата", firm.text(dopp4)},
                          {"КА_свид_кем", firm.text(dopp5)},
                          {"КА_свид_где", firm.text(dopp6)},
                          {"КА_паспорт", passport},
                          {"КА_лицевой_счет", human.text(lic)},
                          {"КА_ОКОНХ", labelled("ОКОНХ ", human.text(okonhpb))},
                          {"КА_разрешение_номер", human.text(okved)},
                          {"КА_разрешение_дата", human.text(dv1)},
                          {"КА_разрешение_до", human.text(dv2)},
                          {"КА_разрешение_кем", human.text(ua)}};
}

/// The two sides as an invoice names them. Under an expense contract it is the counterparty that is paid.
Placeholders ofPayment(const Row& contract, const office::FieldValues& known)
{
    // Copies one side's texts under the name of its role: for our side "Филиал_подпись" becomes,
    // say, "Плательщик_подпись". Our own name is the organisation and the branch joined by a
    // comma, or just one of them if the other is empty.
    const auto side = [&known](const QString& role, bool isOurs) {
        const QString prefix = isOurs ? "Филиал" : "КА";
        Placeholders named{
            {role, isOurs ? joined({known["Организация"], known["Филиал"]}, ", ") : known["Контрагент"]}};
        for (const char* part : {"_реквизиты", "_должность", "_подпись", "_бухгалтер"})
            named.push_back({role + part, known[prefix + part]});
        return named;
    };
    // Any other code, an empty one too, makes our side the payee.
    const bool isExpense = contract.text(preddog::ndohras) == expenseCode;
    // The flags are opposite, so exactly one role is ours: under an expense contract the payee is
    // the counterparty and the payer is the branch.
    return side("Получатель", !isExpense) + side("Плательщик", isExpense);
}

Row branchOf(const Store& db, const Row& contract)
{
    // The search goes by key, but the stored name decides whether to search at all: a key left
    // beside an empty `karu` brings no branch.
    return contract.text(preddog::karu).isEmpty() ? Row() : db.first(rowsWith(spruf::nnn, contract[preddog::nkaru]));
}

Row counterpartyOf(const Store& db, const Row& contract)
{
    if (contract.text(preddog::ispolsog).isEmpty())
        return {};
    // `nkol` is text, so its leading number is taken for comparison with `npor`. Rows with `his`
    // set are passed over.
    return db.first(rowsWith(prdspka::npor, leadingNumber(contract[preddog::nkol])).where(!prdspka::his));
}

} // namespace

int counterpartyRowsLeft(const Store& db, const Row& contract)
{
    const Row found = counterpartyOf(db, contract);
    // Counts the directory's rows entered after the contract's counterparty, deleted ones
    // included. The result is 0 both when it is the last row and when none is found.
    return found ? db.count(from(prdspka::table).withDeleted().where(enteredAfter(prdspka::table, found.id()))) : 0;
}

Placeholders placeholdersOf(const Workstation& ws, const Row& contract)
{
    // Built as a list of its own first, because `ofPayment` needs to look up the finished texts of
    // both sides.
    const Placeholders known = ofContract(contract) + Placeholders{{"Организация", ws.settings.basaooo1}}
                               + ofBranch(branchOf(ws.db, contract)) + ofCounterparty(counterpartyOf(ws.db, contract));
    return known + ofPayment(contract, fieldValues(known));
}

Placeholders paperPlaceholders(const Row& contract, const QString& number, Date date, const Value& amount,
                               const QString& subject)
{
    // The contract's share of VAT in the paper's amount, of which nothing is true where any of the three is no figure.
    const std::optional<Money> figure = writtenFigure(amount);
    const std::optional<Money> vat = writtenFigure(contract.value(preddog::nds));
    const std::optional<Money> sum = writtenFigure(contract.value(preddog::summa));
    // The paper's amount is multiplied by the contract's VAT and divided by its sum, both in
    // kopecks. With a sum of 1200.00 including VAT of 200.00, a paper for 600.00 has a share of
    // 100.00.
    const Sum share = figure && vat && sum ? Sum(figure->scaled(vat->kopecks(), sum->kopecks())) : Sum::undetermined();
    // `amount` may hold text that is no figure, so it is shown and put in words from the value
    // itself and not from `figure`. For a contract exempt from VAT the share is not used.
    return {{"Док_номер", number},
            {"Док_дата", date.printed()},
            {"Док_содержание", subject},
            {"Док_сумма", shownText(Kind::Amount, amount).trimmed()},
            {"Док_сумма_прописью", writtenAmount(amount, capitalisedAmountInWords)},
            {"Док_НДС_оговорка", vatClause(contract, share.text())}};
}

office::FieldValues fieldValues(const Placeholders& placeholders)
{
    office::FieldValues values;
    for (const auto& [name, value] : placeholders)
        values.insert(name, value);
    return values;
}

} // namespace tarvel::contracts
