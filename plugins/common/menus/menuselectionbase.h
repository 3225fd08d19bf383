#pragma once

#include "menuforms.h"
#include "plugincommon_global.h"

#include <QWidget>

#include <initializer_list>

class QButtonGroup;

// The selection menus of the pop-up menu family (image mode, palette,
// colour-scale mode, in every plug-in and on the live page): a form of the
// family's own whose checkable buttons sit in one exclusive button group,
// each under a fixed number. A click reports the button's number through the
// menu's own signal (emitChoice); the owner marks a button as checked by its
// object name (mainMenuSetFocus), which reports nothing. GUI thread only.
class PLUGINCOMMON_EXPORT MenuSelectionBase : public QWidget
{
    Q_OBJECT

public:
    explicit MenuSelectionBase(QWidget *parent = nullptr);

    QButtonGroup *buttonGroup() const { return m_group; }
    // The object name of the checked entry; empty when none is checked.
    QString checkedName() const;

public slots:
    // Checks the entry with this object name; a name that matches no entry
    // changes nothing. Emits nothing.
    void mainMenuSetFocus(const QString &name);
    // Reports id through the menu's signal (also for an entry that was
    // already checked).
    void delImageBtnClicked(int id);

protected:
    struct Entry
    {
        const char *objectName;
        int id;
    };
    // After the form is built: puts the named descendant buttons into the
    // exclusive group with their numbers and wires the group.
    void initButtonGroup(std::initializer_list<Entry> entries);

    // Builds the menu from form (an image bar or a drop-down), sets its
    // texts and puts its entries into the group under their numbers.
    QList<QAbstractButton *> buildForm(const MenuForms::Form &form);
    // Widens the menu until every entry of the group shows its whole text
    // beside its picture and check mark; never narrows it.
    void fitEntries();

    virtual void emitChoice(int id) = 0;
    // Re-applies the form's texts; language changes stop here. A menu built
    // with buildForm needs nothing more.
    virtual void retranslate();
    void changeEvent(QEvent *event) override;

private:
    QButtonGroup *m_group;
    MenuForms::Form m_form;
};
