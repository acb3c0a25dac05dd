#pragma once
// What assistive technology learns of a segment display: static text, the
// text that its modules show.

#include <QAccessibleWidget>
#include <QString>

class TSegmentDisplay;

/// The accessible interface of a TSegmentDisplay: static text whose name
/// (unless the widget has an accessible name or a buddy label) and value are
/// what the modules show, ShownText.
class TSegmentDisplayAccessible : public QAccessibleWidget
{
public:
    explicit TSegmentDisplayAccessible(TSegmentDisplay *display);

    /// Makes Qt ask this class for the interface of every TSegmentDisplay.
    /// Every display's constructor calls it; the factory is installed once.
    static void InstallFactory();
    /// Reports a change of the shown text, after any change of the display,
    /// while assistive technology is active and the display visible: a name
    /// change when the name is the shown text, else a value change. Nothing
    /// when the shown text stayed the same; otherwise costs only the checks.
    static void DisplayChanged(TSegmentDisplay *display);

    /// What the modules show, left to right, as a paint assigns Text to them,
    /// without the blank modules at either end: a character that a module
    /// cannot show counts as nothing, a spacer or blank module as a space, a
    /// lit point as ".". "12.3" on "8.8.8.8." gives "12.3", "123456" on
    /// "8888" gives "3456", "1.5" on "8888" gives "15".
    static QString ShownText(const TSegmentDisplay &display);

    TSegmentDisplay *display() const;

    QString text(QAccessible::Text t) const override;

private:
    /// The shown text as last reported (or as it was when the interface was made).
    QString m_reportedText;
};
