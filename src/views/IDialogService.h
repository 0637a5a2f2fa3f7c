#pragma once
// The one way the views show a dialog and wait for the user's answer without blocking the user
// interface thread. DialogService shows them; tests put a fake in its place.

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>

#include <optional>

class QQuickItem;

namespace Wavoret::Shared::Views {

class IDialogService {
public:
    enum class Input { None, Text, Password };

    virtual ~IDialogService() = default;

    // Over host (a page), at most as wide as host: the title, the message and, with input, a box below
    // it; the button OK, and Cancel with input. Yields the box's text after OK (empty text without a
    // box), nothing after Cancel or any other way of closing.
    virtual QCoro::Task<std::optional<QString>> ShowContentDialog(QQuickItem *host, QString title, QString message,
                                                                  Input input) = 0;
    // Over host: the title, the content and one button per command, the default one first in focus.
    // Yields the index of the command chosen; cancelCommandIndex when the dialog is dismissed.
    virtual QCoro::Task<int> ShowMessageDialog(QQuickItem *host, QString title, QString content, QStringList commands,
                                               int defaultCommandIndex, int cancelCommandIndex) = 0;
};

} // namespace Wavoret::Shared::Views
