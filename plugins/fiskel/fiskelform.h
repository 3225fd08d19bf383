#pragma once

class ClickLabel;
class FunScale;
class MenuAnalysisFiskel;
class MenuCentreFiskel;
class MenuImageFiskel;
class MenuToolFiskel;
class PlayerControl;
class QDoubleSpinBox;
class QHBoxLayout;
class QLabel;
class QListWidget;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QStackedWidget;
class QToolButton;
class QVBoxLayout;
class QWidget;
class ShowWidget;
class TemperatureCurve;

namespace Ui {

// The widget tree of the Fiskel analysis window, written in code in the
// manner of a designer form: one member per widget that the window
// addresses, every widget named as the window's code and the tests look it
// up. setupUi builds the tree onto the window (which it resizes to 1062 x
// 720) and sets the texts; retranslateUi sets the texts again in the
// window's translation context. The widgets belong to the window.
class ImgAnalysisFiskel
{
public:
    void setupUi(QWidget *window);
    void retranslateUi(QWidget *window);

    // header
    QWidget *headFiskel = nullptr;
    QToolButton *saveM = nullptr;
    QToolButton *toSaveM = nullptr;
    QToolButton *exportM = nullptr;
    QToolButton *excelM = nullptr;
    MenuImageFiskel *imgModelfiskelMenu = nullptr;
    MenuAnalysisFiskel *otherfiskelMenu = nullptr;
    QToolButton *superBtn = nullptr;
    QWidget *transformfiskelWidget = nullptr;
    QToolButton *turnM = nullptr;
    QToolButton *levelM = nullptr;
    QToolButton *returnM = nullptr;
    QToolButton *recoverM = nullptr;

    // left tool column
    QWidget *leftToolFiskel = nullptr;
    MenuCentreFiskel *markfiskelMenu = nullptr;
    MenuToolFiskel *toolfiskelMenu = nullptr;
    QToolButton *img3DBtn = nullptr;

    // picture and video pages, colour bar
    QStackedWidget *stackedWidget = nullptr;
    QWidget *imgWidget = nullptr;
    QVBoxLayout *mainVLayout = nullptr;
    QWidget *videoWidget = nullptr;
    ::ShowWidget *displayWidget = nullptr;
    ::PlayerControl *videoControl = nullptr;
    ::FunScale *funscale = nullptr;

    // tool lists
    QWidget *toolBoxFiskel = nullptr;
    QListWidget *tempToolListWidget = nullptr;
    QListWidget *diffToolListWidget = nullptr;

    // side column
    QWidget *paramfiskel = nullptr;
    QLabel *label_2 = nullptr;
    QScrollArea *settingScrollArea = nullptr;
    QPushButton *pushButton_5 = nullptr;
    QLabel *label_22 = nullptr;
    QLabel *centerN = nullptr;
    QLabel *messC = nullptr;
    QLabel *maxN = nullptr;
    QLabel *messMax = nullptr;
    QLabel *minN = nullptr;
    QLabel *messMin = nullptr;
    QPushButton *pushButton_4 = nullptr;
    QLabel *label_21 = nullptr;
    QPushButton *fusionN = nullptr;
    QSpinBox *messFusionV = nullptr;
    QPushButton *emissivityN = nullptr;
    QDoubleSpinBox *emissivityV = nullptr;
    QWidget *vImgThumbnail = nullptr;
    QPushButton *vImgBtn = nullptr;
    QLabel *vImgTitle = nullptr;
    ::ClickLabel *vimgLabel = nullptr;
    QPushButton *curveBtn = nullptr;
    QLabel *curveLabel = nullptr;
    ::TemperatureCurve *lineChartWidget = nullptr;

    // the divider labels, emptied with the texts
    QLabel *label_5 = nullptr;
    QLabel *imgModelDivider = nullptr;
    QLabel *label = nullptr;
    QLabel *label_7 = nullptr;
    QLabel *label_8 = nullptr;
    QLabel *label_4 = nullptr;
    QLabel *label_3 = nullptr;
};

} // namespace Ui
