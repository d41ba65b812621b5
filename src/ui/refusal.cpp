#include "ui/refusal.h"

#include "store/file_refusal.h"
#include "ui/controls.h"

#include <QScopedValueRollback>

namespace tarvel {

bool Refusal::attempt(const QString& typed, const Action& write)
{
    m_passes = false;
    const std::optional<QString> failure = failureOf([&] {
        try {
            write();
        } catch (const FileRefusal& refusal) {
            m_passes = refusal.passes();
            throw;
        }
    });
    if (failure && isNews(typed, *failure))
        showError(*failure);
    return !failure;
}

void Refusal::refuseTyped(Kind kind, const QString& typed)
{
    m_passes = false;
    if (const QString reason = typedRefusal(kind, typed); isNews(typed, reason))
        notice(reason);
}

bool Refusal::quietly(const std::function<bool()>& retry)
{
    const QScopedValueRollback quiet(m_quiet, true);
    return retry();
}

void Refusal::forget()
{
    m_typed.clear();
    m_told.clear();
    m_passes = false;
}

bool Refusal::isNews(const QString& typed, const QString& reason)
{
    if (reason.isEmpty())
        return false;
    const bool toldAlready = m_quiet && typed == m_typed && reason == m_told;
    m_typed = typed;
    m_told = reason;
    return !toldAlready;
}

} // namespace tarvel
