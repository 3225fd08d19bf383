/*
 * Keeps four marker flags beside the entries' check states. A click inverts the stored flag and
 * reports the new value through emitMark, without reading the button, so the two agree only while
 * they start out equal; setMarkFlags and setMarkFocus write both. Entries are found by object
 * name, and a missing one is passed over while its flag is still kept.
 */
#include "menumarkbase.h"

#include <QAbstractButton>
#include <QEvent>

namespace {

const char *const MarkNames[] = {"centreTem", "maxTem", "minTem", "textTem"};

} // namespace

MenuMarkBase::MenuMarkBase(QWidget *parent)
    : QWidget(parent)
{
}

QAbstractButton *MenuMarkBase::markButton(int markType) const
{
    if (markType < 0 || markType > 3)
        return nullptr;
    // The names are indexed by mark type, so their order has to follow MarkType. The result is
    // null when the menu has no such entry.
    return findChild<QAbstractButton *>(QString::fromLatin1(MarkNames[markType]));
}

QList<QAbstractButton *> MenuMarkBase::buildForm(const MenuForms::Form &form)
{
    m_form = form;
    const QList<QAbstractButton *> buttons = MenuForms::build(this, form);
    for (int i = 0; i < buttons.size(); ++i) {
        // Button i belongs to entry i. The id goes to toggle(), which indexes the flags without a
        // check, so a form's ids have to lie within 0 to 3.
        const int markType = form.entries.at(size_t(i)).id;
        connect(buttons.at(i), &QAbstractButton::clicked, this, [this, markType] { toggle(markType); });
    }
    MenuForms::translate(this, form);
    return buttons;
}

void MenuMarkBase::retranslate()
{
    MenuForms::translate(this, m_form);
}

void MenuMarkBase::setMarkFlags(bool centreFlag, bool maxFlag, bool minFlag, bool textFlag)
{
    const bool flags[] = {centreFlag, maxFlag, minFlag, textFlag};
    for (int type = 0; type < 4; ++type) {
        m_flags[type] = flags[type];
        // setChecked() doesn't emit clicked, so setting the state from outside neither toggles the
        // flag again nor reports a change.
        if (QAbstractButton *button = markButton(type))
            button->setChecked(flags[type]);
    }
}

bool MenuMarkBase::markFlag(int markType) const
{
    return markType >= 0 && markType < 4 && m_flags[markType];
}

void MenuMarkBase::disableValueText()
{
    if (QAbstractButton *button = markButton(ValueTextMark)) {
        button->setChecked(false);
        button->setEnabled(false);
    }
}

void MenuMarkBase::setMarkFocus(int markType, bool isChecked)
{
    if (markType < 0 || markType > 3)
        return;
    m_flags[markType] = isChecked;
    if (QAbstractButton *button = markButton(markType))
        button->setChecked(isChecked);
}

void MenuMarkBase::toggle(int markType)
{
    m_flags[markType] = !m_flags[markType];
    emitMark(markType, m_flags[markType]);
}

void MenuMarkBase::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    else
        QWidget::changeEvent(event);
}

// Not to be combined with buildForm on the same entries: a second connection would toggle the flag
// twice per click, leaving it unchanged after two reports.
void MenuMarkBase::wireNamedEntries()
{
    for (int type = CentreMark; type <= ValueTextMark; ++type) {
        if (QAbstractButton *button = markButton(type))
            connect(button, &QAbstractButton::clicked, this, [this, type] { toggle(type); });
    }
}
