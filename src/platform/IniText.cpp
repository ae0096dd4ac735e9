#include "platform/IniText.h"

#include <QStringDecoder>

#include <algorithm>
#include <vector>

namespace lorvane::IniText {

namespace {

/// Which some editors put before a file. QSettings reads a file that begins with one, and writes it again without the
/// mark, though its status() then tells of a format error.
QByteArrayView withoutByteOrderMark(QByteArrayView file)
{
    constexpr QByteArrayView ByteOrderMark = "\xEF\xBB\xBF";
    return file.startsWith(ByteOrderMark) ? file.sliced(ByteOrderMark.size()) : file;
}

/// "\r\n" or "\n\r", which end one line.
bool isLineEndPair(char first, char second)
{
    return (first == '\r' && second == '\n') || (first == '\n' && second == '\r');
}

/// One setting, a section's name or nothing. Quotes and escaped line ends carry a line over to the next.
struct Line
{
    qsizetype start = 0;
    qsizetype contentEnd = 0; ///< Where a comment starts, or the end.
    qsizetype end = 0;        ///< Before its line end.
    qsizetype equals = -1;    ///< Of its first "=", if it has one.
};

/// The line that starts there.
Line lineAt(QByteArrayView file, qsizetype start)
{
    Line line{.start = start, .contentEnd = -1};
    bool isQuoted = false;
    qsizetype at = start;
    for (; at < file.size(); ++at) {
        const char letter = file[at];
        if ((letter == '\n' || letter == '\r') && !isQuoted)
            break;
        if (line.contentEnd >= 0)
            continue;
        if (letter == '\\') {
            ++at;
            at += at + 1 < file.size() && isLineEndPair(file[at], file[at + 1]) ? 1 : 0;
        } else if (letter == '"') {
            isQuoted = !isQuoted;
        } else if (letter == '=' && line.equals < 0) {
            line.equals = at;
        } else if (letter == ';' && !isQuoted) {
            line.contentEnd = at;
        }
    }
    line.end = std::min(at, file.size());
    if (line.contentEnd < 0)
        line.contentEnd = line.end;
    return line;
}

std::vector<Line> linesOf(QByteArrayView file)
{
    std::vector<Line> lines;
    for (qsizetype at = 0; at < file.size();) {
        lines.push_back(lineAt(file, at));
        at = lines.back().end;
        at += at + 1 < file.size() && file[at] == '\r' && file[at + 1] == '\n' ? 2 : 1;
    }
    return lines;
}

/// What a line is to QSettings.
enum class LineKind {
    Other, ///< A setting, or nothing.
    GeneralSection,
    OtherSection,
};

LineKind kindOf(QByteArrayView file, const Line& line)
{
    const QByteArrayView content = file.sliced(line.start, line.contentEnd - line.start).trimmed();
    // Whatever follows, "=" too.
    if (!content.startsWith('['))
        return LineKind::Other;
    // As written, before any escape is undone: "[%47eneral]" is a section of another name.
    const qsizetype close = content.indexOf(']');
    const QByteArrayView name = content.sliced(1, (close < 0 ? content.size() : close) - 1).trimmed();
    return name.compare("general", Qt::CaseInsensitive) == 0 ? LineKind::GeneralSection : LineKind::OtherSection;
}

int digitValue(char digit, int base)
{
    const int value = digit >= '0' && digit <= '9'   ? digit - '0'
                      : digit >= 'a' && digit <= 'f' ? digit - 'a' + 10
                      : digit >= 'A' && digit <= 'F' ? digit - 'A' + 10
                                                     : base;
    return value < base ? value : -1;
}

/// As QSettings reads a key: "%XX" and "%UXXXX" stand for the letter of that number, and a backslash for a slash.
QString unescapedKey(QByteArrayView key)
{
    QString letters;
    for (qsizetype at = 0; at < key.size(); ++at) {
        const bool isLong = at + 1 < key.size() && key[at + 1] == 'U';
        const qsizetype digits = isLong ? 4 : 2;
        const qsizetype first = at + (isLong ? 2 : 1);
        uint code = 0;
        bool isNumber = key[at] == '%' && first + digits <= key.size();
        for (qsizetype digit = first; isNumber && digit < first + digits; ++digit) {
            isNumber = digitValue(key[digit], 16) >= 0;
            code = code * 16 + uint(digitValue(key[digit], 16));
        }
        if (isNumber) {
            letters += QChar(char16_t(code));
            at = first + digits - 1;
        } else {
            letters += key[at] == '\\' ? u'/' : QChar::fromLatin1(key[at]);
        }
    }
    return letters;
}

bool holdsKey(QByteArrayView file, const Line& line, QByteArrayView key)
{
    return line.equals >= 0
           && unescapedKey(file.sliced(line.start, line.equals - line.start).trimmed()) == QLatin1StringView(key);
}

/// Adds what the escape at `at`, just after its backslash, stands for, and gives where the escape ends.
qsizetype unescapeAt(QByteArrayView value, qsizetype at, QByteArray& text)
{
    static constexpr QByteArrayView Named = "a\ab\bf\fn\nr\rt\tv\v\"\"''\?\?\\\\";
    const char escaped = value[at];
    const int base = escaped == 'x' ? 16 : digitValue(escaped, 8) >= 0 ? 8 : 0;
    if (base != 0) {
        uint code = 0;
        const qsizetype first = at + (base == 16 ? 1 : 0);
        for (at = first; at < value.size() && digitValue(value[at], base) >= 0; ++at)
            code = code * base + uint(digitValue(value[at], base));
        if (at > first)
            text += QString(QChar(char16_t(code))).toUtf8();
        return at - 1;
    }
    if (const qsizetype named = Named.indexOf(escaped); named >= 0 && named % 2 == 0)
        text += Named[named + 1];
    else if (escaped == '\r' || escaped == '\n') // The line goes on in the next.
        at += at + 1 < value.size() && isLineEndPair(escaped, value[at + 1]) ? 1 : 0;
    // Any other escape stands for nothing.
    return at;
}

/// The text that QSettings reads from what it wrote for a text: it marks those that begin with "@", and those that
/// hold a null, in their own way.
QString fromWritten(QByteArray text)
{
    static constexpr QByteArrayView StringMark = "@String(";
    if (text.startsWith("@@"))
        text.remove(0, 1);
    else if (text == "@Invalid()")
        text.clear();
    else if (text.startsWith(StringMark) && text.endsWith(')'))
        text = text.sliced(StringMark.size()).chopped(1);
    // QSettings would drop the letters of a text that is no UTF-8, such as one that an editor saved as Latin-1.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString decoded = utf8(text);
    return utf8.hasError() ? QString::fromLatin1(text) : decoded;
}

/// Quotes are taken away and escapes undone. Blanks before the text, after it and after a closing quote go, unless
/// quoted. Commas are kept: QSettings would read a list, of which no text comes.
QString unescaped(QByteArrayView value)
{
    QByteArray text;
    qsizetype kept = 0; // Up to the last letter that is not a trailing blank.
    bool isQuoted = false;
    bool skipsBlanks = true;
    for (qsizetype at = 0; at < value.size(); ++at) {
        const char letter = value[at];
        const bool isBlank = letter == ' ' || letter == '\t';
        if (isBlank && skipsBlanks && !isQuoted)
            continue;
        skipsBlanks = false;
        if (letter == '"') {
            isQuoted = !isQuoted;
            skipsBlanks = !isQuoted;
        } else if (letter == '\\') {
            // One at the end stands for nothing.
            at = at + 1 < value.size() ? unescapeAt(value, at + 1, text) : at;
        } else {
            text += letter;
        }
        if (isQuoted || !isBlank)
            kept = text.size();
    }
    text.truncate(kept);
    return fromWritten(text);
}

/// As QSettings writes a text.
QByteArray escaped(const QString& text)
{
    QByteArray written = text.startsWith('@') ? "@" : "";
    bool needsQuotes = false;
    bool escapesHexDigit = false; // After a numbered escape, which would take a digit that follows into its number.
    for (const char letter : text.toUtf8()) {
        static constexpr QByteArrayView Named = "\aa\bb\ff\nn\rr\tt\vv\"\"\\\\";
        needsQuotes = needsQuotes || letter == ';' || letter == ',' || letter == '=';
        const qsizetype named = Named.indexOf(letter);
        if (escapesHexDigit && digitValue(letter, 16) >= 0) {
            written += "\\x" + QByteArray::number(letter, 16);
        } else if (named >= 0 && named % 2 == 0) {
            written += '\\';
            written += Named[named + 1];
            escapesHexDigit = false;
        } else if (uchar(letter) < 0x20) {
            written += "\\x" + QByteArray::number(letter, 16);
            escapesHexDigit = true;
        } else {
            written += letter;
            escapesHexDigit = false;
        }
    }
    return needsQuotes || written.startsWith(' ') || written.endsWith(' ') ? '"' + written + '"' : written;
}

} // namespace

QString text(QByteArrayView file, QByteArrayView key)
{
    const QByteArrayView body = withoutByteOrderMark(file);
    QString found;
    bool isGeneral = true; // Until a section is named.
    for (const Line& line : linesOf(body)) {
        if (const LineKind kind = kindOf(body, line); kind != LineKind::Other)
            isGeneral = kind == LineKind::GeneralSection;
        else if (isGeneral && holdsKey(body, line, key))
            found = unescaped(body.sliced(line.equals + 1, line.contentEnd - line.equals - 1));
    }
    return found;
}

QByteArray withText(const QByteArray& file, QByteArrayView key, const QString& text)
{
    const QByteArrayView body = withoutByteOrderMark(file);
    const QByteArray setting = key.toByteArray() + '=' + escaped(text);
    const QByteArray lineEnd = body.contains("\r\n") ? "\r\n" : "\n";
    QByteArray changed;
    qsizetype copied = 0;
    qsizetype generalHeaderEnd = -1;
    bool isGeneral = true;
    bool isSet = false;
    for (const Line& line : linesOf(body)) {
        if (const LineKind kind = kindOf(body, line); kind != LineKind::Other) {
            isGeneral = kind == LineKind::GeneralSection;
            if (isGeneral && generalHeaderEnd < 0)
                generalHeaderEnd = line.end;
        } else if (isGeneral && holdsKey(body, line, key)) {
            // Every one of them, so that no reader can take an older one.
            changed += body.sliced(copied, line.start - copied).toByteArray() + setting;
            copied = line.end;
            isSet = true;
        }
    }
    changed += body.sliced(copied);
    if (isSet)
        return changed;
    if (generalHeaderEnd >= 0)
        return changed.insert(generalHeaderEnd, lineEnd + setting);
    return changed.insert(0, "[General]" + lineEnd + setting + lineEnd);
}

} // namespace lorvane::IniText
