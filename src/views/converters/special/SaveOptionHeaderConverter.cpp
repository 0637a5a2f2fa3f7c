/*
 * Builds the header from the two facts that StoredFilesText takes from the holder, with one text
 * for no cut songs and another for some.
 */
#include "SaveOptionHeaderConverter.h"

#include "engine/box/StreamFilesHolder.h"
#include "views/converters/special/StoredFilesText.h"

namespace Wavoret::Shared::Converters::Special::SaveStoredFilesDialog {

QVariant SaveOptionHeaderConverter::Convert(const QVariant &value, const QVariant &) const
{
    // An absent holder answers the empty text; a failed Read below answers "not set".
    if (ConverterInput::IsAbsent(value)) {
        return QString();
    }
    auto *files = Read(value, ConverterInput::Object<Controller::Stream::Streaming::StreamFilesHolder>);
    if (files == nullptr) {
        return {};
    }
    const qint32 songs = StoredFilesText::CutSongs(*files);
    const QString length = StoredFilesText::LengthInWords(*files);
    if (songs == 0) {
        return Text(QStringLiteral("dialog_saveStoredFiles_ContinueOnly_Header")).arg(length);
    }
    // The length goes to the lower-numbered place marker, the number of songs to the next. One arg
    // call fills both, so the inserted length is not searched for markers again.
    return Text(QStringLiteral("dialog_saveStoredFiles_ContinueAndCut_Header")).arg(length, QString::number(songs));
}

} // namespace Wavoret::Shared::Converters::Special::SaveStoredFilesDialog
