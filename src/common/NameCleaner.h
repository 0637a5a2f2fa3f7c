#pragma once
// Turns outside text (station names, artists, titles, episode and image names) into file names that
// stay inside their folder.

#include <QString>

namespace Wavoret::Common {

class NameCleaner {
public:
    // The longest piece kept, in characters: pieces are joined into a name, which is bounded again.
    static constexpr int MAX_PIECE_LENGTH = 120;
    // The longest file name that the file systems we write to accept, in UTF-8 bytes.
    static constexpr int MAX_NAME_BYTES = 255;

    // A piece of a file name: every character that a file name may not hold (\ / : * ? " < > | and
    // control characters) replaced by replaceTo, cut to MAX_PIECE_LENGTH characters.
    static QString GetNameWithoutWrongSymbols(const QString &inputString, const QString &replaceTo);

    // True when name holds something besides dots and blanks.
    static bool HasNameLeft(const QString &name);

    // A whole file name: base, made from outside text, followed by ending, our own (" (2)", an
    // extension, a marker), which is kept as it is. The base is cleaned, loses its leading dots and
    // blanks (no hidden files) and is cut on a character boundary so that the whole name fits
    // MAX_NAME_BYTES; when nothing is left of it, fallbackBase is used the same way, and "unnamed"
    // when nothing is left of that either.
    static QString GetFileName(const QString &base, const QString &fallbackBase, const QString &ending);

    // A whole file name: cleaned as a piece, cut to MAX_NAME_BYTES keeping a short extension, and
    // fallbackName when nothing usable is left (empty, or only dots and blanks).
    static QString GetPlainFileName(const QString &name, const QString &fallbackName);

    // A free path in folder for base + ending: that name, or base + " (2)", " (3)", … + ending,
    // each cut to fit a file name as GetFileName cuts it.
    static QString FreePath(const QString &folder, const QString &base, const QString &ending);
    // The same for the name of path, its extension as the ending.
    static QString FreePath(const QString &path);
};

} // namespace Wavoret::Common
