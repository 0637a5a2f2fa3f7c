/*
 * Turns a pinned station or podcast into a desktop entry on disk and back out again, with no state
 * besides the files themselves. FilePath is the gate: it gives an empty path for a kind or id it
 * refuses, and Write, Remove and Exists stop on that before they touch the disk. Write then stores
 * what Content builds, where the command line is escaped twice, first as an Exec argument and then
 * as an entry value.
 */
#include "DesktopLaunchers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>
#include <utility>

namespace Wavoret::Platform {

namespace {

const QString RADIO = QStringLiteral("radio");
const QString PODCAST = QStringLiteral("podcast");

// The ranges are spelled out because QChar's own letter test also accepts letters outside ASCII. A
// slash never passes, so an id cannot lead out of the launcher folder.
bool IsIdCharacter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'-' ||
           c == u'_' || c == u'.';
}

// A string value of a desktop entry: one line, backslashes doubled.
QString EntryValue(const QString &text)
{
    QString value;
    // A line break in a name becomes a backslash and a letter, so it cannot start a new key in the
    // entry; control characters without an escape here are dropped.
    for (const QChar c : text) {
        if (c == u'\\')
            value += QStringLiteral("\\\\");
        else if (c == u'\n')
            value += QStringLiteral("\\n");
        else if (c == u'\t')
            value += QStringLiteral("\\t");
        else if (c == u'\r')
            value += QStringLiteral("\\r");
        else if (c.category() != QChar::Other_Control)
            value += c;
    }
    return value;
}

// One argument of an Exec line: quoted when it holds a reserved character, "%" doubled (field codes).
QString ExecArgument(const QString &argument)
{
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    QString quoted = argument;
    quoted.replace(u'%', QStringLiteral("%%"));
    // An empty argument must not take this shortcut: it goes on to become "", which still counts
    // as an argument.
    if (!argument.isEmpty() && std::none_of(argument.begin(), argument.end(), [](QChar c) { return reserved.contains(c); }))
        return quoted;
    QString inner;
    for (const QChar c : std::as_const(quoted)) {
        // Even inside quotes these four need a backslash: a$b becomes "a\$b" here and "a\\$b" once
        // EntryValue has doubled it.
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            inner += u'\\';
        inner += c;
    }
    return u'"' + inner + u'"';
}

} // namespace

bool DesktopLaunchers::IsPlainId(const QString &id)
{
    // "-reverse" would be an option of Qt's wherever the id stands alone on a command line
    return !id.isEmpty() && id.size() <= MAX_ID_LENGTH && !id.startsWith(u'-') &&
           std::all_of(id.begin(), id.end(), IsIdCharacter) &&
           !std::all_of(id.begin(), id.end(), [](QChar c) { return c == u'.'; });
}

QString DesktopLaunchers::Folder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/applications");
}

QString DesktopLaunchers::FilePath(const QString &kind, const QString &id)
{
    if ((kind != RADIO && kind != PODCAST) || !IsPlainId(id))
        return {};
    return Folder() + QStringLiteral("/wavoret-") + kind + u'-' + id + QStringLiteral(".desktop");
}

QString DesktopLaunchers::Program()
{
    const QString own = QCoreApplication::applicationFilePath();
    return QFileInfo(own).fileName() == QLatin1String("wavoret") ? own : QStringLiteral("wavoret");
}

QByteArray DesktopLaunchers::Content(const Launcher &launcher, const QString &program)
{
    // A launcher without a name is not shown by the desktop.
    const QString name = launcher.Name.trimmed().isEmpty() ? launcher.Id : launcher.Name;
    // The value is a string too: the quoting's backslashes are doubled once more.
    const QString exec =
        ExecArgument(program) + u' ' + ExecArgument(QStringLiteral("--") + launcher.Kind + u'=' + launcher.Id);
    // Both values go in through one arg call, which substitutes in a single pass: a name holding
    // "%2" stays as it is, while chained calls would put the command there.
    QString text = QStringLiteral("[Desktop Entry]\n"
                                  "Type=Application\n"
                                  "Version=1.5\n"
                                  "Name=%1\n"
                                  "Exec=%2\n"
                                  "Terminal=false\n")
                       .arg(EntryValue(name), EntryValue(exec));
    if (!launcher.Icon.isEmpty())
        text += QStringLiteral("Icon=") + EntryValue(launcher.Icon) + u'\n';
    return text.toUtf8();
}

bool DesktopLaunchers::Write(const Launcher &launcher)
{
    const QString path = FilePath(launcher.Kind, launcher.Id);
    if (path.isEmpty() || !QDir().mkpath(Folder()))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The result needs no check here: QSaveFile remembers a failed write, and commit then returns
    // false and leaves an older launcher untouched.
    file.write(Content(launcher));
    return file.commit();
}

bool DesktopLaunchers::Remove(const QString &kind, const QString &id)
{
    const QString path = FilePath(kind, id);
    return !path.isEmpty() && QFile::remove(path);
}

bool DesktopLaunchers::Exists(const QString &kind, const QString &id)
{
    const QString path = FilePath(kind, id);
    return !path.isEmpty() && QFileInfo(path).isFile();
}

} // namespace Wavoret::Platform
