/*
 * Ties the texts of the rights tree to the flags of a Rights object and reads a user's ticked rows
 * through that link. treeOf builds the nodes, each with a reference to its flag; all and load set
 * flags through them, while rightsTree takes only the texts. A node added to the tree is therefore
 * seen by all three. Below a section a tick restricts, below the service node it grants.
 */
#include "workstation/rights.h"

#include "data/users.h"

namespace tarvel {

namespace {

/// A row of the tree, with the flag that it sets when ticked.
struct Node {
    QString text;
    // Refers into the Rights that the tree was built from, which must outlive the tree. A copied
    // node still sets the same flag, and a const node can set it too.
    bool& flag;
    std::vector<Node> children;
};

Node section(const QString& text, SectionRights& rights, const std::vector<Node>& reminders)
{
    Node node{text,
              rights.open,
              {{"Запретить добавление", rights.noAdding},
               {"Запретить удаление", rights.noDeleting},
               {"Запретить редактирование", rights.noEditing}}};
    std::ranges::copy(reminders, std::back_inserter(node.children));
    return node;
}

Node section(const QString& text, SectionRights& rights)
{
    return section(text, rights, {{"Отключить напоминание", rights.noReminder}});
}

Node service(ServiceGrants& grants, Release release)
{
    Node node{"Сервис",
              grants.open,
              {{"Экспорт журналов в MS Excel", grants.exportJournals},
               {"Реквизиты организации", grants.requisites},
               {"Пользователи", grants.users},
               {"Журнал системных событий", grants.eventLog},
               {"Настройка интерфейса", grants.interfaceSettings},
               {"Настройка автозаполнения номеров", grants.numbering},
               {"Настройка оповещений", grants.reminders},
               {"Настройка отчетов", grants.reports},
               {"Резервное копирование/восстановление базы", grants.backup},
               {"Загрузка справочника БИК", grants.bankDirectory},
               {"Очистка истории", grants.historyPurge},
               {"E-mail рассылка по базе", grants.mailing},
               {"Архив сообщений на E-mail", grants.mailArchive}}};
    // For V28 the row is absent, so courtSite stays false there even in Rights::all.
    if (release != Release::V28)
        node.children.push_back({"Синхронизация с kad.arbitr.ru", grants.courtSite});
    return node;
}

std::vector<Node> treeOf(Rights& rights, Release release)
{
    return {
        section("Входящая корреспонденция", rights.incoming),
        section("Исходящая корреспонденция", rights.outgoing),
        section("Внутренние документы", rights.internal),
        section("Поручения", rights.assignments),
        section("Доверенности", rights.attorney),
        section("Исковые заявления", rights.claims,
                {{"Отключить напоминание", rights.claims.noReminder},
                 {"Отключить напоминание по исполнительным листам", rights.claims.noWritReminder}}),
        section("Претензии", rights.preTrialClaims),
        section("Жалобы", rights.complaints),
        section("Слушания", rights.hearings),
        section("Коммерческие предложения", rights.offers),
        section("Договоры", rights.contracts,
                {{"Отключить напоминание по сроку окончания договора", rights.contracts.noReminder},
                 {"Отключить напоминание по поэтапной оплате", rights.contracts.noPaymentReminder},
                 {"Отключить напоминание о задержке согласования", rights.contracts.noApprovalReminder},
                 {"Отключить напоминание по доп. соглашениям", rights.contracts.noAgreementReminder},
                 {"Отключить напоминание по этапам", rights.contracts.noStageReminder}}),
        section("Контрагенты", rights.counterparties,
                {{"Отключить напоминание по контактам", rights.counterparties.noReminder}}),
        section("Филиалы", rights.branches),
        section("Сотрудники", rights.employees),
        section("Суды", rights.courts),
        service(rights.service, release),
    };
}

// The row's text may go on past the node's, but its beginning must match in letter case too.
bool names(const Row& row, const Node& node)
{
    return row.text(login10::text).startsWith(node.text);
}

} // namespace

Rights Rights::all(Release release)
{
    Rights rights;
    for (const Node& section : treeOf(rights, release))
        section.flag = true;
    // The sections' children stay false, since setting them would forbid things; only the
    // service's children are grants. The qualified name is needed because inside a member of
    // Rights plain service means the field.
    for (const Node& grant : tarvel::service(rights.service, release).children)
        grant.flag = true;
    return rights;
}

Rights Rights::load(const Store& db, int usv, Release release)
{
    const std::vector<Row> ticked = db.rows(rowsWith(login10::usv, usv).where(login10::kl));
    Rights rights;
    for (const Node& section : treeOf(rights, release)) {
        const auto sectionRow = std::ranges::find_if(ticked, [&](const Row& row) { return names(row, section); });
        // A section without a ticked row stays closed and its children are not looked at. Their
        // flags then read false, so a false restriction says nothing unless open is true.
        if (sectionRow == ticked.end())
            continue;
        section.flag = true;
        for (const Node& child : section.children) {
            // The same texts stand under many sections, so the parent key has to match as well: a
            // ticked «Запретить удаление» whose parent is the key of the «Договоры» row sets
            // contracts.noDeleting.
            child.flag = std::ranges::any_of(ticked, [&](const Row& row) {
                return row.text(login10::parent) == sectionRow->text(login10::key) && names(row, child);
            });
        }
    }
    return rights;
}

std::vector<RightsBranch> rightsTree(Release release)
{
    // Only gives the nodes flags to refer to; their values are not read.
    Rights rights;
    std::vector<RightsBranch> branches;
    for (const Node& section : treeOf(rights, release)) {
        // The service node is known by the address of its flag, so its text can change without
        // effect here.
        branches.push_back({.section = section.text, .childrenAreGrants = &section.flag == &rights.service.open});
        for (const Node& child : section.children)
            branches.back().children += child.text;
    }
    return branches;
}

} // namespace tarvel
