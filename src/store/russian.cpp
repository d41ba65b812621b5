#include "store/russian.h"

#include <QByteArray>
#include <QString>

#include <sqlite3.h>

#include <array>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

// These run for every row of a search or a sort, so they read UTF-8 in place and allocate nothing a row.

namespace tarvel {

namespace {

using Bytes = std::string_view;

/// Takes the first letter off a text that is not empty.
char32_t takeLetter(Bytes& text)
{
    const auto lead = uchar(text.front());
    const size_t length = std::min<size_t>(lead < 0xc0 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4, text.size());
    char32_t letter = length == 1 ? lead : lead & (0xff >> (length + 1));
    for (size_t at = 1; at < length; ++at)
        letter = letter << 6 | (text[at] & 0x3f);
    text.remove_prefix(length);
    return letter;
}

char32_t capital(char32_t letter)
{
    if ((letter >= U'а' && letter <= U'я') || (letter >= U'a' && letter <= U'z'))
        return letter - 0x20;
    return letter < 0x80 || (letter >= U'А' && letter <= U'Я') ? letter : QChar::toUpper(letter);
}

/// Appends a letter in UTF-8.
template <typename Text>
void appendLetter(Text& text, char32_t letter)
{
    if (letter < 0x80) {
        text += char(letter);
    } else if (letter < 0x800) {
        text += char(0xc0 | letter >> 6);
        text += char(0x80 | (letter & 0x3f));
    } else if (letter < 0x10000) {
        text += char(0xe0 | letter >> 12);
        text += char(0x80 | (letter >> 6 & 0x3f));
        text += char(0x80 | (letter & 0x3f));
    } else { // a broken text decodes to no more than 21 bits, which four bytes hold
        text += char(0xf0 | letter >> 18);
        text += char(0x80 | (letter >> 12 & 0x3f));
        text += char(0x80 | (letter >> 6 & 0x3f));
        text += char(0x80 | (letter & 0x3f));
    }
}

/// The last byte of a letter in UTF-8: unlike the first, it differs between Cyrillic letters.
char lastByte(char32_t letter)
{
    return char(letter < 0x80 ? letter : 0x80 | (letter & 0x3f));
}

/// A part that a search looks for in every row of a table, taken apart once for the whole search: each of its
/// letters as a capital, with the spellings of that letter in either case, which a row's letter is compared with as
/// bytes before it is decoded.
class Sought {
public:
    explicit Sought(Bytes part)
    {
        for (Bytes rest = part; !rest.empty();) {
            const char32_t letter = capital(takeLetter(rest));
            Letter& taken = m_letters.emplace_back(Letter{letter, {}, {}});
            // Only a spelling that is this letter once decoded is compared as bytes.
            if (capital(letter) == letter)
                appendLetter(taken.capital, letter);
            if (const char32_t small = QChar::toLower(letter); small != letter && capital(small) == letter)
                appendLetter(taken.small, small);
            if (m_letters.size() == 1) {
                m_lead = part.size() - rest.size() - 1;
                m_upper = lastByte(letter);
                m_lower = lastByte(QChar::toLower(letter));
            }
        }
    }

    bool begins(Bytes text) const
    {
        for (const Letter& letter : m_letters) {
            if (text.empty())
                return false;
            if (letter.capital.begins(text))
                text.remove_prefix(letter.capital.size);
            else if (letter.small.begins(text))
                text.remove_prefix(letter.small.size);
            else if (capital(takeLetter(text)) != letter.letter)
                return false;
        }
        return true;
    }

    bool isIn(Bytes text) const
    {
        if (m_letters.empty() || text.size() <= m_lead)
            return false;
        // Long texts are searched by memchr for either last byte of the first letter, each found once: a search
        // runs over a whole table.
        const char* const end = text.data() + text.size();
        const auto next = [end](const char* from, char byte) {
            const auto* found =
                from < end ? static_cast<const char*>(std::memchr(from, byte, size_t(end - from))) : nullptr;
            return found ? found : end;
        };
        const char* nextUpper = next(text.data() + m_lead, m_upper);
        const char* nextLower = m_upper == m_lower ? end : next(text.data() + m_lead, m_lower);
        while (nextUpper != end || nextLower != end) {
            const char* at = std::min(nextUpper, nextLower);
            if (begins(text.substr(size_t(at - text.data()) - m_lead)))
                return true;
            if (at == nextUpper)
                nextUpper = next(at + 1, m_upper);
            if (at == nextLower)
                nextLower = next(at + 1, m_lower);
        }
        return false;
    }

private:
    /// A letter in UTF-8, compared in place: a call of memcmp for each would cost more than the compare.
    struct Spelling {
        std::array<char, 4> bytes{};
        size_t size = 0;

        void operator+=(char byte) { bytes[size++] = byte; }
        bool begins(Bytes text) const
        {
            if (size == 0 || text.size() < size)
                return false;
            for (size_t at = 0; at < size; ++at) {
                if (text[at] != bytes[at])
                    return false;
            }
            return true;
        }
    };
    struct Letter {
        char32_t letter;
        Spelling capital;
        Spelling small; // none where the letter has no other case
    };
    std::vector<Letter> m_letters;
    size_t m_lead = 0; // the bytes of the first letter before its last
    char m_upper = 0;
    char m_lower = 0;
};

/// Ё stands between Е and Ж, and letter case does not count.
quint64 rank(char32_t letter)
{
    letter = capital(letter);
    return letter == U'Ё' ? U'Е' * 2 + 1 : quint64(letter) * 2;
}

/// Ё follows every letter that Е can be followed by: this byte begins no letter in UTF-8.
constexpr char yoMark = char(0xff);

/// The letter's place in `rank` order as bytes, which compare as the ranks do: its capital in UTF-8, whose byte order
/// is that of the code points, and Ё as Е followed by the byte that no letter begins with.
void appendKey(QByteArray& key, char32_t letter)
{
    letter = capital(letter);
    const bool isYo = letter == U'Ё';
    if (isYo)
        letter = U'Е';
    appendLetter(key, letter);
    if (isYo)
        key += yoMark;
}

QByteArray keyOf(Bytes text)
{
    QByteArray key;
    key.reserve(qsizetype(text.size() + text.size() / 8));
    while (!text.empty())
        appendKey(key, takeLetter(text));
    return key;
}

int compare(void*, int leftSize, const void* leftData, int rightSize, const void* rightData)
{
    Bytes left(static_cast<const char*>(leftData), leftSize);
    Bytes right(static_cast<const char*>(rightData), rightSize);
    // Numbers and names mostly begin alike: go straight to the first letter that differs.
    auto same = size_t(std::ranges::mismatch(left, right).in1 - left.begin());
    while (same > 0 && same < left.size() && (left[same] & 0xc0) == 0x80)
        --same;
    left.remove_prefix(same);
    right.remove_prefix(same);
    while (!left.empty() && !right.empty()) {
        const quint64 leftRank = rank(takeLetter(left));
        const quint64 rightRank = rank(takeLetter(right));
        if (leftRank != rightRank)
            return leftRank < rightRank ? -1 : 1;
    }
    return int(!left.empty()) - int(!right.empty());
}

Bytes bytesOf(sqlite3_value* value)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
    return {text, size_t(sqlite3_value_bytes(value))};
}

template <bool (*test)(Bytes, Bytes)>
void textTest(sqlite3_context* context, int, sqlite3_value** arguments)
{
    sqlite3_result_int(context, test(bytesOf(arguments[0]), bytesOf(arguments[1])));
}

/// A test of each row's text against a part that stays the same for the whole statement, taken apart at its first row.
template <bool (Sought::*test)(Bytes) const>
void partTest(sqlite3_context* context, int, sqlite3_value** arguments)
{
    const auto* kept = static_cast<const Sought*>(sqlite3_get_auxdata(context, 1));
    auto made = kept ? nullptr : std::make_unique<Sought>(bytesOf(arguments[1]));
    const Sought& sought = kept ? *kept : *made;
    sqlite3_result_int(context, (sought.*test)(bytesOf(arguments[0])));
    if (made) // which SQLite may free at once, where the part is not the same for every row
        sqlite3_set_auxdata(context, 1, made.release(), [](void* sought) { delete static_cast<Sought*>(sought); });
}

void capitals(sqlite3_context* context, int, sqlite3_value** arguments)
{
    const Bytes text = bytesOf(arguments[0]);
    const QByteArray upper = QString::fromUtf8(text.data(), qsizetype(text.size())).toUpper().toUtf8();
    sqlite3_result_text(context, upper.constData(), int(upper.size()), SQLITE_TRANSIENT);
}

/// Drops what QString::trimmed drops. SQL's own trim keeps the line ends and hard blanks of pasted text, and a
/// name that has one would not be found by itself.
void stripped(sqlite3_context* context, int, sqlite3_value** arguments)
{
    Bytes text = bytesOf(arguments[0]);
    for (Bytes rest = text; !rest.empty() && QChar::isSpace(takeLetter(rest));)
        text = rest;
    while (!text.empty()) {
        size_t start = text.size() - 1;
        while (start > 0 && (text[start] & 0xc0) == 0x80)
            --start;
        if (Bytes last = text.substr(start); !QChar::isSpace(takeLetter(last)))
            break;
        text = text.substr(0, start);
    }
    sqlite3_result_text(context, text.data(), int(text.size()), SQLITE_TRANSIENT);
}

/// `contains` between keys. Е followed by the byte that no letter begins with is Ё, which a part that ends in Е does
/// not find. A part begins with the first byte of a letter, so a match is never inside one.
bool keyContains(Bytes key, Bytes part)
{
    if (part.empty())
        return false;
    const bool endsInYo = part.back() == yoMark;
    for (size_t at = key.find(part); at != Bytes::npos; at = key.find(part, at + 1)) {
        const size_t end = at + part.size();
        if (endsInYo || end == key.size() || key[end] != yoMark)
            return true;
    }
    return false;
}

/// A key without the blanks around its text, as `stripped` drops them. A blank is its own key.
Bytes strippedKey(Bytes key)
{
    for (Bytes rest = key; !rest.empty() && QChar::isSpace(takeLetter(rest));)
        key = rest;
    while (!key.empty() && key.back() != yoMark) {
        size_t start = key.size() - 1;
        while (start > 0 && (key[start] & 0xc0) == 0x80)
            --start;
        if (Bytes last = key.substr(start); !QChar::isSpace(takeLetter(last)))
            break;
        key = key.substr(0, start);
    }
    return key;
}

bool keyOccursIn(Bytes textKey, Bytes key)
{
    return keyContains(textKey, strippedKey(key));
}

void sortKey(sqlite3_context* context, int, sqlite3_value** arguments)
{
    const QByteArray key = keyOf(bytesOf(arguments[0]));
    sqlite3_result_blob(context, key.constData(), int(key.size()), SQLITE_TRANSIENT);
}

} // namespace

QByteArray russianSortKey(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    return keyOf({utf8.constData(), size_t(utf8.size())});
}

void addRussianText(sqlite3* db)
{
    constexpr int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_DIRECTONLY;
    sqlite3_create_collation(db, "russian", SQLITE_UTF8, nullptr, compare);
    sqlite3_create_function(db, "contains", 2, flags, nullptr, partTest<&Sought::isIn>, nullptr, nullptr);
    sqlite3_create_function(db, "begins", 2, flags, nullptr, partTest<&Sought::begins>, nullptr, nullptr);
    sqlite3_create_function(db, "capitals", 1, flags, nullptr, capitals, nullptr, nullptr);
    sqlite3_create_function(db, "stripped", 1, flags, nullptr, stripped, nullptr, nullptr);
    sqlite3_create_function(db, "sortkey", 1, flags, nullptr, sortKey, nullptr, nullptr);
    sqlite3_create_function(db, "keycontains", 2, flags, nullptr, textTest<keyContains>, nullptr, nullptr);
    sqlite3_create_function(db, "keyoccursin", 2, flags, nullptr, textTest<keyOccursIn>, nullptr, nullptr);
}

} // namespace tarvel
