#pragma once
// The one media player of the process, with its audio output; made on first use, on the main thread.

#include <QAudioOutput>
#include <QMediaPlayer>

namespace Wavoret::Common {

class PlayerKeeper {
public:
    static PlayerKeeper &Instance();

    QMediaPlayer *Player() { return &player; }
    QAudioOutput *AudioOutput() { return &audioOutput; }

private:
    PlayerKeeper();

    QAudioOutput audioOutput;
    QMediaPlayer player;
};

} // namespace Wavoret::Common
