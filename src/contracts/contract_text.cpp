/*
 * Prints a contract from its template and edits templates, both for a classification and for a
 * contract's own copy. Printing and editing take their placeholders from `placeholdersOf`, so the
 * list beside the editor offers the names that printing fills. The two editors differ only in the
 * field they write and in the row that supplies the values; `editTemplate` does the rest.
 */
#include "contracts/contract_text.h"

#include "contracts/rules/classification.h"
#include "contracts/rules/placeholders.h"
#include "data/contract_directories.h"
#include "data/contracts.h"
#include "office/markup.h"
#include "screens/office_output.h"
#include "ui/binding.h"
#include "ui/button.h"
#include "ui/dialog.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>

namespace tarvel::contracts {

namespace {

const QString sampleTemplate = "printdog";

/// A double click or Enter puts the placeholder into the text. Its tooltip is its value in this contract.
QListWidget& placeholderList(const Placeholders& placeholders, Editor& text)
{
    auto* list = new QListWidget;
    list->setAccessibleName("Подстановки");
    for (const auto& [name, value] : placeholders)
        (new QListWidgetItem('{' + name + '}', list))->setToolTip(value.toHtmlEscaped());
    QObject::connect(list, &QListWidget::itemActivated, &text, [&text](const QListWidgetItem* item) {
        // The list stays active when the text may not be edited, so the insertion has to be
        // refused here.
        if (text.isReadOnly())
            return;
        // The cast holds only for a multiline editor, which `editTemplate` makes with
        // `multiline(12)`.
        static_cast<QPlainTextEdit*>(text.box())->insertPlainText(item->text());
        text.setFocus();
    });
    return *list;
}

/// `contract` gives the placeholders their values.
void editTemplate(Desk& desk, Dialog& dialog, Selection& rows, const Field<QString>& field, const Row& contract)
{
    Binding record(rows, desk.marks());
    Editor& text = record.field(field, "Текст шаблона").multiline(12);
    const auto takeSample = [&] {
        // An empty text is replaced without asking; the question comes only when there is
        // something to lose.
        if (record.row().text(field).isEmpty() || ask("Шаблон договора", "Заменить текст шаблона образцом?"))
            rows.write({{field, office::shippedTemplate(sampleTemplate)}});
    };

    const VBox help{"Подстановки (двойной щелчок вставляет)",
                    Item(placeholderList(placeholdersOf(desk, contract), text)).stretched(),
                    hint(office::markupHelp())};
    dialog.setContent(
        HBox{VBox{text}.stretched(5), help.stretched(2)},
        {record.whileEditable(button("Вставить образец", takeSample).writes().withIcon("file-earmark-text")), Stretch{},
         dialog.closeButton()});
    dialog.setPreferredSize(1100, 660);
    dialog.run();
}

} // namespace

void printdog(Desk& desk, const Row& contract)
{
    // Trimmed so that a contract without a number gives "Договор" with no trailing space.
    const QString title = ("Договор " + contract.text(preddog::fullnom)).trimmed();
    const office::FieldValues values = fieldValues(placeholdersOf(desk, contract));
    const QString text = templateOf(desk.db, contract, desk.settings.oldogov);
    // Without a text of its own the contract is printed from the same sample that the editor's
    // button inserts.
    if (text.isEmpty())
        showFilledTemplate(desk, title, sampleTemplate, values);
    else
        showFilledText(desk, title, text, values);
}

void zshab(Desk& desk, Selection& classifications)
{
    Dialog dialog("zshab", "Шаблон договора: " + className(classifications.current()).simplified());
    // A classification belongs to no single contract, so an empty row stands in and the
    // placeholders get no contract's values.
    editTemplate(desk, dialog, classifications, prdspd::shab, {});
}

void zshabd(Desk& desk, Selection& contracts)
{
    // A contract that was classified before its class had a template takes its copy now.
    if (contracts.mayEditCurrent() && contracts.current().text(preddog::sha2).isEmpty())
        contracts.amend({{preddog::sha2, templateOf(desk.db, contracts.current(), false)}});
    Dialog dialog("zshabd", "Текст договора");
    // The row is fetched again here, after the copy above may have been written.
    editTemplate(desk, dialog, contracts, preddog::sha2, contracts.current());
}

} // namespace tarvel::contracts
