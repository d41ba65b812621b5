/*
 * Reads an organisation's prefix, suffix and automatic flag for one kind of document, draws new
 * registration numbers from a counter and finds the counter again inside stored numbers. What
 * differs between the kinds comes from fieldsOf, so the other functions have no branch on the
 * kind. The caller reads a Numbering first and passes it back to takeNumber, which composes the
 * text with it but looks the requisites row up anew within its transaction.
 */
#include "correspondence/rules/numbering.h"

#include "core/text.h"
#include "data/correspondence.h"
#include "data/settings.h"

namespace tarvel::correspondence {

namespace {

// References to field descriptions, not values: each still needs a row or a query to be read from.
struct KindFields {
    const Field<QString>& prefix;
    const Field<QString>& suffix;
    const Field<int>& last;
    const Field<int>& used;
    const Field<QString>& number; // of the kind's documents
    const Field<int>& organisation;
};

KindFields fieldsOf(Kind kind)
{
    switch (kind) {
    case Kind::Incoming: return {rekv::pre1, rekv::pos1, rekv::pn1, rekv::ppn1, vx::nmestonah, vx::org};
    case Kind::Outgoing: return {rekv::pre2, rekv::pos2, rekv::pn2, rekv::ppn2, is::nmestonah, is::org};
    case Kind::Internal: break;
    }
    // Internal leaves the switch by its break and lands here, as would a value outside the enum.
    return {rekv::pre3, rekv::pos3, rekv::pn3, rekv::ppn3, vnu::nmestonah, vnu::org};
}

/// The first row from the top, as the organisation's requisites have always been found.
Query requisitesOf(int organisation)
{
    return rowsWith(rekv::nn, organisation);
}

Composition writtenAs(const Numbering& numbering)
{
    return {numbering.prefix, numbering.suffix};
}

} // namespace

Numbering numberingOf(const Store& db, int organisation, Kind kind)
{
    return numberingIn(db.first(requisitesOf(organisation)), kind);
}

Numbering numberingIn(const Row& requisites, Kind kind)
{
    if (!requisites)
        return {};
    const KindFields fields = fieldsOf(kind);
    // Trimmed here because counterPart and counterPartOf cut stored numbers by the lengths of
    // these two texts.
    return {.prefix = requisites.text(fields.prefix).trimmed(),
            .suffix = requisites.text(fields.suffix).trimmed(),
            .automatic = requisites[rekv::vkl],
            .hasRequisites = true};
}

HeldNumbers heldNumbers(int organisation, Kind kind, const Numbering& numbering)
{
    const KindFields fields = fieldsOf(kind);
    return HeldNumbers(fields.number, rowsWith(fields.organisation, organisation), writtenAs(numbering));
}

QString takeNumber(Store& db, int organisation, Kind kind, const Numbering& numbering)
{
    if (!numbering.hasRequisites)
        return {};
    const KindFields fields = fieldsOf(kind);
    return db.transaction([&]() -> QString {
        const Row requisites = db.first(requisitesOf(organisation));
        if (!requisites)
            return {};
        // Stands before the check of `automatic`, so the field becomes 1 even when numbering is
        // off and the returned text is empty.
        db.update(requisites.id(), {{fields.used, 1}});
        if (!numbering.automatic)
            return {};
        const HeldNumbers held = heldNumbers(organisation, kind, numbering);
        return writtenAs(numbering).text(db.numbers().next(fields.last, requisites.id(), held));
    });
}

int counterPart(const QString& stored, const Numbering& numbering)
{
    const QString trimmed = stored.trimmed();
    // With prefix "A-" and suffix "/x", "A-15/x" leaves 6 - 2 - 2 = 2 characters, "15", and so 15.
    // "A-/x" leaves none and gives 0, which also keeps front() below from meeting an empty text.
    const qsizetype length = trimmed.size() - numbering.prefix.size() - numbering.suffix.size();
    if (length <= 0)
        return 0;
    // No trimming of what is left: a blank where the counter should begin means no counter.
    const QStringView middle = QStringView(trimmed).sliced(numbering.prefix.size(), length);
    return middle.front().isSpace() ? 0 : leadingNumber(middle);
}

Expr<int> counterPartOf(const Expr<QString>& stored, const Numbering& numbering)
{
    return numberAmid(stored, int(numbering.prefix.size()), int(numbering.suffix.size()));
}

Filter numbersWithin(const Expr<QString>& number, const Expr<Date>& date, const Numbering& numbering, int year,
                     int from, int to)
{
    // Both conditions must hold, so an equal counter from another year is not found.
    return inYear(date, year) && between(counterPartOf(number, numbering), from, to);
}

} // namespace tarvel::correspondence
