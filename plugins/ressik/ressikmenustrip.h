#pragma once

#include "imageanalysisressik_global.h"

#include <QStringList>
#include <QWidget>

// A row of named buttons, one per choice of a pop-up menu of the Ressik
// window (palettes, scale modes, marks): a click reports the button's
// number with chosen; mainMenuSetFocus checks the button of that object
// name and emits nothing. Exclusive strips keep one button checked;
// otherwise every button toggles on its own and chosen carries its state.
class IMAGEANALYSISRESSIK_EXPORT RessikMenuStrip : public QWidget
{
    Q_OBJECT

public:
    RessikMenuStrip(const QString &objectName, const QStringList &buttonNames, bool exclusive,
                    QWidget *parent = nullptr);

    // Texts of the buttons, in their order (on every language change).
    void setTexts(const QStringList &texts);
    void setChecked(int index, bool on);
    bool isChecked(int index) const;

public slots:
    void mainMenuSetFocus(const QString &name);

signals:
    void chosen(int index, bool checked);

private:
    QStringList m_names;
};
