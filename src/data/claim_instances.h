#pragma once

#include "data/lusam.h"

// A claim's appeals, cassations and supervisory appeals: any number of each, as rows of their own.

namespace tarvel {

/// The complaints of one instance. The three tables have the same fields.
struct InstanceTable {
    explicit InstanceTable(const char* name) : table(lusam, name) {}

    const Table table;
    const Field<int> nn{table, "nn"}; // the claim (`ysk.nn`)
    const Field<int> nn1{table, "nn1"}; // the row's own key, from `lastn5` as the claims' keys are
    const Field<QString> nam{table, "nam"}; // the complaint
    const Field<Date> datt{table, "datt"}; // when it was considered
    const Field<QString> mesto{table, "mesto"}; // where: the court
    const Field<QString> result{table, "result"}; // what came of it
    const Field<QString> sudja{table, "sudja"}; // judge: name, a comma, a blank and the phone
    const Field<QString> ndel{table, "ndel"}; // case number at this instance
    const FileName file{table, "file", "photos"}; // a stored name in `photos`, or a link typed by the user
    const Index byClaim{nn, nn1};
};

inline const InstanceTable yskapel{"yskapel"}; // appeals
inline const InstanceTable yskkass{"yskkass"}; // cassations
inline const InstanceTable ysknadz{"ysknadz"}; // supervisory appeals

} // namespace tarvel
