#pragma once
// The content frame of the main pages: one content page at a time, with the pages it showed before on
// its back stack; going back shows the one before with its navigation data again. The frame owns its
// pages; the main page's StackView shows the items it hands over (pageShown, pageRemoved, cleared). A
// page type without a page shows nothing new and is logged.
//
// Used on the user interface thread.

#include "WavoretPage.h"
#include "viewmodels/IFrame.h"

#include <QObject>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <vector>

class QQmlEngine;

namespace Wavoret::Shared::Views {

class ContentFrame : public QObject, public ViewModel::IFrame {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("each main page has one")

public:
    explicit ContentFrame(QQmlEngine &engine, QObject *parent = nullptr);
    // The pages' items leave the StackView before they go.
    ~ContentFrame() override;

    void Navigate(const QString &pageType, const ViewModel::NavigationTriple &parameter) override;
    bool CanGoBack() const override { return pages.size() > 1; }
    void GoBack() override;
    WavoretPage *CurrentPage() const override { return pages.empty() ? nullptr : pages.back().page.get(); }
    // The type of the page in front; empty text when the frame is empty.
    QString CurrentSourcePageType() const;

Q_SIGNALS:
    // On top of what the stack shows; the frame keeps the page.
    void pageShown(QQuickItem *item);
    // The top one goes; the one below shows again.
    void pageRemoved();
    void cleared();

private:
    struct Shown {
        std::unique_ptr<WavoretPage> page;
        ViewModel::NavigationTriple parameter;
    };

    QQmlEngine &engine;
    std::vector<Shown> pages;
};

} // namespace Wavoret::Shared::Views
