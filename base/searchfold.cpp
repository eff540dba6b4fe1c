#include "base/searchfold.h"

#include "base/codepage.h"

#include <QRegularExpression>
#include <algorithm>
#include <array>

namespace {

// Letters that no decomposition takes apart but a user types plainly.
QString spellOut(QChar ch)
{
    switch (ch.unicode()) {
    case 0x00DF: // sharp s
        return QStringLiteral("ss");
    case 0x00C6:
    case 0x00E6:
        return QStringLiteral("ae");
    case 0x0152:
    case 0x0153:
        return QStringLiteral("oe");
    case 0x00D8:
    case 0x00F8:
        return QStringLiteral("o");
    case 0x00D0:
    case 0x00F0:
        return QStringLiteral("d");
    default:
        return QString(ch);
    }
}

bool isMark(QChar ch)
{
    const QChar::Category category = ch.category();
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
           category == QChar::Mark_Enclosing;
}

// Each byte's folded form, worked out once; most are one character.
struct ByteFolds {
    std::array<QString, 256> folded;
    ByteFolds()
    {
        for (int byte = 0; byte < 256; ++byte) {
            QString &one = folded[std::size_t(byte)];
            one = SearchFold::fold(fromCodePage(QByteArray(1, char(byte))));
            Q_ASSERT(one.size() <= SearchFold::MostPerByte);
        }
    }
};

const ByteFolds &byteFolds()
{
    static const ByteFolds folds;
    return folds;
}

} // namespace

QString SearchFold::fold(const QString &text)
{
    const bool plain =
        std::all_of(text.begin(), text.end(), [](QChar ch) { return ch.unicode() < 0x80; });
    if (plain)
        return text.toCaseFolded();
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString folded;
    folded.reserve(decomposed.size());
    for (const QChar ch : decomposed) {
        if (!isMark(ch))
            folded += spellOut(ch);
    }
    return folded.toCaseFolded();
}

QStringList SearchFold::words(const QString &typed)
{
    return fold(typed).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

char16_t *SearchFold::foldCodePage(char16_t *out, QByteArrayView bytes)
{
    qsizetype end = bytes.size();
    while (end > 0 && bytes[end - 1] == ' ')
        --end;
    const ByteFolds &folds = byteFolds();
    for (qsizetype i = 0; i < end; ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte < 0x80) {
            *out++ = (byte >= 'A' && byte <= 'Z') ? char16_t(byte + ('a' - 'A')) : char16_t(byte);
        } else {
            const QString &folded = folds.folded[byte];
            out = std::copy(folded.utf16(), folded.utf16() + folded.size(), out);
        }
    }
    return out;
}

void SearchFold::appendCodePage(QString &folded, QByteArrayView bytes)
{
    const qsizetype at = folded.size();
    folded.resize(at + bytes.size() * MostPerByte);
    auto *start = reinterpret_cast<char16_t *>(folded.data()) + at;
    folded.truncate(at + (foldCodePage(start, bytes) - start));
}

bool SearchFold::containsAll(QStringView folded, const QStringList &words)
{
    return std::all_of(words.begin(), words.end(),
                       [folded](const QString &word) { return folded.contains(word); });
}
