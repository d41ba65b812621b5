#pragma once

#include "screens/background.h"
#include "store/store.h"
#include "store/waiting.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tarvel {

/// Work begun on a thread of its own before its result is wanted, such as a reckoning that a journal needs once the
/// section's reminders are over. What it found stands while this workstation has written into no table that
/// `matters` names and, as far as the container tells, no other workstation has written at all. Otherwise it is done
/// anew when taken.
template <class Result>
class Ahead {
public:
    using Work = std::function<Result()>;
    using Then = std::function<void(Result)>;
    /// Whether a write into the table may change what the work finds.
    using Matters = std::function<bool(const Table&)>;

    /// The work runs in `pool`: one of a single thread runs such work one after another.
    Ahead(QObject* context, Store& db, Matters matters, Work work, QThreadPool& pool = *QThreadPool::globalInstance())
        : m_state(std::make_shared<State>(context, db, std::move(work)))
    {
        db.upkeep().mendOthersWrites(); // before the work reads by the keys
        m_state->version = db.copies().version();
        m_state->watch =
            QObject::connect(&db, &Store::written, context,
                             [weak = std::weak_ptr(m_state), matters = std::move(matters)](const Table* t) {
                                 if (const auto state = weak.lock(); state && matters(*t))
                                     state->stale = true;
                             });
        start(m_state, pool);
    }
    /// What reads these tables only.
    static Matters anyOf(std::vector<const Table*> tables)
    {
        return [tables = std::move(tables)](const Table& table) {
            return std::ranges::find(tables, &table) != tables.end();
        };
    }

    /// Gives the result to `then` on the interface thread: at once when it has come and still stands, else when it
    /// comes, or when the work done anew is over.
    void take(Then then)
    {
        m_state->then = std::move(then);
        if (m_state->result || m_state->failed)
            return deliver(m_state);
        m_state->awaited = m_state; // whoever asked may be gone by the time that it comes
        // Once the context is gone, nobody can be given the result: a run that ends first leaks nothing.
        if (m_state->context)
            QObject::connect(m_state->context, &QObject::destroyed, [weak = std::weak_ptr(m_state)] {
                if (const auto state = weak.lock()) {
                    state->awaited.reset();
                    state->then = {}; // which may hold what holds this
                }
            });
    }

private:
    struct State {
        State(QObject* context, Store& db, Work work) : context(context), db(db), work(std::move(work)) {}
        ~State() { QObject::disconnect(watch); }

        QPointer<QObject> context;
        Store& db;
        Work work;
        qint64 version = 0;
        bool stale = false;
        bool failed = false;
        std::optional<Result> result;
        Then then;
        std::shared_ptr<State> awaited;
        QMetaObject::Connection watch;
    };

    /// The work holds no share of the state: once nobody can take the result any more, it is dropped as it comes.
    static void start(const std::shared_ptr<State>& state, QThreadPool& pool)
    {
        auto held = std::make_shared<BackgroundWork>();
        pool.start([work = state->work, weak = std::weak_ptr(state), held, context = QPointer(state->context)] {
            std::optional<Result> result;
            try {
                result.emplace(work());
            } catch (const Error&) {
                // Done anew when taken, where the failure is shown as any other.
            }
            QMetaObject::invokeMethod(
                context,
                [weak, held, result = std::move(result)]() mutable {
                    held.reset();
                    const auto state = weak.lock();
                    if (!state)
                        return;
                    state->failed = !result;
                    state->result = std::move(result);
                    if (state->then)
                        deliver(state);
                },
                Qt::QueuedConnection);
        });
    }

    static void deliver(std::shared_ptr<State> state)
    {
        state->awaited.reset();
        QObject::disconnect(state->watch);
        Then then = std::exchange(state->then, {});
        if (stands(*state))
            attempt([&] { then(std::move(*state->result)); });
        else
            inBackground(state->context.data(), state->work, std::move(then));
    }

    /// Whether what the work found may be given. Delivered from the event loop, nobody asked for it there: a file
    /// too busy to tell at a glance whether another workstation has written is told of by nobody, and the work is
    /// done anew.
    static bool stands(const State& state)
    {
        if (state.failed || state.stale)
            return false;
        std::optional<qint64> now;
        passOver(Unasked::ReadAgainWhenFree, [&] { now = state.db.copies().version(); });
        return now == state.version;
    }

    std::shared_ptr<State> m_state;
};

} // namespace tarvel
