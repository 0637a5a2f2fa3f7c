// The answers of the list-name and stored-files dialogs: what the caller reads after the dialog has
// closed, and when the list-name dialogs let the user confirm.

#include "TempHome.h"
#include "views/dialogs/FavlistNameDialogHelper.h"
#include "views/dialogs/SaveStoredFilesDialogHelper.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace Wavoret::Testing {
namespace {

using Common::DialogResult;
using Common::FinishRecordType;
using Shared::Views::CustomUIControls::ContentDialogs::FavlistNameDialogHelper;
using Shared::Views::CustomUIControls::ContentDialogs::SaveStoredFilesDialogHelper;

// The rename dialog for an old name, the new-list dialog without one.
std::unique_ptr<FavlistNameDialogHelper> Open(const std::optional<QString> &oldName)
{
    // Asks whether there is an old name, not whether it has text: an optional holding a null
    // QString still opens the rename dialog, which the last case needs.
    return oldName ? std::make_unique<FavlistNameDialogHelper>(*oldName) : std::make_unique<FavlistNameDialogHelper>();
}

// One run of a dialog: how it is opened, what is typed, how it is closed, and the four answers
// expected after that.
struct NameCase {
    const char *what;
    std::optional<QString> oldName;
    // Each entry is the whole text of the box after an edit, not the characters added; an empty
    // list leaves the box untouched.
    QStringList typed;
    bool confirmed; // closed with the primary button, else any other way
    bool enabled;
    // Counts changes of the button's state, not edits: " Rock " followed by " Rock  " is two edits
    // but one change, from disabled to enabled.
    int enabledChanges;
    DialogResult result;
    QString textResult;
};

TEST(FavlistNameDialogHelperTest, OnlyAConfirmedNameIsAnsweredAndOnlyWhileTheBoxHoldsText)
{
    // Serves as old name and as expected answer, since a rename confirmed without typing answers
    // the old name.
    const QString jazz = QStringLiteral("Jazz");
    const NameCase cases[] = {
        {"new list, closed as opened", std::nullopt, {}, false, false, 0, DialogResult::Nothing, {}},
        {"new list, one space confirmed", std::nullopt, {QStringLiteral(" ")}, true, true, 1, DialogResult::DialogOK,
         QStringLiteral(" ")},
        {"new list, typed and cleared", std::nullopt, {QStringLiteral("J"), QString()}, false, false, 2,
         DialogResult::Nothing, {}},
        {"new list, typed and closed", std::nullopt, {QStringLiteral("Rock")}, false, true, 1, DialogResult::Nothing, {}},
        {"new list, typed as is", std::nullopt, {QStringLiteral(" Rock "), QStringLiteral(" Rock  ")}, true, true, 1,
         DialogResult::DialogOK, QStringLiteral(" Rock  ")},
        {"rename, confirmed unchanged", jazz, {}, true, true, 0, DialogResult::DialogOK, jazz},
        {"rename, changed and closed", jazz, {QStringLiteral("Blues")}, false, true, 0, DialogResult::Nothing, {}},
        {"rename, cleared", jazz, {QString()}, false, false, 1, DialogResult::Nothing, {}},
        {"rename, cleared and retyped", jazz, {QString(), QStringLiteral("B")}, true, true, 2, DialogResult::DialogOK,
         QStringLiteral("B")},
        // a list cannot be renamed to nothing, even when it has no name yet
        {"rename of a list without name", QString(), {}, false, false, 0, DialogResult::Nothing, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const auto dialog = Open(c.oldName);
        EXPECT_EQ(dialog->FavlistName(), c.oldName.value_or(QString()));
        // The spy is attached after construction, so the state a dialog opens with is not counted:
        // a rename of "Jazz" is enabled from the start and still expects 0 changes.
        QSignalSpy changes(dialog.get(), &FavlistNameDialogHelper::IsPrimaryButtonEnabledChanged);
        for (const QString &text : c.typed) {
            // Calls the handler the text box would call, so no window or box is needed.
            dialog->favlistName_TextChanged(text);
        }
        EXPECT_EQ(dialog->IsPrimaryButtonEnabled(), c.enabled);
        EXPECT_EQ(changes.count(), c.enabledChanges);
        // Any other way of closing calls nothing on the helper, so the answers must already be
        // right without a call: Nothing and an empty text, even after "Rock" was typed.
        if (c.confirmed) {
            dialog->ContentDialog_PrimaryButtonClick();
        }
        EXPECT_EQ(dialog->Result(), c.result);
        EXPECT_EQ(dialog->TextResult(), c.textResult);
    }
}

TEST(SaveStoredFilesDialogHelperTest, OnlyACheckedBoxKeepsTheRecordingAndOnlyTheConfirmationStopsIt)
{
    // No check state stands for a dialog closed without its primary button. The partial state is
    // listed because a test for "not unchecked" would wrongly save there.
    const std::pair<std::optional<Qt::CheckState>, FinishRecordType> cases[] = {
        {std::nullopt, FinishRecordType::UNSET},
        {Qt::Checked, FinishRecordType::SAVE_CONTINUE},
        {Qt::Unchecked, FinishRecordType::DO_NOT_SAVE_CONTINUE},
        {Qt::PartiallyChecked, FinishRecordType::DO_NOT_SAVE_CONTINUE},
    };
    for (const auto &[checkBox, result] : cases) {
        // Qt::CheckState is an unscoped enum and goes into std::to_string as its number, so a
        // failure with the box checked reads "check state 2".
        SCOPED_TRACE(checkBox ? "confirmed with check state " + std::to_string(*checkBox) : "closed otherwise");
        SaveStoredFilesDialogHelper dialog;
        // Without the click the result must stay UNSET, which the caller can tell from both
        // confirmed answers.
        if (checkBox) {
            dialog.ContentDialog_PrimaryButtonClick(*checkBox);
        }
        EXPECT_EQ(dialog.Result(), result);
    }
}

} // namespace
} // namespace Wavoret::Testing
