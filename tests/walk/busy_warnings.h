#pragma once

#include <QString>
#include <QtGlobal>

namespace tarvel::walk {

/// While it lives, the log's line for each time that the file is found busy is expected, as a trial holds the file;
/// any other warning goes on as before.
class BusyWarnings {
public:
    BusyWarnings() : m_before(qInstallMessageHandler(&BusyWarnings::take)) { before() = m_before; }
    ~BusyWarnings() { qInstallMessageHandler(m_before); }
    BusyWarnings(const BusyWarnings&) = delete;
    BusyWarnings& operator=(const BusyWarnings&) = delete;

private:
    static QtMessageHandler& before()
    {
        static QtMessageHandler handler = nullptr;
        return handler;
    }
    static void take(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (!message.contains(QStringLiteral("База данных занята другим рабочим местом")) && before())
            before()(type, context, message);
    }

    QtMessageHandler m_before;
};

} // namespace tarvel::walk
