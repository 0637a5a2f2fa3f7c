#pragma once
// A home folder of the test process's own (HOME and the XDG folders), so that tests never touch
// the user's files and parallel test processes never share one; each test gets a fresh settings
// container and an empty music folder.

#include <QString>

#include <gtest/gtest.h>

#include <ostream>

inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace Wavoret::Testing {

class TempHomeTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    static QString Home();
    static QString Music() { return Home() + QStringLiteral("/Music"); }
    // Stores a raw value in the settings container, as no part of the program would.
    static void StoreSetting(const QString &key, const QString &value);
    // An installation of throw-away values whose service and geo-location lie behind closed loopback
    // ports, in force until the test ends: nothing leaves the machine.
    void UseUnreachableService();

private:
    bool unreachableService = false;
};

// Writes text to a file, creating its folder; fails the test when it cannot.
void WriteText(const QString &path, const QByteArray &text);
QByteArray ReadBytes(const QString &path);

} // namespace Wavoret::Testing
