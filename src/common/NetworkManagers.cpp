/*
 * Hands out one QNetworkAccessManager per Use value, created on first request and deleted when the
 * QCoreApplication goes away.
 */
#include "NetworkManagers.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>

#include <algorithm>
#include <array>

namespace Wavoret::Common {

namespace {

std::array<QNetworkAccessManager *, 2> managers{};

void DeleteManagers()
{
    for (QNetworkAccessManager *&manager : managers) {
        delete manager;
        manager = nullptr;
    }
}

} // namespace

QNetworkAccessManager *NetworkManagers::For(Use use)
{
    QNetworkAccessManager *&manager = managers[static_cast<std::size_t>(use)];
    if (!manager) {
        // True only before the first manager exists, so the clean-up is registered once and not
        // again for the second one.
        if (std::ranges::all_of(managers, [](const QNetworkAccessManager *each) { return each == nullptr; })) {
            qAddPostRoutine(DeleteManagers);
        }
        manager = new QNetworkAccessManager();
    }
    return manager;
}

} // namespace Wavoret::Common
