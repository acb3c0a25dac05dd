#include "led_meter_configurator/MainDlg.h"

#include "ui_MainDlg.h"

#include "configurator_kit/Application.h"
#include "configurator_kit/ColorDialog.h"
#include "configurator_kit/Convert.h"
#include "configurator_kit/Format.h"
#include "configurator_kit/EnterEdit.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <cmath>
#include <limits>

namespace LedMeterConfigurator {

TMainDialog *MainDialog = nullptr;

// Eleven lines, each ended by CR LF; 369 characters.
const QString CodeTemplate = QStringLiteral(
    "with LedMeter do begin\r\n"
    "  BarCount           := %BARCOUNT%;\r\n"
    "  MinLevel           := %MINLEVEL%;\r\n"
    "  SegmentSize        := %SEGMENTSIZE%;\r\n"
    "  GapSize            := %GAPSIZE%;\r\n"
    "  Style              := %STYLE%;\r\n"
    "  Orientation        := %ORIENTATION%;\r\n"
    "  AutoZero           := %AUTOZERO%;\r\n"
    "  AutoZeroInterval   := %AUTOZEROINTERVAL%;\r\n"
    "  ColorNodes.Clear;\r\n"
    "%COLORNODES%end;\r\n");

namespace {

// Replaces the first occurrence of Placeholder (case-sensitive).
void replaceFirst(QString &text, const QString &placeholder, const QString &value)
{
    const qsizetype pos = text.indexOf(placeholder);
    if (pos >= 0)
        text.replace(pos, placeholder.size(), value);
}

// Draws the items of the colour-node list through the dialog (owner-drawn
// list box with a fixed item height).
class ColorNodeDelegate : public QStyledItemDelegate
{
public:
    explicit ColorNodeDelegate(TMainDialog *dialog) : QStyledItemDelegate(dialog), m_dialog(dialog) {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        painter->save();
        m_dialog->ListBoxColorNodesDrawItem(painter, index.row(), TRect::FromQRect(option.rect),
                                            option.state & QStyle::State_Selected);
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const override
    {
        return QSize(option.rect.width(), m_dialog->ColorNodeItemHeight());
    }

private:
    TMainDialog *m_dialog;
};

} // namespace

QString BuildCodeSnippet(TLedMeter *Meter)
{
    using Kit::Format;
    const Kit::TFormatSettings fs = Kit::DotFormatSettings();
    QString text = CodeTemplate;
    replaceFirst(text, QStringLiteral("%BARCOUNT%"), Format(u"%d", {Meter->BarCount()}, fs));
    replaceFirst(text, QStringLiteral("%MINLEVEL%"), Format(u"%.2f", {Meter->MinLevel()}, fs));
    replaceFirst(text, QStringLiteral("%SEGMENTSIZE%"), Format(u"%d", {Meter->SegmentSize()}, fs));
    replaceFirst(text, QStringLiteral("%GAPSIZE%"), Format(u"%d", {Meter->GapSize()}, fs));
    replaceFirst(text, QStringLiteral("%STYLE%"),
                 Meter->Style() == lsNormal ? QStringLiteral("lsNormal") : QStringLiteral("lsBiDirectional"));
    replaceFirst(text, QStringLiteral("%ORIENTATION%"),
                 Meter->Orientation() == loVertical ? QStringLiteral("loVertical") : QStringLiteral("loHorizontal"));
    replaceFirst(text, QStringLiteral("%AUTOZERO%"), Meter->AutoZero() ? QStringLiteral("true") : QStringLiteral("false"));
    replaceFirst(text, QStringLiteral("%AUTOZEROINTERVAL%"), Format(u"%d", {Meter->AutoZeroInterval()}, fs));

    QString nodes;
    const TColorNodeCollection *collection = Meter->ColorNodes();
    for (int i = 0; i < collection->Count(); ++i) {
        const TColorNode *node = collection->Items(i);
        nodes += QStringLiteral("  with ColorNodes.Add as TColorNode do begin\r\n");
        nodes += Format(u"    OnColor := $%6.6x;\r\n    OffColor := $%6.6x;\r\n    Level := %.2f;\r\n",
                        {node->OnColor(), node->OffColor(), node->Level()}, fs);
        nodes += QStringLiteral("  end;\r\n");
    }
    replaceFirst(text, QStringLiteral("%COLORNODES%"), nodes);
    return text;
}

TMainDialog::TMainDialog(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::TMainDialog>())
{
    ui->setupUi(this);
    // A fixed single border with a system menu and a minimise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(846, 545);
    move(672, 416);
    // The controls stand at fixed positions made for a 12-pixel sans-serif
    // font of Arial's widths; wider fonts would run labels into the edits.
    QFont dialogFont = font();
    dialogFont.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                            QStringLiteral("Nimbus Sans"), QStringLiteral("Helvetica")});
    dialogFont.setStyleHint(QFont::SansSerif);
    dialogFont.setPixelSize(12);
    setFont(dialogFont);

    // Code pane: fixed-pitch "Courier New" 16 pixels high, read-only
    // plain text.
    QFont codeFont(QStringLiteral("Courier New"));
    codeFont.setStyleHint(QFont::TypeWriter);
    codeFont.setFixedPitch(true);
    codeFont.setPixelSize(16);
    ui->EditCode->setFont(codeFont);

    FColorDialog = new TColorDialog(this);
    FColorDialog->setObjectName(QStringLiteral("ColorDialog"));
    FColorDialog->SetColor(clBlack);
    FColorDialog->SetCustomColors(TColorDialog::StandardCustomColors());

    ui->ListBoxColorNodes->setItemDelegate(new ColorNodeDelegate(this));

    connect(ui->RadioButtonNormal, &QRadioButton::clicked, this, [this] { RadioButtonNormalClick(); });
    connect(ui->RadioButtonBiDirectional, &QRadioButton::clicked, this,
            [this] { RadioButtonNormalClick(); });
    connect(ui->RadioButtonVertical, &QRadioButton::clicked, this, [this] { RadioButtonVerticalClick(); });
    connect(ui->RadioButtonHorizontal, &QRadioButton::clicked, this,
            [this] { RadioButtonVerticalClick(); });
    connect(ui->ListBoxColorNodes, &QListWidget::itemSelectionChanged, this,
            [this] { ListBoxColorNodesClick(); });
    connect(ui->ButtonAddColorNode, &QPushButton::clicked, this, [this] { ButtonAddColorNodeClick(); });
    connect(ui->ButtonDelColorNode, &QPushButton::clicked, this, [this] { ButtonDelColorNodeClick(); });
    connect(ui->ButtonSimpleScheme, &QPushButton::clicked, this, [this] { ButtonSimpleSchemeClick(); });
    connect(ui->ButtonSoundScheme, &QPushButton::clicked, this, [this] { ButtonSoundSchemeClick(); });
    connect(ui->ButtonRainbowScheme, &QPushButton::clicked, this, [this] { ButtonRainbowSchemeClick(); });
    connect(ui->CheckBoxAutoZero, &QCheckBox::clicked, this, [this] { CheckBoxAutoZeroClick(); });
    connect(ui->ButtonRamp, &QPushButton::clicked, this, [this] { ButtonRampClick(); });
    connect(ui->ButtonSinus, &QPushButton::clicked, this, [this] { ButtonSinusClick(); });
    connect(ui->ButtonCopy, &QPushButton::clicked, this, [this] { ButtonCopyClick(); });
    ui->PanelColorOn->installEventFilter(this);
    ui->PanelColorOff->installEventFilter(this);

    FormCreate();

    TLedMeter *meter = FLedMeter;
    Kit::ApplyOnEnter(ui->EditBarcount, Kit::StrToInt, meter, &TLedMeter::SetBarCount);
    Kit::ApplyOnEnter(ui->EditMinLevel, Kit::StrToSingle, meter, &TLedMeter::SetMinLevel);
    Kit::ApplyOnEnter(ui->EditSegmentSize, Kit::StrToInt, meter, &TLedMeter::SetSegmentSize);
    Kit::ApplyOnEnter(ui->EditGapSize, Kit::StrToInt, meter, &TLedMeter::SetGapSize);
    Kit::ApplyOnEnter<float>(
        ui->EditColorNodeLevel, Kit::StrToSingle,
        [this](float level) {
            if (TColorNode *node = FLedMeter->ColorNodes()->Items(SelectedColorNode()))
                node->SetLevel(level);
        },
        Kit::TBadText::Ignore);
    Kit::ApplyOnEnter(ui->EditAutoZeroInterval, Kit::StrToInt, meter, &TLedMeter::SetAutoZeroInterval);
}

TMainDialog::~TMainDialog()
{
    // The meter belongs to this dialog, whichever window shows it; deleting
    // it takes it out of that window.
    delete FLedMeter.data();
    if (MainDialog == this)
        MainDialog = nullptr;
}

void TMainDialog::FormCreate()
{
    // Created without a parent: the preview dialog adopts it.
    FLedMeter = new TLedMeter(nullptr);
    FLedMeter->setObjectName(QStringLiteral("LedMeter"));
    connect(FLedMeter, &TLedMeter::OnChange, this, [this](TLedMeter *sender) { LedMeterChange(sender); });
    connect(FLedMeter, &TGraphicControl::OnMouseDown, this,
            [this](TGraphicControl *sender, Qt::MouseButton button, TShiftState shift, int x, int y) {
                LedMeterMouseDown(sender, button, shift, x, y);
            });
    connect(FLedMeter, &TGraphicControl::OnMouseMove, this,
            [this](TGraphicControl *sender, TShiftState shift, int x, int y) {
                LedMeterMouseMove(sender, shift, x, y);
            });
    UpdateControls();
}

QString TMainDialog::FormatLevel(float Value) const
{
    return Kit::Format(u"%.2f", {Value});
}

int TMainDialog::SelectedColorNode() const
{
    const QModelIndexList rows = ui->ListBoxColorNodes->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

int TMainDialog::ColorNodeItemHeight() const
{
    return ui->ListBoxColorNodes->fontMetrics().height() + 4;
}

void TMainDialog::setPanelColor(QWidget *panel, TGraphicsColor color)
{
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, Platform::ColorToQColor(color));
    panel->setPalette(palette);
}

void TMainDialog::UpdateControls()
{
    TLedMeter *meter = FLedMeter;
    if (!meter)
        return;
    ui->EditBarcount->setText(Kit::Format(u"%d", {meter->BarCount()}));
    ui->RadioButtonHorizontal->setChecked(meter->Orientation() == loHorizontal);
    ui->RadioButtonVertical->setChecked(meter->Orientation() == loVertical);

    QListWidget *list = ui->ListBoxColorNodes;
    int p = SelectedColorNode();
    list->clear();
    const TColorNodeCollection *nodes = meter->ColorNodes();
    for (int i = 0; i < nodes->Count(); ++i)
        list->addItem(FormatLevel(nodes->Items(i)->Level()));
    if (p >= list->count())
        p = list->count() - 1;
    if (p == -1) {
        setPanelColor(ui->PanelColorOn, clBtnFace);
        setPanelColor(ui->PanelColorOff, clBtnFace);
    } else {
        setPanelColor(ui->PanelColorOn, nodes->Items(p)->OnColor());
        setPanelColor(ui->PanelColorOff, nodes->Items(p)->OffColor());
    }

    ui->EditMinLevel->setText(FormatLevel(meter->MinLevel()));
    ui->EditSegmentSize->setText(Kit::Format(u"%d", {meter->SegmentSize()}));
    ui->EditGapSize->setText(Kit::Format(u"%d", {meter->GapSize()}));
    ui->RadioButtonNormal->setChecked(meter->Style() == lsNormal);
    ui->RadioButtonBiDirectional->setChecked(meter->Style() == lsBiDirectional);
    ui->EditLevel->setText(FormatLevel(meter->Level()));
    ui->CheckBoxAutoZero->setChecked(meter->AutoZero());
    ui->EditAutoZeroInterval->setText(Kit::Format(u"%d", {meter->AutoZeroInterval()}));

    // The whole text is replaced; an unchanged snippet keeps the pane as it
    // is (scroll position included).
    const QString code = BuildCodeSnippet(meter);
    if (code != FCodeText) {
        FCodeText = code;
        QString shown = code;
        shown.remove(u'\r');
        ui->EditCode->setPlainText(shown);
    }
}

void TMainDialog::RadioButtonNormalClick()
{
    FLedMeter->SetStyle(ui->RadioButtonNormal->isChecked() ? lsNormal : lsBiDirectional);
}

void TMainDialog::RadioButtonVerticalClick()
{
    FLedMeter->SetOrientation(ui->RadioButtonVertical->isChecked() ? loVertical : loHorizontal);
}

void TMainDialog::ListBoxColorNodesClick()
{
    const TColorNode *node = FLedMeter ? FLedMeter->ColorNodes()->Items(SelectedColorNode()) : nullptr;
    if (!node)
        return;
    ui->EditColorNodeLevel->setText(FormatLevel(node->Level()));
    setPanelColor(ui->PanelColorOn, node->OnColor());
    setPanelColor(ui->PanelColorOff, node->OffColor());
}

void TMainDialog::ListBoxColorNodesDrawItem(QPainter *Painter, int Index, const TRect &R, bool Selected)
{
    const QPalette &palette = ui->ListBoxColorNodes->palette();
    // 1. The background of a selected or an unselected item.
    Painter->fillRect(R.ToQRect(), palette.color(Selected ? QPalette::Highlight : QPalette::Base));
    const TColorNode *node = FLedMeter ? FLedMeter->ColorNodes()->Items(Index) : nullptr;
    if (!node)
        return;
    // 2. The level at x = 2, left-aligned and vertically centred.
    Painter->setPen(palette.color(Selected ? QPalette::HighlightedText : QPalette::Text));
    Painter->drawText(QRect(2, R.Top, std::max(R.Right - 2, 0), R.Height()), Qt::AlignLeft | Qt::AlignVCenter,
                      FormatLevel(node->Level()));
    // 3. The bright swatch at the right, 2 pixels inside the item.
    TRect bright = R;
    bright.Left = R.Right - (3 * (R.Bottom - R.Top)) / 2;
    bright = {bright.Left + 2, bright.Top + 2, bright.Right - 2, bright.Bottom - 2};
    if (!bright.IsEmpty())
        Painter->fillRect(bright.ToQRect(), Platform::ColorToQColor(node->OnColor()));
    // 4. The dark swatch left of it, 2 pixels apart.
    const int shift = bright.Width() + 2;
    const TRect dark{bright.Left - shift, bright.Top, bright.Right - shift, bright.Bottom};
    if (!dark.IsEmpty())
        Painter->fillRect(dark.ToQRect(), Platform::ColorToQColor(node->OffColor()));
}

void TMainDialog::pickNodeColor(bool bright)
{
    QPointer<TColorNode> node = FLedMeter->ColorNodes()->Items(SelectedColorNode());
    if (!node)
        return;
    FColorDialog->SetColor(bright ? node->OnColor() : node->OffColor());
    if (!FColorDialog->Execute(this) || !node)
        return;
    if (bright)
        node->SetOnColor(FColorDialog->Color());
    else
        node->SetOffColor(FColorDialog->Color());
}

void TMainDialog::PanelColorOnClick()
{
    pickNodeColor(true);
}

void TMainDialog::PanelColorOffClick()
{
    pickNodeColor(false);
}

void TMainDialog::ButtonAddColorNodeClick()
{
    TColorNodeCollection *nodes = FLedMeter->ColorNodes();
    QPointer<TColorNode> node = nodes->Add();
    // The new node's level lies 10 above the node before it. (The original
    // also turned the whole dialog red here; a user would not expect that,
    // so the dialog keeps its colour and the node the colours of a new node.)
    if (node && node->Index() >= 1)
        node->SetLevel(nodes->Items(node->Index() - 1)->Level() + 10.0f);
    QListWidget *list = ui->ListBoxColorNodes;
    list->setCurrentRow(list->count() - 1);
    ListBoxColorNodesClick();
}

void TMainDialog::ButtonDelColorNodeClick()
{
    TColorNodeCollection *nodes = FLedMeter->ColorNodes();
    if (nodes->Count() <= 1)
        return;
    const int selected = SelectedColorNode();
    nodes->Delete(selected >= 0 ? selected : nodes->Count() - 1);
}

void TMainDialog::ButtonSimpleSchemeClick()
{
    FLedMeter->LoadColorScheme(0);
}

void TMainDialog::ButtonSoundSchemeClick()
{
    FLedMeter->LoadColorScheme(1);
}

void TMainDialog::ButtonRainbowSchemeClick()
{
    FLedMeter->LoadColorScheme(2);
}

void TMainDialog::CheckBoxAutoZeroClick()
{
    FLedMeter->SetAutoZero(ui->CheckBoxAutoZero->isChecked());
}

void TMainDialog::ButtonRampClick()
{
    const int n = FLedMeter->BarCount();
    for (int i = 0; i < n; ++i)
        FLedMeter->SetLevels(i, float(n - i) * FLedMeter->LevelRange() / float(n) + FLedMeter->MinLevel());
}

void TMainDialog::ButtonSinusClick()
{
    constexpr double twoPi = 6.283185307179586;
    const int n = FLedMeter->BarCount();
    if (FLedMeter->Style() == lsNormal) {
        const float mid = FLedMeter->LevelRange() * 0.5f + FLedMeter->MinLevel();
        for (int i = 0; i < n; ++i)
            FLedMeter->SetLevels(
                i, Kit::ToSingle(double(FLedMeter->LevelRange()) * std::sin(i * twoPi / n) * 0.5 + double(mid)));
    } else {
        for (int i = 0; i < n; ++i)
            FLedMeter->SetLevels(i, Kit::ToSingle(double(FLedMeter->LevelRange()) * std::sin(i * twoPi / n) * 0.5));
    }
}

void TMainDialog::ButtonCopyClick()
{
    QGuiApplication::clipboard()->setText(ui->EditCode->toPlainText());
}

void TMainDialog::LedMeterChange(TLedMeter *)
{
    UpdateControls();
}

void TMainDialog::LedMeterMouseDown(TGraphicControl *, Qt::MouseButton, TShiftState, int X, int Y)
{
    int bar = 0;
    int segment = 0;
    float level = 0.0f;
    if (FLedMeter && FLedMeter->LevelAt(X, Y, bar, segment, level))
        FLedMeter->SetLevels(bar, level);
}

void TMainDialog::LedMeterMouseMove(TGraphicControl *Sender, TShiftState Shift, int X, int Y)
{
    // The left button alone, no other button and no modifier key.
    constexpr Qt::KeyboardModifiers keys = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    if (Shift.Buttons == Qt::LeftButton && !(Shift.Modifiers & keys))
        LedMeterMouseDown(Sender, Qt::LeftButton, Shift, X, Y);
}

bool TMainDialog::eventFilter(QObject *watched, QEvent *event)
{
    // The colour panels act as buttons: a left click on them.
    if ((watched == ui->PanelColorOn || watched == ui->PanelColorOff) && event->type() == QEvent::MouseButtonRelease) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        auto *panel = static_cast<QWidget *>(watched);
        if (mouse->button() == Qt::LeftButton && panel->rect().contains(mouse->position().toPoint())) {
            if (watched == ui->PanelColorOn)
                PanelColorOnClick();
            else
                PanelColorOffClick();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace LedMeterConfigurator
