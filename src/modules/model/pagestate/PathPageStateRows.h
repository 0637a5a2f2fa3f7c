#pragma once
// The members that the dashboard, radio, podcast and ongoing-recording page states share: the
// selected item and navigation path, which raise on the class's own change event (so a listener to
// PropertyChanged does not hear them), the base paths of the service's home views and the core
// path constants. Written once so that the four classes cannot drift apart.

#include "BasePageStateModel.h"

#define WAVORET_PATH_PAGE_STATE(Class, Event)                                                               \
    WAVORET_RECORD(Class, BasePageStateModel, "Wavoret.Shared.Model.PageStateModel",                        \
        notifying_via(int, SelectedItemIndex, -1, Event),                                                   \
        notifying_via(QString, NavigationUrl, QStringLiteral(""), Event),                                   \
        member(QString, BaseRadioPath, QStringLiteral("/broadcast/radio/browse/HomeView/")),                \
        member(QString, BasePodcastPath, QStringLiteral("/broadcast/podcast/browse/HomeView/")),            \
        /* podcast, unlike the record core paths below: keep them apart */                                 \
        member(QString, BaseRecordPath, QStringLiteral("/broadcast/podcast/browse/HomeView/recording")))    \
                                                                                                            \
    Q_SIGNAL void Event(const QString &name);                                                               \
                                                                                                            \
    static QString RadioCorePath() { return QStringLiteral("broadcast/radio/browse/HomeView/"); }           \
    static QString PodcastCorePath() { return QStringLiteral("broadcast/podcast/browse/HomeView/"); }       \
    static QString RecordCorePath() { return QStringLiteral("broadcast/radio/browse/HomeView/recording"); } \
    static QString RadioCorePathSlash() { return QStringLiteral("/broadcast/radio/browse/HomeView/"); }     \
    static QString PodcastCorePathSlash() { return QStringLiteral("/broadcast/podcast/browse/HomeView/"); } \
    static QString RecordCorePathSlash() { return QStringLiteral("/broadcast/radio/browse/HomeView/recording/"); }
