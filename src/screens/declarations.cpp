#include "screens/declarations.h"

#include <stdexcept>

namespace tarvel {

namespace {

[[noreturn]] void fail(const QString& what)
{
    throw std::logic_error(what.toStdString());
}

} // namespace

void Declarations::screen(const QString& name, const QString& shape)
{
    const auto [known, isNew] = m_shapes.try_emplace(name, shape);
    if (!isNew && known->second != shape)
        fail("two screens are named " + name + ": " + known->second + " and " + shape);
}

QString Declarations::shapeOf(const Table& table, const Columns& columns)
{
    QStringList headers;
    for (const Column& column : columns)
        headers += column.header;
    return table.name() + ": " + headers.join(" | ");
}

} // namespace tarvel
