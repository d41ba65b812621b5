/*
 * Takes a finished package apart once, in the constructor, and puts it together again at each
 * write. Reading and parsing therefore stay out of a timed write, which serialises the XML trees,
 * compresses all the parts and saves the file. Parts keep the order of the archive they came from.
 */
#include "bench/rig.h"

#include <pugixml.hpp>
#include <zip.h>

#include <sstream>

// A document's package written by the zip and XML libraries alone, the floor of what the program's documents cost.

namespace tarvel::bench {

struct PlainPackage::Part {
    QByteArray name;
    pugi::xml_document xml;
    QByteArray bytes; // of a part that is not XML, such as a picture
    bool isXml = false;
};

PlainPackage::PlainPackage(const QString& path)
{
    int error = 0;
    zip_t* archive = zip_open(path.toUtf8().constData(), ZIP_RDONLY, &error);
    check(archive, "the document can be read: " + path);
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t index = 0; index < count; ++index) {
        zip_stat_t stat;
        zip_stat_index(archive, index, 0, &stat);
        auto part = std::make_unique<Part>();
        part->name = stat.name;
        QByteArray bytes(qsizetype(stat.size), Qt::Uninitialized);
        zip_file_t* file = zip_fopen_index(archive, index, 0);
        check(file && zip_fread(file, bytes.data(), stat.size) == zip_int64_t(stat.size), "a part is read");
        zip_fclose(file);
        part->isXml = part->name.endsWith(".xml") || part->name.endsWith(".rels");
        // The parser copies the buffer, so the tree outlives `bytes`, which goes at the end of
        // this turn.
        if (part->isXml)
            check(bool(part->xml.load_buffer(bytes.constData(), size_t(bytes.size()))), "a part is XML");
        else
            part->bytes = bytes;
        m_parts.push_back(std::move(part));
    }
    zip_discard(archive);
    check(!m_parts.empty(), "the document has parts");
}

// Defined here, where `Part` is complete, as deleting the parts needs.
PlainPackage::~PlainPackage() = default;

void PlainPackage::write(const QString& path) const
{
    QFile::remove(path);
    int error = 0;
    zip_t* archive = zip_open(path.toUtf8().constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    check(archive, "the floor's document can be made");
    std::vector<std::string> texts; // held until the archive is closed, which is when it reads them
    // Without the reserve, growth would move the strings, and a short one keeps its characters
    // inside itself: pointers already given to the archive would dangle.
    texts.reserve(m_parts.size());
    for (const auto& part : m_parts) {
        if (part->isXml) {
            std::ostringstream text;
            part->xml.save(text, "", pugi::format_raw);
            texts.push_back(std::move(text).str());
        } else {
            texts.emplace_back(part->bytes.constData(), size_t(part->bytes.size()));
        }
        // The last 0 leaves the buffer with `texts`; the archive does not free it.
        zip_source_t* source = zip_source_buffer(archive, texts.back().data(), texts.back().size(), 0);
        check(zip_file_add(archive, part->name.constData(), source, ZIP_FL_OVERWRITE) >= 0, "a part is stored");
    }
    // Compression and writing happen in this call, so it belongs to the time measured.
    check(zip_close(archive) == 0, "the floor's document is written");
}

} // namespace tarvel::bench
