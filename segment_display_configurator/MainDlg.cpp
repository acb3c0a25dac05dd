#include "segment_display_configurator/MainDlg.h"

#include "ui_MainDlg.h"

#include "segment_display_configurator/DisplayExamplesDlg.h"

#include "configurator_kit/Application.h"
#include "configurator_kit/ColorDialog.h"
#include "configurator_kit/Convert.h"
#include "configurator_kit/Format.h"
#include "configurator_kit/EnterEdit.h"

#include <QClipboard>
#include <QGuiApplication>

namespace SegmentDisplayConfigurator {

TMainDialog *MainDialog = nullptr;

int AlignmentToIndex(TAlignment alignment)
{
    for (int i = 0; i < int(IndexToAlignment.size()); ++i) {
        if (IndexToAlignment[i] == alignment)
            return i;
    }
    return -1;
}

TMainDialog::TMainDialog(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::TMainDialog>())
{
    setObjectName(QStringLiteral("MainDialog"));
    ui->setupUi(this);
    FColorDialog = new TColorDialog(this);
    FColorDialog->setObjectName(QStringLiteral("ColorDialog"));
    FColorDialog->SetColor(clBlack);
    FColorDialog->SetCustomColors(TColorDialog::StandardCustomColors());

    // The code pane shows plain text in a fixed-pitch font and cannot be edited.
    QFont codeFont(QStringLiteral("Courier New"));
    codeFont.setStyleHint(QFont::TypeWriter);
    codeFont.setPixelSize(16);
    ui->EditCode->setFont(codeFont);
    ui->EditCode->setReadOnly(true);
    ui->EditCode->setLineWrapMode(QPlainTextEdit::NoWrap);

    ui->GapRatioFrame->SetCaption(QStringLiteral("Gap Ratio:"));
    ui->ModuleRatioFrame->SetCaption(QStringLiteral("Module Ratio:"));
    ui->SegmentRatioFrame->SetCaption(QStringLiteral("Segment Ratio:"));
    ui->TiltRatioFrame->SetCaption(QStringLiteral("Tilt Ratio:"));
    ui->EdgeRatioFrame->SetCaption(QStringLiteral("Edge Ratio:"));
    ui->SlitRatioFrame->SetCaption(QStringLiteral("Slit Ratio:"));

    FormCreate();

    connect(ui->ComboBoxModules, &QComboBox::editTextChanged, this,
            [this] { ComboBoxModulesChange(); });
    TSegmentDisplay *display = FSegmentDisplay;
    Kit::ApplyOnEnter<QString>(ui->ComboBoxModules, Kit::AsText, [display](const QString &text) { display->SetModules(text); });
    connect(ui->ComboBoxText, &QComboBox::editTextChanged, this,
            [this] { ComboBoxTextChange(); });
    Kit::ApplyOnEnter<QString>(ui->ComboBoxText, Kit::AsText, [display](const QString &text) { display->SetText(text); });
    Kit::ApplyOnEnter(ui->EditPadding, Kit::StrToInt, display, &TSegmentDisplay::SetPadding);
    connect(ui->ComboBoxAlignment, &QComboBox::currentIndexChanged, this,
            [this] { ComboBoxAlignmentChange(); });
    connect(ui->ComboBoxColorSet, &QComboBox::currentIndexChanged, this,
            [this] { ComboBoxColorSetChange(); });
    for (QPushButton *button : {ui->Button2, ui->Button3, ui->Button4})
        connect(button, &QPushButton::clicked, this, [this, button] { Button2Click(button); });
    connect(ui->CheckBoxDarkVisible, &QCheckBox::toggled, this,
            [this] { CheckBoxDarkVisibleChange(); });
    connect(ui->CheckBoxInnerGlow, &QCheckBox::toggled, this,
            [this] { CheckBoxInnerGlowChange(); });
    connect(ui->ComboBoxStyle, &QComboBox::currentIndexChanged, this,
            [this] { ComboBoxStyleChange(); });
    connect(ui->ButtonCopy, &QPushButton::clicked, this, [this] { ButtonCopyClick(); });
    connect(ui->ButtonExamples, &QPushButton::clicked, this, [this] { ButtonExamplesClick(); });

    // The window keeps its size; it is laid out for exactly this client area.
    setFixedSize(size());
}

TMainDialog::~TMainDialog()
{
    if (MainDialog == this)
        MainDialog = nullptr;
    // The display is ours even while the preview shows it.
    delete FSegmentDisplay.data();
}

void TMainDialog::FormCreate()
{
    FSegmentDisplay = new TSegmentDisplay(nullptr);
    FSegmentDisplay->setObjectName(QStringLiteral("SegmentDisplay"));
    FSegmentDisplay->SetModules(QStringLiteral("8.8.8.8."));
    FSegmentDisplay->SetText(" 12.3");
    connect(FSegmentDisplay, &TSegmentDisplay::OnChanged, this,
            [this](TSegmentDisplay *sender) { DisplayChanged(sender); });

    TSegmentDisplay *display = FSegmentDisplay;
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

void TMainDialog::DisplayChanged(TSegmentDisplay *)
{
    TSegmentDisplay *display = FSegmentDisplay;
    if (!display)
        return;
    const TDesign *design = display->Design();
    // Rewriting an unchanged text would move the cursor of someone typing.
    if (ui->ComboBoxModules->currentText() != display->Modules())
        ui->ComboBoxModules->setEditText(display->Modules());
    if (ui->ComboBoxText->currentText() != QString::fromUtf8(display->Text()))
        ui->ComboBoxText->setEditText(QString::fromUtf8(display->Text()));
    ui->ModuleRatioFrame->SetValue(design->ModuleRatio());
    ui->EditPadding->setText(Kit::Format(u"%d", {display->Padding()}));
    ui->ComboBoxAlignment->setCurrentIndex(AlignmentToIndex(display->Alignment()));
    ui->SegmentRatioFrame->SetValue(design->SegmentRatio());
    ui->TiltRatioFrame->SetValue(design->TiltRatio());
    ui->EdgeRatioFrame->SetValue(design->EdgeRatio());
    ui->SlitRatioFrame->SetValue(design->SlitRatio());
    ui->CheckBoxDarkVisible->setChecked(design->DarkVisible());
    ui->CheckBoxInnerGlow->setChecked(design->InnerGlow());
    ui->ComboBoxStyle->setCurrentIndex(int(design->Style()));
    setPanelColor(ui->PanelBackgroundColor, design->BackgroundColor());
    setPanelColor(ui->PanelBrightColor, design->BrightColor());
    setPanelColor(ui->PanelDarkColor, design->DarkColor());
    // The pane holds lines; the snippet's CR LF line ends become its line breaks.
    QString code = BuildCodeSnippet(display);
    code.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    ui->EditCode->setPlainText(code);
}

void TMainDialog::ComboBoxModulesChange()
{
    FSegmentDisplay->SetModules(ui->ComboBoxModules->currentText());
}

void TMainDialog::ComboBoxTextChange()
{
    FSegmentDisplay->SetText(ui->ComboBoxText->currentText());
}

void TMainDialog::ComboBoxAlignmentChange()
{
    const int index = ui->ComboBoxAlignment->currentIndex();
    if (index >= 0 && index < int(IndexToAlignment.size()))
        FSegmentDisplay->SetAlignment(IndexToAlignment[index]);
}

void TMainDialog::ComboBoxColorSetChange()
{
    const int index = ui->ComboBoxColorSet->currentIndex();
    if (index < 0 || index >= int(ColorSets.size()))
        return;
    TDesign *design = FSegmentDisplay->Design();
    design->SetBackgroundColor(ColorSets[index].BackgroundColor);
    design->SetBrightColor(ColorSets[index].BrightColor);
    design->SetDarkColor(ColorSets[index].DarkColor);
}

void TMainDialog::Button2Click(QPushButton *Sender)
{
    QWidget *panel = Sender->parentWidget();
    TDesign *design = FSegmentDisplay->Design();
    const auto rgb = [](TGraphicsColor c) { return unsigned(Platform::ColorToRGB(c) & 0xFFFFFFu); };

    QStringList &custom = FColorDialog->CustomColors();
    while (custom.size() < 3)
        custom.append(QString());
    custom[0] = Kit::Format(u"ColorA=%6.6x", {rgb(design->BackgroundColor())});
    custom[1] = Kit::Format(u"ColorB=%6.6x", {rgb(design->BrightColor())});
    custom[2] = Kit::Format(u"ColorC=%6.6x", {rgb(design->DarkColor())});
    FColorDialog->SetColor(TGraphicsColor(panel->property("Color").toUInt()));
    if (!FColorDialog->Execute(this))
        return;

    const TGraphicsColor color = FColorDialog->Color();
    setPanelColor(panel, color);
    switch (panel->property("Tag").toInt()) {
    case 0: design->SetBackgroundColor(color); break;
    case 1: design->SetBrightColor(color); break;
    case 2: design->SetDarkColor(color); break;
    default: break;
    }
}

void TMainDialog::CheckBoxDarkVisibleChange()
{
    FSegmentDisplay->Design()->SetDarkVisible(ui->CheckBoxDarkVisible->isChecked());
}

void TMainDialog::CheckBoxInnerGlowChange()
{
    FSegmentDisplay->Design()->SetInnerGlow(ui->CheckBoxInnerGlow->isChecked());
}

void TMainDialog::ComboBoxStyleChange()
{
    const int index = ui->ComboBoxStyle->currentIndex();
    if (index >= int(ssClassic) && index <= int(ss80th))
        FSegmentDisplay->Design()->SetStyle(TSegmentStyle(index));
}

void TMainDialog::ButtonCopyClick()
{
    QGuiApplication::clipboard()->setText(ui->EditCode->toPlainText());
}

void TMainDialog::ButtonExamplesClick()
{
    if (DisplayExamplesDialog) {
        DisplayExamplesDialog->show();
        DisplayExamplesDialog->raise();
        DisplayExamplesDialog->activateWindow();
    }
}

void TMainDialog::setPanelColor(QWidget *panel, TGraphicsColor color)
{
    panel->setProperty("Color", uint(color));
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, Platform::ColorToQColor(color));
    panel->setPalette(palette);
}

} // namespace SegmentDisplayConfigurator
