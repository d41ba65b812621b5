#include "store/counter.h"

namespace tarvel {

HeldNumbers::HeldNumbers(const Field<int>& number, const Query& holders)
    : m_number(&number), m_holders(holders.withDeleted()), m_compose([](int n) { return QString::number(n); })
{}

HeldNumbers::HeldNumbers(const Field<QString>& number, const Query& holders, std::function<QString(int)> compose)
    : m_text(&number), m_holders(holders.withDeleted()), m_compose(std::move(compose))
{}

QString HeldNumbers::text(int number) const
{
    return m_compose(number).trimmed();
}

Query HeldNumbers::holding(int number) const
{
    return m_number ? m_holders.where(*m_number == number) : m_holders.where(sameName(*m_text, text(number)));
}

QString HeldNumbers::carried(const Row& holder) const
{
    return m_number ? QString::number(holder[*m_number]) : holder[*m_text].trimmed();
}

} // namespace tarvel
