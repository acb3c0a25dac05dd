/*
 * Opens QColorDialog for a colour kept as TGraphicsColor, with twenty lettered custom colours
 * parsed from text lines. Execute resolves the letters, puts the first sixteen into Qt's custom
 * slots and the last four over standard colours, runs the dialog, then puts those standard colours
 * back. A static hook can stand in for the dialog.
 */
#include "configurator_kit/ColorDialog.h"

#include "configurator_kit/Windows.h"

#include <QApplication>
#include <QColorDialog>
#include <QPointer>

namespace {

TColorDialog::TExecuteHook &executeHook()
{
    static TColorDialog::TExecuteHook hook;
    return hook;
}

// Qt keeps 16 custom colour slots; the letters after "P" go into the last
// column of the basic colour grid (which Qt fills column by column, six rows
// each) while the dialog is open.
constexpr int QtCustomSlots = 16;
constexpr int FirstExtraStandardSlot = 42;

} // namespace

TColorDialog::TColorDialog(QObject *owner) : QObject(owner)
{
    setObjectName(QStringLiteral("ColorDialog"));
}

qint64 TColorDialog::CustomColor(int index) const
{
    // Outside A..T there is no letter, so the result is -1, as for a letter that no line names.
    if (index < 0 || index >= CustomColorCount)
        return -1;
    const QString name = QStringLiteral("Color") + QChar(u'A' + index);
    qint64 result = -1;
    // There is no break: each valid matching line overwrites result, so the last valid line for a
    // letter wins. For example, "ColorB=000080" then "colorb = FF" gives 0xFF.
    for (const QString &line : m_customColors) {
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0 || line.left(eq).trimmed().compare(name, Qt::CaseInsensitive) != 0)
            continue;
        const QString value = line.mid(eq + 1).trimmed();
        bool ok = false;
        const uint c = value.toUInt(&ok, 16);
        // One to eight hex digits fit in a uint, and the high byte is masked off, so
        // "ColorA=1FF0000" gives 0xFF0000.
        if (ok && !value.isEmpty() && value.size() <= 8)
            result = c & 0xFFFFFFu;
    }
    return result;
}

std::array<qint64, TColorDialog::CustomColorCount> TColorDialog::ResolvedCustomColors() const
{
    std::array<qint64, CustomColorCount> colors{};
    for (int i = 0; i < CustomColorCount; ++i)
        colors[i] = CustomColor(i);
    return colors;
}

QStringList TColorDialog::StandardCustomColors()
{
    return {
        QStringLiteral("ColorA=000000"), QStringLiteral("ColorB=000080"), QStringLiteral("ColorC=008000"),
        QStringLiteral("ColorD=008080"), QStringLiteral("ColorE=800000"), QStringLiteral("ColorF=800080"),
        QStringLiteral("ColorG=808000"), QStringLiteral("ColorH=808080"), QStringLiteral("ColorI=C0C0C0"),
        QStringLiteral("ColorJ=0000FF"), QStringLiteral("ColorK=00FF00"), QStringLiteral("ColorL=00FFFF"),
        QStringLiteral("ColorM=FF0000"), QStringLiteral("ColorN=FF00FF"), QStringLiteral("ColorO=FFFF00"),
        QStringLiteral("ColorP=FFFFFF"), QStringLiteral("ColorQ=C0DCC0"), QStringLiteral("ColorR=F0CAA6"),
        QStringLiteral("ColorS=F0FBFF"), QStringLiteral("ColorT=A4A0A0"),
    };
}

void TColorDialog::SetExecuteHook(TExecuteHook hook)
{
    executeHook() = std::move(hook);
}

bool TColorDialog::Execute(QWidget *parent)
{
    if (executeHook())
        return executeHook()(*this);

    const auto custom = ResolvedCustomColors();
    const int extraSlots = CustomColorCount - QtCustomSlots;
    // Only the four letters Q..T need a saved standard colour; a default QColor is invalid and
    // marks a slot that was not touched.
    QColor savedStandard[CustomColorCount - QtCustomSlots];
    for (int i = 0; i < CustomColorCount; ++i) {
        if (custom[i] < 0)
            continue;
        const QColor c = DisplayControls::ColorToQColor(TGraphicsColor(custom[i]));
        if (i < QtCustomSlots) {
            QColorDialog::setCustomColor(i, c);
        } else {
            // Letter Q (i=16) goes to slot 42, and T (i=19) to slot 45.
            const int slot = FirstExtraStandardSlot + i - QtCustomSlots;
            savedStandard[i - QtCustomSlots] = QColorDialog::standardColor(slot);
            QColorDialog::setStandardColor(slot, c);
        }
    }

    QPointer<QColorDialog> dialog =
        new QColorDialog(DisplayControls::ColorToQColor(m_color), Kit::DialogParent(parent));
    dialog->setOption(QColorDialog::DontUseNativeDialog);
    Kit::KeepAbovePreviews(dialog);
    // The QPointer turns null if the dialog is destroyed during exec, and selectedColor is then
    // not read.
    const bool confirmed = dialog->exec() == QDialog::Accepted && dialog;
    if (confirmed)
        m_color = DisplayControls::QColorToColor(dialog->selectedColor());
    delete dialog;

    // Restores only the standard slots changed above, so later dialogs show that grid as it was
    // before.
    for (int i = 0; i < extraSlots; ++i) {
        if (savedStandard[i].isValid())
            QColorDialog::setStandardColor(FirstExtraStandardSlot + i, savedStandard[i]);
    }
    return confirmed;
}
