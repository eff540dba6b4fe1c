/*
 * Parses a registry export into case-folded tables of keys and values and answers the registry
 * calls from them. The constructor decodes the bytes, joins wrapped lines, checks the heading and
 * walks the sections, while readData turns each value into the bytes a query hands out. After that
 * the tables stay fixed. openKey gives out a number standing for a key path, queryValue looks
 * values up through it and closeKey forgets it, so a query needs a key that is still open.
 */
#include "platform/registry/registryfile.h"

#include "base/codepage.h"
#include "platform/files/datafile.h"

#include <QStringDecoder>
#include <cstring>
#include <optional>

namespace {

const QString Version4Heading = QStringLiteral("REGEDIT4");
const QString Version5Heading = QStringLiteral("Windows Registry Editor Version 5.00");
const QString LocalMachineName = QStringLiteral("HKEY_LOCAL_MACHINE");

// Storing and looking up must both fold names here, or a name written in another case would be
// missed.
QString foldedName(const QString &name)
{
    return name.toCaseFolded();
}

// The byte order mark chooses the decoding: FF FE is UTF-16LE, EF BB BF is UTF-8, and bytes with
// neither are taken as code page text.
QString decodeExport(const QByteArray &bytes)
{
    if (bytes.startsWith("\xFF\xFE"))
        return QStringDecoder(QStringDecoder::Utf16LE)(bytes.mid(2));
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.mid(3));
    return fromCodePage(bytes);
}

// Reads a double-quoted text starting at pos, with \\ and \" as the only
// escapes; pos ends just past the closing quote. False when it never closes.
bool readQuoted(const QString &line, qsizetype &pos, QString &text)
{
    if (pos >= line.size() || line[pos] != u'"')
        return false;
    text.clear();
    for (++pos; pos < line.size(); ++pos) {
        const QChar c = line[pos];
        if (c == u'"') {
            ++pos;
            return true;
        }
        // A backslash before any other character stands for itself, so both "C:\\Temp" and
        // "C:\Temp" read as C:\Temp.
        if (c == u'\\' && pos + 1 < line.size() &&
            (line[pos + 1] == u'\\' || line[pos + 1] == u'"')) {
            ++pos;
            text += line[pos];
        } else {
            text += c;
        }
    }
    return false;
}

// "41,00" gives the bytes 0x41 and 0x00. An empty list is a valid value without bytes, but one bad
// item rejects the whole list.
bool readHexBytes(QStringView list, QByteArray &bytes)
{
    bytes.clear();
    if (list.trimmed().isEmpty())
        return true;
    QList<QStringView> items = list.split(u',');
    // A list cut short after its last comma keeps the bytes before it.
    if (items.size() > 1 && items.last().trimmed().isEmpty())
        items.removeLast();
    for (QStringView item : items) {
        item = item.trimmed();
        bool ok = false;
        const uint byte = item.toUInt(&ok, 16);
        // The length check also refuses the prefixed form "0x41", which toUInt accepts in base 16.
        if (!ok || item.size() > 2 || byte > 0xff)
            return false;
        bytes.append(char(byte));
    }
    return true;
}

bool isTextType(quint32 type)
{
    return type == Registry::TypeText || type == Registry::TypeExpandableText ||
           type == Registry::TypeTextList;
}

// The data after "=": a quoted text, dword:xxxxxxxx, hex:.. or hex(n):..
bool readData(QStringView data, bool unicodeFile, RegistryFile::Value &value)
{
    if (data.startsWith(u'"')) {
        const QString line = data.toString();
        qsizetype pos = 0;
        QString text;
        if (!readQuoted(line, pos, text) || !QStringView(line).mid(pos).trimmed().isEmpty())
            return false;
        value.type = Registry::TypeText;
        value.data = toCodePage(text);
        // The closing null is part of the value and of its length: "AB" is stored as three bytes.
        value.data.append('\0');
        return true;
    }
    if (data.startsWith(u"dword:", Qt::CaseInsensitive)) {
        const QStringView digits = data.mid(6).trimmed();
        bool ok = false;
        const uint number = digits.toUInt(&ok, 16);
        if (!ok || digits.isEmpty() || digits.size() > 8 || digits.startsWith(u'+'))
            return false;
        value.type = Registry::TypeNumber;
        value.data.resize(4);
        // Lowest byte first: dword:00000102 is stored as 02 01 00 00.
        for (int i = 0; i < 4; ++i)
            value.data[i] = char((number >> (8 * i)) & 0xff);
        return true;
    }
    if (!data.startsWith(u"hex", Qt::CaseInsensitive))
        return false;
    QStringView rest = data.mid(3);
    quint32 type = Registry::TypeBinary;
    if (rest.startsWith(u'(')) {
        const qsizetype close = rest.indexOf(u')');
        // At least one digit must stand between the brackets: in "(2):" the closing one is at
        // index 2. A missing bracket gives -1 and is refused here too.
        if (close < 2)
            return false;
        bool ok = false;
        type = rest.mid(1, close - 1).toUInt(&ok, 16);
        if (!ok)
            return false;
        rest = rest.mid(close + 1);
    }
    if (!rest.startsWith(u':'))
        return false;
    QByteArray bytes;
    if (!readHexBytes(rest.mid(1), bytes))
        return false;
    // Two bytes make one UTF-16 unit, so 41,00,42,00,00,00 is read as A, B and a null; an odd byte
    // at the end is dropped. Version 4 bytes are kept as they stand.
    if (unicodeFile && isTextType(type)) {
        // Version 5 files store texts as UTF-16; the 8-bit query converts them.
        const QString text = QString::fromUtf16(
            reinterpret_cast<const char16_t *>(bytes.constData()), bytes.size() / 2);
        bytes = toCodePage(text);
    }
    value.type = type;
    value.data = bytes;
    return true;
}

// One logical line: physical lines ending in a backslash go on in the next
// one, as regedit wraps long lists of hex bytes.
QStringList logicalLines(const QString &text)
{
    QString normalised = text;
    // The pairs go first: replacing each "\r" on its own would leave a blank line after every
    // line, and that would end a wrapped value early.
    normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normalised.replace(u'\r', u'\n');
    const QStringList physical = normalised.split(u'\n');
    QStringList lines;
    QString pending;
    bool continuing = false;
    for (const QString &raw : physical) {
        const QString line = raw.trimmed();
        pending += line;
        // The test looks at the text joined so far, so a third or later physical line still counts
        // as part of the value that began with "=hex".
        continuing = pending.endsWith(u'\\') && pending.contains(u"=hex", Qt::CaseInsensitive);
        if (continuing) {
            pending.chop(1);
            continue;
        }
        lines.append(pending);
        pending.clear();
    }
    // Text that ends in the middle of a wrapped value still hands on the part read.
    if (!pending.isEmpty())
        lines.append(pending);
    return lines;
}

} // namespace

RegistryFile::RegistryFile(const QByteArray &exportText)
{
    const QStringList lines = logicalLines(decodeExport(exportText));
    qsizetype first = 0;
    while (first < lines.size() && lines[first].isEmpty())
        ++first;
    if (first == lines.size())
        return;
    const bool unicodeFile = lines[first] == Version5Heading;
    if (!unicodeFile && lines[first] != Version4Heading)
        return;

    // Values belong to the last good section; after a section of another
    // root, a deletion or a broken heading they are skipped.
    std::optional<QString> current;
    for (qsizetype i = first + 1; i < lines.size(); ++i) {
        const QString &line = lines[i];
        if (line.isEmpty() || line.startsWith(u';'))
            continue;
        if (line.startsWith(u'[')) {
            current.reset();
            if (!line.endsWith(u']'))
                continue;
            const QString path = line.mid(1, line.size() - 2);
            const qsizetype slash = path.indexOf(u'\\');
            const QString root = slash < 0 ? path : path.left(slash);
            // A deletion such as "[-HKEY_LOCAL_MACHINE\Software]" fails this comparison as well,
            // because its root begins with the minus sign.
            if (root.compare(LocalMachineName, Qt::CaseInsensitive) != 0)
                continue;
            const QString key = foldedName(slash < 0 ? QString() : path.mid(slash + 1));
            current = key;
            // A key's parents exist too, even when the export lists none.
            QString parent = key;
            // "software\acme\app" adds itself, then "software\acme", then "software". The root has
            // the empty path, which is not stored; openKey lets it through by itself.
            while (!parent.isEmpty()) {
                m_keys.insert(parent);
                const qsizetype cut = parent.lastIndexOf(u'\\');
                parent = cut < 0 ? QString() : parent.left(cut);
            }
            continue;
        }
        if (!current)
            continue;
        QString name;
        qsizetype pos = 0;
        // The @ line is the key's unnamed value, kept under the empty name.
        if (line.startsWith(u'@')) {
            pos = 1;
        } else if (!readQuoted(line, pos, name)) {
            continue;
        }
        const QStringView rest = QStringView(line).mid(pos).trimmed();
        if (!rest.startsWith(u'='))
            continue;
        Value value;
        if (!readData(rest.mid(1).trimmed(), unicodeFile, value))
            continue;
        // A later line with the same name replaces the earlier one, even when the key's section
        // appears twice.
        m_values[*current].insert(foldedName(name), value);
    }
}

std::unique_ptr<RegistryFile> RegistryFile::fromFile(const QString &path)
{
    // An export cut at the limit keeps the keys before the cut.
    const DataFileRead read = readRegularFile(path, MaxFileBytes);
    return std::make_unique<RegistryFile>(read.value);
}

qint32 RegistryFile::openKey(quint32 root, const QByteArray &subKey, quint32, quint32, Key &key)
{
    // Other roots from 0x80000000 to 0x800000FF count as roots with nothing in them; any other
    // number is no key at all. In both cases key is left as it was.
    if (root != LocalMachine)
        return (root & 0xffffff00u) == 0x80000000u ? FileNotFound : InvalidHandle;
    const QString path = foldedName(fromCodePage(subKey));
    if (!path.isEmpty() && !m_keys.contains(path))
        return FileNotFound;
    // Numbers count up and are not reused after a close, so a key used after closing gives
    // InvalidHandle instead of reaching another key.
    key = m_nextKey++;
    m_openKeys.insert(key, path);
    return Success;
}

qint32 RegistryFile::queryValue(Key key, const QByteArray &valueName, quint32 &type, char *data,
                                quint32 &size)
{
    const auto open = m_openKeys.constFind(key);
    if (open == m_openKeys.cend())
        return InvalidHandle;
    // A parent added only for its children has no entry here: it opens, but its queries find
    // nothing.
    const auto values = m_values.constFind(*open);
    if (values == m_values.cend())
        return FileNotFound;
    const auto value = values->constFind(foldedName(fromCodePage(valueName)));
    if (value == values->cend())
        return FileNotFound;
    type = value->type;
    const auto length = quint32(value->data.size());
    // A buffer too small is left untouched: a value of 5 bytes asked for with size 3 sets size to
    // 5 and gives MoreData, so the caller can ask again with enough room.
    if (data && length > size) {
        size = length;
        return MoreData;
    }
    if (data && length > 0)
        std::memcpy(data, value->data.constData(), length);
    size = length;
    return Success;
}

// Closing a key twice gives InvalidHandle the second time, which keeps RegistryExport from
// lowering its count of open keys again.
qint32 RegistryFile::closeKey(Key key)
{
    return m_openKeys.remove(key) ? Success : InvalidHandle;
}
