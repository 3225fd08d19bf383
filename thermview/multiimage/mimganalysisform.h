#pragma once

class CountInfoTableWidget;
class ImgInfoTableWidget;
class ImgTempChartView;
class MimgListWidget;
class MimgSortButton;
class QHBoxLayout;
class QLabel;
class QTextEdit;
class QToolButton;
class QVBoxLayout;
class QWidget;

// The widgets of the multi-image page, laid out in three columns: the
// image list with its buttons and the analysis facts and note at the left,
// the tool bar, chart and image-data table in the middle, the statistics
// at the right. Built in code the way a form compiler would build it; the
// object names are those the page's on_<name>_<signal> slots rely on.
struct MImgAnalysisForm
{
    QVBoxLayout *verticalLayout = nullptr;
    QWidget *mimgWidget = nullptr;
    QHBoxLayout *mainLayout = nullptr;

    QWidget *widget = nullptr;
    QVBoxLayout *verticalLayout_2 = nullptr;
    QWidget *imgOptWidget = nullptr;
    QVBoxLayout *verticalLayout_3 = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QToolButton *rmImgButton = nullptr;
    QToolButton *addImgButton = nullptr;
    QToolButton *modImgButton = nullptr;
    MimgListWidget *imgListWidget = nullptr;
    QWidget *infoWidget = nullptr;
    QVBoxLayout *verticalLayout_5 = nullptr;
    QLabel *fNamelabelN = nullptr;
    QLabel *fNamelabelV = nullptr;
    QLabel *imgNumlabelN = nullptr;
    QLabel *imgNumlabelV = nullptr;
    QLabel *firstPtimelabelN = nullptr;
    QLabel *firstPtimelabelV = nullptr;
    QLabel *lastPtimelabelN = nullptr;
    QLabel *lastPtimelabelV = nullptr;
    QLabel *noteLabel = nullptr;
    QTextEdit *noteTextEdit = nullptr;

    QVBoxLayout *verticalLayout_7 = nullptr;
    QWidget *hWidget = nullptr;
    QHBoxLayout *horizontalLayout_2 = nullptr;
    QToolButton *readButton = nullptr;
    QToolButton *saveButton = nullptr;
    QToolButton *toSaveButton = nullptr;
    QToolButton *pdfButton = nullptr;
    QToolButton *wordButton = nullptr;
    MimgSortButton *sortButton = nullptr;
    QToolButton *imgButton = nullptr;
    QLabel *label_3 = nullptr;
    QWidget *centerWidget = nullptr;
    QVBoxLayout *centerLayout = nullptr;
    ImgTempChartView *graphicsView = nullptr;
    QLabel *label_4 = nullptr;
    ImgInfoTableWidget *imgTableWidget = nullptr;

    QWidget *countWidget = nullptr;
    QVBoxLayout *verticalLayout_6 = nullptr;
    QLabel *label = nullptr;
    QLabel *label_2 = nullptr;
    CountInfoTableWidget *selectTableWidget = nullptr;

    void setupUi(QWidget *page);
    // The form's own texts (names, tool tips); the value labels keep theirs.
    void retranslateUi(QWidget *page);
};
