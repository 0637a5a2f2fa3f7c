// The local stand-in of the web service, the event channel's sender and the stations (see README.md).
#include "StandinApp.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTimer>

// Checks the command line, then hands over to StandinApp inside the event loop. Each option is
// required, and an empty value counts as missing; this ends with code 2, like a failed start.
int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  QCommandLineParser parser;
  parser.addHelpOption();
  const QStringList names{"fixtures", "run-dir", "certificate", "key", "xmpp-domain", "xmpp-port", "prosody-data",
                          "event-sender", "signing-key", "anonymous-secret"};
  for (const auto &name : names) parser.addOption({name, name, "value"});
  parser.process(app);
  for (const auto &name : names) {
    if (parser.value(name).isEmpty()) {
      std::fprintf(stderr, "standin: --%s is required\n", qPrintable(name));
      return 2;
    }
  }
  // The values are matched by position, so their order must follow the fields of StandinOptions.
  StandinOptions options{parser.value("fixtures"), parser.value("run-dir"), parser.value("certificate"),
                         parser.value("key"), parser.value("xmpp-domain"), quint16(parser.value("xmpp-port").toUInt()),
                         parser.value("prosody-data"), parser.value("event-sender"),
                         {parser.value("signing-key").toLatin1(), parser.value("anonymous-secret").toLatin1()}};
  StandinApp standin(std::move(options));
  // start has to run inside exec: a failure calls exit, which has no effect before the event loop
  // is running.
  QTimer::singleShot(0, &standin, &StandinApp::start);
  return app.exec();
}
