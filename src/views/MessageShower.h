#pragma once
// A message dialog with one or two commands over a page, for the pages that ask the user to choose.

#include "IDialogService.h"

#include <QPointer>
#include <QQuickItem>

namespace Wavoret::Shared::Views {

class MessageShower {
public:
    // host: the page the dialog is shown over.
    MessageShower(IDialogService &dialogs, QQuickItem *host) : dialogs(dialogs), host(host) {}

    // Without command1Text a one-button dialog. Yields the index of the command chosen (0 or 1), the
    // default command's when the dialog is dismissed.
    QCoro::Task<int> ShowMessageDialog(QString title, QString content, QString command0Text, QString command1Text,
                                       int defaultCommandIndex);

private:
    IDialogService &dialogs;
    QPointer<QQuickItem> host;
};

} // namespace Wavoret::Shared::Views
