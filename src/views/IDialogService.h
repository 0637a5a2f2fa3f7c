#pragma once
// The one way the views show a dialog and wait for the user's answer without blocking the user
// interface thread. DialogService shows them; tests put a fake in its place.

#include "model/enums/ApplicationEnums.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>

#include <optional>

class QQuickItem;

namespace Wavoret::Controller::Stream::Streaming {
class StreamFilesHolder;
}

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

    // The content dialogs. A fake that does not answer them closes them unanswered.

    // What a stopping recording holds, with a check box to keep its continuous file: after the
    // primary button SAVE_CONTINUE with the box checked, DO_NOT_SAVE_CONTINUE without; UNSET (the
    // recording goes on) after any other way of closing. files outlives the dialog.
    virtual QCoro::Task<Common::FinishRecordType> ShowStoredFilesDialog(
        QQuickItem *, Controller::Stream::Streaming::StreamFilesHolder *)
    {
        co_return Common::FinishRecordType::UNSET;
    }
    // The name of a new list (without oldName) or a list's new name (the box starts with oldName):
    // the name as typed after the primary button, which is enabled only while the box holds text;
    // nothing after any other way of closing.
    virtual QCoro::Task<std::optional<QString>> ShowFavlistNameDialog(QQuickItem *, std::optional<QString>)
    {
        co_return std::nullopt;
    }
    // Whether the user confirmed the deletion of a list.
    virtual QCoro::Task<bool> ShowDeleteFavlistDialog(QQuickItem *) { co_return false; }
};

} // namespace Wavoret::Shared::Views
