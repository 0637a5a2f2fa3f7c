#pragma once
// A directory page as the size module sees it: its element name ("radioPage"), its actual size, the
// height of its window's bounds and a signal when its size changes. The views implement it over the
// page's markup; the modules never see the markup.

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::ViewModel::Modules::Size {

class ISizedPage : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the modules")

public:
    virtual QString Name() const = 0;
    virtual double ActualWidth() const = 0;
    virtual double ActualHeight() const = 0;
    // 0 while the page has no window.
    virtual double WindowHeight() const = 0;

Q_SIGNALS:
    void SizeChanged();

protected:
    using QObject::QObject;
};

} // namespace Wavoret::Shared::ViewModel::Modules::Size
