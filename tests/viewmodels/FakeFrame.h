#pragma once
// A content frame as the views will give it: a stack of pages by type, with the navigations it
// received in order. Pages of the types in takesData accept new data while they are in front.

#include "viewmodels/IFrame.h"

#include <QList>
#include <QSet>
#include <QString>

#include <memory>
#include <vector>

namespace Wavoret::Testing {

using Shared::ViewModel::NavigationTriple;

class FakePage : public Shared::ViewModel::IFramePage {
public:
    FakePage(QString type, bool supportsData) : type(std::move(type)), supportsData(supportsData) {}

    QString PageType() const override { return type; }
    bool SupportsSetNavigationData() const override { return supportsData; }
    void SetNavigationData(const NavigationTriple &parameter) override { handedOver.append(parameter); }

    QList<NavigationTriple> handedOver;

private:
    QString type;
    bool supportsData;
};

class FakeFrame : public Shared::ViewModel::IFrame {
public:
    struct Visit {
        QString pageType;
        NavigationTriple parameter;
    };

    void Navigate(const QString &pageType, const NavigationTriple &parameter) override
    {
        visits.append({pageType, parameter});
        stack.push_back(std::make_unique<FakePage>(pageType, takesData.contains(pageType)));
    }
    bool CanGoBack() const override { return stack.size() > 1; }
    void GoBack() override
    {
        if (CanGoBack())
            stack.pop_back();
    }
    FakePage *CurrentPage() const override { return stack.empty() ? nullptr : stack.back().get(); }

    QStringList VisitedTypes() const
    {
        QStringList types;
        for (const Visit &visit : visits)
            types << visit.pageType;
        return types;
    }

    QSet<QString> takesData;
    QList<Visit> visits;

private:
    std::vector<std::unique_ptr<FakePage>> stack;
};

} // namespace Wavoret::Testing
