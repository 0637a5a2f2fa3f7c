#pragma once
// Takes the links that the desktop would open, for the schemes given, so a test sees what was
// opened without starting a browser.

#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>

namespace Wavoret::Testing {

class LinkCatcher : public QObject {
    Q_OBJECT

public:
    explicit LinkCatcher(QStringList schemes) : schemes(std::move(schemes))
    {
        for (const QString &scheme : this->schemes) {
            QDesktopServices::setUrlHandler(scheme, this, "Open");
        }
    }
    ~LinkCatcher() override
    {
        for (const QString &scheme : schemes) {
            QDesktopServices::unsetUrlHandler(scheme);
        }
    }

    QList<QUrl> opened;

public slots:
    void Open(const QUrl &link) { opened << link; }

private:
    QStringList schemes;
};

} // namespace Wavoret::Testing
