#pragma once
// The content frame of the main pages: a StackView of the markup that shows one content page at a
// time, with the pages it showed before on its back stack; going back shows the one before with its
// navigation data again. The frame owns its pages. A page type
// without a page shows nothing new and is logged.
//
// The StackView declares showPage(item) and removePage(): Qt 6.4 offers its push and pop to QML only.
// Used on the user interface thread.

#include "WavoretPage.h"
#include "viewmodels/IFrame.h"

#include <QPointer>

#include <memory>
#include <vector>

class QQmlEngine;

namespace Wavoret::Shared::Views {

class ContentFrame : public ViewModel::IFrame {
public:
    // stackView: the frame's element in the main page's markup; it outlives the frame or is null.
    ContentFrame(QQmlEngine &engine, QObject *stackView);
    ~ContentFrame() override;
    ContentFrame(const ContentFrame &) = delete;
    ContentFrame &operator=(const ContentFrame &) = delete;

    void Navigate(const QString &pageType, const ViewModel::NavigationTriple &parameter) override;
    bool CanGoBack() const override { return pages.size() > 1; }
    void GoBack() override;
    WavoretPage *CurrentPage() const override { return pages.empty() ? nullptr : pages.back().page.get(); }
    // The type of the page in front; empty text when the frame is empty.
    QString CurrentSourcePageType() const;

private:
    struct Shown {
        std::unique_ptr<WavoretPage> page;
        ViewModel::NavigationTriple parameter;
    };

    QQmlEngine &engine;
    QPointer<QObject> stackView;
    std::vector<Shown> pages;
};

} // namespace Wavoret::Shared::Views
