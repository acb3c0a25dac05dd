#pragma once
// The code pane's choice between the Pascal snippet and the C++ one.

#include <QObject>
#include <QString>

class QButtonGroup;
class QGroupBox;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace Kit {

/// Binds two radio buttons, "Pascal" and "C++", to a code pane: the pane
/// shows the snippet of the checked language, the Copy button copies the
/// pane's text, and the pane's group is titled after the language. Pascal
/// is checked at start.
class TCodeLanguageSwitch : public QObject
{
    Q_OBJECT

public:
    enum TLanguage { Pascal, Cpp };
    Q_ENUM(TLanguage)

    /// `box` may be null: then no title changes.
    TCodeLanguageSwitch(QRadioButton *pascal, QRadioButton *cpp, QPlainTextEdit *pane, QPushButton *copy,
                        QGroupBox *box = nullptr);

    TLanguage Language() const;
    void SetLanguage(TLanguage language);

    /// Keeps both snippets and shows the one of the checked language.
    void SetCode(const QString &pascal, const QString &cpp);

    QString PascalCode() const { return m_pascal; }
    QString CppCode() const { return m_cpp; }

    /// Puts the pane's text, the snippet shown, on the clipboard.
    void Copy() const;

private:
    void show();

    QButtonGroup *m_group;
    QPlainTextEdit *m_pane;
    QGroupBox *m_box;
    QString m_pascal;
    QString m_cpp;
};

} // namespace Kit
