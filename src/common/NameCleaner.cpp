/*
 * Builds file names from arbitrary text by replacing unusable characters, dropping or refusing
 * names of mere dots and blanks, and cutting to a length limit. GetFileName and GetPlainFileName
 * first clean, then cut the changeable part so that the ending or extension survives, and fall
 * back to another name when nothing usable remains. FreePath runs GetFileName with growing
 * counters until the path does not exist yet. Pieces are limited in UTF-16 units, whole names in
 * UTF-8 bytes.
 */
#include "NameCleaner.h"

#include <QDir>
#include <QFileInfo>
#include <QStringView>

namespace Wavoret::Common {

namespace {

constexpr int MAX_EXTENSION_LENGTH = 16;

bool IsWrongSymbol(QChar c)
{
    static const QString wrong = QStringLiteral("\\/:*?\"<>|");
    return wrong.contains(c) || c.category() == QChar::Other_Control;
}

// A half of a surrogate pair without its other half cannot be written as UTF-8.
bool IsLoneSurrogate(QStringView text, qsizetype i)
{
    const QChar c = text.at(i);
    if (c.isHighSurrogate()) {
        return i + 1 == text.size() || !text.at(i + 1).isLowSurrogate();
    }
    return c.isLowSurrogate() && (i == 0 || !text.at(i - 1).isHighSurrogate());
}

QString ReplaceWrongSymbols(QStringView input, const QString &replaceTo)
{
    QString result;
    result.reserve(input.size());
    for (qsizetype i = 0; i < input.size(); ++i) {
        if (IsWrongSymbol(input.at(i)) || IsLoneSurrogate(input, i)) {
            result += replaceTo;
        } else {
            result += input.at(i);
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
    // With a limit of 120 and the first half of a pair at index 119, the result has 119 units,
    // since keeping that half alone would leave a broken character.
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
        // The widths are those of UTF-8: "a" takes 1 byte, "é" 2 and "€" 3, while a surrogate pair
        // takes 4. For "aé€" and a limit of 4 bytes the result is "aé", as the third character
        // would bring the total to 6.
        const qsizetype width = code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
        if (bytes + width > maxBytes) {
            break;
        }
        bytes += width;
        i += pair ? 2 : 1;
    }
    return text.left(i);
}

// A name that starts with a dot is hidden; one that starts with a blank is easily mistaken.
QString WithoutLeadingDotsAndBlanks(const QString &name)
{
    qsizetype start = 0;
    while (start < name.size() && (name.at(start) == u'.' || name.at(start).isSpace())) {
        ++start;
    }
    return name.mid(start);
}

} // namespace

bool NameCleaner::HasNameLeft(const QString &name)
{
    return !WithoutLeadingDotsAndBlanks(name).isEmpty();
}

QString NameCleaner::GetNameWithoutWrongSymbols(const QString &inputString, const QString &replaceTo)
{
    // The replacement is the caller's, but it must not bring back what it replaces.
    const QString replacement = ReplaceWrongSymbols(replaceTo, QString());
    // A replaceTo of "/" is empty by now, so "a/b" becomes "ab"; with "_" it becomes "a_b". The
    // cut comes last, because a replacement of several characters makes the text longer.
    return CutAt(ReplaceWrongSymbols(inputString, replacement), MAX_PIECE_LENGTH);
}

QString NameCleaner::GetFileName(const QString &base, const QString &fallbackBase, const QString &ending)
{
    // Cleaning comes before stripping: "../x" turns into ".._x" and then into "_x".
    const QString kept = WithoutLeadingDotsAndBlanks(ReplaceWrongSymbols(base, QStringLiteral("_")));
    if (kept.isEmpty()) {
        const QString unnamed = QStringLiteral("unnamed");
        // The fallback goes through the same cleaning. The recursion ends after at most two
        // further calls, because "unnamed" is never stripped to nothing.
        return GetFileName(fallbackBase.isEmpty() ? unnamed : fallbackBase, unnamed, ending);
    }
    // The ending's bytes are set aside first: " (2).mp3" takes 8, which leaves 247 for the base.
    return CutToUtf8Bytes(kept, MAX_NAME_BYTES - ending.toUtf8().size()) + ending;
}

QString NameCleaner::GetPlainFileName(const QString &name, const QString &fallbackName)
{
    const QString cleaned = ReplaceWrongSymbols(name, QStringLiteral("_"));
    QString stem = cleaned;
    QString extension;
    const qsizetype dot = cleaned.lastIndexOf(u'.');
    // A dot at index 0 starts the name and not an extension. The length counts the dot, so an
    // extension has at most 15 characters after it; a longer one is treated as part of the stem
    // and may be cut.
    if (dot > 0 && cleaned.size() - dot <= MAX_EXTENSION_LENGTH) {
        stem = cleaned.left(dot);
        extension = cleaned.mid(dot);
    }
    const QString plain = CutToUtf8Bytes(stem, MAX_NAME_BYTES - extension.toUtf8().size()) + extension;
    // Unlike GetFileName, this keeps leading dots when something else follows them: ".png" stays
    // ".png".
    if (HasNameLeft(plain)) {
        return plain;
    }
    const QString fallback = QStringLiteral("unnamed");
    // Comparing with name keeps a fallback that was just refused from being tried again.
    return fallbackName.isEmpty() || fallbackName == name ? fallback : GetPlainFileName(fallbackName, fallback);
}

QString NameCleaner::FreePath(const QString &folder, const QString &base, const QString &ending)
{
    const QDir dir(folder);
    // The first try carries no number, so copies start at " (2)". No file is created here: a
    // second call made before the caller creates it gives the same path.
    for (int counter = 1;; ++counter) {
        const QString copy = counter == 1 ? QString() : QStringLiteral(" (%1)").arg(counter);
        // The counter is part of the ending, which is not cut. In the base, a long name could lose
        // it, and the loop would try the same path forever.
        const QString candidate = dir.filePath(GetFileName(base, QString(), copy + ending));
        if (!QFileInfo::exists(candidate)) {
            return candidate;
        }
    }
}

QString NameCleaner::FreePath(const QString &path)
{
    const QFileInfo info(path);
    // Only the last suffix counts as the ending: for "a.tar.gz" the first copy is "a.tar (2).gz".
    const QString suffix = info.suffix().isEmpty() ? QString() : u'.' + info.suffix();
    return FreePath(info.path(), info.completeBaseName(), suffix);
}

} // namespace Wavoret::Common
