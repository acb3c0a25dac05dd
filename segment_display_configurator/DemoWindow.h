#pragma once
// A window that shows a few segment displays, until the configurator's main
// dialog takes its place.

#include <QWidget>

class QTimer;
class TSegmentDisplay;

class DemoWindow : public QWidget
{
    Q_OBJECT

public:
    explicit DemoWindow(QWidget *parent = nullptr);

private:
    void tick();

    TSegmentDisplay *m_clock = nullptr;
    TSegmentDisplay *m_stopwatch = nullptr;
    TSegmentDisplay *m_spinner = nullptr;
    QTimer *m_timer = nullptr;
    int m_frame = 0;
};
