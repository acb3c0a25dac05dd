/*
 * Runs the configurator's main window, which edits one segment display held by the dialog and
 * shows source code that gives another display the same settings. The editor widgets write into
 * the display or its design. The display's OnChanged signal calls DisplayChanged, which copies
 * every property back into the editors and rebuilds both the Pascal and the C++ snippets.
 * formCreate runs before the constructor connects the editors' signals, so its first write-back
 * into the editors triggers none of their handlers. The colour buttons share one handler, and the
 * Examples button brings up the separately created examples window.
 */
#include "segment_display_configurator/MainDlg.h"

#include "ui_MainDlg.h"

#include "configurator_kit/CodeLanguageSwitch.h"
#include "configurator_kit/ColorDialog.h"
#include "configurator_kit/ColorPanel.h"
#include "configurator_kit/EnterEdit.h"
#include "configurator_kit/FitToFont.h"
#include "configurator_kit/Format.h"
#include "configurator_kit/Snippet.h"
#include "configurator_kit/Windows.h"
#include "segment_display_configurator/DisplayExamplesDlg.h"
#include "segment_display_configurator/PreviewDlg.h"
#include "segment_display_configurator/Program.h"

#include <algorithm>

namespace SegmentDisplayConfigurator {

// A linear search of the table. It returns -1 for an alignment not listed, which makes
// setCurrentIndex clear the alignment box.
int AlignmentToIndex(TSegmentDisplay::TAlignment alignment)
{
    for (int i = 0; i < int(IndexToAlignment.size()); ++i) {
        if (IndexToAlignment[i] == alignment)
            return i;
    }
    return -1;
}

TMainDialog::TMainDialog(QWidget *parent)
    : QWidget(parent,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                  Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::TMainDialog>()), m_segmentDisplay(new TSegmentDisplay),
      m_colorDialog(new TColorDialog(this))
{
    ui->setupUi(this);
    Kit::SetUpCodePane(ui->EditCode);
    m_codeLanguage = new Kit::TCodeLanguageSwitch(ui->RadioButtonPascal, ui->RadioButtonCpp, ui->EditCode,
                                                  ui->ButtonCopy, ui->GroupBoxCode);
    ui->GapRatioFrame->SetCaption(QStringLiteral("Gap Ratio:"));
    ui->ModuleRatioFrame->SetCaption(QStringLiteral("Module Ratio:"));
    ui->SegmentRatioFrame->SetCaption(QStringLiteral("Segment Ratio:"));
    ui->TiltRatioFrame->SetCaption(QStringLiteral("Tilt Ratio:"));
    ui->EdgeRatioFrame->SetCaption(QStringLiteral("Edge Ratio:"));
    ui->SlitRatioFrame->SetCaption(QStringLiteral("Slit Ratio:"));
    // The hint under the code is set in a smaller type than the dialog's,
    // five sixths of it (10 pixels beside a 12-pixel font).
    QFont hintFont = ui->Label12->font();
    // pointSizeF is -1 for a font set in pixels, so the pixel size is scaled instead. For example,
    // 12 pixels become 10 and 9 points become 7.5. The pixel size never drops below 1.
    if (hintFont.pointSizeF() > 0)
        hintFont.setPointSizeF(hintFont.pointSizeF() * 5 / 6);
    else
        hintFont.setPixelSize(std::max(1, hintFont.pixelSize() * 5 / 6));
    ui->Label12->setFont(hintFont);

    // Runs before the connections below, so filling the editors from the display calls none of
    // their handlers.
    formCreate();

    TSegmentDisplay *display = SegmentDisplay();
    connect(ui->ComboBoxModules, &QComboBox::editTextChanged, this, &TMainDialog::comboBoxModulesChange);
    Kit::ApplyOnEnter<QString>(ui->ComboBoxModules, Kit::AsText,
                               [display](const QString &text) { display->SetModules(text); });
    connect(ui->ComboBoxText, &QComboBox::editTextChanged, this, &TMainDialog::comboBoxTextChange);
    Kit::ApplyOnEnter<QString>(ui->ComboBoxText, Kit::AsText,
                               [display](const QString &text) { display->SetText(text); });
    Kit::ApplyOnEnter(ui->EditPadding, Kit::StrToInt, display, &TSegmentDisplay::SetPadding);
    connect(ui->ComboBoxAlignment, &QComboBox::currentIndexChanged, this, &TMainDialog::comboBoxAlignmentChange);
    connect(ui->ComboBoxColorSet, &QComboBox::currentIndexChanged, this, &TMainDialog::comboBoxColorSetChange);
    // One handler serves all three buttons. The clicked button is passed along so the handler can
    // find its colour panel.
    for (QPushButton *button : {ui->Button2, ui->Button3, ui->Button4})
        connect(button, &QPushButton::clicked, this, [this, button] { button2Click(button); });
    connect(ui->CheckBoxDarkVisible, &QCheckBox::toggled, this, &TMainDialog::checkBoxDarkVisibleChange);
    connect(ui->CheckBoxInnerGlow, &QCheckBox::toggled, this, &TMainDialog::checkBoxInnerGlowChange);
    connect(ui->ComboBoxStyle, &QComboBox::currentIndexChanged, this, &TMainDialog::comboBoxStyleChange);
    connect(ui->ButtonExamples, &QPushButton::clicked, this, &TMainDialog::buttonExamplesClick);

    // The window keeps its size: the client area it is laid out for, or
    // what its texts need in a larger font.
    setFixedSize(size());
    Kit::FitToFont(this);
}

TMainDialog::~TMainDialog() = default;

// Sets the display's starting modules and text, ties the ratio frames to their setters, and fills
// the editors once at the end.
void TMainDialog::formCreate()
{
    TSegmentDisplay *display = SegmentDisplay();
    display->setObjectName(QStringLiteral("SegmentDisplay"));
    display->SetModules(QStringLiteral("8.8.8.8."));
    display->SetText(" 12.3");
    // Any change to the display, from any editor, refreshes every editor and the code.
    connect(display, &TSegmentDisplay::OnChanged, this, &TMainDialog::DisplayChanged);

    TDesign *design = display->Design();
    ui->GapRatioFrame->Setup(display->GapRatio(), 0.1f, 0.0f,
                             [display](TSingleValueFrame *f) { display->SetGapRatio(f->Value()); });
    ui->ModuleRatioFrame->Setup(design->ModuleRatio(), 0.1f, 1.8f,
                                [design](TSingleValueFrame *f) { design->SetModuleRatio(f->Value()); });
    ui->SegmentRatioFrame->Setup(design->SegmentRatio(), 0.01f, 0.125f,
                                 [design](TSingleValueFrame *f) { design->SetSegmentRatio(f->Value()); });
    ui->TiltRatioFrame->Setup(design->TiltRatio(), 0.02f, 0.15f,
                              [design](TSingleValueFrame *f) { design->SetTiltRatio(f->Value()); });
    ui->EdgeRatioFrame->Setup(design->EdgeRatio(), 0.02f, 0.125f,
                              [design](TSingleValueFrame *f) { design->SetEdgeRatio(f->Value()); });
    ui->SlitRatioFrame->Setup(design->SlitRatio(), 0.005f, 0.015f,
                              [design](TSingleValueFrame *f) { design->SetSlitRatio(f->Value()); });

    DisplayChanged(display);
}

// The sender is ignored: every property is always read from the dialog's own display. A missing
// display returns before anything is touched.
void TMainDialog::DisplayChanged(TSegmentDisplay *)
{
    const TSegmentDisplay *display = SegmentDisplay();
    if (!display)
        return;
    const TDesign *design = display->Design();
    // Rewriting an unchanged text would move the cursor of someone typing.
    if (ui->ComboBoxModules->currentText() != display->Modules())
        ui->ComboBoxModules->setEditText(display->Modules());
    if (ui->ComboBoxText->currentText() != QString::fromUtf8(display->Text()))
        ui->ComboBoxText->setEditText(QString::fromUtf8(display->Text()));
    ui->ModuleRatioFrame->SetValue(design->ModuleRatio());
    ui->EditPadding->setText(QString::number(display->Padding()));
    // An alignment missing from IndexToAlignment gives -1 and clears the box.
    ui->ComboBoxAlignment->setCurrentIndex(AlignmentToIndex(display->Alignment()));
    ui->SegmentRatioFrame->SetValue(design->SegmentRatio());
    ui->TiltRatioFrame->SetValue(design->TiltRatio());
    ui->EdgeRatioFrame->SetValue(design->EdgeRatio());
    ui->SlitRatioFrame->SetValue(design->SlitRatio());
    ui->CheckBoxDarkVisible->setChecked(design->DarkVisible());
    ui->CheckBoxInnerGlow->setChecked(design->InnerGlow());
    // The box's items are assumed to follow the style enum's order, the same mapping
    // comboBoxStyleChange reverses.
    ui->ComboBoxStyle->setCurrentIndex(int(design->Style()));
    Kit::SetPanelColor(ui->PanelBackgroundColor, design->BackgroundColor());
    Kit::SetPanelColor(ui->PanelBrightColor, design->BrightColor());
    Kit::SetPanelColor(ui->PanelDarkColor, design->DarkColor());
    // Both snippets are rebuilt on every change, so switching language needs no rebuild.
    m_codeLanguage->SetCode(BuildCodeSnippet(SegmentDisplay()), BuildCppSnippet(SegmentDisplay()));
}

void TMainDialog::comboBoxModulesChange()
{
    SegmentDisplay()->SetModules(ui->ComboBoxModules->currentText());
}

void TMainDialog::comboBoxTextChange()
{
    SegmentDisplay()->SetText(ui->ComboBoxText->currentText());
}

void TMainDialog::comboBoxAlignmentChange()
{
    const int index = ui->ComboBoxAlignment->currentIndex();
    // The index is -1 when the box is cleared, and that case is ignored.
    if (index >= 0 && index < int(IndexToAlignment.size()))
        SegmentDisplay()->SetAlignment(IndexToAlignment[index]);
}

void TMainDialog::comboBoxColorSetChange()
{
    const int index = ui->ComboBoxColorSet->currentIndex();
    // The first three custom colours of the colour dialog are loaded with the display's current
    // background, bright and dark colours, each masked to 24 bits and written as six hex digits.
    // For example, 0x1234 becomes "ColorA=001234". The list is first padded to three entries so
    // the indexing is in range.
    if (index < 0 || index >= int(ColorSets.size()))
        return;
    TDesign *design = SegmentDisplay()->Design();
    design->SetBackgroundColor(ColorSets[index].BackgroundColor);
    design->SetBrightColor(ColorSets[index].BrightColor);
    design->SetDarkColor(ColorSets[index].DarkColor);
}

void TMainDialog::button2Click(QPushButton *sender)
{
    // The button's parent panel shows the colour being edited and is the dialog's starting colour.
    QWidget *panel = sender->parentWidget();
    TDesign *design = SegmentDisplay()->Design();
    const auto rgb = [](TGraphicsColor c) { return unsigned(DisplayControls::ColorToRGB(c) & 0xFFFFFFu); };

    QStringList &custom = m_colorDialog->CustomColors();
    while (custom.size() < 3)
        custom.append(QString());
    custom[0] = Kit::Format(u"ColorA=%6.6x", {rgb(design->BackgroundColor())});
    custom[1] = Kit::Format(u"ColorB=%6.6x", {rgb(design->BrightColor())});
    custom[2] = Kit::Format(u"ColorC=%6.6x", {rgb(design->DarkColor())});
    m_colorDialog->SetColor(Kit::PanelColor(panel));
    // A cancelled dialog leaves the panel and the design unchanged.
    if (!m_colorDialog->Execute(this))
        return;

    const TGraphicsColor color = m_colorDialog->Color();
    Kit::SetPanelColor(panel, color);
    // The panel's Tag picks the colour to set: 0 background, 1 bright, 2 dark. Any other tag
    // recolours only the panel.
    switch (panel->property("Tag").toInt()) {
    case 0:
        design->SetBackgroundColor(color);
        break;
    case 1:
        design->SetBrightColor(color);
        break;
    case 2:
        design->SetDarkColor(color);
        break;
    default:
        break;
    }
}

void TMainDialog::checkBoxDarkVisibleChange()
{
    SegmentDisplay()->Design()->SetDarkVisible(ui->CheckBoxDarkVisible->isChecked());
}

void TMainDialog::checkBoxInnerGlowChange()
{
    SegmentDisplay()->Design()->SetInnerGlow(ui->CheckBoxInnerGlow->isChecked());
}

void TMainDialog::comboBoxStyleChange()
{
    const int index = ui->ComboBoxStyle->currentIndex();
    // Assumes the styles from ssClassic to ss80th are contiguous and listed in enum order. A
    // cleared box or out-of-range index is ignored.
    if (index >= int(TDesign::ssClassic) && index <= int(TDesign::ss80th))
        SegmentDisplay()->Design()->SetStyle(TSegmentStyle(index));
}

void TMainDialog::buttonCopyClick()
{
    m_codeLanguage->Copy();
}

void TMainDialog::buttonExamplesClick()
{
    // Does nothing while the examples window does not exist.
    if (DisplayExamplesDialog) {
        // The first time, away from the preview, which stays on top.
        if (!m_examplesShown && PreviewDialog && PreviewDialog->isVisible())
            Kit::MoveBeside(DisplayExamplesDialog, DisplayExamplesDialog->pos(), {PreviewDialog});
        // Set even when the window did not move, so later clicks never move it.
        m_examplesShown = true;
        DisplayExamplesDialog->show();
        // raise and activateWindow bring an already open window to the front.
        DisplayExamplesDialog->raise();
        DisplayExamplesDialog->activateWindow();
    }
}

} // namespace SegmentDisplayConfigurator
