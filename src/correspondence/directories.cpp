#include "correspondence/directories.h"

#include "data/correspondence.h"
#include "data/correspondence_details.h"
#include "screens/picker.h"

namespace tarvel::correspondence {

namespace {

/// A pick copies the text: changing the directory later leaves the documents as they are.
Pick textPick(Desk& desk, const QString& name, const QString& title, const TextList& texts, const QString& header,
              const Field<QString>& target)
{
    Directory directory = namesDirectory(name, title, texts.nam, header);
    directory.columns = {Column{texts.nam, header}.wide(56).multiline()};
    directory.blankPickWrites = false; // "Ввод" on an empty list keeps the text that the field has
    return picking(desk, directory, {{target, texts.nam}});
}

} // namespace

Pick documentNames(Desk& desk, Kind kind)
{
    const QString title = "Справочник наименований документов";
    switch (kind) {
    case Kind::Incoming: return textPick(desk, "ndvx", title, ndvx, "Наименование документа", vx::dop5);
    case Kind::Outgoing: return textPick(desk, "ndis", title, ndis, "Наименование документа", is::namdok);
    case Kind::Internal: break;
    }
    // An internal document's name is picked among the media, by the page's own picker.
    return {};
}

Pick summaries(Desk& desk, Kind kind)
{
    const QString title = "Справочник содержаний документов";
    switch (kind) {
    case Kind::Incoming: return textPick(desk, "spsodvx", title, spsodvx, "Содержание", vx::tema);
    case Kind::Outgoing: return textPick(desk, "spsodis", title, spsodis, "Содержание", is::tema);
    case Kind::Internal: break;
    }
    return textPick(desk, "spsodvnu", title, spsodvnu, "Содержание", vnu::tema);
}

Pick resolutions(Desk& desk)
{
    return textPick(desk, "spresol", "Справочник резолюций", spresol, "Резолюция", vx::dop4);
}

Pick enclosureNames(Desk& desk, const Field<QString>& name)
{
    return textPick(desk, "spopisp", "Справочник наименований приложений", spopisp, "Наименование приложения", name);
}

} // namespace tarvel::correspondence
