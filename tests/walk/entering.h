#pragma once

#include "store/store.h"
#include "support/driver.h"
#include "walk/moves.h"

namespace tarvel::walk {

/// Before each move that types a figure or a date into a record, a prompt's box, or a number box with arrows such as a
/// journal's year, comes into its box or cell by each way that a person does, as the move's entries say, and types
/// there key by key: the box must then hold what was typed, and not the text that it held with the keys added. Each
/// way then types the same with a letter among its figures, as a Cyrillic «о» typed for a nought, and goes on by Tab:
/// that must be refused with words, the box keeping it as typed and nothing written. What was typed is put back each
/// time, so that the walk's own move follows as it would have. Into a box or a cell of a figure that may not be below
/// zero it then types a negative one and leaves: the box must refuse it in words that name it, and keep it typed.
class EnteringTrial {
public:
    EnteringTrial(Driver& user, Store& programs, std::function<void(const QString& fault)> report);

    /// Tries `move` on `screen`, which is in front; nothing is left to look at afterwards.
    Action operator()(QWidget& screen, const Move& move, const QString& key);

    /// The ways of entering typed after.
    int tried() const { return m_tried; }
    /// The boxes and cells that a figure below zero was typed into.
    int belowZero() const { return m_belowZero; }

private:
    /// False where the keys took the person elsewhere, such as to a message.
    bool stillOn(const QPointer<QWidget>& screen);
    void typeKeys(QWidget& window, const QString& text);
    void comeInto(const QPointer<QWidget>& screen, const Entry& entry);
    /// Comes in by `entry` and types a text that cannot be read, which leaving the box must refuse with words.
    void refusesUnreadable(const QPointer<QWidget>& screen, const Move& move, const Entry& entry, const QString& key);
    void typeBelowZero(const QPointer<QWidget>& screen, const Move& move, const QString& key);

    Driver& m_user;
    Store& m_programs;
    const std::function<void(const QString&)> m_report;
    int m_tried = 0;
    int m_belowZero = 0;
};

} // namespace tarvel::walk
