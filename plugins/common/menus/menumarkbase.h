#pragma once

#include "menuforms.h"
#include "plugincommon_global.h"

#include <QWidget>

#include <array>

class QAbstractButton;

// The marker menus of the pop-up menu family: four checkable entries named
// centreTem, maxTem, minTem and textTem (a family may lack the last) that
// switch the centre, maximum and minimum markers and their value texts.
// Each click inverts the menu's own flag for the entry and reports the
// entry's number (0 centre, 1 maximum, 2 minimum, 3 value texts) with the
// new flag. The flags start true; the entries' check states are the form's
// until setMarkFlags aligns them. buildForm (or, for a designer form,
// wireNamedEntries) wires each entry. GUI thread
// only.
class PLUGINCOMMON_EXPORT MenuMarkBase : public QWidget
{
    Q_OBJECT

public:
    enum MarkType { CentreMark = 0, MaxMark = 1, MinMark = 2, ValueTextMark = 3 };

    explicit MenuMarkBase(QWidget *parent = nullptr);

    // Stores the four flags and sets the entries' check states to match.
    void setMarkFlags(bool centreFlag, bool maxFlag, bool minFlag, bool textFlag);
    bool markFlag(int markType) const;
    // Unchecks and disables the value-text entry (its flag stays).
    void disableValueText();

protected:
    // Stores the flag of type 0 to 3 and sets that entry's check state;
    // other types do nothing. For the family's focus slot.
    void setMarkFocus(int markType, bool isChecked);
    // Stores the flag of type 0 to 3 only; the entries stay as they are.
    void storeMarkFlag(int markType, bool flag)
    {
        if (markType >= 0 && markType < 4)
            m_flags[size_t(markType)] = flag;
    }
    QAbstractButton *markButton(int markType) const;
    // Builds the strip from form (entries numbered by mark type), sets its
    // texts and wires each entry's click to its mark.
    QList<QAbstractButton *> buildForm(const MenuForms::Form &form);
    // For a designer form: wires each entry found by its mark's name to
    // that mark.
    void wireNamedEntries();

    virtual void emitMark(int markType, bool isShow) = 0;
    // Re-applies the form's texts on a language change.
    virtual void retranslate();
    void changeEvent(QEvent *event) override;

private:
    void toggle(int markType);

    std::array<bool, 4> m_flags{{true, true, true, true}};
    MenuForms::Form m_form;
};
