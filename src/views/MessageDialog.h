#pragma once
// A dialog with a title, a text and one button per command; the default command has the focus, so
// Enter chooses it.

#include "MarkupDialog.h"

#include <QStringList>

#include <optional>

namespace Wavoret::Shared::Views {

class MessageDialog : public Wavoret::Shared::Views::MarkupDialog {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the dialog service")
    Q_PROPERTY(QString Content READ Content CONSTANT)
    Q_PROPERTY(QStringList Commands READ Commands CONSTANT)
    Q_PROPERTY(int DefaultCommandIndex READ DefaultCommandIndex CONSTANT)

public:
    MessageDialog(QQmlEngine &engine, QString title, QString content, QStringList commands, int defaultCommandIndex);

    // The index of the command chosen; nothing when the dialog was dismissed or could not be shown.
    QCoro::Task<std::optional<int>> ShowAsync(QQuickItem *host);

    QString Content() const { return content; }
    QStringList Commands() const { return commands; }
    int DefaultCommandIndex() const { return defaultCommandIndex; }

public slots:
    // Closes the dialog; an index outside the commands chooses none.
    void CommandInvoked(int index);

private:
    const QString content;
    const QStringList commands;
    const int defaultCommandIndex;
    std::optional<int> chosen;
};

} // namespace Wavoret::Shared::Views
