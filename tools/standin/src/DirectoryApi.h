#pragma once
// The directory and favourite-list calls of one session: answers from the fixture files, single views built from
// the records the list answers carry, and the session's own favourite lists.
#include "Fixtures.h"
#include "HttpMessage.h"
#include "SessionStore.h"

class DirectoryApi {
 public:
  explicit DirectoryApi(Fixtures &fixtures) : fixtures(fixtures) {}

  HttpResponse handle(Session &session, const HttpRequest &request, const QByteArray &rest);
  QByteArray server;

  // A body that is not an object with these members gets the 400 error answer.
  static std::optional<HttpResponse> requireMembers(const QByteArray &body, const QStringList &members,
                                                    QJsonObject *parsed = nullptr);
  static HttpResponse ok();

 private:
  HttpResponse fixture(const QString &file) const;
  HttpResponse built(const QString &view, const QJsonObject &body) const;
  HttpResponse singleView(const QString &uid) const;
  HttpResponse singlePodcast(const QString &uid) const;
  HttpResponse singleEpisode(const QString &uid) const;
  HttpResponse episodeDownload(const QString &uid) const;
  HttpResponse favorites(Session &session, const HttpRequest &request, const QByteArray &rest);

  Fixtures &fixtures;
};
