#pragma once

#include <QPointer>
#include <QWidget>

namespace tarvel {

/// When the first half of a double click opens or closes a screen, drops the second half, which would otherwise
/// fall on whatever has come under the pointer: a picker's row, say. Works for as long as it lives.
class DoubleClickGuard : public QObject {
public:
    DoubleClickGuard();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> m_pressed;
    bool m_dropping = false;
};

} // namespace tarvel
