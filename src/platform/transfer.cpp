#include "platform/transfer.h"

#include "core/error.h"

#include <QBuffer>
#include <QFile>

namespace tarvel {

Transfer::Transfer(QString failure) : m_failure(std::move(failure))
{
    static const bool started = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    m_handle.reset(started ? curl_easy_init() : nullptr);
    check(m_handle ? CURLE_OK : CURLE_FAILED_INIT);
    set(CURLOPT_ERRORBUFFER, m_reason);
    set(CURLOPT_NOSIGNAL, 1L);
}

void Transfer::append(CURLoption list, const QByteArray& item)
{
    m_list.reset(curl_slist_append(m_list.release(), item.constData()));
    set(list, m_list.get());
}

void Transfer::trust(const QString& authorities)
{
    if (!authorities.isEmpty())
        set(CURLOPT_CAINFO, QFile::encodeName(authorities).constData());
}

void Transfer::upload(const QByteArray& content)
{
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
    check(curl_easy_perform(m_handle.get()));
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
    check(curl_easy_perform(m_handle.get()));
    return content;
}

int Transfer::responseCode() const
{
    long code = 0;
    check(curl_easy_getinfo(m_handle.get(), CURLINFO_RESPONSE_CODE, &code));
    return int(code);
}

void Transfer::check(CURLcode code) const
{
    if (code != CURLE_OK)
        throw Error(m_failure + ": " + QString::fromUtf8(m_reason[0] ? m_reason : curl_easy_strerror(code)));
}

} // namespace tarvel
