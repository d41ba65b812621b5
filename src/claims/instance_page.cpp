#include "claims/card_parts.h"

#include "claims/courts.h"
#include "claims/name_lists.h"
#include "claims/rules/instances.h"
#include "core/text.h"
#include "data/claim_files.h"
#include "data/claim_parties.h"
#include "data/claims.h"
#include "platform/file_store.h"
#include "platform/launcher.h"
#include "platform/web.h"
#include "screens/child_list.h"
#include "screens/counting.h"
#include "screens/file_preview.h"
#include "screens/stored_file.h"
#include "ui/messages.h"

#include <QLabel>
#include <QUrl>

namespace tarvel::claims {

namespace {

/// The instance rows of the claim that the card shows, one of them current, and what the page shows of them.
class InstanceRows : public QObject {
    Desk& m_desk;
    Selection& m_claims;
    const Instance& m_instance;
    bool m_editable = false; // the claim shown, as it was when the card came to it

public:
    InstanceRows(ClaimCard& claim, const Instance& instance, QObject& card)
        : QObject(&card), m_desk(claim.desk()), m_claims(claim.claims()), m_instance(instance),
          rows(m_desk.db, from(instance.rows.table).orderedBy(instanceRows(instance, 0).order())),
          fields(rows, m_desk.marks()), total(label("+ всего"))
    {
        // The rows of a claim that the user may not change are not to be changed here either.
        rows.lockRows([this](const Row&) { return !m_editable; });
        QObject::connect(&m_claims, &Selection::currentChanged, this, [this] { attempt([this] { prepare(); }); });
        prepare();
    }

    int claimKey() const { return m_claims.current()[ysk::nn]; }

    /// A claim shown in the card has at least one row of each instance.
    void prepare()
    {
        const Row claim = m_claims.current();
        if (claim[ysk::nn] == 0)
            return;
        m_editable = m_claims.mayEdit(claim);
        total.setText(rowsTotal(prepareInstance(m_desk, m_instance, claim, m_editable)));
        rows.show(m_instance.rows.nn == claim[ysk::nn]);
    }

    /// Rows added meanwhile, here or elsewhere, are stepped through too.
    void step(int by)
    {
        rows.refresh();
        rows.step(by);
    }

    Selection rows;
    Binding fields;
    QLabel& total;
};

FileStore photos(const Desk& desk)
{
    return {desk.pth.path(), Folder::photos};
}

/// "вставить": the chosen file is copied first, and only a copy that is whole is named in the row.
void attach(Desk& desk, InstanceRows& page, const InstanceTable& table)
{
    const Row row = page.rows.current();
    if (!row)
        return notice("Выберите запись!");
    const std::optional<QString> path = chooseFile("Выбор файла", "JPG;PDF;TIFF");
    if (!path)
        return;
    const QString name = attachedName(row[table.nn], desk.db.numbers().next(lnn32), *path);
    desk.files(Folder::photos).putAs({table.file, row.id()}, name, Content::copyOf(*path));
    page.rows.write(row.id(), {{table.file, name}});
}

/// "Х" forgets the file; the copy stays in `photos`.
void detach(InstanceRows& page, const InstanceTable& table)
{
    if (page.rows.current() && ask("удаление", "удалить файл?"))
        page.rows.write({{table.file, QString()}});
}

void open(Desk& desk, InstanceRows& page, const InstanceTable& table, const QString& viewer)
{
    const Row row = page.rows.current();
    if (!row)
        return notice("Выберите запись!");
    const QString file = row.text(table.file).trimmed();
    switch (openingOf(file)) {
    case Opening::Nothing: return notice("Файл не вставлен");
    case Opening::Refused:
        return notice("Открыть можно только файл, вставленный кнопкой «вставить», или адрес http или https");
    case Opening::Link: return desk.launcher.open(webAddress(file));
    case Opening::Outside: return openStoredFile(desk, photos(desk), file);
    case Opening::Viewer: return showFileLarger(viewer, row.text(table.nam).trimmed(), photos(desk).pathOf(file));
    }
}

Columns rowColumns(const Instance& instance)
{
    const InstanceTable& rows = instance.rows;
    const InstanceTexts& texts = textsOf(instance);
    // All of them within the list's width, the file's name included.
    return {Column{rows.ndel, "№ дела"}.wide(14),
            Column{rows.nam, texts.page}.wide(26).multiline(),
            Column{rows.datt, "Дата рассмотрения"},
            Column{rows.mesto, "Место рассмотрения"}.wide(22),
            Column{rows.result, "Результат рассмотрения"}.wide(22),
            Column{rows.sudja, "ФИО, телефон судьи"}.wide(22),
            Column{rows.file, "Файл"}.wide(14)};
}

/// "№ дела": all the claim's rows of the instance, to add, change and delete; it opens on the row shown.
void showRows(Desk& desk, InstanceRows& page, const Instance& instance)
{
    const int claim = page.claimKey();
    if (claim == 0)
        return;
    const InstanceTexts& texts = textsOf(instance);
    ChildList list = ownedBy(instance.rows.nn, claim, page.rows.access());
    if (!page.rows.mayEditCurrent())
        list.access = Access::readOnly();
    list.name = texts.rowsScreen;
    list.title = texts.page + ": все по иску";
    list.rows = instanceRows(instance, claim);
    list.columns = rowColumns(instance);
    list.newRow = [&desk, &instance] { return Values{{instance.rows.nn1, desk.db.numbers().next(lastn5)}}; };
    list.addCaption = "Добавить";
    list.deleteCaption = "Удалить";
    list.size = {1180, 460};
    list.steps.push_back([shown = page.rows.currentId()](Frame&, RecordList& grid) { grid.rows().moveToRow(shown); });
    showChildList(desk, list);
}

/// The judges of the row shown, whatever the settings say about counts.
Button& rowJudges(Desk& desk, InstanceRows& page, const InstanceTable& table)
{
    Button& judges = button("+ судьи", [&desk, &page, &table] {
        const Row row = page.rows.current();
        if (!row)
            return notice("Выберите запись!");
        yskdoppsudja(desk, row[table.nn1], row.text(table.ndel).trimmed(), page.rows.mayEdit(row));
    });
    keepCounting(judges, page.rows, yskdopsudia.table, [&desk, &page, &judges, &table] {
        const Row row = page.rows.current();
        const int count = row ? desk.db.count(rowsWith(yskdopsudia.nn, row[table.nn1])) : 0;
        judges.setText(withCount("+ судьи", count));
    });
    return judges;
}

} // namespace

const InstanceTexts& textsOf(const Instance& instance)
{
    static const InstanceTexts appealTexts{"Апелляционная жалоба",
                                           "Дата рассмотрения апелляционной жалобы",
                                           "Место рассмотрения апелляционной жалобы",
                                           "Результат рассмотрения апелляционной жалобы",
                                           "yskdopapel",
                                           "vviewdfy2",
                                           "spisk32"};
    static const InstanceTexts cassationTexts{"Кассационная жалоба",
                                              "Дата рассмотрения кассационной жалобы",
                                              "Место рассмотрения кассационной жалобы",
                                              "Результат рассмотрения кассационной жалобы",
                                              "yskdopkass",
                                              "vviewdfy3",
                                              "spisk33"};
    static const InstanceTexts supervisionTexts{"Надзорная жалоба",
                                                "Дата рассмотрения надзорной жалобы",
                                                "Место рассмотрения надзорной жалобы",
                                                "Результат рассмотрения надзорной жалобы",
                                                "yskdopnadz",
                                                "vviewdfy4",
                                                "spisk34"};
    switch (instance.code) {
    case 1: return appealTexts;
    case 2: return cassationTexts;
    default: return supervisionTexts;
    }
}

Item instancePage(ClaimCard& claim, const Instance& instance)
{
    Desk& desk = claim.desk();
    auto& page = *new InstanceRows(claim, instance, claim.card);
    const InstanceTable& table = instance.rows;
    const InstanceTexts& texts = textsOf(instance);
    Binding& row = page.fields;
    const QColor fromDirectory = desk.marks().directory;
    const Pick courts =
        courtPicker(desk, {.name = texts.courts, .court = &table.mesto, .judge = &table.sudja, .caseKey = &table.nn1});

    Editor& caseNumber = row.field(table.ndel, "№ дела").tinted(fromDirectory).wide(22);
    caseNumber.onDoubleClick(claim.counts.fromCard([&desk, &page, &instance] { showRows(desk, page, instance); }));
    const Item steps =
        HBox{iconButton("arrow-left", "Предыдущая жалоба", [&page] { page.step(-1); }),
             iconButton("arrow-right", "Следующая жалоба", [&page] { page.step(1); }), page.total, Stretch{}};
    Editor& file =
        row.field(table.file, "Файл")
            .beside(row.whileEditable(button("вставить", [&desk, &page, &table] { attach(desk, page, table); })
                                          .writes()
                                          .withIcon("paperclip")))
            .beside(row.whileEditable(
                button("Х", [&page, &table] { detach(page, table); }).writes().withTip("Убрать файл из записи")))
            .beside(button("открыть", [&desk, &page, &table, viewer = texts.viewer] {
                        open(desk, page, table, viewer);
                    }).withIcon("eye"));
    return VBox{
        steps,
        Form{{row.field(table.nam, texts.page)},
             {row.field(table.datt, texts.date), caseNumber},
             {row.field(table.mesto, texts.place).pickedBy(courts)},
             {row.field(table.sudja, "ФИО, телефон судьи").pickedBy(courts).beside(rowJudges(desk, page, table))},
             {row.field(table.result, texts.result)},
             {file}},
        Stretch{}};
}

Item singleInstancePage(ClaimCard& claim, const Instance& instance)
{
    Card& card = claim.card;
    const InstanceTexts& texts = textsOf(instance);
    return VBox{Form{{card.field(instance.nam, texts.page)},
                     {card.field(instance.datt, texts.date)},
                     {card.field(instance.mesto, texts.place)},
                     {card.field(instance.result, texts.result)}},
                Stretch{}};
}

void fillFromInstances(Desk& desk, Selection& claims, RowId id)
{
    const Row claim = desk.db.row(ysk::table, id);
    if (!claim || !claims.mayEdit(claim))
        return;
    Values changed;
    for (const Assignment& value : firstRowsOf(desk.db, claim))
        if (claim.value(*value.field) != value.value)
            changed.push_back(value);
    if (!changed.empty())
        claims.write(id, changed);
}

} // namespace tarvel::claims
