#include "configurator_kit/Snippet.h"

#include <QPlainTextEdit>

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
    pane->setFont(font);
    pane->setReadOnly(true);
    pane->setLineWrapMode(QPlainTextEdit::NoWrap);
}

void ShowCode(QPlainTextEdit *pane, const QString &code)
{
    pane->setPlainText(QString(code).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

} // namespace Kit
