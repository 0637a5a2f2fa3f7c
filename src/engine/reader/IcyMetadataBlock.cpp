/*
 * Turns a raw metadata block into its title: Latin-1 text, the analyzer's extraction, then Latin-1
 * bytes again for base64.
 */
#include "IcyMetadataBlock.h"

#include "engine/connection/IcyAnalyzer.h"

namespace Wavoret::Controller::Stream {

QString IcyMetadataBlock::Base64Title(const QByteArray &block)
{
    const Common::IcyAnalyzer::IcyAnalyzer icyAnalyzer;
    const QString title = icyAnalyzer.GetIcyTegChangeName(QString::fromLatin1(block));
    return QString::fromLatin1(title.toLatin1().toBase64());
}

} // namespace Wavoret::Controller::Stream
