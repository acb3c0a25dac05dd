#include "configurator_kit/Snippet.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QScrollBar>

namespace Kit {

void ReplaceFirst(QString &text, QStringView placeholder, const QString &value)
{
    const qsizetype at = text.indexOf(placeholder);
    if (at >= 0)
        text.replace(at, placeholder.size(), value);
}

QString FillTemplate(QString text, std::initializer_list<TPlaceholder> values)
{
    for (const auto &[placeholder, value] : values)
        ReplaceFirst(text, placeholder, value);
    return text;
}

void SetUpCodePane(QPlainTextEdit *pane)
{
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPixelSize(16);
    // Where neither "Courier New" nor a font standing in for it is
    // installed, the system's fixed-pitch family takes its place, at the
    // same size.
    const QFontMetrics metrics(font);
    if (metrics.horizontalAdvance(u'i') != metrics.horizontalAdvance(u'W'))
        font.setFamilies({QFontDatabase::systemFont(QFontDatabase::FixedFont).family()});
    pane->setFont(font);
    pane->setReadOnly(true);
    pane->setLineWrapMode(QPlainTextEdit::NoWrap);
}

void ShowCode(QPlainTextEdit *pane, const QString &code)
{
    const QString text = QString(code).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (text == pane->toPlainText())
        return;
    // The user may be reading further down: the new text shows the same
    // lines.
    QScrollBar *vertical = pane->verticalScrollBar();
    QScrollBar *horizontal = pane->horizontalScrollBar();
    const int top = vertical->value();
    const int left = horizontal->value();
    pane->setPlainText(text);
    vertical->setValue(top);
    horizontal->setValue(left);
}

} // namespace Kit
