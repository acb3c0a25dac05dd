/*
 * Runs the configurator's main window, which edits one TLedMeter and shows code for it. The
 * editors write straight into the meter through its setters; every OnChange of the meter leads to
 * UpdateControls, which reloads all editors from the meter, rebuilds the colour-node list and
 * calls updateCode, which regenerates both snippets only when the settings they show have changed.
 * Changes during an auto-zero tick are gathered into one queued refresh, and pressing or dragging
 * on the meter sets the level of the bar under the mouse.
 */
#include "led_meter_configurator/MainDlg.h"

#include "ui_MainDlg.h"

#include "configurator_kit/CodeLanguageSwitch.h"
#include "configurator_kit/ColorDialog.h"
#include "configurator_kit/ColorPanel.h"
#include "configurator_kit/Convert.h"
#include "configurator_kit/EnterEdit.h"
#include "configurator_kit/FitToFont.h"
#include "configurator_kit/Format.h"
#include "configurator_kit/Snippet.h"
#include "configurator_kit/Windows.h"

#include <QPainter>
#include <QStyledItemDelegate>
#include <cmath>
#include <limits>

namespace LedMeterConfigurator {

namespace {

// What the snippet shows of a meter, as bytes (floats by their bits, so
// that a NaN compares equal to itself). Levels are not among it.
QByteArray snippetInputs(const TLedMeter *meter)
{
    // Each value is appended as its raw bytes; since every node adds a fixed number of bytes,
    // adding or removing a node always changes the result. Bit comparison also tells 0.0f from
    // -0.0f, which then counts as a change.
    QByteArray inputs;
    auto add = [&inputs](auto value) { inputs.append(reinterpret_cast<const char *>(&value), sizeof value); };
    add(meter->BarCount());
    add(meter->MinLevel());
    add(meter->SegmentSize());
    add(meter->GapSize());
    add(meter->Style());
    add(meter->Orientation());
    add(meter->AutoZero());
    add(meter->AutoZeroInterval());
    add(meter->PeakHold());
    add(meter->PeakHoldTime());
    add(meter->ClipLevel());
    add(meter->ClipColor());
    add(meter->ClipResetOnClick());
    add(meter->FallRate());
    const TColorNodeCollection *nodes = meter->ColorNodes();
    for (int i = 0; i < nodes->Count(); ++i) {
        add(nodes->Items(i)->OnColor());
        add(nodes->Items(i)->OffColor());
        add(nodes->Items(i)->Level());
    }
    return inputs;
}

// The clip level typed into its editor: blank text switches the indicator
// off; anything else is a number as in the other editors.
Kit::TConversion<float> clipLevelFromText(const QString &text)
{
    // Whitespace-only text counts as blank and yields NaN, which UpdateControls shows as empty
    // text and the C++ snippet leaves out.
    if (text.trimmed().isEmpty())
        return {std::numeric_limits<float>::quiet_NaN(), {}};
    return Kit::StrToSingle(text);
}

// Draws the items of the colour-node list through the dialog (owner-drawn
// list box with a fixed item height).
class ColorNodeDelegate : public QStyledItemDelegate
{
public:
    // Parented to the dialog, so Qt deletes it with the dialog.
    explicit ColorNodeDelegate(TMainDialog *dialog) : QStyledItemDelegate(dialog), m_dialog(dialog) {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // Saved and restored around the drawing so the pen set for the text does not carry over to
        // the next item.
        painter->save();
        m_dialog->ListBoxColorNodesDrawItem(painter, index.row(), option.rect, option.state & QStyle::State_Selected);
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const override
    {
        // The height comes from the dialog, e.g. 20 pixels for a 16-pixel font height; the width
        // is the option's.
        return QSize(option.rect.width(), m_dialog->ColorNodeItemHeight());
    }

private:
    TMainDialog *m_dialog;
};

} // namespace

// The flags give a window with title, system menu, minimise and close buttons but no maximise
// button; the size is fixed below.
TMainDialog::TMainDialog(QWidget *parent)
    : QWidget(parent,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                  Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::TMainDialog>()), m_ledMeter(new TLedMeter), m_colorDialog(new TColorDialog(this))
{
    ui->setupUi(this);
    setFixedSize(846, 545);
    Kit::SetUpCodePane(ui->EditCode);
    m_codeLanguage = new Kit::TCodeLanguageSwitch(ui->RadioButtonPascal, ui->RadioButtonCpp, ui->EditCode,
                                                  ui->ButtonCopy, ui->GroupBoxCode);
    ui->ListBoxColorNodes->setItemDelegate(new ColorNodeDelegate(this));
    // The level of bar 0 is shown, not edited: a read-only field on the
    // window's background.
    QPalette levelPalette = ui->EditLevel->palette();
    levelPalette.setColor(QPalette::Base, levelPalette.color(QPalette::Window));
    ui->EditLevel->setPalette(levelPalette);

    // Runs after the code pane and its language switch exist: UpdateControls ends in updateCode,
    // which writes through m_codeLanguage.
    formCreate();

    TLedMeter *meter = LedMeter();
    // Each numeric editor is tied to a converter and a meter setter; the lambdas below take the
    // place of a setter where more is needed.
    Kit::ApplyOnEnter(ui->EditBarcount, Kit::StrToInt, meter, &TLedMeter::SetBarCount);
    Kit::ApplyOnEnter(ui->EditMinLevel, Kit::StrToSingle, meter, &TLedMeter::SetMinLevel);
    Kit::ApplyOnEnter(ui->EditSegmentSize, Kit::StrToInt, meter, &TLedMeter::SetSegmentSize);
    Kit::ApplyOnEnter(ui->EditGapSize, Kit::StrToInt, meter, &TLedMeter::SetGapSize);
    // The selected node's level; text that does not convert is ignored.
    Kit::ApplyOnEnter<float>(
        ui->EditColorNodeLevel, Kit::StrToSingle,
        [this](float level) {
            // The node is looked up anew each time, so a level goes to whichever node is selected
            // when the value is applied.
            if (TColorNode *node = LedMeter()->ColorNodes()->Items(SelectedColorNode()))
                node->SetLevel(level);
        },
        Kit::TBadText::Ignore);
    // The meter reports no change of its interval, but the snippet shows it.
    Kit::ApplyOnEnter<int>(ui->EditAutoZeroInterval, Kit::StrToInt, [this](int interval) {
        if (TLedMeter *meter = LedMeter()) {
            meter->SetAutoZeroInterval(interval);
            updateCode();
        }
    });

    // Peaks and clip.
    Kit::ApplyOnEnter(ui->EditPeakHoldTime, Kit::StrToInt, meter, &TLedMeter::SetPeakHoldTime);
    // The clip level goes through clipLevelFromText instead of StrToSingle, so blank text switches
    // the indicator off.
    Kit::ApplyOnEnter(ui->EditClipLevel, clipLevelFromText, meter, &TLedMeter::SetClipLevel);
    Kit::ApplyOnEnter(ui->EditFallRate, Kit::StrToSingle, meter, &TLedMeter::SetFallRate);
    ui->EditClipLevel->setPlaceholderText(tr("off"));

    // Both buttons of each pair share one handler, which reads only the first button's state.
    connect(ui->RadioButtonNormal, &QRadioButton::clicked, this, &TMainDialog::RadioButtonNormalClick);
    connect(ui->RadioButtonBiDirectional, &QRadioButton::clicked, this, &TMainDialog::RadioButtonNormalClick);
    connect(ui->RadioButtonVertical, &QRadioButton::clicked, this, &TMainDialog::RadioButtonVerticalClick);
    connect(ui->RadioButtonHorizontal, &QRadioButton::clicked, this, &TMainDialog::RadioButtonVerticalClick);
    // Selection changes rather than clicks, so keyboard moves and setCurrentRow also refresh the
    // node editors.
    connect(ui->ListBoxColorNodes, &QListWidget::itemSelectionChanged, this, &TMainDialog::ListBoxColorNodesClick);
    connect(ui->PanelColorOn, &TColorPanel::OnClick, this, &TMainDialog::PanelColorOnClick);
    connect(ui->PanelColorOff, &TColorPanel::OnClick, this, &TMainDialog::PanelColorOffClick);
    connect(ui->ButtonAddColorNode, &QPushButton::clicked, this, &TMainDialog::ButtonAddColorNodeClick);
    connect(ui->ButtonDelColorNode, &QPushButton::clicked, this, &TMainDialog::ButtonDelColorNodeClick);
    connect(ui->ButtonSimpleScheme, &QPushButton::clicked, this, &TMainDialog::ButtonSimpleSchemeClick);
    connect(ui->ButtonSoundScheme, &QPushButton::clicked, this, &TMainDialog::ButtonSoundSchemeClick);
    connect(ui->ButtonRainbowScheme, &QPushButton::clicked, this, &TMainDialog::ButtonRainbowSchemeClick);
    connect(ui->CheckBoxAutoZero, &QCheckBox::clicked, this, &TMainDialog::CheckBoxAutoZeroClick);
    connect(ui->ButtonRamp, &QPushButton::clicked, this, &TMainDialog::ButtonRampClick);
    connect(ui->ButtonSinus, &QPushButton::clicked, this, &TMainDialog::ButtonSinusClick);
    connect(ui->CheckBoxPeakHold, &QCheckBox::clicked, this, &TMainDialog::CheckBoxPeakHoldClick);
    connect(ui->PanelClipColor, &TColorPanel::OnClick, this, &TMainDialog::PanelClipColorClick);

    Kit::FitToFont(this);
    Kit::MoveOnScreen(this, QPoint(672, 416));
}

TMainDialog::~TMainDialog() = default;

void TMainDialog::formCreate()
{
    // Created without a parent: the preview dialog adopts it.
    TLedMeter *meter = LedMeter();
    meter->setObjectName(QStringLiteral("LedMeter"));
    // Connecting OnMouseDown and OnMouseMove makes the meter take its mouse events and keep the
    // mouse while a button is held, so a drag that leaves the meter keeps reporting moves.
    connect(meter, &TLedMeter::OnChange, this, &TMainDialog::LedMeterChange);
    connect(meter, &TGraphicControl::OnMouseDown, this, &TMainDialog::LedMeterMouseDown);
    connect(meter, &TGraphicControl::OnMouseMove, this, &TMainDialog::LedMeterMouseMove);
    // Fills every editor and the code pane from the new meter's values.
    UpdateControls();
}

QString TMainDialog::FormatLevel(float value) const
{
    // Two decimals with the default format settings, e.g. 0.5 as 0.50.
    return Kit::Format(u"%.2f", {value});
}

int TMainDialog::SelectedColorNode() const
{
    const QModelIndexList rows = ui->ListBoxColorNodes->selectionModel()->selectedRows();
    // The first selected row, or -1 when nothing is selected.
    return rows.isEmpty() ? -1 : rows.first().row();
}

int TMainDialog::ColorNodeItemHeight() const
{
    return ui->ListBoxColorNodes->fontMetrics().height() + 4;
}

void TMainDialog::UpdateControls()
{
    // Cleared first, so a queued refresh that runs after this direct one finds the flag down and
    // does nothing.
    m_updatePending = false;
    const TLedMeter *meter = LedMeter();
    if (!meter)
        return;
    ui->EditBarcount->setText(QString::number(meter->BarCount()));
    ui->RadioButtonHorizontal->setChecked(meter->Orientation() == TLedMeter::loHorizontal);
    ui->RadioButtonVertical->setChecked(meter->Orientation() == TLedMeter::loVertical);

    // The list is rebuilt without a selection, and the node editors, which
    // show the selected node only, are cleared.
    QListWidget *list = ui->ListBoxColorNodes;
    list->clear();
    const TColorNodeCollection *nodes = meter->ColorNodes();
    for (int i = 0; i < nodes->Count(); ++i)
        list->addItem(FormatLevel(nodes->Items(i)->Level()));
    showSelectedNode();

    ui->EditMinLevel->setText(FormatLevel(meter->MinLevel()));
    ui->EditSegmentSize->setText(QString::number(meter->SegmentSize()));
    ui->EditGapSize->setText(QString::number(meter->GapSize()));
    ui->RadioButtonNormal->setChecked(meter->Style() == TLedMeter::lsNormal);
    ui->RadioButtonBiDirectional->setChecked(meter->Style() == TLedMeter::lsBiDirectional);
    ui->EditLevel->setText(FormatLevel(meter->Level()));
    ui->CheckBoxAutoZero->setChecked(meter->AutoZero());
    ui->EditAutoZeroInterval->setText(QString::number(meter->AutoZeroInterval()));
    ui->CheckBoxPeakHold->setChecked(meter->PeakHold());
    ui->EditPeakHoldTime->setText(QString::number(meter->PeakHoldTime()));
    // A NaN clip level (indicator off) is shown as empty text, leaving the "off" placeholder
    // visible.
    ui->EditClipLevel->setText(std::isnan(meter->ClipLevel()) ? QString() : FormatLevel(meter->ClipLevel()));
    ui->PanelClipColor->SetColor(meter->ClipColor());
    ui->EditFallRate->setText(FormatLevel(meter->FallRate()));
    updateCode();
}

void TMainDialog::updateCode()
{
    const TLedMeter *meter = LedMeter();
    if (!meter)
        return;
    // The snippet shows no levels, which every auto-zero tick changes.
    QByteArray inputs = snippetInputs(meter);
    // Unchanged inputs leave the pane alone, so auto-zero ticks that change only levels do not
    // rewrite the code.
    if (inputs == m_codeInputs)
        return;
    m_codeInputs = std::move(inputs);
    // The whole text is replaced; an unchanged snippet keeps the pane as it
    // is (scroll position included). The C++ text may change where the
    // Pascal one does not: it writes every digit of a float.
    m_codeLanguage->SetCode(BuildCodeSnippet(LedMeter()), BuildCppSnippet(LedMeter()));
}

void TMainDialog::RadioButtonNormalClick()
{
    // Called by either button; the state of RadioButtonNormal alone decides, e.g. a click on
    // BiDirectional leaves Normal unchecked and selects lsBiDirectional.
    LedMeter()->SetStyle(ui->RadioButtonNormal->isChecked() ? TLedMeter::lsNormal : TLedMeter::lsBiDirectional);
}

void TMainDialog::RadioButtonVerticalClick()
{
    LedMeter()->SetOrientation(ui->RadioButtonVertical->isChecked() ? TLedMeter::loVertical : TLedMeter::loHorizontal);
}

void TMainDialog::ListBoxColorNodesClick()
{
    showSelectedNode();
}

void TMainDialog::showSelectedNode()
{
    // Without a node the level text is empty, both panels show clBtnFace and the three editors are
    // disabled below.
    const TColorNode *node = LedMeter() ? LedMeter()->ColorNodes()->Items(SelectedColorNode()) : nullptr;
    ui->EditColorNodeLevel->setText(node ? FormatLevel(node->Level()) : QString());
    ui->PanelColorOn->SetColor(node ? node->OnColor() : DisplayControls::clBtnFace);
    ui->PanelColorOff->SetColor(node ? node->OffColor() : DisplayControls::clBtnFace);
    for (QWidget *editor : {static_cast<QWidget *>(ui->EditColorNodeLevel), static_cast<QWidget *>(ui->PanelColorOn),
                            static_cast<QWidget *>(ui->PanelColorOff)})
        editor->setEnabled(node != nullptr);
}

void TMainDialog::ListBoxColorNodesDrawItem(QPainter *painter, int index, const QRect &r, bool selected)
{
    const QPalette &palette = ui->ListBoxColorNodes->palette();
    // 1. The background of a selected or an unselected item.
    painter->fillRect(r, palette.color(selected ? QPalette::Highlight : QPalette::Base));
    const TColorNode *node = LedMeter() ? LedMeter()->ColorNodes()->Items(index) : nullptr;
    if (!node)
        return;
    // 2. The level at x = 2, left-aligned and vertically centred.
    painter->setPen(palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    // The text starts at x = 2 of the list, not of r, and its width is clamped at 0; e.g. an item
    // from x 0 to 199 gives a text box 198 wide.
    painter->drawText(QRect(2, r.top(), std::max(r.right() + 1 - 2, 0), r.height()), Qt::AlignLeft | Qt::AlignVCenter,
                      FormatLevel(node->Level()));
    // 3. The bright swatch at the right, 2 pixels inside the item: a square
    // and a half of the item's height, wide.
    const int swatchLeft = r.right() + 1 - (3 * r.height()) / 2;
    const QRect bright = QRect(QPoint(swatchLeft, r.top()), r.bottomRight()).adjusted(2, 2, -2, -2);
    // Items 4 pixels high or less leave an empty swatch, which is skipped.
    if (!bright.isEmpty())
        painter->fillRect(bright, DisplayControls::ColorToQColor(node->OnColor()));
    // 4. The dark swatch left of it, 2 pixels apart.
    const QRect dark = bright.translated(-(bright.width() + 2), 0);
    // Continuing the example, the dark swatch spans x 144 to 169; when the bright one is empty, so
    // is this one.
    if (!dark.isEmpty())
        painter->fillRect(dark, DisplayControls::ColorToQColor(node->OffColor()));
}

void TMainDialog::pickNodeColor(bool bright)
{
    // Guarded so that a node freed while the modal colour dialog is open is noticed before its
    // colour is set.
    QPointer<TColorNode> node = LedMeter()->ColorNodes()->Items(SelectedColorNode());
    if (!node)
        return;
    // The dialog opens on the node's current colour; cancelling changes nothing.
    m_colorDialog->SetColor(bright ? node->OnColor() : node->OffColor());
    if (!m_colorDialog->Execute(this) || !node)
        return;
    if (bright)
        node->SetOnColor(m_colorDialog->Color());
    else
        node->SetOffColor(m_colorDialog->Color());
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
    TColorNodeCollection *nodes = LedMeter()->ColorNodes();
    // Guarded because Add may yield null and the node may be freed by change handlers before its
    // level is set.
    QPointer<TColorNode> node = nodes->Add();
    // The new node's level lies 10 above the node before it; the node keeps
    // the colours of a new node, and the dialog keeps its own colour.
    if (node && node->Index() >= 1)
        node->SetLevel(nodes->Items(node->Index() - 1)->Level() + 10.0f);
    QListWidget *list = ui->ListBoxColorNodes;
    // Selects the last row; the explicit call updates the editors even when that row was already
    // selected and no selection signal follows.
    list->setCurrentRow(list->count() - 1);
    ListBoxColorNodesClick();
}

void TMainDialog::ButtonDelColorNodeClick()
{
    TColorNodeCollection *nodes = LedMeter()->ColorNodes();
    // At least one node always remains through this button.
    if (nodes->Count() <= 1)
        return;
    const int selected = SelectedColorNode();
    // Without a selection the last node goes.
    nodes->Delete(selected >= 0 ? selected : nodes->Count() - 1);
}

void TMainDialog::ButtonSimpleSchemeClick()
{
    // Scheme numbers 0, 1 and 2 are the Simple, Sound and Rainbow schemes named in the ColorScheme
    // property's description.
    LedMeter()->LoadColorScheme(0);
}

void TMainDialog::ButtonSoundSchemeClick()
{
    LedMeter()->LoadColorScheme(1);
}

void TMainDialog::ButtonRainbowSchemeClick()
{
    LedMeter()->LoadColorScheme(2);
}

void TMainDialog::CheckBoxAutoZeroClick()
{
    LedMeter()->SetAutoZero(ui->CheckBoxAutoZero->isChecked());
}

void TMainDialog::ButtonRampClick()
{
    TLedMeter *meter = LedMeter();
    // Each run shows the clip indicators latch anew.
    meter->ResetClip();
    const int n = meter->BarCount();
    for (int i = 0; i < n; ++i)
        meter->SetLevels(i, float(n - i) * meter->LevelRange() / float(n) + meter->MinLevel());
}

void TMainDialog::ButtonSinusClick()
{
    constexpr double twoPi = 6.283185307179586;
    TLedMeter *meter = LedMeter();
    meter->ResetClip();
    const int n = meter->BarCount();
    // Computed in double; Kit::ToSingle turns each result into a float for SetLevels.
    const double range = meter->LevelRange();
    if (meter->Style() == TLedMeter::lsNormal) {
        const float mid = meter->LevelRange() * 0.5f + meter->MinLevel();
        for (int i = 0; i < n; ++i)
            meter->SetLevels(i, Kit::ToSingle(range * std::sin(i * twoPi / n) * 0.5 + double(mid)));
    } else {
        // Centred on zero for the two-sided style: the same example gives 0, 50, 0 and -50.
        for (int i = 0; i < n; ++i)
            meter->SetLevels(i, Kit::ToSingle(range * std::sin(i * twoPi / n) * 0.5));
    }
}

void TMainDialog::CheckBoxPeakHoldClick()
{
    LedMeter()->SetPeakHold(ui->CheckBoxPeakHold->isChecked());
}

void TMainDialog::PanelClipColorClick()
{
    // Guarded like the node in pickNodeColor, across the modal dialog.
    const QPointer<TLedMeter> meter = LedMeter();
    if (!meter)
        return;
    m_colorDialog->SetColor(meter->ClipColor());
    if (m_colorDialog->Execute(this) && meter)
        meter->SetClipColor(m_colorDialog->Color());
}

void TMainDialog::ButtonCopyClick()
{
    m_codeLanguage->Copy();
}

void TMainDialog::LedMeterChange(TLedMeter *sender)
{
    // A tick writes every moving bar's level in turn, each with its own
    // OnChange: one refresh after the tick shows them all.
    if (sender && sender->AutoZeroTicking()) {
        if (!m_updatePending) {
            m_updatePending = true;
            // Queued, so the refresh runs from the event loop after the tick has written every
            // bar; later changes of the same tick find the flag set and add nothing.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    // A direct UpdateControls in between clears the flag and makes this call do
                    // nothing.
                    if (m_updatePending)
                        UpdateControls();
                },
                Qt::QueuedConnection);
        }
        return;
    }
    // Any other change refreshes at once.
    UpdateControls();
}

void TMainDialog::LedMeterMouseDown(TGraphicControl *, Qt::MouseButton, TShiftState, int x, int y)
{
    int bar = 0;
    int segment = 0;
    float level = 0.0f;
    // LevelAt reports the bar, segment and level under the point; only the bar and level are used,
    // and a miss changes nothing.
    if (LedMeter() && LedMeter()->LevelAt(x, y, bar, segment, level))
        LedMeter()->SetLevels(bar, level);
}

void TMainDialog::LedMeterMouseMove(TGraphicControl *sender, TShiftState shift, int x, int y)
{
    // The left button alone, no other button and no modifier key.
    constexpr Qt::KeyboardModifiers keys = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    // Buttons must equal LeftButton exactly, so holding left and right together does nothing; the
    // keypad and group-switch modifiers are not excluded.
    if (shift.Buttons == Qt::LeftButton && !(shift.Modifiers & keys))
        LedMeterMouseDown(sender, Qt::LeftButton, shift, x, y);
}

} // namespace LedMeterConfigurator
