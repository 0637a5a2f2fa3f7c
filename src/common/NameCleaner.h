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

    // A whole file name: cleaned as a piece, cut to MAX_NAME_BYTES keeping a short extension, and
    // fallbackName when nothing usable is left (empty, or only dots and blanks).
    static QString GetPlainFileName(const QString &name, const QString &fallbackName);
};

} // namespace Wavoret::Common
