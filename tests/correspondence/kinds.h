#pragma once

#include "correspondence/rules/numbering.h"
#include "data/correspondence.h"

namespace tarvel::correspondence {

/// What the tests need of each kind of document.
struct KindOf {
    Kind kind;
    const Table& table;
    const Field<int>& key;
    const Field<QString>& number;
};

inline const KindOf incoming{Kind::Incoming, vx::table, vx::nom, vx::nmestonah};
inline const KindOf outgoing{Kind::Outgoing, is::table, is::nomis, is::nmestonah};
inline const KindOf internal{Kind::Internal, vnu::table, vnu::nomis, vnu::nmestonah};

} // namespace tarvel::correspondence
