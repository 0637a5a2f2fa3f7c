#pragma once
// The warnings Qt prints while it lives (the log's own trouble among them), to count in a test.

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <mutex>

namespace Wavoret::Testing {

class MessageCapture {
public:
    MessageCapture()
    {
        {
            std::lock_guard lock(mutex);
            messages.clear();
        }
        previous = qInstallMessageHandler(&MessageCapture::Handle);
    }
    ~MessageCapture() { qInstallMessageHandler(previous); }
    MessageCapture(const MessageCapture &) = delete;
    MessageCapture &operator=(const MessageCapture &) = delete;

    // How many messages contain text.
    static int Count(const QString &text)
    {
        std::lock_guard lock(mutex);
        return static_cast<int>(messages.filter(text).size());
    }

private:
    static void Handle(QtMsgType type, const QMessageLogContext &, const QString &message)
    {
        if (type >= QtWarningMsg) {
            std::lock_guard lock(mutex);
            messages << message;
        }
    }

    static inline std::mutex mutex;
    static inline QStringList messages;
    QtMessageHandler previous = nullptr;
};

} // namespace Wavoret::Testing
