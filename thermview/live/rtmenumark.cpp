#include "rtmenumark.h"

#include "ui_rtmenumark.h"

#include <QAbstractButton>
#include <QSignalBlocker>

RtMenuMark::RtMenuMark(QWidget *parent)
    : MenuMarkBase(parent)
    , ui(new Ui::RtMenuMark)
{
    ui->setupUi(this);
    wireNamedEntries();
}

RtMenuMark::~RtMenuMark()
{
    delete ui;
}

void RtMenuMark::setCenterSingleFlag(uchar num, bool flag)
{
    QAbstractButton *button = markButton(num);
    if (num > 3 || !button)
        return;
    // The family stores a flag together with its entry; keep the entry as
    // it was.
    const bool shown = button->isChecked();
    setMarkFocus(num, flag);
    const QSignalBlocker blocker(button);
    button->setChecked(shown);
}

void RtMenuMark::disableTextTem()
{
    if (QAbstractButton *button = markButton(ValueTextMark))
        button->setEnabled(false);
}

void RtMenuMark::disableMenu()
{
    for (int type = CentreMark; type <= ValueTextMark; ++type) {
        if (QAbstractButton *button = markButton(type))
            button->setChecked(false);
    }
    ui->markMenu->setEnabled(false);
}

void RtMenuMark::enableMenu()
{
    ui->markMenu->setEnabled(true);
    // A model that forced the value texts on left their entry disabled.
    ui->textTem->setEnabled(true);
}

void RtMenuMark::emitMark(int markType, bool isShow)
{
    emit markSignal(markType, isShow);
}

void RtMenuMark::retranslate()
{
    ui->retranslateUi(this);
}
