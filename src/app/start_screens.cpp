#include "app/start_screens.h"

#include "app/artwork.h"
#include "app/sign_in.h"
#include "app/titles.h"
#include "data/settings.h"
#include "data/users.h"
#include "screens/background.h"
#include "ui/binding.h"
#include "ui/dialog.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QTimer>

#include <stop_token>

namespace tarvel::app {

namespace {

using namespace std::chrono_literals;

class Splash : public QDialog {
public:
    explicit Splash(Release release) : QDialog(frontWindow(), Qt::FramelessWindowHint), m_release(release)
    {
        setObjectName("zast");
        setWindowTitle(programName(release));
        setFixedSize(splashSize);
        QTimer::singleShot(2s, this, &QDialog::accept);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        paintSplash(painter, m_release);
    }
    void keyPressEvent(QKeyEvent*) override { accept(); }
    void mousePressEvent(QMouseEvent*) override { accept(); }

private:
    Release m_release;
};

QWidget& banner(Release release)
{
    QWidget& strip = picture([release](QPainter& painter, const QRect& area) { paintBanner(painter, area, release); });
    strip.setFixedHeight(104);
    return strip;
}

QLabel& paragraph(const QString& text)
{
    QLabel& wrapping = label(text);
    wrapping.setWordWrap(true);
    return wrapping;
}

Choices userNames(const Store& db)
{
    QStringList names;
    for (const Row& user : db.rows(usersByName()))
        names += user.text(login9::text);
    return textChoices(names);
}

class SignInScreen : public Dialog {
public:
    explicit SignInScreen(Desk& desk)
        : Dialog("login", "Контроль доступа пользователей"), m_ws(desk), m_settings(m_ws.db, nast::table),
          m_binding(m_settings, desk.marks())
    {
        // Enter goes on from the name to the password, and only there presses the button.
        Button& ok = button("OK", [this] { trySignIn(); }).primary();
        ok.setDefault(false);
        m_typed.onChoice([this] { m_password.setFocus(); });
        m_picked.oneOf([this] { return userNames(m_ws.db); }).onChoice([this] { m_password.setFocus(); });
        m_password.password().onChoice([&ok] { ok.click(); });

        (m_settings.current()[nast::vima] ? m_typed : m_picked).hide(); // or the window would keep room for it
        Button& leave = closeButton("Bыxод");
        setContent(VBox{banner(m_ws.release), "Bведите имя пользователя и паpоль",
                        Form{{m_typed}, {m_picked}, {m_password}, {m_binding.field(nast::vima, "выбрать имя")}}},
                   {ok, leave});
        setPreferredSize(440);
        // Not `leave`, which stands closed while the password is checked: a person may leave meanwhile.
        removeCloseBox([this] { reject(); });
        setEscapeCloses(true);
        m_binding.follow([this](const Row& settings) {
            m_typed.setVisible(!settings[nast::vima]);
            m_picked.setVisible(settings[nast::vima]);
        });
        offer(lastUserHere(m_ws.db));
    }

    /// Leaving while the password is checked stops the check, which writes nothing from then on; it is waited for
    /// here, as it holds this screen and the workstation.
    void endCheck()
    {
        m_stop.request_stop();
        while (m_checking)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::ExcludeUserInputEvents);
    }

private:
    bool picksName() const { return m_typed.isHidden(); }
    Editor& name() const { return picksName() ? m_picked : m_typed; }

    void offer(const QString& user)
    {
        m_typed.set(user);
        m_picked.set(user);
        m_password.set(QString());
        (user.isEmpty() ? name() : m_password).setFocus();
    }

    /// The check of the password takes a tenth of a second by design, and the reads and writes around it may wait
    /// for the disk or another workstation: the window goes on turning meanwhile, with the box up and closed to
    /// typing, and says so where another workstation holds the file. Esc and the window's close box still leave.
    void trySignIn()
    {
        if (m_checking)
            return;
        setChecking(true);
        askedInBackground(
            this, m_ws.db,
            [open = m_ws.db.copies().siblingOpener(m_stop.get_token()), release = m_ws.release, &clock = m_ws.clock,
             given = Credentials{name().get<QString>(), picksName() ? NameIs::Picked : NameIs::Typed,
                                 m_password.get<QString>()},
             stop = m_stop.get_token()] { return checkSignIn(open, release, clock, given, stop); },
            [this](Verdict verdict) { take(std::move(verdict)); }, [this] { setChecking(false); });
    }

    void take(Verdict verdict)
    {
        if (m_stop.stop_requested()) // the person has left
            return;
        const SignIn outcome = admit(m_ws, std::move(verdict));
        if (outcome == SignIn::Done) {
            for (const Table* written : {&fill::table, &syslog::table}) // by the worker's store
                m_ws.db.copies().tellWritten(*written);
            return accept();
        }
        notice(outcome == SignIn::UnknownUser ? "пользователь не найден." : "паpоль не веpен.", 1.5);
        offer({});
    }

    void setChecking(bool checking)
    {
        m_checking = checking;
        for (QWidget* part : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            part->setEnabled(!checking);
    }

    void done(int result) override
    {
        if (m_checking)
            m_stop.request_stop();
        Dialog::done(result);
    }

    Workstation& m_ws;
    Selection m_settings;
    Binding m_binding;
    Editor& m_typed = input("имя пользователя");
    Editor& m_picked = input("имя пользователя");
    Editor& m_password = input("паpоль");
    bool m_checking = false;
    std::stop_source m_stop;
};

} // namespace

void zast(Release release)
{
    Splash(release).exec();
}

void anap(Desk& desk)
{
    Selection settings(desk.db, nast::table);
    Binding binding(settings, desk.marks());
    const bool isOpen = settings.current()[nast::kl1];

    Dialog dialog("anap", "Начало работы");
    dialog.setContent(
        VBox{heading(isOpen ? "Доступ к программе открыт" : "Вход в программу — по паролю"),
             paragraph(isOpen ? "Вход по паролю отключён: каждый, кто запустит программу с этой папкой данных, "
                                "получит полные права."
                              : "Имя и пароль выдаёт администратор программы."),
             paragraph("Пользователи и их права настраиваются в меню «Сервис» → «Изменение имени и пароля». "
                       "Там же включается и отключается вход по паролю.")},
        {binding.field(nast::pernap, "Больше не показывать"), Stretch{}, dialog.acceptButton("Продолжить")});
    dialog.setPreferredSize(500);
    dialog.run();
}

bool login(Desk& desk)
{
    SignInScreen screen(desk);
    const bool signedIn = screen.run();
    screen.endCheck(); // a check that the screen was left during, however its run ended
    return signedIn;
}

} // namespace tarvel::app
