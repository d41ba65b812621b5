#pragma once

#include <QAbstractNativeEventFilter>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>

namespace tarvel {

/// A key press or release as the X display server sends it, which is sent on as it is.
struct DisplayKey {
    std::array<char, 32> bytes{};

    std::uint32_t window() const;
    void setWindow(std::uint32_t window);
    bool synthetic() const;
    /// The server's time of the key and its code, which Qt's key event keeps as its time and scan code.
    std::uint32_t time() const;
    std::uint8_t code() const;
};

/// Between a modal notice's showing and its taking the keyboard, the display server still sends what is typed to the
/// window behind, which the notice blocks, and Qt drops it. The relay holds such keys and, once the notice has the
/// keyboard, has the server send them to it, in the order typed, keys typed meanwhile behind them, so that they reach
/// the keeping of keys that every key typed during a wait takes, which asks it which window each was typed into
/// (`typedInto`); what the notice never took goes back to the windows it was typed into. Keys that it sent on come
/// back as sent (`synthetic`).
class KeyRelay {
public:
    using Send = std::function<void(const DisplayKey&)>;

    KeyRelay(std::uint32_t notice, Send send);
    KeyRelay(const KeyRelay&) = delete;
    KeyRelay& operator=(const KeyRelay&) = delete;
    /// Sends what is still held back to the windows that it was typed into, which the notice no longer blocks.
    ~KeyRelay();

    /// A key that the server sends; true where the relay takes it over, so that the program does not see it now.
    bool takes(const DisplayKey& key, bool noticeHasKeyboard);
    /// The notice has taken the keyboard.
    void noticeHasKeyboard();
    /// The window that the key of `time` and `code`, sent on to the notice, was typed into; 0 for one not sent on.
    /// Each is told once.
    std::uint32_t typedInto(std::uint32_t time, std::uint8_t code);

private:
    void sendHeld();

    std::uint32_t m_notice;
    Send m_send;
    std::deque<DisplayKey> m_held;
    int m_sentOn = 0; // on their way back
    std::deque<DisplayKey> m_sentFrom; // as typed, until the keeping has asked
};

/// The relay over the program's X display, while a notice shows; on any other display it does nothing.
class KeysToTheNotice : public QAbstractNativeEventFilter {
public:
    explicit KeysToTheNotice(const QWidget& notice);
    ~KeysToTheNotice() override;
    KeysToTheNotice(const KeysToTheNotice&) = delete;
    KeysToTheNotice& operator=(const KeysToTheNotice&) = delete;

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;
    /// The window that a key which came to the notice was typed into, where the relay sent it on; else none.
    QWidget* typedInto(const QKeyEvent& key);

private:
    bool noticeHasKeyboard() const;

    QPointer<const QWidget> m_notice;
    std::unique_ptr<KeyRelay> m_relay;
    QMetaObject::Connection m_focus;
};

} // namespace tarvel
