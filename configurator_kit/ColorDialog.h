#pragma once
// A modal colour picker with a list of custom colours, on QColorDialog.

#include "core/Color.h"

#include <QObject>
#include <QStringList>
#include <array>
#include <functional>

class QWidget;

class TColorDialog : public QObject
{
    Q_OBJECT
    Q_PROPERTY(TGraphicsColor Color READ Color WRITE SetColor)
    Q_PROPERTY(QStringList CustomColors READ CustomColors WRITE SetCustomColors)

public:
    /// Number of custom colour letters, "ColorA" to "ColorT".
    static constexpr int CustomColorCount = 20;

    /// A colour dialog of the programs, named "ColorDialog": it starts with
    /// black and the twenty standard custom colours.
    explicit TColorDialog(QObject *owner = nullptr);

    /// The colour shown when the dialog opens, and the one picked after a
    /// confirmed Execute.
    TGraphicsColor Color() const { return m_color; }
    void SetColor(TGraphicsColor value) { m_color = value; }

    /// Lines of the form "ColorX=BBGGRR" (X from A to T, the colour as
    /// hexadecimal $BBGGRR). Read in order: a later line for a letter replaces
    /// an earlier one. Other lines are ignored.
    QStringList &CustomColors() { return m_customColors; }
    const QStringList &CustomColors() const { return m_customColors; }
    void SetCustomColors(const QStringList &lines) { m_customColors = lines; }

    /// The colour the list gives for a letter (0 for "A"), or -1 when no valid
    /// line names it.
    qint64 CustomColor(int index) const;
    /// All twenty letters as CustomColor gives them.
    std::array<qint64, CustomColorCount> ResolvedCustomColors() const;

    /// The twenty custom colours a new dialog starts with, "ColorA=000000" to
    /// "ColorT=A4A0A0".
    static QStringList StandardCustomColors();

    /// Shows the dialog modally over `parent`'s window (or the active window,
    /// or the main form), above the previews. Returns true when the user
    /// confirms; Color then holds the pick.
    bool Execute(QWidget *parent = nullptr);

    /// Replaces the modal dialog, for tests: the hook gets the dialog (Color
    /// and CustomColors as Execute would show them) and returns true to
    /// confirm, after setting Color to the pick. An empty function restores
    /// the real dialog.
    using TExecuteHook = std::function<bool(TColorDialog &)>;
    static void SetExecuteHook(TExecuteHook hook);

private:
    TGraphicsColor m_color = DisplayControls::clBlack;
    QStringList m_customColors = StandardCustomColors();
};
