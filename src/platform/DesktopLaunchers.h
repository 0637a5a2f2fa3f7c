#pragma once
// Launchers on the desktop in place of start-screen tiles: one desktop entry per pinned station or
// podcast, "$XDG_DATA_HOME/applications/wavoret-<kind>-<id>.desktop", that starts the program with
// "--<kind>=<id>", one argument, so that no id is read as an option of its own. The id names a file
// and reaches a command line, so only plain ids are taken.
//
// Files are written whole (QSaveFile); used on any one thread at a time.

#include <QString>

namespace Wavoret::Platform {

class DesktopLaunchers {
public:
    // The longest id taken.
    static constexpr int MAX_ID_LENGTH = 128;

    struct Launcher {
        QString Kind;  // "radio" or "podcast"
        QString Id;
        QString Name;
        // An icon name of the theme or the absolute path of a picture.
        QString Icon;
    };

    // Letters and digits of ASCII, "-", "_" and ".", at most MAX_ID_LENGTH, not dots alone, not
    // starting with "-".
    static bool IsPlainId(const QString &id);

    // The folder the desktop reads launchers from.
    static QString Folder();
    // Empty for an unknown kind or an id that is not plain.
    static QString FilePath(const QString &kind, const QString &id);
    // The program the launchers start: this one when it is a wavoret binary, else "wavoret" from PATH.
    static QString Program();

    // The whole entry that Write stores, starting program.
    static QByteArray Content(const Launcher &launcher, const QString &program = Program());
    // False for a kind or id that cannot be a launcher, or when the file could not be written.
    static bool Write(const Launcher &launcher);
    // False when there was none or it could not be removed.
    static bool Remove(const QString &kind, const QString &id);
    static bool Exists(const QString &kind, const QString &id);
};

} // namespace Wavoret::Platform
