/*
 * Builds a tool window of segment displays, each set up from a constant table of layout, design
 * and colour values, and animates several of them from timers. The constructor creates the timers,
 * the start/stop action with its two drawn icons and its toolbar, and the mouse-panel filter, then
 * formCreate places the displays in their designer panels and applies the tables. The timers for
 * examples 3, 4 and 7 run only while the window is shown, through showEvent and hideEvent, while
 * the stopwatch timer is switched by the start/stop action alone. Example 4 is owner-drawn: its
 * timer advances a phase, and the display's OnDrawSegments signal lets the dialog add a segment
 * pattern to each symbol. Every time of day comes from the replaceable Now function.
 */
#include "segment_display_configurator/DisplayExamplesDlg.h"

#include "ui_DisplayExamplesDlg.h"

#include "configurator_kit/FitToFont.h"
#include "configurator_kit/Format.h"
#include "configurator_kit/Windows.h"
#include "controls/SegmentDisplay.h"

#include <QAction>
#include <QActionGroup>
#include <QIconEngine>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <limits>

namespace SegmentDisplayConfigurator {

namespace {

// One example's full configuration. The tables below fill it by position, so their values must
// follow exactly this field order; moving or adding a field shifts every later value without a
// compile error as long as the types still convert.
struct TExampleSettings
{
    int Padding;
    float GapRatio;
    TSegmentDisplay::TAlignment Alignment;
    float ModuleRatio, SegmentRatio, SlitRatio, TiltRatio, EdgeRatio;
    bool DarkVisible, InnerGlow;
    TSegmentStyle Style;
    TColorSet Colors;
    // Modules goes through QString::fromLatin1 in apply, while Text is handed to SetText as it is.
    const char *Modules;
    const char *Text;
};

// Copies every field of the table onto the display: first its own padding, gap and alignment, then
// the design's ratios, flags, style and three colours, and last the modules and the text.
void apply(TSegmentDisplay *d, const TExampleSettings &s)
{
    d->SetPadding(s.Padding);
    d->SetGapRatio(s.GapRatio);
    d->SetAlignment(s.Alignment);
    TDesign *design = d->Design();
    design->SetModuleRatio(s.ModuleRatio);
    design->SetSegmentRatio(s.SegmentRatio);
    design->SetSlitRatio(s.SlitRatio);
    design->SetTiltRatio(s.TiltRatio);
    design->SetEdgeRatio(s.EdgeRatio);
    design->SetDarkVisible(s.DarkVisible);
    design->SetInnerGlow(s.InnerGlow);
    design->SetStyle(s.Style);
    design->SetBackgroundColor(s.Colors.BackgroundColor);
    design->SetBrightColor(s.Colors.BrightColor);
    design->SetDarkColor(s.Colors.DarkColor);
    d->SetModules(QString::fromLatin1(s.Modules));
    d->SetText(s.Text);
}

// The colours: a row of ColorSets (LCD, blue, green, orange, white, negative
// blue), except for example 1 whose unlit segments are a little lighter.
// clang-format off
const TExampleSettings Example1X = {4, 0.0f, TSegmentDisplay::taRightJustify, 1.8f, 0.135f, 0.035f, 0.15f, 0.125f, true, false, TDesign::ssClassic,
                                    {0x000000, 0x0000FF, 0x00004A}, "8.8.8.8.", "123.4"};
const TExampleSettings Example2 = {0, 0.0f, TSegmentDisplay::taRightJustify, 1.8f, 0.165f, 0.015f, 0.15f, 0.125f, true, false, TDesign::ssClassic,
                                   ColorSets[6], "888.8", " -.-"};
const TExampleSettings Example3 = {10, 0.0f, TSegmentDisplay::taCenter, 1.8f, 0.125f, 0.015f, 0.15f, 0.125f, true, true, TDesign::ssClassic,
                                   ColorSets[3], "88:88", "12:34"};
// The text of question marks is drawn with Display4DrawSegments adding the animated pattern to
// each symbol's segments.
const TExampleSettings Example4 = {10, 0.1f, TSegmentDisplay::taCenter, 1.8f, 0.125f, 0.015f, 0.0f, 0.125f, true, false, TDesign::ssClassic,
                                   ColorSets[1], "888888", "??????"};
const TExampleSettings Example5 = {4, 0.0f, TSegmentDisplay::taRightJustify, 1.4f, 0.15f, 0.04f, 0.11f, 0.215f, true, true, TDesign::ss80th,
                                   ColorSets[4], "88:88:88.888", "00:00:00.000"};
// The text equals TickerText, which is also what TimerDisplay7Timer shows at offset 0, where p is
// 1 and the whole text is kept unrotated.
const TExampleSettings Example6 = {4, 0.0f, TSegmentDisplay::taCenter, 1.8f, 0.125f, 0.015f, 0.15f, 0.125f, false, false, TDesign::ssClassic,
                                   ColorSets[5], "888888888888888888888", "    -0123456789ABCDEF"};
// No timer changes Display7's text, so this address stays as set here.
const TExampleSettings Example7 = {4, 0.1f, TSegmentDisplay::taRightJustify, 1.8f, 0.125f, 0.04f, 0.03f, 0.055f, true, false, TDesign::ssBlock,
                                   ColorSets[7], "888.888.888.888", "192.168. 67.  1"};
// clang-format on

// count + 1; at the end of int's range it goes on with the value that has
// the same remainder modulo `period`, so the animation continues smoothly.
int nextCount(int count, int period)
{
    // The 64-bit sum avoids signed overflow. For example, count 2147483647 with period 4 gives
    // 2147483648 % 4 = 0, the remainder the next count would have had. Period must be positive.
    if (count == std::numeric_limits<int>::max())
        return int((qint64(count) + 1) % period);
    return count + 1;
}

// An image drawn as a shape on a 16 x 16 grid, at whatever size and device
// pixel ratio it is shown: sharp on every screen.
class ShapeIconEngine : public QIconEngine
{
public:
    using TDraw = void (*)(QPainter &painter, const QColor &color);

    // The draw function and colour are kept so clone can rebuild an identical engine.
    ShapeIconEngine(TDraw draw, QColor color) : m_draw(draw), m_color(color) {}

    // Maps the 16 x 16 grid onto rect by translating to its corner and scaling. For a 32 x 32 rect
    // the scale is 2, so the triangle's tip {14, 8} lands at (28, 16). save and restore return the
    // caller's painter unchanged. The disabled mode always draws grey, whatever the colour.
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State) override
    {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        painter->translate(rect.topLeft());
        painter->scale(rect.width() / 16.0, rect.height() / 16.0);
        m_draw(*painter, mode == QIcon::Disabled ? QColor(0x80, 0x80, 0x80) : m_color);
        painter->restore();
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        // Filled with transparency so the pixels outside the shape stay see-through.
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return pixmap;
    }

    // QIcon copies its engine through this when the icon is copied and changed.
    QIconEngine *clone() const override { return new ShapeIconEngine(m_draw, m_color); }

private:
    TDraw m_draw;
    QColor m_color;
};

// A triangle pointing to the right.
QIcon startImage()
{
    // The lambda captures nothing, so it converts to the TDraw function pointer. The QIcon takes
    // ownership of the engine.
    return QIcon(new ShapeIconEngine(
        [](QPainter &p, const QColor &color) {
            p.setBrush(color);
            const QPointF triangle[] = {{4, 2}, {14, 8}, {4, 14}};
            p.drawPolygon(triangle, 3);
        },
        QColor(0x20, 0x80, 0x20)));
}

// A filled square.
QIcon stopImage()
{
    // A square from 3 to 13 on the 16-unit grid.
    return QIcon(new ShapeIconEngine([](QPainter &p, const QColor &color) { p.fillRect(QRectF(3, 3, 10, 10), color); },
                                     QColor(0xC0, 0x20, 0x20)));
}

} // namespace

TDisplayExamplesDialog::TDisplayExamplesDialog(QWidget *parent)
    : QWidget(parent,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                  Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::TDisplayExamplesDialog>())
{
    ui->setupUi(this);
    // Closing this window does not count toward ending the application.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFixedSize(size());

    // Each timer is a child of the dialog, so it is deleted with it. handler is a lambda of any
    // type, which is why this is a generic lambda.
    const auto makeTimer = [this](const char *name, int interval, auto handler) {
        auto *timer = new QTimer(this);
        timer->setObjectName(QLatin1String(name));
        timer->setInterval(interval);
        connect(timer, &QTimer::timeout, this, handler);
        return timer;
    };
    // The 500 ms period matches the half-second test in TimerDisplay3Timer that blinks the colon.
    m_timerDisplay3 = makeTimer("TimerDisplay3", 500, [this] { TimerDisplay3Timer(); });
    m_timerDisplay4 = makeTimer("TimerDisplay4", 150, [this] { TimerDisplay4Timer(); });
    // Not started by formShow; only ActionStartStopExecute starts or stops it.
    m_timerDisplay5 = makeTimer("TimerDisplay5", 50, [this] { TimerDisplay5Timer(); });
    m_timerDisplay7 = makeTimer("TimerDisplay7", 100, [this] { TimerDisplay7Timer(); });

    // The order matters: setActionImage uses index 0 for start and index 1 for stop.
    m_imageListDisplay5 = new TImageList(this);
    m_imageListDisplay5->setObjectName(QStringLiteral("ImageListDisplay5"));
    m_imageListDisplay5->Add(startImage());
    m_imageListDisplay5->Add(stopImage());

    m_actionListDisplay5 = new QActionGroup(this);
    m_actionListDisplay5->setObjectName(QStringLiteral("ActionListDisplay5"));
    m_actionListDisplay5->setExclusive(false);
    m_actionStartStop = new QAction(m_actionListDisplay5);
    m_actionStartStop->setObjectName(QStringLiteral("ActionStartStop"));
    m_actionStartStop->setToolTip(tr("Start or stop the stopwatch"));
    connect(m_actionStartStop, &QAction::triggered, this, [this] { ActionStartStopExecute(); });
    // Gives the action its start icon and "Start" text before any click.
    setActionImage(0);

    m_toolBar1 = new QToolBar(ui->GroupBoxExample5);
    m_toolBar1->setObjectName(QStringLiteral("ToolBar1"));
    m_toolBar1->setGeometry(352 + 2, 15 + 17, 22, 24);
    m_toolBar1->setIconSize(QSize(16, 16));
    m_toolBar1->setStyleSheet(
        QStringLiteral("QToolBar { border: none; background: transparent; padding: 0; spacing: 0; }"));
    m_toolButton1 = new QToolButton(m_toolBar1);
    m_toolButton1->setObjectName(QStringLiteral("ToolButton1"));
    m_toolButton1->setDefaultAction(m_actionStartStop);
    m_toolButton1->setAutoRaise(true);
    m_toolBar1->addWidget(m_toolButton1);

    // Mouse moves over the panel reach eventFilter, which forwards them to PanelMouseMouseMove.
    ui->PanelMouse->installEventFilter(this);
    connect(ui->TrackBarSOG, &QSlider::valueChanged, this, [this] { TrackBarSOGChange(); });

    // Must follow setupUi, since it places the displays in the ui panels and reads the slider
    // through TrackBarSOGChange.
    formCreate();
    Kit::FitToFont(this);

    // Centred on the desktop.
    Kit::MoveOnScreen(this, Kit::CentredOn(this, Kit::DesktopArea()));
}

TDisplayExamplesDialog::~TDisplayExamplesDialog() = default;

// The display is a child of the panel and is deleted with it. It is shown explicitly so that it
// also appears when the panel is already visible.
TSegmentDisplay *TDisplayExamplesDialog::addDisplay(QWidget *panel)
{
    auto *display = new TSegmentDisplay(panel);
    display->setVisible(true);
    return display;
}

// Splits the panel's contents height evenly by integer division. For example, a height of 61 with
// two displays gives h = 30: the second display starts 30 pixels down and one pixel at the bottom
// stays unused. An empty list returns before the division by zero.
void TDisplayExamplesDialog::stackDisplays(QWidget *panel, const QList<TSegmentDisplay *> &displays)
{
    if (displays.isEmpty())
        return;
    const QRect client = panel->contentsRect();
    const int h = client.height() / int(displays.size());
    for (int i = 0; i < displays.size(); ++i)
        displays[i]->setGeometry(client.left(), client.top() + i * h, client.width(), h);
}

// The new layout belongs to the panel, so the panel must not already have a layout.
void TDisplayExamplesDialog::fillPanel(QWidget *panel, TSegmentDisplay *display)
{
    // The display fills the panel, whatever its size hint says.
    display->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(display);
}

// Example 1 puts two displays in one panel. Display1Y copies only Display1X's design through
// Assign. Its padding, gap, alignment and modules are never set here, and its text is filled in
// only by mouse moves.
void TDisplayExamplesDialog::formCreate()
{
    Display1X = addDisplay(ui->PanelDisplay1);
    Display1X->setObjectName(QStringLiteral("Display1X"));
    apply(Display1X, Example1X);
    Display1Y = addDisplay(ui->PanelDisplay1);
    Display1Y->setObjectName(QStringLiteral("Display1Y"));
    Display1Y->Design()->Assign(Display1X->Design());
    // The two displays get fixed geometry from the panel's current size, not a layout, so they do
    // not follow later resizes of the panel.
    stackDisplays(ui->PanelDisplay1, {Display1X, Display1Y});

    Display2 = addDisplay(ui->PanelSOG);
    Display2->setObjectName(QStringLiteral("Display2"));
    fillPanel(ui->PanelSOG, Display2);
    apply(Display2, Example2);
    // Shows the slider's initial value. This needs Display2 to be assigned, which it is two lines
    // above.
    TrackBarSOGChange();

    // Member pointers let one loop store each new display in its own field.
    const struct
    {
        TSegmentDisplay *TDisplayExamplesDialog::*field;
        QWidget *panel;
        const char *name;
        const TExampleSettings &settings;
    } rest[] = {
        {&TDisplayExamplesDialog::Display3, ui->PanelDisplay3, "Display3", Example3},
        {&TDisplayExamplesDialog::Display4, ui->PanelDisplay4, "Display4", Example4},
        {&TDisplayExamplesDialog::Display5, ui->PanelDisplay5, "Display5", Example5},
        {&TDisplayExamplesDialog::Display6, ui->PanelDisplay6, "Display6", Example6},
        {&TDisplayExamplesDialog::Display7, ui->PanelDisplay71, "Display7", Example7},
    };
    for (const auto &r : rest) {
        TSegmentDisplay *display = addDisplay(r.panel);
        // The field must be written before the comparison with Display4 below, which reads the
        // member just set.
        this->*r.field = display;
        display->setObjectName(QLatin1String(r.name));
        if (display == Display4) {
            // Forced direct, so the handler always runs inside the emit and its change to the
            // segments reference reaches the drawing code.
            connect(
                display, &TSegmentDisplay::OnDrawSegments, this,
                [this](TSegmentDisplay *d, int index, TSegments &segments) {
                    Display4DrawSegments(d, index, segments);
                },
                Qt::DirectConnection);
        }
        fillPanel(r.panel, display);
        apply(display, r.settings);
    }
}

void TDisplayExamplesDialog::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    formShow();
}

void TDisplayExamplesDialog::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    formHide();
}

// The event is passed on unconsumed, so the panel still handles its own mouse moves.
bool TDisplayExamplesDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->PanelMouse && event->type() == QEvent::MouseMove) {
        const QPoint pos = static_cast<QMouseEvent *>(event)->position().toPoint();
        PanelMouseMouseMove(pos.x(), pos.y());
    }
    return QWidget::eventFilter(watched, event);
}

// The stopwatch timer is left out, so it keeps running or stays stopped across hide and show.
void TDisplayExamplesDialog::formShow()
{
    m_timerDisplay3->start();
    m_timerDisplay4->start();
    m_timerDisplay7->start();
}

void TDisplayExamplesDialog::formHide()
{
    m_timerDisplay3->stop();
    m_timerDisplay4->stop();
    m_timerDisplay7->stop();
}

// Coordinates are relative to the panel's centre, with y flipped so that up is positive, and
// scaled by one third. For example, on a 200 x 100 panel a move to (130, 20) gives (130 - 100) / 3
// = 10.0 and (50 - 20) / 3 = 10.0, each formatted with "%5.1f" as " 10.0".
void TDisplayExamplesDialog::PanelMouseMouseMove(int x, int y)
{
    const QRect client = ui->PanelMouse->rect();
    Display1X->SetText(Kit::Format(u"%5.1f", {double(x - client.width() / 2) / 3.0}));
    Display1Y->SetText(Kit::Format(u"%5.1f", {double(client.height() / 2 - y) / 3.0}));
}

void TDisplayExamplesDialog::TrackBarSOGChange()
{
    // The slider counts tenths: a value of 123 becomes 12.3 and is shown as "12.3".
    const float knots = float(ui->TrackBarSOG->value()) / 10.0f;
    Display2->SetText(Kit::Format(u"%4.1f", {double(knots)}));
}

void TDisplayExamplesDialog::TimerDisplay3Timer()
{
    const QTime time = Now().time();
    // In the first half of each second the colon is shown, in the second half a space. For
    // example, 13:05 at 200 ms shows "13:05", and at 700 ms it shows "13 05".
    const char *pattern = time.msec() < 500 ? "%2.2d:%2.2d" : "%2.2d %2.2d";
    Display3->SetText(Kit::Format(QString::fromLatin1(pattern), {time.hour(), time.minute()}));
}

void TDisplayExamplesDialog::TimerDisplay4Timer()
{
    // The phase wraps through nextCount, keeping its remainder modulo 4 at the end of int's range.
    Display4Phase = nextCount(Display4Phase, 4);
    Display4->update();
}

void TDisplayExamplesDialog::Display4DrawSegments(TSegmentDisplay *, int symbolIndex, TSegments &segments)
{
    // Both operands may be anything an int holds; the pattern index must not
    // overflow or go negative.
    const qint64 step = (qint64(Display4Phase) + symbolIndex - 1) % 4;
    // The offset + 4 and second modulo turn a negative remainder into 0 to 3. For example, phase 2
    // at symbol 0 gives (2 + 0 - 1) % 4 = 1, which is SegG, while symbol 3 gives 4 % 4 = 0, which
    // is SegA. Neighbouring symbols are one step apart, so the pattern runs along the row.
    const TSegments pattern = SymbolPattern[std::size_t((step + 4) % 4)];
    // OR-ing keeps the segments the text already lights and adds the pattern's segment.
    segments = TSegments::FromMask(segments.Mask() | pattern.Mask());
}

void TDisplayExamplesDialog::ActionStartStopExecute()
{
    // The timer's activity is the stopwatch state. Each start resets StartTime, so a run begins at
    // zero again instead of resuming. Stopping leaves the last time on the display.
    if (m_timerDisplay5->isActive()) {
        setActionImage(0);
        m_timerDisplay5->stop();
    } else {
        setActionImage(1);
        StartTime = Now();
        m_timerDisplay5->start();
    }
}

void TDisplayExamplesDialog::TimerDisplay5Timer()
{
    // A clock set back during a run shows zero rather than a negative time.
    const qint64 elapsed = std::max<qint64>(0, StartTime.msecsTo(Now()));
    // Hours wrap at 24. For example, 3723045 ms gives 1 hour, 62 % 60 = 2 minutes, 3723 % 60 = 3
    // seconds and 45 ms, shown as "01:02:03.045".
    const qint64 hours = (elapsed / 3600000) % 24;
    const qint64 minutes = (elapsed / 60000) % 60;
    const qint64 seconds = (elapsed / 1000) % 60;
    const qint64 milliseconds = elapsed % 1000;
    Display5->SetText(
        Kit::Format(u"%2.2d:%2.2d:%2.2d.%3.3d", {int(hours), int(minutes), int(seconds), int(milliseconds)}));
}

void TDisplayExamplesDialog::TimerDisplay7Timer()
{
    const QByteArray ticker(TickerText);
    const qsizetype n = ticker.size();
    // The double modulo keeps a negative offset in range, and p runs from 1 to n. The text is
    // rotated left by p - 1: for a 21-character text and offset 23, 23 % 21 = 2 and p = 3, so it
    // shows the text from index 2 followed by its first two characters. This drives Display6, not
    // Display7.
    const qsizetype p = ((Display6Offset % n) + n) % n + 1;
    Display6->SetText(ticker.mid(p - 1) + ticker.left(p - 1));
    Display6Offset = nextCount(Display6Offset, int(n));
}

void TDisplayExamplesDialog::setActionImage(int index)
{
    // Stored for ActionImageIndex. An index outside the list yields an empty icon.
    m_actionImageIndex = index;
    m_actionStartStop->setIcon(m_imageListDisplay5->Image(index));
    m_actionStartStop->setText(index == 0 ? tr("Start") : tr("Stop"));
}

} // namespace SegmentDisplayConfigurator
