#include "ContentFrame.h"

#include "PageFactory.h"
#include "common/logs/ImprovedLogger.h"

#include <QQuickItem>
#include <QVariant>

namespace Wavoret::Shared::Views {

ContentFrame::ContentFrame(QQmlEngine &engine, QObject *stackView) : engine(engine), stackView(stackView) {}

ContentFrame::~ContentFrame()
{
    // The pages' items leave the StackView before they go.
    if (stackView) {
        QMetaObject::invokeMethod(stackView, "clear");
    }
}

void ContentFrame::Navigate(const QString &pageType, const ViewModel::NavigationTriple &parameter)
{
    std::unique_ptr<WavoretPage> page = stackView ? PageFactory::Create(pageType, engine) : nullptr;
    if (page == nullptr || page->PageItem() == nullptr) {
        Common::Logs::ImprovedLogger::Instance().AddToLog(
            {QStringLiteral("ContentFrame : Navigate : no page to show"), pageType});
        return;
    }
    if (!pages.empty()) {
        pages.back().page->NavigatingFrom();
    }
    QMetaObject::invokeMethod(stackView, "showPage", Q_ARG(QVariant, QVariant::fromValue<QObject *>(page->PageItem())));
    pages.push_back({std::move(page), parameter});
    pages.back().page->NavigatedTo(parameter);
}

void ContentFrame::GoBack()
{
    if (!CanGoBack()) {
        return;
    }
    pages.back().page->NavigatingFrom();
    QMetaObject::invokeMethod(stackView, "removePage");
    pages.pop_back();
    pages.back().page->NavigatedTo(pages.back().parameter);
}

QString ContentFrame::CurrentSourcePageType() const
{
    return pages.empty() ? QString() : pages.back().page->PageType();
}

} // namespace Wavoret::Shared::Views
