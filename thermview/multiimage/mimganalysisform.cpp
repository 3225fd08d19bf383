/*
 * Builds the generated form and then adjusts its widgets; the base setupUi() has to run first,
 * because it creates the panels, layouts and labels used after it.
 */
#include "mimganalysisform.h"

#include "infovalueslot.h"

void MImgAnalysisForm::setupUi(QWidget *page)
{
    Ui::MImgAnalysisWidget::setupUi(page);
    for (QWidget *panel : {mimgWidget, imgOptWidget, infoWidget, hWidget, countWidget})
        panel->setAttribute(Qt::WA_StyledBackground);
    InfoValueSlot::hold(fNamehLayout, fNamelabelV);
    InfoValueSlot::hold(imgNumhLayout, imgNumlabelV);
    InfoValueSlot::hold(firstPtimehLayout, firstPtimelabelV);
    InfoValueSlot::hold(lastPtimehLayout, lastPtimelabelV);
}
