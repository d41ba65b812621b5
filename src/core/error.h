#pragma once

#include <QString>

#include <stdexcept>

namespace tarvel {

/// A failure that the user is told about. The message is in Russian and says what failed and where.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()) {}

    QString message() const { return QString::fromUtf8(what()); }
    /// Whether a failure that nobody hears of is written to the log each time.
    virtual bool logsEachTime() const { return true; }
};

/// The user has given up what was under way, and knows it: nobody needs to be told again.
class Cancelled : public Error {
public:
    using Error::Error;
};

/// The person gave up a write's wait, by «Отмена» or Escape: they are told once what was not saved, as nothing on the
/// screen says that giving the wait up undid their change.
class NotSaved : public Cancelled {
public:
    using Cancelled::Cancelled;
};

/// What follows from a value, such as a total of its record, cannot be worked out from what the file holds. It
/// refuses the value that a person typed; where they left the box or the list as it stood, nothing is written and
/// nobody is told (`LeftAsItStood`).
class NotWorkedOut : public Error {
public:
    using Error::Error;
};

/// Runs a step whose failure nobody needs to hear of, such as writing an event log row.
template <class Step>
void tolerate(Step&& step)
{
    try {
        step();
    } catch (const Error& error) {
        if (error.logsEachTime())
            qWarning("%s", error.what());
    }
}

} // namespace tarvel
