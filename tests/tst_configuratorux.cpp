// The three configurator programs as a user meets them, driven through their
// real dialogs by object name on a 1366 x 768 screen: where the windows open
// and what stays above what, the keyboard, the dialogs with a larger font,
// the code panes, the LED meter's colour node editors, bringing a closed
// preview back, error boxes, the signal strength preview at its smallest,
// accessible names and the stopwatch images at a device pixel ratio of 2.

#include "configurator_kit/Application.h"
#include "configurator_kit/ColorDialog.h"
#include "configurator_kit/ColorPanel.h"
#include "configurator_kit/FitToFont.h"
#include "controls/LedMeter.h"
#include "controls/SignalStrength.h"
#include "led_meter_configurator/MainDlg.h"
#include "led_meter_configurator/PreviewDlg.h"
#include "led_meter_configurator/Program.h"
#include "segment_display_configurator/DisplayExamplesDlg.h"
#include "segment_display_configurator/MainDlg.h"
#include "segment_display_configurator/PreviewDlg.h"
#include "segment_display_configurator/Program.h"
#include "signal_strength_configurator/MainDlg.h"
#include "signal_strength_configurator/PreviewDlg.h"
#include "signal_strength_configurator/Program.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAccessible>
#include <QAction>
#include <QColorDialog>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSlider>
#include <QStyle>
#include <QTextBlock>
#include <QTimer>
#include <QtTest>

namespace {

enum class Program { SegmentDisplay, LedMeter, SignalStrength };

// The windows of one program while it runs.
struct Windows
{
    QWidget *main = nullptr;
    QWidget *preview = nullptr;
    QList<QWidget *> others; ///< shown on demand
};

void createForms(Program program)
{
    switch (program) {
    case Program::SegmentDisplay:
        SegmentDisplayConfigurator::CreateForms();
        break;
    case Program::LedMeter:
        LedMeterConfigurator::CreateForms();
        break;
    case Program::SignalStrength:
        SignalStrengthConfigurator::CreateForms();
        break;
    }
}

void destroyForms()
{
    SegmentDisplayConfigurator::DestroyForms();
    LedMeterConfigurator::DestroyForms();
    SignalStrengthConfigurator::DestroyForms();
}

Windows windows(Program program)
{
    switch (program) {
    case Program::SegmentDisplay:
        return {SegmentDisplayConfigurator::MainDialog,
                SegmentDisplayConfigurator::PreviewDialog,
                {SegmentDisplayConfigurator::DisplayExamplesDialog}};
    case Program::LedMeter:
        return {LedMeterConfigurator::MainDialog, LedMeterConfigurator::PreviewDialog, {}};
    case Program::SignalStrength:
        return {SignalStrengthConfigurator::MainDialog, SignalStrengthConfigurator::PreviewDialog, {}};
    }
    return {};
}

void addPrograms()
{
    QTest::addColumn<Program>("program");
    QTest::newRow("segment display") << Program::SegmentDisplay;
    QTest::newRow("LED meter") << Program::LedMeter;
    QTest::newRow("signal strength") << Program::SignalStrength;
}

template<class T>
T *child(QWidget *window, const char *name)
{
    T *found = window ? window->findChild<T *>(QLatin1String(name)) : nullptr;
    if (!found)
        qWarning("no %s named %s", T::staticMetaObject.className(), name);
    return found;
}

QRect available()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

QString accessibleName(QWidget *w)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->text(QAccessible::Name) : QString();
}

QString describe(const QWidget *w)
{
    QString path = w->objectName();
    for (const QWidget *p = w->parentWidget(); p; p = p->parentWidget())
        path.prepend(p->objectName() + u'/');
    return path;
}

// Runs `check` on the modal dialog the next call opens, then closes that
// dialog.
void onModalDialog(std::function<void(QWidget *)> check)
{
    auto *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, check] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        timer->stop();
        timer->deleteLater();
        check(modal);
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
        else
            modal->close();
    });
    timer->start();
}

// The visible widgets that the user reads or edits, with the window.
QList<QWidget *> visibleWidgets(QWidget *window)
{
    QList<QWidget *> widgets;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(window) || w->isWindow())
            continue;
        // The parts of a combo box, a list or a slider are their own
        // business.
        bool part = false;
        for (QWidget *p = w->parentWidget(); p != window; p = p->parentWidget())
            part = part || qobject_cast<QComboBox *>(p) || qobject_cast<QAbstractScrollArea *>(p) ||
                qobject_cast<QAbstractSlider *>(p);
        if (!part)
            widgets << w;
    }
    return widgets;
}

} // namespace

Q_DECLARE_METATYPE(Program)

class tst_ConfiguratorUx : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowsOpenOnTheScreen_data() { addPrograms(); }
    void windowsOpenOnTheScreen();
    void examplesOpenBesideThePreview();
    void modalDialogsStayAbovePreviews_data() { addPrograms(); }
    void modalDialogsStayAbovePreviews();
    void errorBoxTitle_data() { addPrograms(); }
    void errorBoxTitle();

    void tabReachesEveryEditor_data() { addPrograms(); }
    void tabReachesEveryEditor();
    void accessibleNames_data() { addPrograms(); }
    void accessibleNames();

    void textsFitTheFont_data();
    void textsFitTheFont();
    void ledMeterUsesTheDialogFont();

    void codePaneScrollBar();
    void codePaneKeepsItsScrollPosition_data();
    void codePaneKeepsItsScrollPosition();

    void nodeEditorsFollowTheSelection();
    void levelEditLooksReadOnly();

    void previewComesBack_data() { addPrograms(); }
    void previewComesBack();
    void signalStrengthPreviewMinimumSize();
    void stopwatchImagesAtRatio2();

private:
    QStringList m_messages;
    QFont m_font;
};

void tst_ConfiguratorUx::init()
{
    m_messages.clear();
    m_font = QApplication::font();
    TApplication::SetMessageHook([this](const QString &m) { m_messages << m; });
}

void tst_ConfiguratorUx::cleanup()
{
    destroyForms();
    QApplication::setFont(m_font);
    TApplication::SetMessageHook({});
    TColorDialog::SetExecuteHook({});
}

void tst_ConfiguratorUx::windowsOpenOnTheScreen()
{
    QFETCH(Program, program);
    QCOMPARE(available().size(), QSize(1366, 768));
    createForms(program);
    const Windows w = windows(program);
    QVERIFY(QTest::qWaitForWindowExposed(w.main));
    QVERIFY(QTest::qWaitForWindowExposed(w.preview));
    for (QWidget *window : {w.main, w.preview}) {
        const QRect frame = window->frameGeometry();
        QVERIFY2(available().contains(frame), qPrintable(describe(window)));
    }
    // The preview opens beside the main dialog, not over its editors.
    QVERIFY(!w.preview->frameGeometry().intersects(w.main->frameGeometry()));

    switch (program) {
    case Program::LedMeter:
        // 846 x 545 at 672, 416 reaches beyond the screen: it is moved onto
        // it as little as it takes, not resized.
        QVERIFY(w.main->width() >= 846);
        QVERIFY(w.main->height() >= 545);
        QCOMPARE(w.main->frameGeometry().right(), 1365);
        QVERIFY(w.main->frameGeometry().top() <= 768 - 545);
        // The preview keeps its height and its top.
        QCOMPARE(w.preview->size(), QSize(124, 463));
        QCOMPARE(w.preview->y(), 149);
        break;
    case Program::SignalStrength:
        // Centred on the main dialog it would hide it: it opens beside it,
        // at the same height.
        QCOMPARE(w.preview->size(), QSize(284, 284));
        QVERIFY(qAbs(w.preview->frameGeometry().center().y() - w.main->frameGeometry().center().y()) <= 1);
        break;
    case Program::SegmentDisplay:
        // The main dialog is centred; the preview, at 495, 367 as laid
        // out, would cover it.
        QVERIFY(qAbs(w.main->frameGeometry().center().x() - available().center().x()) <= 1);
        QCOMPARE(w.preview->size(), QSize(366, 128));
        break;
    }
}

void tst_ConfiguratorUx::examplesOpenBesideThePreview()
{
    using namespace SegmentDisplayConfigurator;
    createForms(Program::SegmentDisplay);
    QVERIFY(QTest::qWaitForWindowExposed(PreviewDialog));
    QTest::mouseClick(child<QPushButton>(MainDialog, "ButtonExamples"), Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(DisplayExamplesDialog));
    QVERIFY(available().contains(DisplayExamplesDialog->frameGeometry()));
    QVERIFY(!DisplayExamplesDialog->frameGeometry().intersects(PreviewDialog->frameGeometry()));
}

void tst_ConfiguratorUx::modalDialogsStayAbovePreviews()
{
    QFETCH(Program, program);
    createForms(program);
    const Windows w = windows(program);
    QVERIFY(QTest::qWaitForWindowExposed(w.preview));
    QVERIFY(w.preview->windowFlags().testFlag(Qt::WindowStaysOnTopHint));

    // The colour dialog and the error box are transient for the main dialog
    // and on top as well: opened last, each is above the preview.
    const auto aboveThePreview = [&w](QWidget *dialog) {
        QVERIFY(dialog->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QWidget *owner = dialog->parentWidget();
        QVERIFY(owner == w.main || owner == w.preview);
        QVERIFY(dialog->windowHandle());
        QCOMPARE(dialog->windowHandle()->transientParent(), owner->windowHandle());
    };
    bool seen = false;
    onModalDialog([&](QWidget *dialog) {
        QVERIFY(qobject_cast<QColorDialog *>(dialog));
        aboveThePreview(dialog);
        seen = true;
    });
    TColorDialog colorDialog;
    // From the preview the dialog still belongs to the main dialog.
    w.preview->activateWindow();
    QVERIFY(!colorDialog.Execute());
    QVERIFY(seen);

    seen = false;
    TApplication::SetMessageHook({});
    onModalDialog([&](QWidget *dialog) {
        QVERIFY(qobject_cast<QMessageBox *>(dialog));
        aboveThePreview(dialog);
        seen = true;
    });
    TApplication::ShowException(QStringLiteral("'x' is not a valid integer value"));
    QVERIFY(seen);
}

void tst_ConfiguratorUx::errorBoxTitle()
{
    QFETCH(Program, program);
    createForms(program);
    const Windows w = windows(program);
    QVERIFY(!w.main->windowTitle().isEmpty());
    TApplication::SetMessageHook({});
    QString title;
    QString text;
    onModalDialog([&](QWidget *dialog) {
        title = dialog->windowTitle();
        text = static_cast<QMessageBox *>(dialog)->text();
    });
    // A value the program refuses, typed as a user would.
    const char *editName = program == Program::SegmentDisplay ? "EditPadding" : "EditMinLevel";
    auto *edit = child<QLineEdit>(w.main, editName);
    QVERIFY(edit);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("x"));
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(title, w.main->windowTitle());
    QVERIFY2(!text.isEmpty(), "no error box");
}

void tst_ConfiguratorUx::tabReachesEveryEditor()
{
    QFETCH(Program, program);
    createForms(program);
    const Windows w = windows(program);
    w.main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.main));

    QSet<QWidget *> editors;
    for (QWidget *e : visibleWidgets(w.main)) {
        const bool editor = qobject_cast<QLineEdit *>(e) || qobject_cast<QComboBox *>(e) ||
            qobject_cast<TColorPanel *>(e) || qobject_cast<QAbstractButton *>(e) || qobject_cast<QListWidget *>(e);
        if (editor && e->isEnabled() && (e->focusPolicy() & Qt::TabFocus))
            editors << e;
    }
    QVERIFY(!editors.isEmpty());
    // Radio buttons of a group share one stop of the chain.
    QSet<QWidget *> reached;
    QWidget *first = QApplication::focusWidget();
    QVERIFY(first);
    for (int i = 0; i < 200; ++i) {
        QWidget *focus = QApplication::focusWidget();
        reached << focus;
        if (auto *radio = qobject_cast<QRadioButton *>(focus)) {
            for (QRadioButton *other : radio->parentWidget()->findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly))
                reached << other;
        }
        QTest::keyClick(focus, Qt::Key_Tab);
        if (QApplication::focusWidget() == first)
            break;
    }
    QStringList missed;
    for (QWidget *e : std::as_const(editors)) {
        if (!reached.contains(e))
            missed << describe(e);
    }
    QVERIFY2(missed.isEmpty(), qPrintable(missed.join(u", ")));
    // A colour panel opens the colour dialog with Space and with Enter.
    int opened = 0;
    TColorDialog::SetExecuteHook([&opened](TColorDialog &) {
        ++opened;
        return false;
    });
    for (TColorPanel *panel : w.main->findChildren<TColorPanel *>()) {
        if (!panel->isEnabled())
            continue;
        panel->setFocus();
        QTest::keyClick(panel, Qt::Key_Space);
        QTest::keyClick(panel, Qt::Key_Return);
    }
    QCOMPARE(opened, 2 * int(std::count_if(editors.cbegin(), editors.cend(), [](QWidget *e) {
                         return qobject_cast<TColorPanel *>(e) != nullptr;
                     })));
}

void tst_ConfiguratorUx::accessibleNames()
{
    QFETCH(Program, program);
    createForms(program);
    const Windows w = windows(program);
    QStringList nameless;
    for (QWidget *window : QList<QWidget *>{w.main, w.preview} + w.others) {
        for (QWidget *e : visibleWidgets(window)) {
            const bool editor = qobject_cast<QLineEdit *>(e) || qobject_cast<QComboBox *>(e) ||
                qobject_cast<TColorPanel *>(e) || qobject_cast<QPlainTextEdit *>(e) || qobject_cast<QSlider *>(e) ||
                qobject_cast<QListWidget *>(e) || qobject_cast<QAbstractButton *>(e);
            if (!editor || qobject_cast<QLineEdit *>(e->parentWidget()) || qobject_cast<QComboBox *>(e->parentWidget()))
                continue;
            const QString name = accessibleName(e).trimmed();
            // A button says what it does: "..." or "*" does not.
            if (name.isEmpty() || name == QLatin1String("...") || name == QLatin1String("*") ||
                name.endsWith(QLatin1String("Client")))
                nameless << describe(e) + QStringLiteral(" \"") + name + u'"';
        }
    }
    QVERIFY2(nameless.isEmpty(), qPrintable(nameless.join(u'\n')));
    // Every editor is named after its own label, not the group around it.
    if (program == Program::SegmentDisplay)
        QCOMPARE(accessibleName(child<QWidget>(w.main, "EditPadding")), QStringLiteral("Padding:"));
    if (program == Program::LedMeter)
        QCOMPARE(accessibleName(child<QWidget>(w.main, "EditSegmentSize")), QStringLiteral("Segment Size:"));
    if (program == Program::SignalStrength)
        QCOMPARE(accessibleName(child<QWidget>(w.main, "EditMinLevel")), QStringLiteral("Min Level:"));
}

void tst_ConfiguratorUx::textsFitTheFont_data()
{
    QTest::addColumn<Program>("program");
    QTest::addColumn<int>("pointSize");
    for (int size : {9, 11, 14}) {
        const QByteArray pt = QByteArray::number(size) + " pt";
        QTest::newRow(("segment display, " + pt).constData()) << Program::SegmentDisplay << size;
        QTest::newRow(("LED meter, " + pt).constData()) << Program::LedMeter << size;
        QTest::newRow(("signal strength, " + pt).constData()) << Program::SignalStrength << size;
    }
}

void tst_ConfiguratorUx::textsFitTheFont()
{
    QFETCH(Program, program);
    QFETCH(int, pointSize);
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), pointSize));
    createForms(program);
    const Windows w = windows(program);
    QStringList faults;
    for (QWidget *window : QList<QWidget *>{w.main, w.preview} + w.others) {
        window->ensurePolished();
        if (window->layout())
            window->layout()->activate();
        const QList<QWidget *> widgets = visibleWidgets(window);
        for (QWidget *e : widgets) {
            // No text is cut...
            const QSize room = Kit::TextRoom(e);
            if (room.width() > e->width() || room.height() > e->height())
                faults << QStringLiteral("%1 is %2x%3, its text needs %4x%5")
                              .arg(describe(e))
                              .arg(e->width())
                              .arg(e->height())
                              .arg(room.width())
                              .arg(room.height());
            // ... nor reaches beyond a group or the window (a caption's
            // room; a button's frame may reach a pixel or two beyond)...
            QRect text = e->geometry();
            if (auto *label = qobject_cast<QLabel *>(e); label && !room.isEmpty())
                text = QStyle::alignedRect(label->layoutDirection(), label->alignment(), room.boundedTo(e->size()),
                                           e->geometry());
            else if (!room.isEmpty() && qobject_cast<QPushButton *>(e))
                text = QStyle::alignedRect(e->layoutDirection(), Qt::AlignCenter, room.boundedTo(e->size()),
                                           e->geometry());
            else if (!room.isEmpty())
                text.setSize(room.boundedTo(e->size()));
            for (QWidget *p = e->parentWidget(); text.isValid(); p = p->parentWidget()) {
                if (!p->rect().contains(text)) {
                    faults << QStringLiteral("%1 reaches beyond %2").arg(describe(e), p->objectName());
                    break;
                }
                if (p == window)
                    break;
                text.translate(p->pos());
            }
            // ... and no label runs into a neighbour.
            if (auto *label = qobject_cast<QLabel *>(e)) {
                const QRect text = QStyle::alignedRect(label->layoutDirection(), label->alignment(),
                                                       room.boundedTo(label->size()), label->geometry());
                for (QWidget *other : widgets) {
                    if (other != e && other->parentWidget() == e->parentWidget() && other->geometry().intersects(text))
                        faults << QStringLiteral("%1 runs into %2").arg(describe(e), other->objectName());
                }
            }
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

void tst_ConfiguratorUx::ledMeterUsesTheDialogFont()
{
    // No pixel font of its own: the dialog's texts follow the desktop font.
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 11));
    createForms(Program::LedMeter);
    using LedMeterConfigurator::MainDialog;
    QCOMPARE(child<QLabel>(MainDialog, "Label7")->font().pointSize(), 11);
    QCOMPARE(QFontInfo(child<QLabel>(MainDialog, "Label7")->font()).family(), QStringLiteral("DejaVu Sans"));
    // The code pane keeps its fixed-pitch 16-pixel font.
    const QFont code = child<QPlainTextEdit>(MainDialog, "EditCode")->font();
    QCOMPARE(QFontInfo(code).pixelSize(), 16);
    const QFontMetrics metrics(code);
    QCOMPARE(metrics.horizontalAdvance(u'i'), metrics.horizontalAdvance(u'W'));
}

void tst_ConfiguratorUx::codePaneScrollBar()
{
    // The segment display's snippet is longer than its pane: the pane says
    // so with a scroll bar, and scrolls to its last line whole.
    createForms(Program::SegmentDisplay);
    auto *pane = child<QPlainTextEdit>(SegmentDisplayConfigurator::MainDialog, "EditCode");
    QVERIFY(QTest::qWaitForWindowExposed(pane));
    QScrollBar *bar = pane->verticalScrollBar();
    QVERIFY(pane->blockCount() > 14);
    QVERIFY(bar->isVisible());
    QVERIFY(bar->maximum() > 0);
    bar->setValue(bar->maximum());
    const QTextBlock last = pane->document()->lastBlock();
    QTextCursor cursor(last);
    QVERIFY(pane->viewport()->rect().contains(pane->cursorRect(cursor)));
}

void tst_ConfiguratorUx::codePaneKeepsItsScrollPosition_data()
{
    QTest::addColumn<Program>("program");
    QTest::newRow("segment display") << Program::SegmentDisplay;
    QTest::newRow("LED meter") << Program::LedMeter;
}

void tst_ConfiguratorUx::codePaneKeepsItsScrollPosition()
{
    QFETCH(Program, program);
    createForms(program);
    const Windows w = windows(program);
    auto *pane = child<QPlainTextEdit>(w.main, "EditCode");
    QVERIFY(pane);
    QVERIFY(QTest::qWaitForWindowExposed(pane));
    // A pane made short enough to scroll, read at its end.
    pane->setFixedHeight(pane->fontMetrics().height() * 5);
    QApplication::processEvents();
    QScrollBar *bar = pane->verticalScrollBar();
    QVERIFY(bar->maximum() > 0);
    bar->setValue(bar->maximum());
    const int position = bar->value();
    QVERIFY(position > 0);
    const QString before = pane->toPlainText();
    // A value typed as a user would.
    auto *edit = child<QLineEdit>(w.main, program == Program::SegmentDisplay ? "EditPadding" : "EditBarcount");
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("3"));
    QTest::keyClick(edit, Qt::Key_Return);
    QApplication::processEvents();
    QVERIFY(pane->toPlainText() != before);
    QCOMPARE(bar->value(), position);
}

void tst_ConfiguratorUx::nodeEditorsFollowTheSelection()
{
    using LedMeterConfigurator::MainDialog;
    createForms(Program::LedMeter);
    auto *list = child<QListWidget>(MainDialog, "ListBoxColorNodes");
    auto *level = child<QLineEdit>(MainDialog, "EditColorNodeLevel");
    auto *on = child<TColorPanel>(MainDialog, "PanelColorOn");
    auto *off = child<TColorPanel>(MainDialog, "PanelColorOff");
    const auto cleared = [&] {
        QCOMPARE(MainDialog->SelectedColorNode(), -1);
        QVERIFY(level->text().isEmpty());
        QCOMPARE(on->Color(), DisplayControls::clBtnFace);
        QCOMPARE(off->Color(), DisplayControls::clBtnFace);
        QVERIFY(!level->isEnabled());
        QVERIFY(!on->isEnabled());
        QVERIFY(!off->isEnabled());
    };
    cleared();
    int opened = 0;
    TColorDialog::SetExecuteHook([&opened](TColorDialog &) {
        ++opened;
        return false;
    });

    // Selected, the node's level and colours are shown and can be changed.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
    QCOMPARE(MainDialog->SelectedColorNode(), 1);
    QCOMPARE(level->text(), QStringLiteral("0.75"));
    QVERIFY(on->isEnabled() && off->isEnabled() && level->isEnabled());
    QCOMPARE(on->Color(), MainDialog->LedMeter()->ColorNodes()->Items(1)->OnColor());
    QTest::mouseClick(on, Qt::LeftButton);
    QCOMPARE(opened, 1);

    // A change of the meter rebuilds the list without a selection: the
    // editors show no node, and a click on a panel does not pretend to
    // change one.
    MainDialog->LedMeter()->SetLevel(0.5f);
    cleared();
    QTest::mouseClick(on, Qt::LeftButton);
    QCOMPARE(opened, 1);

    // Delete takes the selected node and clears the editors.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(2)).center());
    QCOMPARE(level->text(), QStringLiteral("1.00"));
    QTest::mouseClick(child<QPushButton>(MainDialog, "ButtonDelColorNode"), Qt::LeftButton);
    QCOMPARE(list->count(), 2);
    cleared();
    QVERIFY(m_messages.isEmpty());
}

void tst_ConfiguratorUx::levelEditLooksReadOnly()
{
    using LedMeterConfigurator::MainDialog;
    createForms(Program::LedMeter);
    auto *level = child<QLineEdit>(MainDialog, "EditLevel");
    auto *editable = child<QLineEdit>(MainDialog, "EditMinLevel");
    QVERIFY(level->isReadOnly());
    // Drawn on the window's background, unlike the edits one can type in.
    QCOMPARE(level->palette().color(QPalette::Base), level->palette().color(QPalette::Window));
    QVERIFY(editable->palette().color(QPalette::Base) != level->palette().color(QPalette::Base));
    level->setFocus();
    QTest::keyClicks(level, QStringLiteral("0.9"));
    QTest::keyClick(level, Qt::Key_Return);
    QCOMPARE(level->text(), QStringLiteral("0.00"));
    QCOMPARE(MainDialog->LedMeter()->Level(), 0.0f);
}

void tst_ConfiguratorUx::previewComesBack()
{
    QFETCH(Program, program);
    createForms(program);
    const Windows w = windows(program);
    QVERIFY(QTest::qWaitForWindowExposed(w.preview));
    const QRect where = w.preview->frameGeometry();
    w.preview->close();
    QVERIFY(!w.preview->isVisible());
    QVERIFY(w.main->isVisible());
    w.main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.main));
    // Ctrl+P in the main dialog, from any editor.
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus && focus->window() == w.main);
    QTest::keyClick(focus, Qt::Key_P, Qt::ControlModifier);
    QVERIFY(w.preview->isVisible());
    QCOMPARE(w.preview->frameGeometry(), where);
    // The main dialog's context menu offers it too, with its shortcut.
    const QList<QAction *> actions = w.main->actions();
    QVERIFY(std::any_of(actions.begin(), actions.end(), [](QAction *a) {
        return a->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_P) && !a->text().isEmpty();
    }));
    QCOMPARE(w.main->contextMenuPolicy(), Qt::ActionsContextMenu);
}

void tst_ConfiguratorUx::signalStrengthPreviewMinimumSize()
{
    using namespace SignalStrengthConfigurator;
    createForms(Program::SignalStrength);
    QVERIFY(QTest::qWaitForWindowExposed(PreviewDialog));
    PreviewDialog->resize(150, 120);
    QApplication::processEvents();
    QVERIFY(PreviewDialog->width() > 150);
    QVERIFY(PreviewDialog->height() > 120);
    const TSignalStrength *control = MainDialog->SignalStrength();
    QVERIFY(control->width() >= TPreviewDialog::MinimumControlSize);
    QVERIFY(control->height() >= TPreviewDialog::MinimumControlSize);
    auto *caption = child<QLabel>(PreviewDialog, "LabelSize");
    QCOMPARE(caption->text(), QStringLiteral("%1x%2").arg(control->width()).arg(control->height()));
    // The track bar is still a bar one can drag, not a lone knob.
    auto *trackBar = child<QSlider>(PreviewDialog, "TrackBarLevel");
    QVERIFY(trackBar->width() >= 4 * trackBar->height());
    QVERIFY(PreviewDialog->rect().contains(trackBar->geometry()));
    // The control stays centred in its panel.
    auto *panel = child<QWidget>(PreviewDialog, "PanelPreview");
    QVERIFY(qAbs(panel->geometry().center().x() - PreviewDialog->rect().center().x()) <= 1);
    QVERIFY(qAbs(control->geometry().center().x() - panel->rect().center().x()) <= 1);
}

void tst_ConfiguratorUx::stopwatchImagesAtRatio2()
{
    createForms(Program::SegmentDisplay);
    auto *images =
        SegmentDisplayConfigurator::DisplayExamplesDialog->findChild<QObject *>(QStringLiteral("ImageListDisplay5"));
    auto *list = qobject_cast<SegmentDisplayConfigurator::TImageList *>(images);
    QVERIFY(list);
    QCOMPARE(list->Count(), 2);
    for (int i = 0; i < list->Count(); ++i) {
        const QPixmap sharp = list->Image(i).pixmap(QSize(16, 16), 2.0);
        QCOMPARE(sharp.devicePixelRatio(), 2.0);
        QCOMPARE(sharp.size(), QSize(32, 32));
        // Drawn at 32 x 32: the edges are as sharp as at 16 x 16, so about
        // twice as many edge pixels, not four times as a scaled image has.
        const auto partial = [](const QImage &image) {
            int count = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const int alpha = qAlpha(image.pixel(x, y));
                    count += alpha > 0 && alpha < 255;
                }
            return count;
        };
        const QImage small = list->Image(i).pixmap(QSize(16, 16), 1.0).toImage();
        QVERIFY(partial(sharp.toImage()) <= 3 * partial(small) + 4);
    }
}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" DC_UX_SCREENS_FILE);
    TApplication app(argc, argv);
    tst_ConfiguratorUx test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_configuratorux.moc"
