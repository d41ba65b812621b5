/*
 * Keys that X11 delivers elsewhere while the notice is the modal window are held back and sent to
 * the notice once it has the keyboard, in the order typed. KeysToTheNotice picks them out of Qt's
 * native events and hands them to KeyRelay, which queues them and sends them through the display
 * server. They come back with the sent bit set, by which KeyRelay counts them in and lets them on
 * to Qt. typedInto() then tells which window such a key first went to.
 */
#include "ui/key_relay.h"

#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstring>

namespace tarvel {

namespace {

constexpr std::uint8_t sentBit = 0x80; // of the response type: another client sent it

xcb_key_press_event_t asEvent(const DisplayKey& key)
{
    // A release has the layout of a press, so one struct serves both; the copy avoids reading the
    // byte array through a pointer of another type.
    static_assert(sizeof(xcb_key_press_event_t) == sizeof(DisplayKey::bytes));
    xcb_key_press_event_t event;
    std::memcpy(&event, key.bytes.data(), sizeof event);
    return event;
}

DisplayKey asKey(const xcb_key_press_event_t& event)
{
    DisplayKey key;
    std::memcpy(key.bytes.data(), &event, sizeof event);
    return key;
}

bool isKey(const xcb_generic_event_t& event)
{
    const std::uint8_t type = event.response_type & ~sentBit;
    return type == XCB_KEY_PRESS || type == XCB_KEY_RELEASE;
}

} // namespace

std::uint32_t DisplayKey::window() const
{
    return asEvent(*this).event;
}

void DisplayKey::setWindow(std::uint32_t window)
{
    xcb_key_press_event_t event = asEvent(*this);
    event.event = window;
    // The child was relative to the window before, so it does not hold for the new one.
    event.child = XCB_NONE;
    *this = asKey(event);
}

bool DisplayKey::synthetic() const
{
    return (asEvent(*this).response_type & sentBit) != 0;
}

std::uint32_t DisplayKey::time() const
{
    return asEvent(*this).time;
}

std::uint8_t DisplayKey::code() const
{
    return asEvent(*this).detail;
}

KeyRelay::KeyRelay(std::uint32_t notice, Send send) : m_notice(notice), m_send(std::move(send)) {}

// Keys still held go to the windows that they were typed into, as only sendHeld() readdresses
// them.
KeyRelay::~KeyRelay()
{
    for (const DisplayKey& key : m_held)
        m_send(key);
}

// True means held, so Qt must not see the key yet. With two keys sent on, m_sentOn is 2; a third
// typed straight into the notice is held, or it would overtake them. Their return brings the count
// to 0, and the third is sent.
bool KeyRelay::takes(const DisplayKey& key, bool noticeHasKeyboard)
{
    if (key.synthetic()) {
        if (m_sentOn > 0 && --m_sentOn == 0 && noticeHasKeyboard)
            sendHeld(); // typed while the ones before were on their way
        return false;
    }
    if (key.window() == m_notice && m_held.empty() && m_sentOn == 0)
        return false;
    m_held.push_back(key);
    if (noticeHasKeyboard && m_sentOn == 0)
        sendHeld();
    return true;
}

void KeyRelay::noticeHasKeyboard()
{
    if (m_sentOn == 0)
        sendHeld();
}

// Gives 0 for a key that was not sent on. A match is erased, so each entry answers once, the
// oldest first.
std::uint32_t KeyRelay::typedInto(std::uint32_t time, std::uint8_t code)
{
    const auto sent = std::ranges::find_if(
        m_sentFrom, [&](const DisplayKey& key) { return key.time() == time && key.code() == code; });
    if (sent == m_sentFrom.end())
        return 0;
    const std::uint32_t window = sent->window();
    m_sentFrom.erase(sent);
    return window;
}

void KeyRelay::sendHeld()
{
    // A copy is readdressed after the original is stored, so m_sentFrom keeps the window typed
    // into.
    for (DisplayKey key : m_held) {
        m_sentFrom.push_back(key);
        key.setWindow(m_notice);
        m_send(key);
        ++m_sentOn;
    }
    m_held.clear();
}

KeysToTheNotice::KeysToTheNotice(const QWidget& notice) : m_notice(&notice)
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* const display = x11 ? x11->connection() : nullptr;
    if (!display)
        return;
    m_relay = std::make_unique<KeyRelay>(notice.winId(), [display](const DisplayKey& key) {
        // With no event mask, the event goes to the client that created the window, here this
        // program.
        xcb_send_event(display, false, key.window(), XCB_EVENT_MASK_NO_EVENT, key.bytes.data());
        xcb_flush(display);
    });
    // The connection's context is the application, which outlives this object, so the destructor
    // has to disconnect it.
    m_focus = QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, qGuiApp, [this] {
        if (noticeHasKeyboard())
            m_relay->noticeHasKeyboard();
    });
    qApp->installNativeEventFilter(this);
}

KeysToTheNotice::~KeysToTheNotice()
{
    if (!m_relay)
        return;
    qApp->removeNativeEventFilter(this);
    QObject::disconnect(m_focus);
}

bool KeysToTheNotice::nativeEventFilter(const QByteArray& type, void* message, qintptr*)
{
    // Until it shows, what is typed reaches the window behind, which the notice's keeping takes from there; a modal
    // window above it takes its own keys.
    if (type != "xcb_generic_event_t" || !isKey(*static_cast<const xcb_generic_event_t*>(message)) || !m_notice
        || !m_notice->isVisible() || QGuiApplication::modalWindow() != m_notice->windowHandle())
        return false;
    return m_relay->takes(asKey(*static_cast<const xcb_key_press_event_t*>(message)), noticeHasKeyboard());
}

QWidget* KeysToTheNotice::typedInto(const QKeyEvent& key)
{
    if (!m_relay)
        return nullptr;
    const std::uint32_t window = m_relay->typedInto(key.timestamp(), std::uint8_t(key.nativeScanCode()));
    QWidget* typed = window ? QWidget::find(window) : nullptr;
    return typed ? typed->window() : nullptr;
}

bool KeysToTheNotice::noticeHasKeyboard() const
{
    return m_notice && QGuiApplication::focusWindow() == m_notice->windowHandle();
}

} // namespace tarvel
