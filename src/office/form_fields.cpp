#include "office/form_fields.h"

#include "office/wordml.h"

#include <QRegularExpression>

namespace tarvel::office::wordml {
namespace {

/// A field is a row of runs: a begin mark, its instruction, a separate mark, what it shows and an end mark.
struct FormField {
    QString name;
    std::vector<pugi::xml_node> runs;
};

std::string_view markOf(pugi::xml_node run)
{
    return run.child("w:fldChar").attribute("w:fldCharType").value();
}

QString keyOf(const QString& name)
{
    // The open suite makes a repeated name unique in this way when it saves, in its own language.
    static const QRegularExpression copySuffix(R"(( (copy|копия|копировать) \d+)+$)");
    return name.trimmed().toCaseFolded().remove(copySuffix);
}

std::vector<FormField> fieldsOf(pugi::xml_node part)
{
    std::vector<FormField> fields;
    FormField field;
    int depth = 0;
    for (const pugi::xpath_node& found : part.select_nodes(".//w:r")) {
        const pugi::xml_node run = found.node();
        if (depth == 0) {
            const pugi::xml_node form = run.child("w:fldChar").child("w:ffData");
            if (!form.child("w:textInput"))
                continue;
            field = {.name = form.child("w:name").attribute("w:val").value()};
        }
        field.runs.push_back(run);
        if (markOf(run) == "begin")
            ++depth;
        else if (markOf(run) == "end" && --depth == 0)
            fields.push_back(field);
    }
    return fields;
}

/// The run whose type the user sees in the field.
pugi::xml_node shownRun(const FormField& field)
{
    const auto shown = std::ranges::find_if(field.runs, [](pugi::xml_node run) { return bool(run.child("w:t")); });
    return shown == field.runs.end() ? field.runs.front() : *shown;
}

/// Moves `last` and all before it into a paragraph of their own.
void endParagraphAfter(pugi::xml_node last)
{
    pugi::xml_node rest = last.parent();
    pugi::xml_node ended = rest.parent().insert_child_before("w:p", rest);
    const pugi::xml_node properties = rest.child("w:pPr");
    ended.append_copy(properties).remove_child("w:sectPr");
    for (pugi::xml_node moved; moved != last;)
        moved = ended.append_move(properties ? properties.next_sibling() : rest.first_child());
}

void replace(const FormField& field, const QString& value)
{
    static const QRegularExpression lineBreak("\r\n|\r|\n");
    const pugi::xml_node place = field.runs.front();
    // A plain line break would stretch the line before it across a justified paragraph.
    const QStringList lines = is(place.parent(), "w:p") ? value.split(lineBreak) : QStringList{value};
    pugi::xml_node run;
    for (const QString& line : lines) {
        if (run)
            endParagraphAfter(run);
        run = place.parent().insert_child_before("w:r", place);
        run.append_copy(shownRun(field).child("w:rPr"));
        writeText(run, line);
    }
    // Backwards, so that a run inside another's text box goes before its owner.
    for (auto old = field.runs.rbegin(); old != field.runs.rend(); ++old)
        old->parent().remove_child(*old);
}

} // namespace

void fillFormFields(pugi::xml_node part, const FieldValues& values)
{
    FieldValues byKey;
    for (const auto& [name, value] : values.asKeyValueRange())
        byKey.insert(keyOf(name), value);
    for (const FormField& field : fieldsOf(part)) {
        if (const auto value = byKey.constFind(keyOf(field.name)); value != byKey.cend())
            replace(field, *value);
    }
}

} // namespace tarvel::office::wordml
