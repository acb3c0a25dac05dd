/*
 * Keeps both snippets, and an exclusive button group picks which one the pane shows. Every change
 * of the checked button, and every SetCode, runs show, which retitles the group box and the pane's
 * accessible name and writes the chosen snippet into the pane.
 */
#include "configurator_kit/CodeLanguageSwitch.h"

#include "configurator_kit/Snippet.h"

#include <QButtonGroup>
#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace Kit {

TCodeLanguageSwitch::TCodeLanguageSwitch(QRadioButton *pascal, QRadioButton *cpp, QPlainTextEdit *pane,
                                         QPushButton *copy, QGroupBox *box)
    : QObject(pane), m_group(new QButtonGroup(this)), m_pane(pane), m_box(box)
{
    m_group->addButton(pascal, Pascal);
    m_group->addButton(cpp, Cpp);
    m_group->setExclusive(true);
    // Checked before the toggle connection exists, so nothing is shown until SetCode.
    pascal->setChecked(true);
    // idToggled fires for the button turned off as well as the one turned on; acting only on
    // checked runs show once per switch.
    connect(m_group, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            show();
    });
    connect(copy, &QPushButton::clicked, this, &TCodeLanguageSwitch::Copy);
}

TCodeLanguageSwitch::TLanguage TCodeLanguageSwitch::Language() const
{
    // checkedId is -1 when no button is checked, which reads as Pascal.
    return m_group->checkedId() == Cpp ? Cpp : Pascal;
}

void TCodeLanguageSwitch::SetLanguage(TLanguage language)
{
    if (QAbstractButton *button = m_group->button(language))
        button->setChecked(true);
}

void TCodeLanguageSwitch::SetCode(const QString &pascal, const QString &cpp)
{
    m_pascal = pascal;
    m_cpp = cpp;
    show();
}

void TCodeLanguageSwitch::Copy() const
{
    QGuiApplication::clipboard()->setText(m_pane->toPlainText());
}

void TCodeLanguageSwitch::show()
{
    const bool cpp = Language() == Cpp;
    const QString title = cpp ? QStringLiteral("C++ Code") : QStringLiteral("PASCAL Code");
    if (m_box)
        m_box->setTitle(title);
    m_pane->setAccessibleName(title);
    ShowCode(m_pane, cpp ? m_cpp : m_pascal);
}

} // namespace Kit
