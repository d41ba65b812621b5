#include "correspondence/card.h"

#include "screens/card.h"

namespace tarvel::correspondence {

namespace {

/// The kind of the document whose card was opened last in this run.
const Kept<std::optional<Kind>> lastCard;

struct CardTexts {
    QString name;
    QString title;
    QString log; // followed by the number
    QString viewLog;
};

CardTexts textsOf(Kind kind)
{
    switch (kind) {
    case Kind::Incoming:
        return {"vvodvx", "Входящая корреспонденция", "карточка входящего № ", "просмотр карточки входящего № "};
    case Kind::Outgoing:
        return {"vvodis", "Исходящая корреспонденция", "карточка исходящего № ", "просмотр карточки исходящего № "};
    case Kind::Internal: break;
    }
    return {"vvodvn", "Внутренние документы", "карточка внутреннего документа № ",
            "просмотр карточки внутреннего документа № "};
}

/// Two fields to a line; a long text takes a line of its own.
Form formOf(Card& card, const Columns& columns, const Field<bool>& control)
{
    std::vector<Items> lines;
    Items pair;
    const auto flush = [&] {
        if (!pair.empty())
            lines.push_back(std::exchange(pair, {}));
    };
    for (const Column& column : columns) {
        if (!column.field)
            continue;
        Editor& editor = card.field(*column.field, column.header);
        if (column.isMultiline) {
            flush();
            lines.push_back({editor.multiline(3)});
            continue;
        }
        pair.push_back(column.kind() == tarvel::Kind::Text ? editor.wide(std::max(column.letters, 20)) : editor);
        if (pair.size() == 2)
            flush();
    }
    pair.push_back(card.field(control, "На контроле"));
    flush();
    return Form(lines);
}

} // namespace

void showDocumentCard(Desk& desk, Selection& documents, Kind kind, const Columns& columns, const Field<QString>& number,
                      const Field<bool>& control)
{
    const CardTexts texts = textsOf(kind);
    Card card(desk, documents, CardName::withTwin(texts.name, "wp"), texts.title);
    desk.kept(lastCard) = kind;
    desk.log((card.isEditing() ? texts.log : texts.viewLog) + card.row().text(number).trimmed());
    card.setContent(formOf(card, columns, control),
                    {Stretch{}, card.exitButton(Card::WhenIncomplete::Close, "Перейти в Журнал")});
    card.run();
}

bool anyCardOpened(Desk& desk)
{
    return lastCardKind(desk).has_value();
}

std::optional<Kind> lastCardKind(Desk& desk)
{
    return desk.kept(lastCard);
}

} // namespace tarvel::correspondence
