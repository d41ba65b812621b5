#include "screens/counting.h"

#include "core/error.h"
#include "core/text.h"
#include "store/latest_work.h"

namespace tarvel {

void keepCounting(QObject& caption, Selection& rows, const Table& counted, const std::function<void()>& show)
{
    const auto recount = [show] { tolerate(show); };
    for (const auto signal : {&Selection::currentChanged, &Selection::rowsChanged, &Selection::reset})
        QObject::connect(&rows, signal, &caption, recount);
    QObject::connect(&rows.db(), &Store::written, &caption, [recount, &counted](const Table* written) {
        if (written == &counted)
            recount();
    });
    recount();
}

namespace {

/// The count in a button's caption. A count over a large table is slow, and a write to the record itself changes
/// none: it is taken again only for another record, after a write to the counted table, or when another
/// workstation has written.
class CaptionCount : public QObject {
public:
    CaptionCount(Button& button, Selection& rows, CountedRows counted, QString caption)
        : QObject(&button), m_button(button), m_rows(rows), m_counted(std::move(counted)), m_caption(std::move(caption))
    {}

    void show()
    {
        const Row current = m_rows.current();
        const Taken now{current.id(), m_rows.db().version()};
        if (std::exchange(m_taken, now) == now)
            return;
        ++m_asked;
        const std::optional<Query> rows = current ? std::optional(m_counted(current)) : std::nullopt;
        if (rows && m_rows.db().readsInBackground(rows->table()))
            return countAside(*rows);
        endCountAside();
        m_button.setText(withCount(m_caption, rows ? m_rows.db().count(*rows) : 0));
    }

    void forget() { m_taken = {}; }

private:
    struct Taken {
        RowId row = -1;
        qint64 version = -1;
        bool operator==(const Taken&) const = default;
    };

    void countAside(const Query& rows)
    {
        m_work.emplace();
        m_counting.replace([this, &db = m_rows.db(), rows, asked = m_asked](std::stop_token stop) {
            std::optional<int> count;
            QString failure;
            try {
                count = db.countOnOwnConnection(rows, stop);
                if (!count)
                    return; // a newer count has taken its place
            } catch (const Error& error) {
                failure = error.message();
            }
            QMetaObject::invokeMethod(
                this, [this, count, failure, asked] { came(count, failure, asked); }, Qt::QueuedConnection);
        });
    }

    void came(std::optional<int> count, const QString& failure, quint64 asked)
    {
        if (asked != m_asked)
            return;
        m_work.reset();
        if (count)
            return m_button.setText(withCount(m_caption, *count));
        forget(); // taken again at the next occasion
        qWarning("%s", qUtf8Printable(failure));
    }

    /// What is counted now needs no count still under way.
    void endCountAside()
    {
        m_counting.replace({});
        m_work.reset();
    }

    Button& m_button;
    Selection& m_rows;
    CountedRows m_counted;
    QString m_caption;
    Taken m_taken;
    quint64 m_asked = 0; // numbers the counts, so that an older one that comes late is dropped
    std::optional<BackgroundWork> m_work; // while a count is under way
    LatestWork m_counting; // last, so that it ends before the rest goes
};

} // namespace

Button& countingButton(Button& button, Selection& rows, const Table& counted, CountedRows countedRows, QString caption)
{
    if (caption.isEmpty())
        caption = button.text();
    auto* count = new CaptionCount(button, rows, std::move(countedRows), std::move(caption));
    QObject::connect(&rows.db(), &Store::written, count, [count, &counted](const Table* written) {
        if (written == &counted)
            count->forget();
    });
    keepCounting(*count, rows, counted, [count] { count->show(); });
    return button;
}

} // namespace tarvel
