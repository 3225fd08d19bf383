#pragma once

#include <QtGlobal>

class ClickLabel;
class FunScale;
class MenuAnalysisObrano;
class MenuImageObrano;
class MenuMarkObrano;
class MenuToolObrano;
class QDoubleSpinBox;
class QHBoxLayout;
class QLabel;
class QListWidget;
class QPushButton;
class QScrollArea;
class QToolButton;
class QVBoxLayout;
class QWidget;
class TemperatureCurve;

// The Obrano window's form, written by hand in the shape of a Designer
// form: setupUi builds every widget on the window, retranslateUi sets the
// texts in the "ImgAnalysisObrano" context. The window reaches its widgets
// through these members; their object names are the members' names.
//
// Layout: a header (file buttons, image modes, palette and scale, the
// transform buttons kept at its right edge by the window), a 59 wide tool
// strip, the view host with the 124 wide colour-scale bar to its right, the
// tool and difference lists under them (120 high), and a side panel of 220
// to 262 with readouts, emissivity, the visible-light thumbnail and the
// temperature curve.
class Ui_ImgAnalysisObrano
{
public:
    QVBoxLayout *verticalLayout;
    QWidget *imgObrano;
    QHBoxLayout *horizontalLayout_5;
    QWidget *leftObrano;
    QVBoxLayout *verticalLayout_2;
    QWidget *headObrano;
    QWidget *fileObranoWidget;
    QToolButton *saveM;
    QToolButton *toSaveM;
    QToolButton *exportM;
    QToolButton *excelM;
    QLabel *label_5;
    QWidget *transformObranoWidget;
    QToolButton *turnM;
    QToolButton *levelM;
    QToolButton *returnM;
    QToolButton *recoverM;
    MenuImageObrano *imgModelObranoMenu;
    QLabel *label_6;
    MenuAnalysisObrano *otherObranoMenu;
    QLabel *label;
    QWidget *centerObrano;
    QWidget *leftToolObrano;
    MenuMarkObrano *markobranoMenu;
    QLabel *label_7;
    MenuToolObrano *toolobranoMenu;
    QLabel *label_8;
    QToolButton *img3DBtn;
    QWidget *widget;
    QVBoxLayout *mainVLayout;
    FunScale *funscale;
    QLabel *label_4;
    QWidget *toolBoxObrano;
    QListWidget *tempToolListWidget;
    QListWidget *diffToolListWidget;
    QWidget *paramObrano;
    QLabel *label_2;
    QLabel *label_3;
    QScrollArea *settingScrollArea;
    QWidget *scrollAreaWidgetContents;
    QPushButton *pushButton_5;
    QLabel *label_22;
    QPushButton *tempShowBtn;
    QWidget *tempeWidget;
    QLabel *centerN;
    QLabel *messC;
    QLabel *maxN;
    QLabel *messMax;
    QLabel *minN;
    QLabel *messMin;
    QPushButton *pushButton_4;
    QLabel *label_21;
    QPushButton *paramShowBtn;
    QWidget *paramWidget;
    QPushButton *emissivityN;
    QDoubleSpinBox *emissivityV;
    QPushButton *pushButton_6;
    QLabel *label_23;
    QPushButton *paramShowBtn_2;
    ClickLabel *vimgLabel;
    QPushButton *pushButton_7;
    QLabel *label_24;
    QPushButton *paramShowBtn_3;
    TemperatureCurve *lineChartWidget;

    void setupUi(QWidget *window);
    void retranslateUi(QWidget *window);
};

namespace Ui {
class ImgAnalysisObrano : public Ui_ImgAnalysisObrano
{
};
} // namespace Ui
