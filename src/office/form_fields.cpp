#include "office/form_fields.h"

#include "office/markup.h"
#include "office/wordml.h"

#include <QRegularExpression>

#include <functional>
#include <optional>

namespace tarvel::office::wordml {
namespace {

/// A field is a row of runs: a begin mark, its instruction, a separate mark, what it shows and an end mark. The
/// open suite's input field comes as FILLIN, or as one element that holds what it shows.
struct FormField {
    /// Of a text form field; an input field has none.
    QString name;
    /// What the open suite shows as the field's hint: an input field's prompt, a text form field's name.
    QString hint;
    /// The text that it prints as it stands.
    QString shown;
    std::vector<pugi::xml_node> runs;
};

std::string_view markOf(pugi::xml_node run)
{
    return run.child("w:fldChar").attribute("w:fldCharType").value();
}

QString textOf(pugi::xml_node run)
{
    QString text;
    for (const pugi::xml_node piece : run.children("w:t"))
        text += QString::fromUtf8(piece.text().get());
    return text;
}

QString keyOf(const QString& name)
{
    // The open suite makes a repeated name unique in this way when it saves, in its own language.
    static const QRegularExpression copySuffix(R"(( (copy|копия|копировать) \d+)+$)");
    return name.trimmed().toCaseFolded().remove(copySuffix);
}

/// The prompt of FILLIN "prompt" \d "default", quoted or not; nothing for another instruction.
std::optional<QString> promptOf(const QString& instruction)
{
    static const QRegularExpression fillIn(R"re(^\s*FILLIN(?:\s+(?:"([^"]*)"|([^\s\\]+)))?)re",
                                           QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = fillIn.match(instruction);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1) + match.captured(2);
}

/// The text form fields and input fields of a part, in their order. Fields within another's text are left alone.
std::vector<FormField> fieldsOf(pugi::xml_node part)
{
    std::vector<FormField> fields;
    FormField field;
    pugi::xml_node form;
    QString instruction;
    bool inInstruction = false;
    int depth = 0;
    for (const pugi::xpath_node& found : part.select_nodes(".//w:r | .//w:fldSimple")) {
        const pugi::xml_node node = found.node();
        if (is(node, "w:fldSimple")) {
            const auto prompt = depth == 0 ? promptOf(node.attribute("w:instr").value()) : std::nullopt;
            if (prompt) {
                QString shown;
                for (const pugi::xml_node run : node.children("w:r"))
                    shown += textOf(run);
                fields.push_back({.hint = *prompt, .shown = shown, .runs = {node}});
            }
            continue;
        }
        if (is(node.parent(), "w:fldSimple"))
            continue;
        const std::string_view mark = markOf(node);
        if (depth == 0) {
            if (mark != "begin")
                continue;
            form = node.child("w:fldChar").child("w:ffData");
            field = {};
            instruction.clear();
            inInstruction = true;
        }
        if (depth > 0 || mark == "begin")
            field.runs.push_back(node);
        if (mark == "begin") {
            ++depth;
        } else if (mark == "separate" && depth == 1) {
            inInstruction = false;
        } else if (mark == "end" && --depth == 0) {
            if (form.child("w:textInput")) {
                field.name = form.child("w:name").attribute("w:val").value();
                field.hint = field.name;
                fields.push_back(field);
            } else if (const auto prompt = promptOf(instruction)) {
                field.hint = *prompt;
                fields.push_back(field);
            }
        } else if (inInstruction && depth == 1) {
            instruction += QString::fromUtf8(node.child("w:instrText").text().get());
        } else if (depth == 1) {
            field.shown += textOf(node);
        }
    }
    return fields;
}

/// The run whose type the user sees in the field.
pugi::xml_node shownRun(const FormField& field)
{
    if (is(field.runs.front(), "w:fldSimple"))
        return field.runs.front().child("w:r");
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

/// What a field of that text stands for: n of the prefix followed by n, in decimal without a leading zero.
std::optional<int> numberAfter(const QString& prefix, const QString& text)
{
    if (!text.startsWith(prefix))
        return std::nullopt;
    const QString rest = text.sliced(prefix.size());
    bool isNumber = false;
    const int number = rest.toInt(&isNumber);
    return isNumber && number >= 0 && QString::number(number) == rest ? std::optional(number) : std::nullopt;
}

/// Our templates' fields show a name in braces until they are filled, and so does a user's copy of them in either
/// program, also once the field has been renamed there, which leaves the text shown as it was. The suite keeps the
/// text of a form field's result when it writes the old binary format, not its default, so the text shown is what
/// tells.
bool showsAPlaceholder(const FormField& field)
{
    static const QRegularExpression placeholder(QRegularExpression::anchoredPattern(fieldMark),
                                                QRegularExpression::UseUnicodePropertiesOption);
    return placeholder.match(field.shown.trimmed()).hasMatch();
}

/// A field that gets no value keeps what the user wrote in it, but not a placeholder, which would print a name.
void fillEach(pugi::xml_node part, const std::function<const QString*(const FormField&)>& valueOf)
{
    for (const FormField& field : fieldsOf(part)) {
        if (const QString* value = valueOf(field))
            replace(field, *value);
        else if (showsAPlaceholder(field))
            replace(field, {});
    }
}

} // namespace

void fillFormFields(pugi::xml_node part, const FieldValues& values)
{
    FieldValues byKey;
    for (const auto& [name, value] : values.asKeyValueRange())
        byKey.insert(keyOf(name), value);
    fillEach(part, [&](const FormField& field) -> const QString* {
        const auto value = byKey.constFind(keyOf(field.name));
        return field.name.isEmpty() || value == byKey.cend() ? nullptr : &*value;
    });
}

void fillNumberedFields(pugi::xml_node part, const NumberedValues& values, Suite suite)
{
    fillEach(part, [&](const FormField& field) -> const QString* {
        // The open suite compares the hint in capitals, the word processor the name as it is.
        const auto number = suite == Suite::Open ? numberAfter("ТЕКСТОВОЕПОЛЕ", field.hint.trimmed().toUpper())
                                                 : numberAfter("ТекстовоеПоле", field.name);
        const auto value = number ? values.constFind(*number) : values.cend();
        return value == values.cend() ? nullptr : &*value;
    });
}

} // namespace tarvel::office::wordml
