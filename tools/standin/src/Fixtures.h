#pragma once
// The fixture folder: the service's answers as stored JSON texts, the routes that pick them, and the catalogues
// (station items, podcasts, episodes, station programs, media, accounts) that the dynamic answers are built from.
#include <QDir>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>

class Fixtures {
 public:
  bool load(const QString &folder, QString *error);

  QByteArray answer(const QString &file) const;  // compact text, empty when unknown
  QString fileForPath(const QByteArray &path) const;
  QString fileForResource(const QString &resource) const;
  QString fileForSearch(const QString &resource) const;
  QByteArray staticObject(const QString &uid) const;

  QJsonObject stationItem(const QString &streamUid) const { return stationItems.value(streamUid); }
  QJsonObject podcastItem(const QString &podcastUid) const { return podcastItems.value(podcastUid); }
  QJsonObject episode(const QString &episodeUid) const { return episodes.value(episodeUid); }
  QString episodeListFile(const QString &podcastUid) const;
  QString typeName(int number) const { return types.value(number); }
  int typeNumber(const QString &name) const { return types.key(name, 0); }

  QJsonObject root(const QString &file) const;  // a fixture file parsed, for the few answers that are built
  QJsonArray programs;                          // stations.json
  QJsonObject media;                            // media.json
  QJsonObject accounts;                         // accounts.json
  QJsonArray favlists;                          // favlists.json

 private:
  QDir dir;
  QHash<QString, QByteArray> texts;
  QJsonObject routes;
  QHash<int, QString> types;
  QHash<QString, QJsonObject> stationItems;
  QHash<QString, QJsonObject> podcastItems;
  QHash<QString, QJsonObject> episodes;
};
