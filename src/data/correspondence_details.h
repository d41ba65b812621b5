#pragma once

#include "data/lusam.h"

// What the correspondence documents carry: scanned pages, enclosures, responsible persons, and the directories of
// texts that fill their fields. Each child row names its document by the document's internal key.

namespace tarvel {

/// Scanned pages of one kind of document, each a file in the kind's folder.
struct PageTable {
    PageTable(const char* name, const char* folder)
        : table(lusam, name), put(table, "put", folder, FileName::Naming::ByRowId)
    {}

    const Table table;
    const Field<int> nnreg{table, "nnreg"}; // the document's key
    const FileName put; // bare name of the file
    const Field<QString> nam{table, "nam"}; // description
    const Index byDocument{nnreg};
};

inline const PageTable fotvx{"fotvx", "phvx"}; // of incoming documents
inline const PageTable fotis{"fotis", "phis"}; // of outgoing documents
inline const PageTable fotvnu{"fotvnu", "phvn"}; // of internal documents

/// Enclosures of one kind of document, each with a file of its own.
struct EnclosureTable {
    EnclosureTable(const char* name, const char* folder)
        : table(lusam, name), pdf(table, "pdf", folder, FileName::Naming::WithinOwner),
          foto(table, "foto", folder, FileName::Naming::WithinOwner)
    {}

    const Table table;
    const Field<int> nomm{table, "nomm"}; // the document's key
    const Field<int> dopn{table, "dopn"}; // sequence number within the document, which names its file
    const Field<QString> nnam{table, "nnam"}; // the number shown, proposed and editable
    const Field<QString> namepril{table, "namepril"}; // name
    const FileName pdf; // bare name of the file
    const FileName foto; // release 2.8's embedded picture, a bare name beside the file
    const Index byDocument{nomm};
};

inline const EnclosureTable vxpril{"vxpril", "prilvx"}; // of incoming documents
inline const EnclosureTable vnpril{"vnpril", "prilvn"}; // of internal documents

/// Enclosures of outgoing documents, which carry no file.
namespace ispril {
inline const Table table{lusam, "ispril"};
inline const Field<int> nis{table, "nis"}; // the document's key
inline const Field<QString> nnam{table, "nnam"}; // the number shown
inline const Field<QString> nampril{table, "nampril"}; // name
inline const Field<QString> foto{table, "foto"}; // embedded picture
inline const Index byDocument{nis};
} // namespace ispril

/// Office files of one kind of document: copies in `doks`, or files elsewhere named by their full paths.
struct OfficeFilesTable {
    explicit OfficeFilesTable(const char* name) : table(lusam, name) {}

    const Table table;
    const Field<int> nnreg{table, "nnreg"}; // the document's key
    const FileName foto1{table, "foto1", "doks"}; // a copy if it begins with "DOK", else a full path
    const Field<QString> nam{table, "nam"}; // description
    const Index byDocument{nnreg};
};

inline const OfficeFilesTable avxof{"avxof"}; // of incoming documents
inline const OfficeFilesTable aisof{"aisof"}; // of outgoing documents
inline const OfficeFilesTable avnof{"avnof"}; // of internal documents

/// Responsible persons of one level for one kind of document.
struct ResponsibleTable {
    explicit ResponsibleTable(const char* name) : table(lusam, name) {}

    const Table table;
    const Field<int> nn{table, "nn"}; // entry number, from the level's counter
    const Field<int> nomm{table, "nomm"}; // the document's key
    const Field<QString> otv{table, "otv"}; // the responsible employee's name
    const Field<int> notv{table, "notv"}; // the employee's number
    const Field<QString> resol{table, "resol"}; // resolution
    const Field<Date> datres{table, "datres"}; // its date
    const Field<Date> srok{table, "srok"}; // due date
    const Period term{datres, srok, "Дата резолюции", "Срок исполнения"};
    const Field<bool> isp{table, "isp"}; // done
    const Index byDocument{nomm};
};

inline const ResponsibleTable vxot1{"vxot1"}; // first level, incoming documents
inline const ResponsibleTable vxot2{"vxot2"}; // second level, incoming documents
inline const ResponsibleTable vnot1{"vnot1"}; // first level, internal documents
inline const ResponsibleTable vnot2{"vnot2"}; // second level, internal documents

/// Entries of vxot1.
inline const Counter lnvxot1{lusam, "lnvxot1", [] { return HeldNumbers(vxot1.nn, from(vxot1.table)); }};
/// Entries of vxot2.
inline const Counter lnvxot2{lusam, "lnvxot2", [] { return HeldNumbers(vxot2.nn, from(vxot2.table)); }};
/// Entries of vnot1.
inline const Counter lnvnot1{lusam, "lnvnot1", [] { return HeldNumbers(vnot1.nn, from(vnot1.table)); }};
/// Entries of vnot2.
inline const Counter lnvnot2{lusam, "lnvnot2", [] { return HeldNumbers(vnot2.nn, from(vnot2.table)); }};

/// A directory of texts typed by the users, which a pick copies into a document.
struct TextList {
    explicit TextList(const char* name) : table(lusam, name) {}

    const Table table;
    const Field<QString> nam{table, "nam"}; // the text
    const SortKey namKey{nam};
};

inline const TextList ndvx{"ndvx"}; // names of incoming documents
inline const TextList ndis{"ndis"}; // names of outgoing documents
inline const TextList spsodvx{"spsodvx"}; // summaries of incoming documents
inline const TextList spsodis{"spsodis"}; // summaries of outgoing documents
inline const TextList spsodvnu{"spsodvnu"}; // summaries of internal documents
inline const TextList spresol{"spresol"}; // resolutions on incoming documents
inline const TextList spotmet{"spotmet"}; // notes on the execution of incoming documents
inline const TextList spopisp{"spopisp"}; // names of enclosures

} // namespace tarvel
