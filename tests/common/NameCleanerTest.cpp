/*
 * Checks how arbitrary text becomes a file name, by running tables of inputs through three static
 * functions and comparing the results exactly. Two of them, GetPlainFileName and GetFileName,
 * return whole names, so their results also go through ExpectPlain, which holds the rules for any
 * finished name. GetNameWithoutWrongSymbols returns a piece that is still to be joined into a
 * name, so a result such as ".." is allowed there. The lengths in the tables are chosen to land on
 * either side of the byte limit.
 */
#include "common/NameCleaner.h"

#include "TempHome.h"

#include <QDir>

#include <vector>

using Wavoret::Common::NameCleaner;

namespace {

// What every name made from outside text must be: one plain entry inside its folder.
void ExpectPlain(const QString &name)
{
    SCOPED_TRACE(name.toStdString());
    EXPECT_FALSE(name.isEmpty());
    EXPECT_NE(name, QStringLiteral("."));
    EXPECT_NE(name, QStringLiteral(".."));
    EXPECT_FALSE(name.contains(u'/'));
    EXPECT_FALSE(name.contains(u'\\'));
    // The category covers the C1 range and DEL as well as the codes below 0x20, so U+0085 is
    // caught too.
    for (const QChar c : name) {
        EXPECT_NE(c.category(), QChar::Other_Control) << "control character " << int(c.unicode());
    }
    // The limit counts UTF-8 bytes, not QChars. The round trip fails on half a surrogate pair,
    // because toUtf8 replaces it and the text read back then differs.
    const QByteArray bytes = name.toUtf8();
    EXPECT_LE(bytes.size(), NameCleaner::MAX_NAME_BYTES);
    EXPECT_EQ(QString::fromUtf8(bytes), name) << "a character was cut in half";
    // QDir::filePath returns an absolute name unchanged, so a name that starts at the root would
    // give another parent folder here.
    const QString folder = QStringLiteral("/music/Wavoret Recorded Music");
    EXPECT_EQ(QFileInfo(QDir(folder).filePath(name)).absolutePath(), folder);
}

} // namespace

TEST(NameCleaner, HostileNamesBecomePlainFileNames)
{
    struct Case {
        QString input;
        QString expected;  // null: only the invariants are checked
    };
    const QString longStem(300, u'a');
    // Each bad character becomes one underscore, so "\r\t" gives two, while dots stay unless
    // nothing else is left. Cut stems keep a short extension: 251 + 4 is 255 bytes, and 125
    // characters of 2 bytes + 4 is 254, where one more would make 256. Likewise 63 emoji take 252
    // bytes and a 64th would not fit. The explicit length 8 keeps the text behind the NUL.
    const std::vector<Case> cases = {
        {"Artist - Title.mp3", "Artist - Title.mp3"},
        {"../../../etc/passwd", ".._.._.._etc_passwd"},
        {"/etc/passwd", "_etc_passwd"},
        {"..\\..\\boot.ini", ".._.._boot.ini"},
        {"..", "fallback.mp3"},
        {".", "fallback.mp3"},
        {"...", "fallback.mp3"},
        {" . ", "fallback.mp3"},
        {"", "fallback.mp3"},
        {QString::fromUtf8("nul\0byte", 8), "nul_byte"},
        {"new\nline\r\ttab\x7f", "new_line__tab_"},
        {QString::fromUtf16(u"c1\u0085control"), "c1_control"},
        {"AC/DC: Live?", "AC_DC_ Live_"},
        {"a<b>c|d\"e*f", "a_b_c_d_e_f"},
        {longStem + ".mp3", QString(251, u'a') + ".mp3"},
        {QString(200, QChar(0xE9)) + ".mp3", QString(125, QChar(0xE9)) + ".mp3"},
        {QString::fromUtf16(u"😀").repeated(100), QString::fromUtf16(u"😀").repeated(63)},
        {"a." + QString(300, u'b'), {}},  // an "extension" that long is part of the name
        {"Ünïcödé Stätiön ✓", "Ünïcödé Stätiön ✓"},
        {QString(1, QChar(0xD83D)) + "half" + QChar(0xDE00) + ".mp3", "_half_.mp3"},  // halves of a pair
    };
    for (const Case &c : cases) {
        const QString name = NameCleaner::GetPlainFileName(c.input, QStringLiteral("fallback.mp3"));
        ExpectPlain(name);
        if (!c.expected.isNull()) {
            EXPECT_EQ(name, c.expected) << "from " << c.input.toStdString();
        }
    }
    // The fallback is cleaned by the same rules as the input. When it has nothing usable either,
    // the fixed name "unnamed" is the last resort.
    EXPECT_EQ(NameCleaner::GetPlainFileName(QStringLiteral(".."), QStringLiteral("../..")), QStringLiteral(".._.."));
    EXPECT_EQ(NameCleaner::GetPlainFileName(QStringLiteral(".."), QStringLiteral("..")), QStringLiteral("unnamed"));
}

TEST(NameCleaner, PiecesLoseTheSymbolsFileNamesMayNotHold)
{
    struct Case {
        QString input;
        QString replaceTo;
        QString expected;
    };
    // MAX_PIECE_LENGTH counts UTF-16 units. In the last case one unit is still free but the emoji
    // needs two, so the whole pair is dropped and the piece ends one short of the limit.
    const std::vector<Case> cases = {
        {"AC/DC: Live?", "_", "AC_DC_ Live_"},
        {"AC/DC: Live?", "", "ACDC Live"},
        {"a\\b/c:d*e?f\"g<h>i|j", "-", "a-b-c-d-e-f-g-h-i-j"},
        {"tab\there", "", "tabhere"},
        {"a/b", "/", "ab"},  // a replacement cannot bring a separator back
        {"..", "", ".."},    // a piece is joined into a name, which is checked whole
        {QString(500, u'x'), "", QString(NameCleaner::MAX_PIECE_LENGTH, u'x')},
        {QString(NameCleaner::MAX_PIECE_LENGTH - 1, u'x') + QString::fromUtf16(u"😀"), "",
         QString(NameCleaner::MAX_PIECE_LENGTH - 1, u'x')},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(NameCleaner::GetNameWithoutWrongSymbols(c.input, c.replaceTo), c.expected)
            << c.input.toStdString() << " with \"" << c.replaceTo.toStdString() << '"';
    }
}

TEST(NameCleaner, WholeNamesFitTheirBytesWithTheirEnding)
{
    const QString cjk = QString::fromUtf16(u"\u6b4c").repeated(200);  // 3 bytes each: 600
    const QString emoji = QString::fromUtf16(u"\U0001F600");            // 4 bytes, a surrogate pair
    const QString marker = QStringLiteral("bXAzZG93bmxvYWRpbmc=");
    struct Case {
        QString base;
        QString fallback;
        QString ending;
        QString expected;
    };
    // The ending is kept whole and the base gives way. With ".mp3" 251 bytes remain, so 83
    // characters of 3 bytes (249) fit; " (2).mp3" leaves 247, room for 82 (246); "_2" and the
    // 20-character marker leave 233, room for 77 (231). Leading dots and spaces are dropped from
    // base and fallback alike, but a tab has become an underscore and stays.
    const std::vector<Case> cases = {
        {"Artist - Title", "Station", ".mp3", "Artist - Title.mp3"},
        {cjk, "Station", ".mp3", cjk.left(83) + ".mp3"},
        {cjk, "Station", " (2).mp3", cjk.left(82) + " (2).mp3"},
        {cjk, "", "_2" + marker, cjk.left(77) + "_2" + marker},
        // a character of 4 bytes that does not fit goes whole
        {QString(250, u'a') + emoji, "", ".mp3", QString(250, u'a') + ".mp3"},
        {QString(247, u'a') + emoji, "", ".mp3", QString(247, u'a') + emoji + ".mp3"},
        {QString(248, u'a') + emoji + emoji, "", " (2).mp3", QString(247, u'a') + " (2).mp3"},
        {QString(255, u'x'), "", " (12).mp3", QString(246, u'x') + " (12).mp3"},
        {"........tmpevil - ....escape", "Station", ".mp3", "tmpevil - ....escape.mp3"},
        {".hidden", "Station", ".aac", "hidden.aac"},
        {" \t name", "Station", ".mp3", "_ name.mp3"},
        {". . .", "Station", ".mp3", "Station.mp3"},
        {"", "Station", ".mp3", "Station.mp3"},
        {"", "", ".mp3", "unnamed.mp3"},
        {"...", ". ..", " (3).mp3", "unnamed (3).mp3"},
        {"", ".Hidden Station", ".mp3", "Hidden Station.mp3"},
        {"a/b\\c", "", ".mp3", "a_b_c.mp3"},
        {QString(1, QChar(0xD800)) + "lone" + QChar(0xDC00), "", ".mp3", "_lone_.mp3"},
    };
    for (const Case &c : cases) {
        const QString name = NameCleaner::GetFileName(c.base, c.fallback, c.ending);
        ExpectPlain(name);
        // Stricter than ExpectPlain, since GetPlainFileName may return a name with leading dots,
        // such as ".._.._boot.ini".
        EXPECT_FALSE(name.startsWith(u'.') || name.startsWith(u' ')) << name.toStdString();
        EXPECT_EQ(name, c.expected) << "from " << c.base.toStdString();
    }
}
