#include "DeleteSavedItemCommand.h"

#include "modules/command/CommandParameter.h"

#include "viewmodels/recordingtab/RecordNavigationViewModel.h"

#include "model/local/BroadcastLocalListItem.h"

namespace Wavoret::Shared::Command::Local {

DeleteSavedItemCommand::DeleteSavedItemCommand(std::shared_ptr<RecordNavigationViewModel> recordNavigation,
                                               QObject *parent)
    : ICommand(parent), recordNavigation(std::move(recordNavigation))
{
}

bool DeleteSavedItemCommand::CanExecute(const QVariant &) const
{
    return recordNavigation != nullptr;
}

void DeleteSavedItemCommand::Execute(const QVariant &parameter)
{
    const auto item = RecordParameter<Types::Local::BroadcastLocalListItem>(parameter);
    if (!CanExecute(parameter) || !item || !item->file())
        return;
    // Downloaded episodes (file type 3) belong to the downloads block, which comes with the download
    // module: nothing to delete them from until then.
    if (item->file()->fileType() == static_cast<int>(Common::LocalFileType::EPISODE))
        return;
    // nobody awaits it: the list shows the outcome
    recordNavigation->RecordedViewer()->DeleteItem(item);
}

} // namespace Wavoret::Shared::Command::Local
