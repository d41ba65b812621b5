/*
 * Lists the labelled fields that a counterparty's card prints and turns a field's value into text.
 * printedRequisites gives one group without a heading for a company and several groups for an
 * individual, each line pairing a label with a reference to a column. These lists hold no values:
 * printedValue reads them from a row afterwards. Some columns change meaning with the kind, so the
 * party passed in must be that of the row printed.
 */
#include "counterparties/rules/requisites.h"

namespace tarvel::counterparties {

using namespace prdspka;

namespace {

// The group is taken by value, so the left operand stays as it was; its heading is kept and the
// new lines go last.
RequisiteGroup operator+(RequisiteGroup group, const std::vector<Requisite>& more)
{
    group.lines.insert(group.lines.end(), more.begin(), more.end());
    return group;
}

std::vector<Requisite> freeRequisites()
{
    return {
        {"Доп. реквизит 1", dorr1}, {"Доп. реквизит 2", dorr2}, {"Доп. реквизит 3", dorr3}, {"Доп. реквизит 4", dorr4}};
}

RequisiteGroup ofCompany(Release release)
{
    std::vector<Requisite> lines{
        {"Дата внесения в базу", datt},
        {"Дата св-ва о постановке на учет в орган ГНИ", dsved},
        {"Краткое наименование контрагента", namek},
        {"ОГРН", ogrn},
        {"ИНН", inn},
        {"КПП", kpp},
        {"Полное наименование контрагента", naim},
        {"Организационно-правовая форма юридического лица", opful},
        {"Юридический адрес", ua},
        {"Почтовый адрес", mesto},
        {"Расс. счет", rs},
        {"Наименование банка", bank},
        {"Корр. счет", ks},
        {"БИК", bik},
        {"ОКПО", okpo},
        {"ОКВЭД", okved},
        {"ОКОНХ", okonh},
        {"ОКАТО", okato},
        {"ОКТМО", oktmo},
        {"Телефон", tel},
        {"Факс", fax},
        {"E-mail", email},
        {"WWW", www},
        {"ФИО руководителя", fioruk},
        {"ФИО главбуха", fiobux},
        {"Номер доверенности", nomdov},
        {"Дата доверенности", datdov},
        {"Доверенность по дату", datpodov},
        {"КБК", kbk},
    };
    // A line is recognised by the address of its field object, not by its label. This works
    // because a Requisite refers to the shared field definition instead of holding a copy of it.
    if (release == Release::V28)
        std::erase_if(lines,
                      [](const Requisite& line) { return &line.field.get() == &dsved || &line.field.get() == &oktmo; });
    return RequisiteGroup{{}, lines} + freeRequisites();
}

// Individuals reuse columns that mean something else for a company: rs holds the passport series,
// not an account, and bik the postal index. Their bank details are therefore read from nambank,
// bikbank and the like.
std::vector<RequisiteGroup> ofIndividual(Party party)
{
    const RequisiteGroup identity{{}, {{"Дата внесения в базу", datt}, {"Фамилия Имя Отчество", namek}, {"ИНН", inn}}};
    const RequisiteGroup passport{
        "Документ, удостоверяющий личность",
        {{"Серия", rs}, {"Номер", ks}, {"Дата выдачи", dvid}, {"Срок действия", srokd}, {"Кем выдан", mesto}},
    };
    const RequisiteGroup home{
        "Регистрация",
        {{"Индекс", bik}, {"Город", bank}, {"Улица", fioruk}, {"Дом", fiobux}, {"Корпус", okpo}, {"Квартира", okonh}},
    };
    const RequisiteGroup contacts{
        {},
        {{"Контактный телефон", tel}, {"Мобильный телефон", fax}, {"E-mail", email}, {"WWW", www}},
    };
    const RequisiteGroup account{
        "Банковские реквизиты",
        {{"Наименование банка", nambank},
         {"БИК", bikbank},
         {"Корр. счет", ksbank},
         {"Где корр. счет", gdeksb},
         {"Расчетный счет", rsbank}},
    };
    // The free requisites follow the contacts for a person, but close the account group for an
    // entrepreneur.
    if (party == Party::Person)
        return {identity, passport, home, contacts + freeRequisites(),
                account + std::vector<Requisite>{{"Лицевой счет", lic}}};

    const std::vector<Requisite> registration{{"ОГРН", ogrnpb},
                                              {"Дата свидетельства о постановке на учет в ГНИ", dsved}};
    const RequisiteGroup permit{
        "Разрешение на предпринимательскую деятельность",
        {{"Выдавший орган", ua}, {"Дата", dv1}, {"Номер", okved}, {"Действительно по (дата)", dv2}},
    };
    const std::vector<Requisite> codes{{"ОКПО", okpopb}, {"ОКВЭД", okvedpb}, {"ОКОНХ", okonhpb}, {"ОКАТО", okato}};
    return {identity + registration, passport, home, contacts, permit, account + codes + freeRequisites()};
}

} // namespace

QString Requisite::printedValue(const Row& counterparty) const
{
    const Value value = counterparty.value(field);
    // A moment loses its time of day: 14:30 and 09:00 on one day print alike.
    switch (field.get().kind()) {
    case Kind::Day: return fromValue<Date>(value).printed();
    case Kind::Moment: return Date(fromValue<QDateTime>(value).date()).printed();
    default: return counterparty.text(field);
    }
}

QString partyName(Party party)
{
    // The enum's value is the index, so the names must stay in its order.
    return std::array{"Юридическое лицо", "Физическое лицо", "Индивидуальный предприниматель"}[size_t(party)];
}

std::vector<RequisiteGroup> printedRequisites(Party party, Release release)
{
    return party == Party::Company ? std::vector{ofCompany(release)} : ofIndividual(party);
}

} // namespace tarvel::counterparties
