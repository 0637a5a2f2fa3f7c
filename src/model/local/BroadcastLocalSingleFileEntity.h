#pragma once
// The single view of one local file: what the single-file page shows and the local controller plays.
// The playing one is kept as text in the settings.

#include "model/base/BroadcastSingleView.h"
#include "model/local/BroadcastLocalFile.h"

namespace Wavoret::Types::Local {

class BroadcastLocalSingleFileEntity : public Wavoret::Types::Base::BroadcastSingleView {
    Q_OBJECT
    WAVORET_RECORD(BroadcastLocalSingleFileEntity, Base::BroadcastSingleView, "Wavoret.Types.Local",
        member(record(Wavoret::Types::Local::BroadcastLocalFile), file, std::make_shared<BroadcastLocalFile>()))
};

} // namespace Wavoret::Types::Local
