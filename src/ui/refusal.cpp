#include "ui/refusal.h"

#include "store/file_refusal.h"
#include "store/kept_writes.h"
#include "ui/controls.h"

#include <QScopedValueRollback>

namespace tarvel {

// Another try is that leaving, not a thing to be done anew.
QString stillInTheBox(const QString& busy)
{
    return QString(busy).replace(busyAdvice, "Введённое осталось в поле и будет записано, когда вы снова выйдете из "
                                             "него.");
}

bool Refusal::attempt(const QString& typed, const Action& write, const QString& caption, const QString& shown)
{
    m_passes = false;
    m_untold.clear();
    bool kept = false;
    const std::optional<QString> failure = failureOf([&] {
        try {
            write();
        } catch (const FileRefusal& refusal) {
            m_passes = refusal.passes();
            kept = dynamic_cast<const KeptBusy*>(&refusal) != nullptr;
            throw;
        }
    });
    // A value that a busy file only put off leaves nothing to ask about, even within a quiet try: it is told at once,
    // with the box that it will be written from, since the person may have left it for another.
    if (kept) {
        if (!failure->isEmpty())
            showError(refusalIn(caption, *failure, shown));
        return false;
    }
    // Within a quiet try the question that follows says it, whatever it is: one message for the press.
    if (failure && isNews(typed, *failure)) {
        if (m_quiet)
            m_untold = *failure;
        else if (m_passes)
            showError(refusalIn(caption, stillInTheBox(*failure), shown));
        else
            showError(*failure);
    }
    return !failure;
}

void Refusal::refuseTyped(const QString& typed, const QString& reason)
{
    m_passes = false;
    m_untold.clear();
    if (m_quiet) {
        // The question that follows names it, whether told before or not.
        m_typed = typed;
        m_told = reason;
        m_untold = reason;
    } else if (isNews(typed, reason)) {
        if (m_inMessage)
            showError(refusalIn(*m_inMessage, reason));
        else
            notice(reason);
    }
}

bool Refusal::quietly(const std::function<bool()>& retry)
{
    const QScopedValueRollback quiet(m_quiet, true);
    return retry();
}

bool Refusal::inMessage(const QString& caption, const std::function<bool()>& retry)
{
    const QScopedValueRollback inMessage(m_inMessage, std::optional(caption));
    return retry();
}

void Refusal::tellKeptOut(const QString& caption, const QString& shown)
{
    if (!m_passes || m_untold.isEmpty())
        return;
    showError(refusalIn(caption, stillInTheBox(m_untold), shown));
    m_untold.clear();
}

void Refusal::forget()
{
    m_typed.clear();
    m_told.clear();
    m_untold.clear();
    m_passes = false;
}

bool Refusal::isNews(const QString& typed, const QString& reason)
{
    if (reason.isEmpty())
        return false;
    const bool toldAlready = m_quiet && typed == m_typed && reason == m_told;
    m_typed = typed;
    m_told = reason;
    if (toldAlready)
        m_untold = reason;
    return !toldAlready;
}

QString refusalIn(const QString& caption, const QString& reason, const QString& value)
{
    // A reason that begins with the box names it and what it holds already.
    if (caption.isEmpty() || reason.startsWith(u'«' + caption + u'»'))
        return reason;
    if (value.isEmpty())
        return QString("«%1»: %2").arg(caption, reason);
    return QString("«%1», значение «%2»: %3").arg(caption, QString(value).replace(u'\n', u' '), reason);
}

} // namespace tarvel
