/*
 * Builds a row of checkable buttons from a list of names and reports clicks by position in that
 * list. The names double as object names, and the other methods look buttons up through them, so
 * they must be unique within a strip: findChild returns the first match. Changes made by code go
 * through setChecked, which stays silent, while user clicks end in chosen.
 */
#include "ressikmenustrip.h"

#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QToolButton>

RessikMenuStrip::RessikMenuStrip(const QString &objectName, const QStringList &buttonNames, bool exclusive,
                                 QWidget *parent)
    : QWidget(parent)
    , m_names(buttonNames)
{
    setObjectName(objectName);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    for (int i = 0; i < buttonNames.size(); ++i) {
        auto *button = new QToolButton(this);
        button->setObjectName(buttonNames.at(i));
        button->setCheckable(true);
        button->setAutoExclusive(exclusive);
        button->setMinimumHeight(30);
        layout->addWidget(button);
        connect(button, &QToolButton::clicked, this, [this, i](bool checked) { emit chosen(i, checked); });
    }
}

void RessikMenuStrip::setTexts(const QStringList &texts)
{
    // Stops at the shorter list; surplus texts are ignored and buttons without one keep what they
    // had.
    for (int i = 0; i < texts.size() && i < m_names.size(); ++i)
        findChild<QToolButton *>(m_names.at(i))->setText(texts.at(i));
}

void RessikMenuStrip::setChecked(int index, bool on)
{
    if (index < 0 || index >= m_names.size())
        return;
    auto *button = findChild<QToolButton *>(m_names.at(index));
    const QSignalBlocker blocker(button);
    // In an exclusive strip Qt refuses to uncheck the checked button, so there false has no effect
    // on it; check another button instead.
    button->setChecked(on);
}

bool RessikMenuStrip::isChecked(int index) const
{
    return index >= 0 && index < m_names.size() && findChild<QToolButton *>(m_names.at(index))->isChecked();
}

void RessikMenuStrip::mainMenuSetFocus(const QString &name)
{
    // An unknown name gives index -1, which setChecked ignores.
    setChecked(m_names.indexOf(name), true);
}
