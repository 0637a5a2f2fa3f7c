/*
 * Keeps the state of the name box apart from the dialog's answer. Each edit updates typedName and
 * the button; only the primary click copies typedName into the answer.
 */
#include "FavlistNameDialogHelper.h"

namespace Wavoret::Shared::Views::CustomUIControls::ContentDialogs {

FavlistNameDialogHelper::FavlistNameDialogHelper(QObject *parent) : FavlistNameDialogHelper(QString(), parent) {}

// typedName starts as the old name, so confirming without an edit answers that name.
FavlistNameDialogHelper::FavlistNameDialogHelper(const QString &oldFavlistName, QObject *parent)
    // A list without a name cannot be confirmed, also when it is the old name.
    : QObject(parent), initialName(oldFavlistName), typedName(oldFavlistName),
      primaryButtonEnabled(!oldFavlistName.isEmpty())
{
}

void FavlistNameDialogHelper::favlistName_TextChanged(const QString &text)
{
    typedName = text;
    const bool enabled = !text.isEmpty();
    // The signal is sent only when the state flips: from "" to "a" it is, from "a" to "ab" not.
    if (enabled != primaryButtonEnabled) {
        primaryButtonEnabled = enabled;
        emit IsPrimaryButtonEnabledChanged();
    }
}

void FavlistNameDialogHelper::ContentDialog_PrimaryButtonClick()
{
    result = Common::DialogResult::DialogOK;
    textResult = typedName;
}

} // namespace Wavoret::Shared::Views::CustomUIControls::ContentDialogs
