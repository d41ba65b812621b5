/*
 * Shows a modal dialog with the nominative on top and five editable case forms below it, all bound
 * to the selection's current row. Both public overloads only choose how the nominative line is
 * made, a locked field or a computed text, and pass that as a callback to the shared function,
 * which calls it once its binding exists.
 */
#include "screens/cases.h"

#include "ui/binding.h"
#include "ui/dialog.h"

namespace tarvel {

namespace {

void editCases(Selection& rows, const QString& name, const std::function<Editor&(Binding&)>& nominative,
               const CaseFields& cases)
{
    constexpr std::array captions{"Родительный (кого?)", "Дательный (кому?)", "Винительный (кого?)",
                                  "Творительный (кем?)", "Предложный (о ком?)"};
    Dialog dialog(name, "Падежи");
    Binding record(rows, {});
    std::vector<Items> lines{{nominative(record)}};
    // Captions and `cases.fields` are paired by index, so both must keep the same order.
    for (size_t form = 0; form < captions.size(); ++form)
        lines.push_back({record.field(*cases.fields[form], captions[form])});
    dialog.setContent(Form(lines), {dialog.closeButton()});
    dialog.setPreferredSize(680);
    dialog.run();
}

const QString nominativeCaption = "Именительный (кто?)";

} // namespace

void editCases(Selection& rows, const QString& name, const Field<QString>& nominative, const CaseFields& cases)
{
    editCases(
        rows, name, [&](Binding& record) -> Editor& { return record.field(nominative, nominativeCaption).locked(); },
        cases);
}

void editCases(Selection& rows, const QString& name, std::function<QString(const Row&)> nominative,
               const CaseFields& cases)
{
    editCases(
        rows, name, [&](Binding& record) -> Editor& { return record.computed(nominativeCaption, nominative); }, cases);
}

} // namespace tarvel
