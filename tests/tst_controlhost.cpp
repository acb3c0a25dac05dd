// The one control of a configurator: owned by the main dialog's host, shown by
// the preview's view, and freed once whichever window goes first (the
// sanitizer build checks the "once").

#include "configurator_kit/ControlHost.h"

#include <QTest>
#include <QVBoxLayout>

namespace {

// A main dialog that owns a control.
struct Main : QWidget
{
    TControlHost<QWidget> host{new QWidget};
};

// A preview that shows the control of a main dialog, in a layout or not.
struct Preview : QWidget
{
    QWidget *panel = new QWidget(this);
    TControlView<QWidget> view;

    Preview(QWidget *control, bool layout)
    {
        if (layout)
            new QVBoxLayout(panel);
        view.Show(control, panel);
    }
};

} // namespace

class tst_ControlHost : public QObject
{
    Q_OBJECT

private slots:
    void previewShowsTheControl_data();
    void previewShowsTheControl();
    void previewGoesFirst();
    void mainGoesFirst();
    void nothingToShow();
};

void tst_ControlHost::previewShowsTheControl_data()
{
    QTest::addColumn<bool>("layout");
    QTest::newRow("without a layout") << false;
    QTest::newRow("in the panel's layout") << true;
}

void tst_ControlHost::previewShowsTheControl()
{
    QFETCH(bool, layout);
    Main main;
    QVERIFY(main.host.Control());
    QVERIFY(!main.host.Control()->parent());
    Preview preview(main.host.Control(), layout);
    preview.show();
    QCOMPARE(preview.view.Control(), main.host.Control());
    QCOMPARE(main.host.Control()->parentWidget(), preview.panel);
    QVERIFY(main.host.Control()->isVisible());
    QCOMPARE(preview.panel->layout() && preview.panel->layout()->indexOf(main.host.Control()) == 0, layout);
}

// The preview hands the control back; the main dialog still has it and frees
// it when it goes.
void tst_ControlHost::previewGoesFirst()
{
    auto *main = new Main;
    QPointer<QWidget> control = main->host.Control();
    auto *preview = new Preview(control, true);
    preview->show();
    delete preview;
    QVERIFY(control);
    QVERIFY(!control->parent());
    QVERIFY(!control->isVisible());
    QCOMPARE(main->host.Control(), control.data());
    delete main;
    QVERIFY(!control);
}

// The main dialog frees the control out of the preview, which is left empty.
void tst_ControlHost::mainGoesFirst()
{
    auto *main = new Main;
    QPointer<QWidget> control = main->host.Control();
    auto *preview = new Preview(control, false);
    preview->show();
    delete main;
    QVERIFY(!control);
    QVERIFY(!preview->view.Control());
    QVERIFY(preview->panel->children().isEmpty());
    preview->grab();
    delete preview;
}

void tst_ControlHost::nothingToShow()
{
    Preview preview(nullptr, true);
    QVERIFY(!preview.view.Control());
    QVERIFY(preview.panel->layout()->isEmpty());
}

QTEST_MAIN(tst_ControlHost)
#include "tst_controlhost.moc"
