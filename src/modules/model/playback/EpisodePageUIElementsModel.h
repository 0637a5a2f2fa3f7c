#pragma once
// Which areas of the episode page show, for the selected and the played episode, and how many lines
// their descriptions take. The episode playback unit sets them when it switches between the single
// and the dual episode view. Visibilities: true is visible, false collapsed.

#include "model/Record.h"

namespace Wavoret::Shared::Model::Playback::EpisodePlayback {

class EpisodePageUIElementsModel : public Wavoret::Model::Record {
    Q_OBJECT
    WAVORET_RECORD(EpisodePageUIElementsModel, Wavoret::Model::Record, "Wavoret.Shared.Model.Playback.EpisodePlayback",
        notifying(bool, SelectedEpisodeNameAreaVisibility, true),
        notifying(bool, PlayedEpisodeNameAreaVisibility, true),
        notifying(bool, SelectedEpisodePubDateVisibility, true),
        notifying(bool, PlayedEpisodePubDateVisibility, true),
        notifying(bool, SelectedEpisodeDescriptionVisibility, true),
        notifying(bool, PlayedEpisodeDescriptionVisibility, true),
        notifying(bool, AdditionalMarginVisibility, true),
        notifying(bool, ProgressBarVisibility, false),
        notifying(int, SelectedEpisodeDescriptionMaxLines, 3),
        notifying(int, PlayedEpisodeDescriptionMaxLines, 3),
        // set with the linking of the playing or selected item; nothing binds to it
        member(bool, IsItemLinkinActive, false))
};

} // namespace Wavoret::Shared::Model::Playback::EpisodePlayback
