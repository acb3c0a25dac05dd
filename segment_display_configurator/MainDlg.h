#pragma once
// The main window of the segment display configurator: an editor for every
// property of one display, and the code that gives another display the same
// settings.

#include "configurator_kit/ControlHost.h"
#include "controls/SegmentDisplay.h"

#include <QString>
#include <QWidget>
#include <array>
#include <memory>

class QPushButton;
namespace Kit {
class TCodeLanguageSwitch;
}
class TColorDialog;

namespace SegmentDisplayConfigurator {

namespace Ui {
class TMainDialog;
}

/// The text of the code, with a placeholder such as "%PADDING%" for each value.
extern const QString CodeTemplate;

/// The code that gives a display named SegmentDisplay in the user's program
/// the layout and design of `display`: Pascal source, 18 lines ended by CR LF,
/// numbers with "." whatever the locale.
QString BuildCodeSnippet(TSegmentDisplay *display);

/// The same settings as C++ statements on a `TSegmentDisplay *SegmentDisplay`,
/// through its public API, in a block of their own; one line per setting,
/// ended by CR LF. Floats read back exactly.
QString BuildCppSnippet(TSegmentDisplay *display);

/// Items of the alignment box and the alignment each stands for.
inline constexpr std::array<TSegmentDisplay::TAlignment, 3> IndexToAlignment = {
    TSegmentDisplay::taLeftJustify, TSegmentDisplay::taCenter, TSegmentDisplay::taRightJustify};
/// The item of the alignment box for an alignment.
int AlignmentToIndex(TSegmentDisplay::TAlignment alignment);

class TMainDialog : public QWidget
{
    Q_OBJECT

public:
    explicit TMainDialog(QWidget *parent = nullptr);
    ~TMainDialog() override;

    /// The display the program edits. The dialog owns it; the preview shows it.
    TSegmentDisplay *SegmentDisplay() const { return m_segmentDisplay.Control(); }
    /// The colour dialog of the "..." buttons.
    TColorDialog *ColorDialog() const { return m_colorDialog; }
    /// The choice between the Pascal and the C++ code.
    Kit::TCodeLanguageSwitch *CodeLanguage() const { return m_codeLanguage; }

    /// Writes every property of the display into its editor and rebuilds the code.
    void DisplayChanged(TSegmentDisplay *sender);

private:
    void formCreate();
    void comboBoxModulesChange();
    void comboBoxTextChange();
    void comboBoxAlignmentChange();
    void comboBoxColorSetChange();
    void button2Click(QPushButton *sender);
    void checkBoxDarkVisibleChange();
    void checkBoxInnerGlowChange();
    void comboBoxStyleChange();
    void buttonCopyClick();
    void buttonExamplesClick();

    std::unique_ptr<Ui::TMainDialog> ui;
    TControlHost<TSegmentDisplay> m_segmentDisplay;
    TColorDialog *m_colorDialog;
    Kit::TCodeLanguageSwitch *m_codeLanguage;
    bool m_examplesShown = false;
};

} // namespace SegmentDisplayConfigurator
