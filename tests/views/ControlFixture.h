#pragma once
// A markup-only control of the module, shown alone in a window of a device family's size, on an
// engine that has the logo provider as the application's engine has it; screenshots go to screens/.

#include "Families.h"
#include "PictureServer.h"
#include "ProcessLogTest.h"
#include "common/settings/LocalSettings.h"
#include "views/LogoImageProvider.h"
#include "views/MarkupComponent.h"

#include <QDir>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

namespace Wavoret::Testing {

// A control of the markup alone, loaded through the markup connection, which registers the module's
// own types first; its root gets the properties (a backend it requires, say) before its bindings run.
class MarkupOnlyControl : public Shared::Views::MarkupComponent {
public:
    MarkupOnlyControl(QQmlEngine &engine, const QString &file, const QVariantMap &properties = {})
        : MarkupComponent(engine, ModuleUrl(file))
    {
        SetInitialProperties(properties);
        InitializeComponent();
    }
};

// A control's markup with the backend it requires as "control", which it holds and which outlives the
// markup (the bases go in reverse order: the markup first).
template <class Backend>
struct BackendHolder {
    std::unique_ptr<Backend> backend;
};
template <class Backend>
class ControlWithBackend : private BackendHolder<Backend>, public MarkupOnlyControl {
public:
    ControlWithBackend(QQmlEngine &engine, const QString &file, std::unique_ptr<Backend> backend)
        : ControlWithBackend(engine, file, backend.get(), std::move(backend))
    {
    }
    Backend *Control() const { return this->backend.get(); }

private:
    // The markup gets the backend as handed over: no member of this class may be called before its
    // bases are whole.
    ControlWithBackend(QQmlEngine &engine, const QString &file, Backend *control, std::unique_ptr<Backend> &&owned)
        : BackendHolder<Backend>{std::move(owned)},
          MarkupOnlyControl(engine, file, {{QStringLiteral("control"), QVariant::fromValue<QObject *>(control)}})
    {
    }
};

class ControlFixture : public ProcessLogTest {
protected:
    void SetUp() override
    {
        ProcessLogTest::SetUp();
        // By value: a request still queued when the test ends is served after the fixture is gone.
        Shared::Views::LogoImageProvider::Install(engine, [address = pictures.Address()] { return address; });
    }

    // The control of the file below qrc:/Wavoret/qml/, made for the family and filling a shown window
    // of its size, with the properties set before it is shown; null when it did not load.
    QQuickItem *Show(const QString &file, const Family &family, const QVariantMap &properties, QSize size = {})
    {
        control.reset();
        Common::Settings::LocalSettings::SetDeviceFamily(family.family);
        window = std::make_unique<QQuickWindow>();
        window->resize(family.window);
        control = std::make_unique<MarkupOnlyControl>(engine, file, properties);
        auto *item = qobject_cast<QQuickItem *>(control->Root());
        if (item == nullptr) {
            return nullptr;
        }
        item->setParentItem(window->contentItem());
        item->setSize(size.isValid() ? QSizeF(size) : QSizeF(family.window));
        window->show();
        return WaitUntil([&] { return window->isExposed(); }) ? item : nullptr;
    }

    // screens/<name>.png of the area of the window the item covers, once pictures have settled and
    // with the pointer out of the way.
    bool Screenshot(const QQuickItem &item, const QString &name)
    {
        QTest::mouseMove(window.get(), QPoint(window->width() - 1, window->height() - 1));
        QTest::qWait(200);
        QDir().mkpath(QStringLiteral(WAVORET_SCREENS_DIR));
        const QRect area = item.mapRectToScene(QRectF(QPointF(), item.size())).toAlignedRect();
        return window->grabWindow().copy(area).save(QStringLiteral(WAVORET_SCREENS_DIR "/%1.png").arg(name));
    }

    PictureServer pictures;
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;
    std::unique_ptr<MarkupOnlyControl> control;
};

} // namespace Wavoret::Testing
