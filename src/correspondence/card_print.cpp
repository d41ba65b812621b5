/*
 * Prints a document's card, either as a built-in report or through the office program, and fills
 * the user's own templates with the document's fields. cardPrintControls makes the buttons, and
 * each click fetches the current row and passes it on. The office path takes the template named in
 * the settings if the user's templates are switched on for that kind, otherwise the standard card;
 * adok lets the user choose from the kind's template list. Both a settings template and a chosen
 * one end in showFilledCard.
 */
#include "correspondence/card_print.h"

#include "core/error.h"
#include "correspondence/journal_reports.h"
#include "correspondence/rules/card_document.h"
#include "correspondence/rules/journal_documents.h"
#include "data/card_templates.h"
#include "data/settings.h"
#include "platform/file_store.h"
#include "screens/office_output.h"
#include "screens/page_list.h"
#include "screens/picker.h"
#include "screens/printing.h"
#include "ui/button.h"
#include "ui/messages.h"
#include "ui/report.h"

namespace tarvel::correspondence {

namespace {

// adok cuts off the first word of this title and keeps the rest, so each variant has to begin with
// exactly one word before the kind.
QString titleOf(Kind kind, const Row& document)
{
    const QString number = document.text(registerOf(kind).number).trimmed();
    switch (kind) {
    case Kind::Incoming: return "Карточка входящего № " + number;
    case Kind::Outgoing: return "Карточка исходящего № " + number;
    case Kind::Internal: break;
    }
    return "Карточка внутреннего документа № " + number;
}

/// A template of `shabl` with the document's numbered fields filled in, left open and unsaved.
void showFilledCard(Desk& desk, Kind kind, const Row& document, const QString& title, const QString& name)
{
    showDocument(desk, title, filledNumbered(name, templateFields(kind, document, ourName(desk)), officeSuite(desk)));
}

/// The user's card template of the settings; the internal documents have none.
std::optional<QString> ownCardTemplate(Desk& desk, Kind kind)
{
    // The two "nothing" results differ: nullopt means that the standard card is to be used, while
    // an empty string means that own templates are switched on but none has been chosen for this
    // kind.
    if (!desk.settings.logus8 || kind == Kind::Internal)
        return std::nullopt;
    const Row settings = desk.db.first(nast::table);
    return settings.text(kind == Kind::Incoming ? nast::sh1 : nast::sh2).trimmed();
}

void printInOffice(Desk& desk, Kind kind, const Row& document)
{
    const QString title = titleOf(kind, document);
    if (const auto own = ownCardTemplate(desk, kind)) {
        // An empty name stops the printing with a message and does not fall back to the standard
        // card.
        if (own->isEmpty())
            return warn(title, QString("Не выбран шаблон регистрационной карточки %1 документов.\n"
                                       "Выберите его в «Настройке отчетов».")
                                   .arg(kind == Kind::Incoming ? "входящих" : "исходящих"));
        return showFilledCard(desk, kind, document, title, *own);
    }
    const office::Suite suite = officeSuite(desk);
    const QString organisation = ourName(desk);
    // The callback borrows the locals of this function by reference, so it is valid only while
    // showDocument is running and must not be stored.
    showDocument(desk, title, [&](const office::TemplateFolder& templates) {
        return standardCard(kind, document, organisation, suite, templates);
    });
}

// `table`, `nam` and `shab` are references and must come from the same table, since adok reads
// both fields from rows of `table`.
struct TemplateList {
    QString name;
    QString title;
    const Table& table;
    const Field<QString>& nam;
    const Field<QString>& shab;
};

TemplateList templateListOf(Kind kind)
{
    switch (kind) {
    case Kind::Incoming:
        return {"adok1", "Шаблоны документов по входящим", ashabvx::table, ashabvx::nam, ashabvx::shab};
    case Kind::Outgoing:
        return {"adok2", "Шаблоны документов по исходящим", ashabis::table, ashabis::nam, ashabis::shab};
    case Kind::Internal: break;
    }
    return {"adok3", "Шаблоны документов по внутренним", ashabvn::table, ashabvn::nam, ashabvn::shab};
}

} // namespace

void adok(Desk& desk, Kind kind, const Row& document, bool isReadOnly)
{
    const TemplateList list = templateListOf(kind);
    // The read-only list goes under its own name, such as "adok1p" beside "adok1", and differs
    // from the editable one in its access as well. Choosing a template works in both.
    const std::optional<Row> chosen = pick(
        desk,
        Directory{
            .name = list.name + (isReadOnly ? "p" : ""),
            .title = list.title,
            .rows = from(list.table).orderedBy(list.nam),
            .columns = {Column{list.nam, "Наименование документа"}.wide(30), fileColumn(list.shab, "Файл шаблона")},
            .search = anyContains({list.nam, list.shab}),
            .access = Access::editableIf(!isReadOnly),
            .addCaption = "Добавить шаблон",
            .deleteCaption = "Удалить шаблон",
            .steps = {withNote("Шаблон — файл из папки shabl. Его поля «ТекстовоеПоле» с номером заполняются, "
                               "как в регистрационной карточке.")},
        });
    // Closing the list, or choosing an entry that has no file, ends here without a message.
    if (!chosen || chosen->text(list.shab).trimmed().isEmpty())
        return;
    // The template's name replaces the first word of the card's title: "Акт" and "Карточка
    // входящего № 15" give "Акт входящего № 15". The outer trim drops the leading space that a
    // template without a name would leave.
    const QString title = (chosen->text(list.nam).trimmed() + ' ' + titleOf(kind, document).section(' ', 1)).trimmed();
    attempt([&] {
        // The check has to precede the filling and sees the same trimmed text that is then used as
        // the template's name.
        requireBareName(chosen->text(list.shab).trimmed());
        showFilledCard(desk, kind, document, title, chosen->text(list.shab).trimmed());
    });
}

Items cardPrintControls(Desk& desk, Kind kind, const std::function<Row()>& document, bool isReadOnly)
{
    // `document` is copied into the three actions because they outlive this call and the caller's
    // function object may not. The desk is held by reference and has to outlive the buttons.
    const auto onPaper = [&desk, kind, document](Destination destination) {
        printReport(cardLayout(kind, document(), ourName(desk)), destination);
    };
    const auto inOffice = [&desk, kind, document] { printInOffice(desk, kind, document()); };
    const Action fromTemplate = [&desk, kind, document, isReadOnly] { adok(desk, kind, document(), isReadOnly); };
    return {tarvel::printControls(desk, "Печать карточки", "В OO Writer", "В MS Word", onPaper, inOffice),
            button("Печать шаблона", fromTemplate).withIcon("file-earmark-text")};
}

} // namespace tarvel::correspondence
