/*
 * Keeps four strings and derives two flags from them, one per service, each true when both strings
 * of its service are non-empty. The string setters announce nothing, so a page bound to a flag
 * learns of a new link when the flag's setter is called. The order that works is therefore strings
 * first, flag setters second.
 */
#pragma once
// The Facebook and Twitter links of an artist or a station, and whether there is anything to show.
// Written without WAVORET_RECORD: its two flags are computed from the links on every read, and their
// setters only notify.

#include "model/Record.h"

#include <QString>

namespace Wavoret::Types::StaticInfo {

class WebContent : public Wavoret::Model::Record {
    Q_OBJECT
    Q_PROPERTY(bool IsFacebookSourcePresents READ IsFacebookSourcePresents WRITE set_IsFacebookSourcePresents
                   NOTIFY IsFacebookSourcePresentsChanged)
    Q_PROPERTY(bool IsTwitterSourcePresents READ IsTwitterSourcePresents WRITE set_IsTwitterSourcePresents
                   NOTIFY IsTwitterSourcePresentsChanged)
    Q_PROPERTY(QString facebookUrl READ facebookUrl WRITE set_facebookUrl)
    Q_PROPERTY(QString facebookWidgetUrl READ facebookWidgetUrl WRITE set_facebookWidgetUrl)
    Q_PROPERTY(QString twitterUserName READ twitterUserName WRITE set_twitterUserName)
    Q_PROPERTY(QString twitterWidgetUrl READ twitterWidgetUrl WRITE set_twitterWidgetUrl)

public:
    using Self = WebContent;
    using BaseRecord = Wavoret::Model::Record;
    static constexpr std::string_view ContractName = "WebContent";
    static constexpr std::string_view ContractNamespace = "Wavoret.Types.StaticInfo";
    // The base record's entries come first, then this class's own in property order. No commas
    // stand between the entries because each macro brings its own leading one. The derived flags
    // are listed beside the strings they come from.
    static constexpr auto wireMembers()
    {
        // the same entries as the rows of WAVORET_RECORD make
        return std::tuple_cat(BaseRecord::wireMembers()
                                  WAVORET_WIRE_ENTRY(IsFacebookSourcePresents)
                                  WAVORET_WIRE_ENTRY(IsTwitterSourcePresents)
                                  WAVORET_WIRE_ENTRY(facebookUrl)
                                  WAVORET_WIRE_ENTRY(facebookWidgetUrl)
                                  WAVORET_WIRE_ENTRY(twitterUserName)
                                  WAVORET_WIRE_ENTRY(twitterWidgetUrl));
    }

    // Half a pair counts as nothing: with facebookUrl filled and facebookWidgetUrl empty this
    // gives false. A null QString is empty too, so a fresh object has no content.
    bool HasFacebookContent() const { return !m_facebookWidgetUrl.isEmpty() && !m_facebookUrl.isEmpty(); }
    bool HasTwitterContent() const { return !m_twitterUserName.isEmpty() && !m_twitterWidgetUrl.isEmpty(); }
    // One complete pair is enough; one string from each service is not.
    bool HasFacebookOrTwitterContent() const { return HasFacebookContent() || HasTwitterContent(); }

    bool IsFacebookSourcePresents() const { return HasFacebookContent(); }
    // The argument is dropped: passing true while a link is empty still leaves the getter false.
    // Call it after the links are set, since listeners read the flag again during the signals.
    void set_IsFacebookSourcePresents(bool)
    {
        Q_EMIT PropertyChanged(QStringLiteral("IsFacebookSourcePresents"));
        Q_EMIT IsFacebookSourcePresentsChanged();
    }
    bool IsTwitterSourcePresents() const { return HasTwitterContent(); }
    void set_IsTwitterSourcePresents(bool)
    {
        Q_EMIT PropertyChanged(QStringLiteral("IsTwitterSourcePresents"));
        Q_EMIT IsTwitterSourcePresentsChanged();
    }

    const QString &facebookUrl() const { return m_facebookUrl; }
    // Stores without a signal, even when HasFacebookContent changes through it.
    void set_facebookUrl(QString value) { m_facebookUrl = std::move(value); }
    const QString &facebookWidgetUrl() const { return m_facebookWidgetUrl; }
    void set_facebookWidgetUrl(QString value) { m_facebookWidgetUrl = std::move(value); }
    const QString &twitterUserName() const { return m_twitterUserName; }
    void set_twitterUserName(QString value) { m_twitterUserName = std::move(value); }
    const QString &twitterWidgetUrl() const { return m_twitterWidgetUrl; }
    void set_twitterWidgetUrl(QString value) { m_twitterWidgetUrl = std::move(value); }

Q_SIGNALS:
    void IsFacebookSourcePresentsChanged();
    void IsTwitterSourcePresentsChanged();

private:
    QString m_facebookUrl;
    QString m_facebookWidgetUrl;
    QString m_twitterUserName;
    QString m_twitterWidgetUrl;
};

} // namespace Wavoret::Types::StaticInfo
