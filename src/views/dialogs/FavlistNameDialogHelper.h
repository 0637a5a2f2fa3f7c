#pragma once
// What the new-list and rename dialogs decide: the primary button is enabled only while the name box
// holds text (white space counts), and only the primary button answers DialogOK with the name as typed.
// Closed any other way, a dialog answers Nothing and an empty TextResult.

#include "model/enums/ApplicationEnums.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::Views::CustomUIControls::ContentDialogs {

class FavlistNameDialogHelper : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("each list-name dialog has its own")
    // What the name box starts with.
    Q_PROPERTY(QString favlistName READ FavlistName CONSTANT)
    Q_PROPERTY(bool IsPrimaryButtonEnabled READ IsPrimaryButtonEnabled NOTIFY IsPrimaryButtonEnabledChanged)

public:
    // The new-list dialog: an empty name box.
    explicit FavlistNameDialogHelper(QObject *parent = nullptr);
    // The rename dialog: the list's current name in the box.
    explicit FavlistNameDialogHelper(const QString &oldFavlistName, QObject *parent = nullptr);

    QString FavlistName() const { return initialName; }
    bool IsPrimaryButtonEnabled() const { return primaryButtonEnabled; }
    Common::DialogResult Result() const { return result; }
    QString TextResult() const { return textResult; }

public slots:
    void favlistName_TextChanged(const QString &text);
    void ContentDialog_PrimaryButtonClick();

signals:
    void IsPrimaryButtonEnabledChanged();

private:
    const QString initialName;
    QString typedName;
    bool primaryButtonEnabled;
    Common::DialogResult result = Common::DialogResult::Nothing;
    QString textResult;
};

} // namespace Wavoret::Shared::Views::CustomUIControls::ContentDialogs
