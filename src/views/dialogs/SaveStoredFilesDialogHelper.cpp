/*
 * Keeps the check box's state at the moment of the primary click as the answer; a further click
 * would overwrite it.
 */
#include "SaveStoredFilesDialogHelper.h"

namespace Wavoret::Shared::Views::CustomUIControls::ContentDialogs {

void SaveStoredFilesDialogHelper::ContentDialog_PrimaryButtonClick(Qt::CheckState saveContinue)
{
    result = saveContinue == Qt::Checked ? Common::FinishRecordType::SAVE_CONTINUE
                                         : Common::FinishRecordType::DO_NOT_SAVE_CONTINUE;
}

} // namespace Wavoret::Shared::Views::CustomUIControls::ContentDialogs
