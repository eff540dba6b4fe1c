#include "help/richtextreader.h"

#include "base/codepage.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <limits>

namespace {

// What a closing brace puts back. A nested group starts with a copy of its parent's values, so
// skipping reaches down into inner groups and ends with the group that began it.
struct GroupState {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    // How many fallback characters follow each \u escape.
    int unicodeFallback = 1;
    // Inside a destination whose text is not part of the document.
    bool skipping = false;
};

// Groups opened by one of these words hold tables, properties or other data that would otherwise
// show up as text. From the word on, everything up to the group's closing brace is dropped.
const QSet<QByteArray> &skippedDestinations()
{
    static const QSet<QByteArray> names{
        "fonttbl",      "colortbl",
        "stylesheet",   "info",
        "pict",         "header",
        "headerl",      "headerr",
        "headerf",      "footer",
        "footerl",      "footerr",
        "footerf",      "footnote",
        "annotation",   "atnid",
        "atnauthor",    "object",
        "objdata",      "fldinst",
        "listtable",    "listoverridetable",
        "revtbl",       "rsidtbl",
        "filetbl",      "xmlnstbl",
        "themedata",    "colorschememapping",
        "latentstyles", "datastore",
        "generator",    "pgdsctbl",
        "private",      "nonshppict",
        "bkmkstart",    "bkmkend",
        "txe",          "xe",
        "tc",           "rxe",
        "template",     "comment",
        "author",       "title",
        "subject",      "operator",
        "keywords",     "doccomm",
        "company",      "manager",
        "category",     "creatim",
        "revtim",       "printim",
        "buptim",       "userprops",
        "docvar",       "mmathpr",
        "shpinst",      "pn",
    };
    return names;
}

// Control words that stand for one character of the text.
const QHash<QByteArray, QChar> &symbolWords()
{
    static const QHash<QByteArray, QChar> words{
        {"par", u'\n'},
        {"line", u'\n'},
        {"sect", u'\n'},
        {"page", u'\n'},
        {"row", u'\n'},
        {"tab", u'\t'},
        {"cell", u'\t'},
        {"emdash", QChar(0x2014)},
        {"endash", QChar(0x2013)},
        {"lquote", QChar(0x2018)},
        {"rquote", QChar(0x2019)},
        {"ldblquote", QChar(0x201C)},
        {"rdblquote", QChar(0x201D)},
        {"bullet", QChar(0x2022)},
        {"emspace", u' '},
        {"enspace", u' '},
        {"qmspace", u' '},
    };
    return words;
}

// Compares ASCII ranges directly, so the result does not depend on the locale and bytes above 0x7F
// are never letters.
bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

int hexDigit(char c)
{
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Serves for one pass: position, state and runs are not reset. It refers to the caller's bytes
// without copying them, so they must live until run returns.
class Parser {
public:
    explicit Parser(const QByteArray &rtf) : m_in(rtf) {}

    QList<RichTextRun> run()
    {
        while (m_pos < m_in.size()) {
            const char c = m_in[m_pos];
            if (c == '{') {
                ++m_pos;
                // The current state stays in force inside the new group; the saved copy is for its
                // end. Escaped braces do not get here, as readControl consumes them.
                m_stack.append(m_state);
                m_pendingFallback = 0;
            } else if (c == '}') {
                ++m_pos;
                m_pendingFallback = 0;
                // A closing brace without its opening one is ignored; the
                // document ends where its outermost group closes.
                if (m_stack.isEmpty())
                    continue;
                m_state = m_stack.takeLast();
                if (m_stack.isEmpty())
                    break;
            } else if (c == '\\') {
                readControl();
            } else {
                ++m_pos;
                // Raw line ends in RTF merely break up the source; paragraphs come from control
                // words. The cast matters where char is signed: byte 0xE9 would be -23 and be
                // dropped as a control character.
                if (c != '\r' && c != '\n' && quint8(c) >= 0x20)
                    addBytes(QByteArray(1, c));
            }
        }
        return m_runs;
    }

private:
    void readControl()
    {
        ++m_pos;
        if (m_pos >= m_in.size())
            return;
        const char c = m_in[m_pos];
        if (isLetter(c)) {
            readControlWord();
            return;
        }
        ++m_pos;
        switch (c) {
        case '\'':
            readHexEscape();
            break;
        case '*':
            // Marks a destination that a reader may ignore if it does not know it. All of them are
            // ignored here, whatever word follows.
            m_state.skipping = true;
            break;
        case '{':
        case '}':
        case '\\':
            addBytes(QByteArray(1, c));
            break;
        case '~':
            addText(QString(QChar(0x00A0)));
            break;
        case '_':
            addText(QString(QChar(0x2011)));
            break;
        case '\r':
        case '\n':
            // A backslash before a line end means a paragraph break. With \r\n the \r gives the
            // break and run then drops the \n, so there is one break and not two.
            addText(QStringLiteral("\n"));
            break;
        default:
            // \- (optional hyphen), \: and \| leave no text, but each still
            // counts as one fallback character.
            addText({});
            break;
        }
    }

    void readHexEscape()
    {
        // For \'e9 the value is 14 * 16 + 9 = 233, which goes through the code page as one byte.
        // With fewer than two digits nothing is added, though a digit already read stays consumed.
        int value = 0;
        int digits = 0;
        while (digits < 2 && m_pos < m_in.size()) {
            const int digit = hexDigit(m_in[m_pos]);
            if (digit < 0)
                break;
            value = value * 16 + digit;
            ++digits;
            ++m_pos;
        }
        if (digits == 2)
            addBytes(QByteArray(1, char(value)));
    }

    void readControlWord()
    {
        const qsizetype start = m_pos;
        while (m_pos < m_in.size() && isLetter(m_in[m_pos]))
            ++m_pos;
        const QByteArray word = m_in.mid(start, m_pos - start);
        bool negative = false;
        if (m_pos < m_in.size() && m_in[m_pos] == '-') {
            negative = true;
            ++m_pos;
        }
        bool hasParameter = false;
        qint64 parameter = 0;
        while (m_pos < m_in.size() && isDigit(m_in[m_pos])) {
            hasParameter = true;
            // Capped at each digit, so however long the number is, neither the 64-bit product nor
            // the later conversion to int can overflow, even after the sign is applied.
            parameter = std::min<qint64>(parameter * 10 + (m_in[m_pos] - '0'),
                                         std::numeric_limits<int>::max());
            ++m_pos;
        }
        if (negative)
            parameter = -parameter;
        // One space after a control word belongs to the word; a second one is text. Thus "\b  x"
        // yields " x" in bold.
        if (m_pos < m_in.size() && m_in[m_pos] == ' ')
            ++m_pos;
        controlWord(word, hasParameter, int(parameter));
    }

    void controlWord(const QByteArray &word, bool hasParameter, int parameter)
    {
        // Tested ahead of skipping and fallback, because the raw bytes may contain braces or
        // backslashes that would upset the nesting if they were parsed.
        if (word == "bin") {
            // Binary data is skipped whole, wherever it stands.
            m_pos += std::clamp<qsizetype>(parameter, 0, m_in.size() - m_pos);
            return;
        }
        if (m_state.skipping)
            return;
        if (m_pendingFallback > 0) {
            --m_pendingFallback;
            return;
        }
        // A style word alone or with a nonzero number switches on, and zero switches off: \b and
        // \b1 start bold, \b0 ends it.
        const bool on = !hasParameter || parameter != 0;
        const auto symbol = symbolWords().constFind(word);
        if (symbol != symbolWords().cend())
            addText(QString(*symbol));
        else if (skippedDestinations().contains(word))
            m_state.skipping = true;
        else if (word == "b")
            m_state.bold = on;
        else if (word == "i")
            m_state.italic = on;
        else if (word == "ul")
            m_state.underline = on;
        else if (word == "ulnone")
            m_state.underline = false;
        else if (word == "plain")
            m_state.bold = m_state.italic = m_state.underline = false;
        else if (word == "uc")
            m_state.unicodeFallback = std::max(0, parameter);
        else if (word == "u" && hasParameter)
            addUnicode(parameter);
    }

    void addUnicode(int code)
    {
        // Values above 32767 are written as negative numbers.
        if (code < 0)
            code += 65536;
        if (code >= 0 && code <= 0xFFFF)
            appendText(QString(QChar(char16_t(code))));
        m_pendingFallback = m_state.unicodeFallback;
    }

    void addBytes(const QByteArray &bytes) { addText(fromCodePage(bytes)); }

    // Each call is one character of the document, or one fallback character
    // of the last \u escape still to be passed over.
    void addText(const QString &text)
    {
        if (m_state.skipping)
            return;
        if (m_pendingFallback > 0) {
            --m_pendingFallback;
            return;
        }
        appendText(text);
    }

    void appendText(const QString &text)
    {
        // Empty text stops here, so no run is ever empty.
        if (text.isEmpty() || m_state.skipping)
            return;
        if (!m_runs.isEmpty()) {
            RichTextRun &last = m_runs.last();
            // Text in the same style extends the last run, so neighbouring runs always differ in
            // style. Switching bold on and off again with no text between does not split a run.
            if (last.bold == m_state.bold && last.italic == m_state.italic &&
                last.underline == m_state.underline) {
                last.text += text;
                return;
            }
        }
        m_runs.append({text, m_state.bold, m_state.italic, m_state.underline});
    }

    const QByteArray &m_in;
    qsizetype m_pos = 0;
    GroupState m_state;
    QList<GroupState> m_stack;
    int m_pendingFallback = 0;
    QList<RichTextRun> m_runs;
};

} // namespace

// The temporary Parser lasts until the end of this statement, so its reference to rtf stays valid
// throughout. Input that ends inside an open group returns the runs gathered so far.
QList<RichTextRun> RichTextReader::read(const QByteArray &rtf)
{
    return Parser(rtf).run();
}

// Joins the runs without separators, as the line breaks and tabs are already in their text.
QString RichTextReader::plainText(const QByteArray &rtf)
{
    QString text;
    for (const RichTextRun &run : read(rtf))
        text += run.text;
    return text;
}
