#pragma once
// A window of seven small demonstrations of the segment display.

#include "controls/Segments.h"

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

namespace SegmentDisplayConfigurator {

namespace Ui {
class TDisplayExamplesDialog;
}

/// A list of small images, picked by index.
class TImageList : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    void Add(const QIcon &icon) { m_images.append(icon); }
    int Count() const { return int(m_images.size()); }
    QIcon Image(int index) const { return index >= 0 && index < Count() ? m_images[index] : QIcon(); }

private:
    QList<QIcon> m_images;
};

class TDisplayExamplesDialog : public QWidget
{
    Q_OBJECT

public:
    /// The letters the ticker of example 6 scrolls through.
    static constexpr const char *TickerText = "    -0123456789ABCDEF";
    /// The segments the owner-drawn symbols of example 4 cycle through.
    static constexpr std::array<TSegments, 4> SymbolPattern = {TSegments{TSegments::SegA}, TSegments{TSegments::SegG},
                                                               TSegments{TSegments::SegD}, TSegments{TSegments::SegG}};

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
    void PanelMouseMouseMove(int x, int y);
    void TrackBarSOGChange();
    void TimerDisplay3Timer();
    void TimerDisplay4Timer();
    void TimerDisplay5Timer();
    void TimerDisplay7Timer();
    void ActionStartStopExecute();
    void Display4DrawSegments(TSegmentDisplay *display, int symbolIndex, TSegments &segments);

    /// The image the start/stop action shows: 0 start, 1 stop.
    int ActionImageIndex() const { return m_actionImageIndex; }

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void formCreate();
    void formShow();
    void formHide();
    TSegmentDisplay *addDisplay(QWidget *panel);
    void stackDisplays(QWidget *panel, const QList<TSegmentDisplay *> &displays);
    void fillPanel(QWidget *panel, TSegmentDisplay *display);
    void setActionImage(int index);

    std::unique_ptr<Ui::TDisplayExamplesDialog> ui;
    QTimer *m_timerDisplay3 = nullptr;
    QTimer *m_timerDisplay4 = nullptr;
    QTimer *m_timerDisplay5 = nullptr;
    QTimer *m_timerDisplay7 = nullptr;
    TImageList *m_imageListDisplay5 = nullptr;
    QActionGroup *m_actionListDisplay5 = nullptr;
    QAction *m_actionStartStop = nullptr;
    QToolBar *m_toolBar1 = nullptr;
    QToolButton *m_toolButton1 = nullptr;
    int m_actionImageIndex = 0;
};

} // namespace SegmentDisplayConfigurator
