#pragma once
// A window of seven small demonstrations of the segment display.

#include "controls/SegmentTypes.h"

#include <QDateTime>
#include <QIcon>
#include <QList>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

class QAction;
class QActionGroup;
class QTimer;
class QToolBar;
class QToolButton;
class TSegmentDisplay;

namespace Ui {
class TDisplayExamplesDialog;
}

namespace SegmentDisplayConfigurator {

/// A list of small images, picked by index.
class TImageList : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    void Add(const QIcon &icon) { FImages.append(icon); }
    int Count() const { return int(FImages.size()); }
    QIcon Image(int index) const { return index >= 0 && index < Count() ? FImages[index] : QIcon(); }

private:
    QList<QIcon> FImages;
};

class TDisplayExamplesDialog : public QWidget
{
    Q_OBJECT

public:
    /// The letters the ticker of example 6 scrolls through.
    static constexpr const char *TickerText = "    -0123456789ABCDEF";
    /// The segments the owner-drawn symbols of example 4 cycle through.
    static constexpr std::array<TSegments, 4> SymbolPattern = {
        TSegments{SegA}, TSegments{SegG}, TSegments{SegD}, TSegments{SegG}};

    explicit TDisplayExamplesDialog(QWidget *parent = nullptr);
    ~TDisplayExamplesDialog() override;

    /// The clock of the clock and stopwatch examples: the local date and time.
    /// Tests put their own clock here.
    std::function<QDateTime()> Now = [] { return QDateTime::currentDateTime(); };

    TSegmentDisplay *Display1X = nullptr;
    TSegmentDisplay *Display1Y = nullptr;
    TSegmentDisplay *Display2 = nullptr;
    TSegmentDisplay *Display3 = nullptr;
    TSegmentDisplay *Display4 = nullptr;
    TSegmentDisplay *Display5 = nullptr;
    TSegmentDisplay *Display6 = nullptr;
    TSegmentDisplay *Display7 = nullptr;
    int Display4Phase = 0;
    int Display6Offset = 0;
    QDateTime StartTime;

    // The handlers, public so that tests can run a timer's tick directly.
    void PanelMouseMouseMove(int X, int Y);
    void TrackBarSOGChange();
    void TimerDisplay3Timer();
    void TimerDisplay4Timer();
    void TimerDisplay5Timer();
    void TimerDisplay7Timer();
    void ActionStartStopExecute();
    void Display4DrawSegments(TSegmentDisplay *Display, int SymbolIndex, TSegments &Segments);

    /// The image the start/stop action shows: 0 start, 1 stop.
    int ActionImageIndex() const { return FActionImageIndex; }

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormCreate();
    void FormShow();
    void FormHide();
    TSegmentDisplay *AddDisplay(QWidget *Panel);
    void StackDisplays(QWidget *Panel, const QList<TSegmentDisplay *> &Displays);
    void fillPanel(QWidget *panel, TSegmentDisplay *display);
    void setActionImage(int index);

    std::unique_ptr<Ui::TDisplayExamplesDialog> ui;
    QTimer *TimerDisplay3 = nullptr;
    QTimer *TimerDisplay4 = nullptr;
    QTimer *TimerDisplay5 = nullptr;
    QTimer *TimerDisplay7 = nullptr;
    TImageList *ImageListDisplay5 = nullptr;
    QActionGroup *ActionListDisplay5 = nullptr;
    QAction *ActionStartStop = nullptr;
    QToolBar *ToolBar1 = nullptr;
    QToolButton *ToolButton1 = nullptr;
    int FActionImageIndex = 0;
};

/// The examples window of the running program.
extern TDisplayExamplesDialog *DisplayExamplesDialog;

} // namespace SegmentDisplayConfigurator
