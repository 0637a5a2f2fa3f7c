#pragma once
// Shows the dialogs of the views: PromptDialog and MessageDialog over the page given, one coroutine
// per dialog waiting for its answer.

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

private:
    QQmlEngine &engine;
};

} // namespace Wavoret::Shared::Views
