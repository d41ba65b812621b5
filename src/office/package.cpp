/*
 * Reads a zip archive into a map from entry names to bytes, and writes such a map back through
 * libzip. One entry may be written with extra pieces inserted at a given position, without joining
 * them in memory first. Any failure throws, so a caller never gets half a package.
 */
#include "office/package.h"

#include "core/error.h"

#include <QDir>

#include <zip.h>

#include <memory>

namespace tarvel::office {
namespace {

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

/// No template comes near this; a damaged one may claim any size.
constexpr zip_uint64_t largestEntry = 256 << 20;

// The deleter discards changes instead of writing them, so an exception thrown before closing
// leaves an existing file as it was.
Archive openArchive(const QString& path, int flags)
{
    return {zip_open(path.toUtf8().constData(), flags, nullptr), zip_discard};
}

bool readEntry(zip_t* archive, zip_uint64_t index, Package& package)
{
    zip_stat_t entry;
    // The claimed size is checked before that much memory is allocated.
    if (zip_stat_index(archive, index, 0, &entry) != 0 || entry.size > largestEntry)
        return false;
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive, index, 0), zip_fclose);
    QByteArray data(qsizetype(entry.size), Qt::Uninitialized);
    // The buffer starts uninitialized, so a short read must fail too.
    if (!file || zip_fread(file.get(), data.data(), entry.size) != data.size())
        return false;
    package.insert(entry.name, data);
    return true;
}

bool addEntry(zip_t* archive, const QString& name, const QByteArray& data, const Insertion& insertion)
{
    // "ABCD" with pieces "x" and "y" at 2 is written as "ABxyCD". Without pieces the two halves
    // simply make up `data` again.
    std::vector<zip_buffer_fragment_t> fragments;
    const auto add = [&](QByteArrayView piece) {
        auto* bytes = reinterpret_cast<zip_uint8_t*>(const_cast<char*>(piece.data())); // libzip only reads them
        if (!piece.isEmpty())
            fragments.push_back({bytes, zip_uint64_t(piece.size())});
    };
    add(QByteArrayView(data).first(insertion.at));
    std::ranges::for_each(insertion.pieces, add);
    add(QByteArrayView(data).sliced(insertion.at));
    // The 0 leaves the bytes with the caller. libzip reads them only on closing, so they must stay
    // alive and unchanged until then.
    zip_source_t* source = zip_source_buffer_fragment(archive, fragments.data(), fragments.size(), 0);
    const zip_int64_t index = source ? zip_file_add(archive, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8) : -1;
    // The archive owns the source only once it has been added; after a failure it must be freed
    // here.
    if (index < 0) {
        zip_source_free(source);
        return false;
    }
    // JPEG and PNG data hardly shrinks further, so deflating it would only cost time.
    const bool packedAlready = name.startsWith("word/media/");
    return zip_set_file_compression(archive, index, packedAlready ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 3) == 0;
}

} // namespace

Package readPackage(const QString& path)
{
    const Error unreadable(QString("Файл %1 повреждён или недоступен.").arg(QDir::toNativeSeparators(path)));
    const Archive archive = openArchive(path, ZIP_RDONLY);
    if (!archive)
        throw unreadable;
    Package package;
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive.get(), 0); ++index) {
        if (!readEntry(archive.get(), index, package))
            throw unreadable;
    }
    return package;
}

void writePackage(const Package& package, const QString& path, const Insertion& insertion)
{
    const Error unwritable(QString("Не удалось записать файл %1.").arg(QDir::toNativeSeparators(path)));
    Archive archive = openArchive(path, ZIP_CREATE | ZIP_TRUNCATE);
    if (!archive)
        throw unwritable;
    for (const auto& [name, data] : package.asKeyValueRange()) {
        if (!addEntry(archive.get(), name, data, name == insertion.file ? insertion : Insertion()))
            throw unwritable;
    }
    // Closing writes a temporary file, renames it and frees the archive.
    if (zip_close(archive.get()) != 0)
        throw unwritable;
    (void)archive.release();
}

} // namespace tarvel::office
