#pragma once

#include "ui_mimganalysisform.h"

// The widgets of the multi-image page (mimganalysisform.ui), laid out in
// three columns: the image list with its buttons and the analysis facts and
// note at the left, the tool bar, chart and image-data table in the middle,
// the statistics at the right. The object names are those the page's
// on_<name>_<signal> slots rely on; the form connects them.
struct MImgAnalysisForm : public Ui::MImgAnalysisWidget
{
    // The form, with the information panel's value labels held in slots of
    // their own (InfoValueSlot) and the panels drawing their styled
    // backgrounds.
    void setupUi(QWidget *page);
};
