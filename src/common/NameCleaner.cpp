#include "NameCleaner.h"

#include <QStringView>

namespace Wavoret::Common {

namespace {

constexpr int MAX_EXTENSION_LENGTH = 16;

bool IsWrongSymbol(QChar c)
{
    static const QString wrong = QStringLiteral("\\/:*?\"<>|");
    return wrong.contains(c) || c.category() == QChar::Other_Control;
}

QString ReplaceWrongSymbols(QStringView input, const QString &replaceTo)
{
    QString result;
    result.reserve(input.size());
    for (const QChar c : input) {
        if (IsWrongSymbol(c)) {
            result += replaceTo;
        } else {
            result += c;
        }
    }
    return result;
}

// The first `limit` UTF-16 units, one fewer when the cut would split a surrogate pair.
QString CutAt(const QString &text, qsizetype limit)
{
    if (text.size() <= limit) {
        return text;
    }
    if (limit > 0 && text.at(limit - 1).isHighSurrogate()) {
        --limit;
    }
    return text.left(limit);
}

// The longest start of text, whole code points only, that needs at most maxBytes in UTF-8.
QString CutToUtf8Bytes(const QString &text, qsizetype maxBytes)
{
    qsizetype bytes = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        const bool pair = text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        const char32_t code = pair ? QChar::surrogateToUcs4(text.at(i), text.at(i + 1)) : text.at(i).unicode();
        const qsizetype width = code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
        if (bytes + width > maxBytes) {
            break;
        }
        bytes += width;
        i += pair ? 2 : 1;
    }
    return text.left(i);
}

bool HasNameLeft(const QString &name)
{
    for (const QChar c : name) {
        if (c != u'.' && !c.isSpace()) {
            return true;
        }
    }
    return false;
}

} // namespace

QString NameCleaner::GetNameWithoutWrongSymbols(const QString &inputString, const QString &replaceTo)
{
    // The replacement is the caller's, but it must not bring back what it replaces.
    const QString replacement = ReplaceWrongSymbols(replaceTo, QString());
    return CutAt(ReplaceWrongSymbols(inputString, replacement), MAX_PIECE_LENGTH);
}

QString NameCleaner::GetPlainFileName(const QString &name, const QString &fallbackName)
{
    const QString cleaned = ReplaceWrongSymbols(name, QStringLiteral("_"));
    QString stem = cleaned;
    QString extension;
    const qsizetype dot = cleaned.lastIndexOf(u'.');
    if (dot > 0 && cleaned.size() - dot <= MAX_EXTENSION_LENGTH) {
        stem = cleaned.left(dot);
        extension = cleaned.mid(dot);
    }
    const QString plain = CutToUtf8Bytes(stem, MAX_NAME_BYTES - extension.toUtf8().size()) + extension;
    if (HasNameLeft(plain)) {
        return plain;
    }
    const QString fallback = QStringLiteral("unnamed");
    return fallbackName.isEmpty() || fallbackName == name ? fallback : GetPlainFileName(fallbackName, fallback);
}

} // namespace Wavoret::Common
