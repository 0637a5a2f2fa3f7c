#pragma once
// Fails the running test when a binding of the markup reads a property that has no change signal:
// such a binding keeps showing the first value it read. The GUI tests' entry installs it once.

#include <QString>
#include <QtGlobal>

#include <gtest/gtest.h>

namespace Wavoret::Testing {

class StaleBindingGuard {
public:
    static void Install() { previous = qInstallMessageHandler(&Handle); }

private:
    static void Handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (message.contains(QLatin1String("depends on non-NOTIFYable properties"))
            && ::testing::UnitTest::GetInstance()->current_test_info() != nullptr) {
            ADD_FAILURE() << "a binding that never updates: " << message.toStdString();
        }
        if (previous != nullptr) {
            previous(type, context, message);
        }
    }

    static inline QtMessageHandler previous = nullptr;
};

} // namespace Wavoret::Testing
