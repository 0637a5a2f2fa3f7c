#pragma once
// The main page of the desktop, the phone and every family but the console: a split view whose pane
// holds the menu (a toggle, the page buttons, sign-in and settings) beside or over the content frame,
// the footer below the content, and the overlay of the blocking message.
//
// The window's width (and the phone family) picks the visual state of the markup, through its
// triggers, and with it the split view's display mode: inline from 900 pixels, compact inline from
// 820, compact overlay from 548, overlay below and on the phone. Entering the inline state opens the
// pane; the others close it.

#include "MainPageBase.h"
#include "viewmodels/SplitViewState.h"

#include <QtQml/qqmlregistration.h>

namespace Wavoret::Shared::Views {

class MainPage : public Wavoret::Shared::Views::MainPageBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the application object makes the main page")
    Q_PROPERTY(QString VisualState READ VisualState NOTIFY VisualStateChanged)
    Q_PROPERTY(double PaneLength READ PaneLength NOTIFY PaneLayoutChanged)
    Q_PROPERTY(double ContentInset READ ContentInset NOTIFY PaneLayoutChanged)

public:
    MainPage(QQmlEngine &engine, std::shared_ptr<IDialogService> dialogs);

    QString VisualState() const;
    // The pane's width, and how far the content starts from the left: beside the pane in the inline
    // modes, beside the compact strip (or at the edge) in the overlay modes.
    double PaneLength() const;
    double ContentInset() const;

Q_SIGNALS:
    void VisualStateChanged();
    void PaneLayoutChanged();

public slots:
    void hamburgerButton_Click();
    void quillonButton_Click() { NavigateFromMenu(Common::FrameName::GET_QUILLON, "quillonButton_Click"); }
    void mainPage_SizeChanged();
    // The markup's visual state, by its name, which the window's width and the family choose.
    void mainPage_StateChanged(const QString &state);
    void SplitView_Pane_PointerEntered();
    void SplitView_Pane_PointerExited();

protected:
    void ActivateNavigation() override;
    // Straight into the content frame, not through the frame navigator.
    void NavigateFromMenu(Common::FrameName page, const char *handler) override;
    void ShowSettingsPage() override { NavigateContentFrame(Common::FrameName::SETTING); }
    void OnOnlineModulesActivated() override;
    void OnClientInfoSent() override;

private:
    ViewModel::SplitViewState &SplitView() const;

    QString visualState;
};

} // namespace Wavoret::Shared::Views
