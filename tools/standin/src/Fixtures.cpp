/*
 * Loads all JSON files of a folder into memory once and answers lookups from there. The texts are
 * kept under their path relative to the folder, and the routes, catalogues and type table are then
 * parsed out of them. A last pass over the directory lists indexes their records by UID. The
 * lookups read what load filled in, so load has to succeed before they are of use.
 */
#include "Fixtures.h"

#include "JsonText.h"

#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>

namespace {
// A file that can't be opened gives empty text, which load then reports as a parse error.
QByteArray readAll(const QString &path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
}  // namespace

bool Fixtures::load(const QString &folder, QString *error) {
  dir = QDir(folder);
  QDirIterator it(folder, {"*.json"}, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const auto path = it.next();
    const auto text = readAll(path);
    QJsonParseError parseError;
    QJsonDocument::fromJson(text, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
      *error = path + ": " + parseError.errorString();
      // What was read before the failure stays in the members, so a false result means the object
      // is only partly filled.
      return false;
    }
    texts.insert(dir.relativeFilePath(path), JsonText::compact(text));
  }
  routes = root("routes.json");
  programs = QJsonDocument::fromJson(texts.value("stations.json")).array();
  media = root("media.json");
  accounts = root("accounts.json");
  favlists = QJsonDocument::fromJson(texts.value("favlists.json")).array();
  const auto typeTable = root("types.json");
  // The type table must be filled before the index loop below, which turns each record's TYPE
  // number into a name through it.
  for (auto t = typeTable.begin(); t != typeTable.end(); ++t) types.insert(t.key().toInt(), t.value().toString());
  if (programs.isEmpty() || media.isEmpty() || typeTable.isEmpty() || routes.isEmpty()) {
    *error = folder + ": stations.json, media.json, types.json or routes.json is missing";
    return false;
  }
  // Index the records that single views are built from, as the list answers carry them.
  for (auto t = texts.begin(); t != texts.end(); ++t) {
    if (!t.key().startsWith("directory/")) continue;
    for (const auto &value : root(t.key()).value("data").toArray()) {
      const auto item = value.toObject();
      const auto type = typeName(item.value("TYPE").toInt());
      if (type == "jData.broadcast.radio.StreamListItem") {
        stationItems.insert(item["stream"].toObject().value("streamUID").toString(), item);
      } else if (type == "jData.broadcast.podcast.PodcastListItem") {
        podcastItems.insert(item["podcast"].toObject().value("podcastUID").toString(), item);
      } else if (item.contains("episode")) {
        // Unlike the two kinds above, only the inner episode object is stored, not the list item
        // around it.
        episodes.insert(item["episode"].toObject().value("episodeUID").toString(), item["episode"].toObject());
      }
    }
  }
  return true;
}

QByteArray Fixtures::answer(const QString &file) const { return texts.value(file); }

QJsonObject Fixtures::root(const QString &file) const { return JsonText::parseObject(texts.value(file)); }

// An exact route wins, then the same path with a slash added, then the prefixes. Only a prefix
// result is checked against the loaded files; when its file is absent, the next prefix gets its
// turn.
QString Fixtures::fileForPath(const QByteArray &path) const {
  const auto paths = routes.value("paths").toObject();
  const auto key = QString::fromUtf8(path);
  if (paths.contains(key)) return paths.value(key).toString();
  if (paths.contains(key + "/")) return paths.value(key + "/").toString();
  const auto prefixes = routes.value("prefixes").toObject();
  for (auto p = prefixes.begin(); p != prefixes.end(); ++p) {
    if (!key.startsWith(p.key())) continue;
    auto rest = key.mid(p.key().size());
    while (rest.endsWith('/')) rest.chop(1);
    // For example, prefix "/a/" with value "b_{}.json" turns "/a/7/" into the rest "7" and the
    // file "b_7.json".
    auto file = p.value().toString().replace("{}", rest);
    if (texts.contains(file)) return file;
  }
  return {};
}

QString Fixtures::fileForResource(const QString &resource) const {
  return routes.value("resources").toObject().value(resource).toString();
}

QString Fixtures::fileForSearch(const QString &resource) const {
  return routes.value("search").toObject().value(resource).toString();
}

QByteArray Fixtures::staticObject(const QString &uid) const { return texts.value("static/" + uid + ".json"); }

QString Fixtures::episodeListFile(const QString &podcastUid) const {
  const auto file = "directory/episodes_" + podcastUid + ".json";
  return texts.contains(file) ? file : QString();
}
