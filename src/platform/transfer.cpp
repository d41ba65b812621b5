/*
 * Wraps one libcurl handle for sending or fetching, and turns each failure into an Error that
 * opens with the caller's own words. The constructor prepares the handle; the options, and
 * `stopWhen` where a stop is wanted, have to be set before `upload` or `download`, which block
 * until the transfer ends. During it, callbacks collect the server's refusal and the open sockets.
 * `reason` then picks the best explanation from the stop, the refusal and libcurl's code.
 */
#include "platform/transfer.h"

#include "core/error.h"

#include <QBuffer>
#include <QFile>

#include <sys/socket.h>
#include <unistd.h>

namespace tarvel {

namespace {

/// What libcurl's codes that a workstation can meet mean to its user; the others keep libcurl's words.
const char* russian(CURLcode code)
{
    switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST: return "сервер с таким именем не найден. Проверьте его адрес и доступ к сети.";
    case CURLE_COULDNT_RESOLVE_PROXY: return "прокси-сервер с таким именем не найден.";
    case CURLE_COULDNT_CONNECT: return "сервер не отвечает. Проверьте его адрес, порт и доступ к сети.";
    case CURLE_OPERATION_TIMEDOUT: return "сервер не ответил вовремя.";
    case CURLE_LOGIN_DENIED: return "сервер не принял имя пользователя или пароль.";
    case CURLE_USE_SSL_FAILED: return "сервер не поддерживает шифрованное соединение.";
    case CURLE_SSL_CONNECT_ERROR: return "не удалось установить шифрованное соединение.";
    case CURLE_PEER_FAILED_VERIFICATION: return "сертификат сервера не прошёл проверку.";
    case CURLE_SSL_CACERT_BADFILE: return "не удалось прочитать файл сертификатов.";
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR: return "связь с сервером прервалась.";
    case CURLE_GOT_NOTHING: return "сервер закрыл соединение, ничего не ответив.";
    case CURLE_WEIRD_SERVER_REPLY: return "сервер ответил не по правилам.";
    case CURLE_REMOTE_ACCESS_DENIED: return "сервер отказал в доступе.";
    case CURLE_OUT_OF_MEMORY: return "недостаточно памяти.";
    case CURLE_ABORTED_BY_CALLBACK: return "передача прервана: программа закрывается.";
    default: return nullptr;
    }
}

/// A mail server's reply that refuses, such as "550 No such user".
bool refuses(QStringView reply)
{
    // Three digits beginning with 4 or 5: "550 No such user" refuses, "250 OK" does not.
    return reply.size() >= 3 && (reply[0] == u'4' || reply[0] == u'5') && reply[1].isDigit() && reply[2].isDigit();
}

} // namespace

Transfer::Transfer(QString failure) : m_failure(std::move(failure)), m_curl(curlLibrary(m_failure))
{
    m_handle.reset(m_curl.easyInit());
    // A handle that could not be made is reported before the first option is set on it.
    check(m_handle ? CURLE_OK : CURLE_FAILED_INIT);
    set(CURLOPT_ERRORBUFFER, m_reason);
    set(CURLOPT_NOSIGNAL, 1L);
    // A mail server's replies come here, and libcurl itself keeps only the number of a refusal.
    const curl_write_callback reply = [](char* data, size_t size, size_t count, void* transfer) {
        const QString line = QString::fromUtf8(data, qsizetype(size * count)).trimmed();
        if (refuses(line))
            static_cast<Transfer*>(transfer)->m_refusal = line;
        // Anything less than the full count would make libcurl break off the transfer.
        return size * count;
    };
    set(CURLOPT_HEADERFUNCTION, reply);
    set(CURLOPT_HEADERDATA, this);
}

void Transfer::append(CURLoption list, const QByteArray& item)
{
    // Appending gives back the head of the same list, so ownership is released first; otherwise
    // `reset` would free the list just extended. libcurl does not copy it, hence the member. There
    // is one list per object, so all items must be meant for the same option.
    m_list.reset(m_curl.slistAppend(m_list.release(), item.constData()));
    set(list, m_list.get());
}

void Transfer::trust(const QString& authorities)
{
    // With no file named, libcurl keeps its default authorities. It copies the string, so the
    // temporary may go.
    if (!authorities.isEmpty())
        set(CURLOPT_CAINFO, QFile::encodeName(authorities).constData());
}

void Transfer::stopWhen(std::stop_token stop)
{
    m_stop = std::move(stop);
    // libcurl asks this often while it transfers, and about once a second while the server keeps silent.
    const curl_xferinfo_callback asked = [](void* stop, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
        // Anything but 0 makes libcurl end the transfer with `CURLE_ABORTED_BY_CALLBACK`.
        return int(static_cast<const std::stop_token*>(stop)->stop_requested());
    };
    set(CURLOPT_XFERINFOFUNCTION, asked);
    set(CURLOPT_XFERINFODATA, &m_stop);
    set(CURLOPT_NOPROGRESS, 0L);

    // Some of its waits never ask, the one for the reply to a letter's end among them: a stop shuts the socket
    // under it, which ends any wait at once.
    const curl_opensocket_callback opened = [](void* transfer, curlsocktype, curl_sockaddr* address) {
        auto* self = static_cast<Transfer*>(transfer);
        const std::lock_guard inUse(self->m_socketsInUse);
        const curl_socket_t opened = socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
        if (opened == CURL_SOCKET_BAD)
            return opened;
        // The stop may have come before this socket was listed. Under the lock, either this check
        // sees the stop or the stop's callback finds the socket in the list.
        if (self->m_stop.stop_requested())
            shutdown(opened, SHUT_RDWR);
        self->m_sockets.push_back(opened);
        return opened;
    };
    const curl_closesocket_callback closed = [](void* transfer, curl_socket_t socket) {
        auto* self = static_cast<Transfer*>(transfer);
        const std::lock_guard inUse(self->m_socketsInUse);
        // Forgotten before it is closed, and under the lock: the system may give the number out
        // again at once, and a stop would then shut somebody else's socket.
        std::erase(self->m_sockets, socket);
        return close(socket);
    };
    set(CURLOPT_OPENSOCKETFUNCTION, opened);
    set(CURLOPT_OPENSOCKETDATA, this);
    set(CURLOPT_CLOSESOCKETFUNCTION, closed);
    set(CURLOPT_CLOSESOCKETDATA, this);
    // Runs on the thread that asks for the stop, hence the lock. It only shuts the sockets down;
    // closing them stays with libcurl, which still holds their numbers.
    m_shutOnStop.emplace(m_stop, [this] {
        const std::lock_guard inUse(m_socketsInUse);
        for (const curl_socket_t open : m_sockets)
            shutdown(open, SHUT_RDWR);
    });
}

void Transfer::upload(const QByteArray& content)
{
    // libcurl keeps only a pointer to this buffer, which is enough because `easyPerform` returns
    // after the last read. A read of 0 bytes marks the end.
    QBuffer source;
    source.setData(content);
    source.open(QIODevice::ReadOnly);
    const curl_read_callback read = [](char* into, size_t size, size_t count, void* buffer) {
        return size_t(static_cast<QBuffer*>(buffer)->read(into, qint64(size * count)));
    };
    set(CURLOPT_UPLOAD, 1L);
    set(CURLOPT_READFUNCTION, read);
    set(CURLOPT_READDATA, &source);
    set(CURLOPT_INFILESIZE_LARGE, curl_off_t(content.size()));
    check(m_curl.easyPerform(m_handle.get()));
}

QByteArray Transfer::download()
{
    QByteArray content;
    const curl_write_callback write = [](char* data, size_t size, size_t count, void* into) {
        static_cast<QByteArray*>(into)->append(data, qsizetype(size * count));
        return size * count;
    };
    set(CURLOPT_WRITEFUNCTION, write);
    set(CURLOPT_WRITEDATA, &content);
    // The content arrives in pieces; if the transfer fails midway, the Error leaves and what had
    // come is dropped.
    check(m_curl.easyPerform(m_handle.get()));
    return content;
}

int Transfer::responseCode() const
{
    // libcurl writes a `long` through this pointer, so an `int` would not do. It stays 0 when no
    // reply has come.
    long code = 0;
    check(m_curl.easyGetinfo(m_handle.get(), CURLINFO_RESPONSE_CODE, &code));
    return int(code);
}

void Transfer::check(CURLcode code) const
{
    // A transfer that ended well counts as done even if a stop was asked meanwhile.
    if (code != CURLE_OK)
        throw Error(m_failure + ": " + reason(code));
}

QString Transfer::reason(CURLcode code) const
{
    // The order matters. A socket shut by a stop may look like `CURLE_RECV_ERROR`, which would
    // blame the connection. A refusal comes next, as the server's "550 No such user" says more
    // than the general words for the code.
    if (m_stop.stop_requested()) // however libcurl took the socket shut under it
        code = CURLE_ABORTED_BY_CALLBACK;
    else if (!m_refusal.isEmpty())
        return "сервер отказал: " + m_refusal;
    if (const char* words = russian(code))
        return QString::fromUtf8(words);
    // The error buffer has the details of this failure; when it is empty, libcurl's standing text
    // for the code is used.
    return QString::fromUtf8(m_reason[0] ? m_reason : m_curl.easyStrerror(code));
}

} // namespace tarvel
