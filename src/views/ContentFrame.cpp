/*
 * Keeps the shown pages in a vector whose last element is the page in front, and signals each
 * change so that a view can follow. A page is told it is being left before the view changes, and
 * the next one is told it is shown once it is last in the vector.
 */
#include "ContentFrame.h"

#include "PageFactory.h"
#include "common/logs/ImprovedLogger.h"

namespace Wavoret::Shared::Views {

ContentFrame::ContentFrame(QQmlEngine &engine, QObject *parent) : QObject(parent), engine(engine) {}

ContentFrame::~ContentFrame()
{
    // Sent from the destructor's body, while the pages and their items still exist.
    Q_EMIT cleared();
}

void ContentFrame::Navigate(const QString &pageType, const ViewModel::NavigationTriple &parameter)
{
    std::unique_ptr<WavoretPage> page = PageFactory::Create(pageType, engine);
    // Checked before the current page is told anything, so a failed navigation leaves it in front
    // undisturbed.
    if (page == nullptr || page->PageItem() == nullptr) {
        Common::Logs::ImprovedLogger::Instance().AddToLog(
            {QStringLiteral("ContentFrame : Navigate : no page to show"), pageType});
        return;
    }
    if (!pages.empty()) {
        pages.back().page->NavigatingFrom();
    }
    Q_EMIT pageShown(page->PageItem());
    pages.push_back({std::move(page), parameter});
    pages.back().page->NavigatedTo(parameter);
}

void ContentFrame::GoBack()
{
    if (!CanGoBack()) {
        return;
    }
    pages.back().page->NavigatingFrom();
    // The view must drop the item before pop_back destroys the page behind it.
    Q_EMIT pageRemoved();
    pages.pop_back();
    pages.back().page->NavigatedTo(pages.back().parameter);
}

QString ContentFrame::CurrentSourcePageType() const
{
    return pages.empty() ? QString() : pages.back().page->PageType();
}

} // namespace Wavoret::Shared::Views
