#pragma once
// The main window of the segment display configurator: an editor for every
// property of one display, and the code that gives another display the same
// settings.

#include "controls/SegmentDisplay.h"
#include "platform/Types.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <memory>

class TColorDialog;
class QPushButton;

namespace Ui {
class TMainDialog;
}

namespace SegmentDisplayConfigurator {

/// The text of the code, with a placeholder such as "%PADDING%" for each value.
extern const QString CodeTemplate;

/// The code that gives a display named SegmentDisplay in the user's program
/// the layout and design of `Display`: Pascal source, 18 lines ended by CR LF,
/// numbers with "." whatever the locale.
QString BuildCodeSnippet(TSegmentDisplay *Display);

/// Items of the alignment box and the alignment each stands for.
inline constexpr std::array<TAlignment, 3> IndexToAlignment = {taLeftJustify, taCenter, taRightJustify};
/// The item of the alignment box for an alignment.
int AlignmentToIndex(TAlignment alignment);

class TMainDialog : public QWidget
{
    Q_OBJECT

public:
    explicit TMainDialog(QWidget *parent = nullptr);
    ~TMainDialog() override;

    /// The display the program edits. The dialog owns it; the preview shows it.
    TSegmentDisplay *SegmentDisplay() const { return FSegmentDisplay; }
    /// The colour dialog of the "..." buttons.
    TColorDialog *ColorDialog() const { return FColorDialog; }

    /// Writes every property of the display into its editor and rebuilds the code.
    void DisplayChanged(TSegmentDisplay *Sender);

private:
    void FormCreate();
    void ComboBoxModulesChange();
    void ComboBoxTextChange();
    void ComboBoxAlignmentChange();
    void ComboBoxColorSetChange();
    void Button2Click(QPushButton *Sender);
    void CheckBoxDarkVisibleChange();
    void CheckBoxInnerGlowChange();
    void ComboBoxStyleChange();
    void ButtonCopyClick();
    void ButtonExamplesClick();

    void setPanelColor(QWidget *panel, TGraphicsColor color);

    std::unique_ptr<Ui::TMainDialog> ui;
    QPointer<TSegmentDisplay> FSegmentDisplay;
    TColorDialog *FColorDialog = nullptr;
};

/// The main window of the running program.
extern TMainDialog *MainDialog;

} // namespace SegmentDisplayConfigurator
