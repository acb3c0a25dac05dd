#pragma once
// The code snippets of the programs: templates with placeholders such as
// "%PADDING%", and the read-only pane that shows the result.

#include <QString>
#include <QStringView>
#include <initializer_list>
#include <utility>

class QPlainTextEdit;

namespace Kit {

/// A placeholder of a template and the text that replaces it.
using TPlaceholder = std::pair<QStringView, QString>;

/// Replaces the first occurrence of `placeholder` in `text` (case-sensitive)
/// by `value`; a text without it stays as it is.
void ReplaceFirst(QString &text, QStringView placeholder, const QString &value);

/// The template with its placeholders replaced in the order given, each at its
/// first occurrence.
QString FillTemplate(QString text, std::initializer_list<TPlaceholder> values);

/// Makes `pane` the read-only code pane: plain text in the fixed-pitch
/// "Courier New" 16 pixels high (or the nearest fixed-pitch family installed,
/// at that size), lines not wrapped.
void SetUpCodePane(QPlainTextEdit *pane);

/// Replaces the pane's whole text by the snippet; its CR LF line ends become
/// the pane's line breaks. The pane keeps its scroll position.
void ShowCode(QPlainTextEdit *pane, const QString &code);

} // namespace Kit
