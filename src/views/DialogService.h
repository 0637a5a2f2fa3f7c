#pragma once
// Shows the dialogs of the views over the page given (the list deletion's as a MessageDialog), one
// coroutine per dialog waiting for its answer.

#include "IDialogService.h"

class QQmlEngine;

namespace Wavoret::Shared::Views {

class DialogService : public IDialogService {
public:
    explicit DialogService(QQmlEngine &engine) : engine(engine) {}

    QCoro::Task<std::optional<QString>> ShowContentDialog(QQuickItem *host, QString title, QString message,
                                                          Input input) override;
    QCoro::Task<int> ShowMessageDialog(QQuickItem *host, QString title, QString content, QStringList commands,
                                       int defaultCommandIndex, int cancelCommandIndex) override;
    QCoro::Task<Common::FinishRecordType> ShowStoredFilesDialog(
        QQuickItem *host, Controller::Stream::Streaming::StreamFilesHolder *files) override;
    QCoro::Task<std::optional<QString>> ShowFavlistNameDialog(QQuickItem *host, std::optional<QString> oldName) override;
    QCoro::Task<bool> ShowDeleteFavlistDialog(QQuickItem *host) override;

private:
    QQmlEngine &engine;
};

} // namespace Wavoret::Shared::Views
