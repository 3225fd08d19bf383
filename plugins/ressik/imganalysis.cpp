#include "imganalysis.h"

#include "analysissaverecord.h"
#include "atomicfilewriter.h"
#include "camerafileerror.h"
#include "cf.h"
#include "clicklabel.h"
#include "cu.h"
#include "dialogprovider.h"
#include "funscale.h"
#include "funscalestate.h"
#include "graphicsview.h"
#include "imageanalysisthread.h"
#include "imagecomposer.h"
#include "paramblockmapping.h"
#include "reportexporter.h"
#include "ressikcomposer.h"
#include "ressikmenus.h"
#include "ressikreportfamily.h"
#include "savefilechooser.h"
#include "tempboxdelegate.h"
#include "temperaturecurve.h"
#include "toolpanelcontroller.h"
#include "ressikwindowpolicy.h"
#include "trailerlayout.h"
#include "transparencyslider.h"
#include "undostack.h"
#include "viewwiring.h"
#include "waitingbox.h"

#include <QBuffer>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

const QSize RowSize(130, 120);
constexpr double FeetPerCentimetre = 0.032808;

const char SeparatorStyle[] = "background-color: rgb(226, 226, 226);";
const char HeadButtonStyle[] = "QToolButton{\n\tborder: none ;\n}\nQToolButton::checked{\n\tbackground: #F6F7FC;\n"
                               "\tborder: 1px solid #E2E2E2;\n\tborder-radius: 8px;\n}";
const char PlainButtonStyle[] = "QToolButton{\n\tborder: none;\t\n}\nQToolButton::checked{\n\tbackground: #F6F7FC;\n"
                                "\tborder: 1px solid #E2E2E2;\n\tborder-radius: 8px;\n}";
const char SectionTitleStyle[] = "font-size: 16px;\nfont-weight: 400;";
// the side panel's number boxes: framed, with the kit's plus and minus arrows
const char SpinStyle[] =
    "QAbstractSpinBox{\n\tborder: 1px solid #E2E2E2;\n\tborder-radius: 4px;\n}\n"
    "QAbstractSpinBox::up-arrow{\n\timage: url(:/img/analysis/ic_add.png);\n\twidth: 16px;\n\theight: 21px;\n}\n"
    "QAbstractSpinBox::up-arrow:hover{\n\twidth: 18px;\n\theight: 21px;\n}\n"
    "QAbstractSpinBox::down-arrow{\n\timage: url(:/img/analysis/ic_sub.png);\n\twidth: 16px;\n\theight: 21px;\n}\n"
    "QAbstractSpinBox::down-arrow:hover{\n\twidth: 18px;\n\theight: 21px;\n}";

QString resource(const char *name)
{
    return QStringLiteral(":/ressikres/") + QLatin1String(name);
}

template <typename W>
W *named(QWidget *parent, const char *name)
{
    auto *w = new W(parent);
    w->setObjectName(QLatin1String(name));
    return w;
}

QLabel *separator(QWidget *parent, const char *name)
{
    auto *line = named<QLabel>(parent, name);
    line->setStyleSheet(QLatin1String(SeparatorStyle));
    return line;
}

QToolButton *headButton(QWidget *parent, QLayout *layout, const char *name, const char *icon, int iconSize,
                        const char *style)
{
    auto *button = named<QToolButton>(parent, name);
    button->setFixedSize(40, 40);
    button->setCursor(Qt::ArrowCursor);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setIcon(QIcon(resource(icon)));
    button->setIconSize(QSize(iconSize, iconSize));
    button->setStyleSheet(QLatin1String(style));
    layout->addWidget(button);
    return button;
}

void placeLayout(QBoxLayout *layout, const char *name)
{
    layout->setObjectName(QLatin1String(name));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
}

// A section title row of the side panel: icon, title and a borderless
// button at its end.
QLabel *sectionRow(QWidget *parent, QVBoxLayout *column, const char *rowName, const char *iconButton,
                   const char *icon, int iconSize, const char *titleName, const char *endButton)
{
    auto *row = new QHBoxLayout;
    placeLayout(row, rowName);
    auto *iconBtn = named<QPushButton>(parent, iconButton);
    iconBtn->setMaximumWidth(36);
    iconBtn->setFlat(true);
    iconBtn->setIcon(QIcon(resource(icon)));
    iconBtn->setIconSize(QSize(iconSize, iconSize));
    iconBtn->setStyleSheet(QStringLiteral("QPushButton{\nborder:none;\n}"));
    row->addWidget(iconBtn);
    auto *title = named<QLabel>(parent, titleName);
    title->setMaximumHeight(32);
    title->setStyleSheet(QLatin1String(SectionTitleStyle));
    row->addWidget(title, 1);
    auto *end = named<QPushButton>(parent, endButton);
    end->setFixedSize(32, 32);
    end->setIconSize(QSize(16, 16));
    end->setStyleSheet(QStringLiteral("QPushButton{\nborder:none;\n}"));
    row->addWidget(end);
    column->addLayout(row);
    return title;
}

// A name and a value in the proportion 3 to 2.
void pairRow(QBoxLayout *column, const char *rowName, QWidget *name, QWidget *value)
{
    auto *row = new QHBoxLayout;
    row->setObjectName(QLatin1String(rowName));
    row->addWidget(name, 3);
    row->addWidget(value, 2);
    column->addLayout(row);
}

QPushButton *paramName(QWidget *parent, const char *name)
{
    auto *button = named<QPushButton>(parent, name);
    button->setStyleSheet(QStringLiteral("QPushButton{\ntext-align:left;\n}"));
    button->setFlat(true);
    return button;
}

void styleSpin(QAbstractSpinBox *box)
{
    box->setMinimumHeight(40);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    box->setKeyboardTracking(false);
    box->setContextMenuPolicy(Qt::NoContextMenu);
    box->setStyleSheet(QLatin1String(SpinStyle));
}

} // namespace

ImgAnalySis::ImgAnalySis(QWidget *parent)
    : AnalysisWindowBase(Policy(), parent)
{
    visibleImage.fill(Qt::black);
    worker = new ImageAnalysisThread;
    adoptWorker(worker);
    buildForm();

    ToolPanelController::Parts parts;
    parts.view = view;
    parts.scaleBar = funscale;
    parts.toolList = toolList;
    parts.diffList = diffList;
    parts.lineChart = lineChart;
    parts.statusLabel = tipLabel;
    parts.centreLabel = messC;
    parts.maxLabel = messMax;
    parts.minLabel = messMin;
    parts.record = &currentInfo;
    parts.dialogParent = this;
    // nothing is recorded while a file is loaded or its state restored
    panel = ToolPanelController::createWithUndo(RessikWindowPolicy::tools(), RessikWindowPolicy::undo(), parts,
                                                returnM, [this] { return loading; }, this, &undo);
    // the side panel widens for longer captions rather than cutting them
    keepSidePanelFitting(sidePanel, sidePanel->findChild<QScrollArea *>(QStringLiteral("settingScrollArea")));
    connectAll();
    imageArea->setMouseTracking(true);
    imageArea->installEventFilter(this);
    headRessik->installEventFilter(this);
    retranslate();
}

ImgAnalySis::~ImgAnalySis()
{
    // the view goes quiet first, then the timer stops before the thread is
    // quit and waited for
    stopWorker(view);
}

// ---------------------------------------------------------------------------
// The form

void ImgAnalySis::buildForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ImgAnalySis"));
    resize(1062, 770);
    auto *outer = new QVBoxLayout(this);
    placeLayout(outer, "verticalLayout");
    auto *root = named<QWidget>(this, "imgRessik");
    root->setStyleSheet(QStringLiteral("QWidget#imgRessik{background-color: rgb(246, 247, 252);}"));
    outer->addWidget(root);
    auto *columns = new QHBoxLayout(root);
    placeLayout(columns, "horizontalLayout_5");

    auto *left = named<QWidget>(root, "leftRessik");
    auto *leftColumn = new QVBoxLayout(left);
    placeLayout(leftColumn, "verticalLayout_2");
    leftColumn->addWidget(buildHead(left));
    QLabel *line = separator(left, "label");
    line->setFixedHeight(1);
    leftColumn->addWidget(line);
    leftColumn->addWidget(buildCentre(left), 1);
    line = separator(left, "label_4");
    line->setFixedHeight(1);
    leftColumn->addWidget(line);

    auto *toolBox = named<QWidget>(left, "toolBoxRessik");
    toolBox->setFixedHeight(120);
    auto *lists = new QHBoxLayout(toolBox);
    placeLayout(lists, "horizontalLayout_34");
    toolList = named<QListWidget>(toolBox, "tempToolListWidget");
    diffList = named<QListWidget>(toolBox, "diffToolListWidget");
    for (QListWidget *list : {toolList, diffList}) {
        list->setMaximumHeight(120);
        list->setFocusPolicy(Qt::StrongFocus);
        list->setStyleSheet(QStringLiteral("QListWidget{\n\tborder:none;\n}"));
        list->setAutoScrollMargin(10);
        list->setTextElideMode(Qt::ElideNone);
        lists->addWidget(list);
    }
    // one row of whole cards each; the difference row only while it has some
    TempBoxDelegate::arrangeRow(toolList, RowSize);
    TempBoxDelegate::arrangeRow(diffList, RowSize, true);
    toolList->setSelectionMode(QAbstractItemView::SingleSelection);
    diffList->setSelectionMode(QAbstractItemView::NoSelection);
    leftColumn->addWidget(toolBox);
    columns->addWidget(left, 4);
    columns->addWidget(buildSidePanel(root), 1);

    transparencySlider = new TransparencySlider(imageArea);
    transparencySlider->hide();

    for (QWidget *w : std::initializer_list<QWidget *>{toolMenu, imageMenu, otherMenu, markMenu, returnM, recoverM,
                                                        turnM, levelM, saveM, toSaveM, exportM, excelM, img3DBtn,
                                                        emissivityV, messFusionV, messDistanceV})
        w->setEnabled(false);
}

QWidget *ImgAnalySis::buildHead(QWidget *parent)
{
    headRessik = named<QWidget>(parent, "headRessik");
    headRessik->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    headRessik->setFixedHeight(59);
    headRessik->setContextMenuPolicy(Qt::CustomContextMenu);
    headRessik->setStyleSheet(QStringLiteral("QWidget{\t\n\tbackground-color: rgb(255, 255, 255);\n}"));

    auto *files = named<QWidget>(headRessik, "fileRessikWidget");
    files->setGeometry(0, 1, 211, 58);
    auto *fileRow = new QHBoxLayout(files);
    fileRow->setObjectName(QStringLiteral("horizontalLayout_3"));
    saveM = headButton(files, fileRow, "saveM", "ic_save.png", 22, HeadButtonStyle);
    toSaveM = headButton(files, fileRow, "toSaveM", "ic_tosave.png", 22, HeadButtonStyle);
    exportM = headButton(files, fileRow, "exportM", "ic_pdf.png", 22, HeadButtonStyle);
    exportM->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    exportM->setMinimumSize(40, 40);
    excelM = headButton(files, fileRow, "excelM", "ic_excel.png", 22, PlainButtonStyle);
    saveM->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));

    separator(headRessik, "label_5")->setGeometry(217, 1, 1, 58);
    imageMenu = new MenuImage(headRessik);
    imageMenu->setObjectName(QStringLiteral("imgModelRessikMenu"));
    imageMenu->setGeometry(224, 1, 190, 58);
    separator(headRessik, "label_6")->setGeometry(420, 1, 1, 58);
    otherMenu = new MenuAnalysis(headRessik);
    otherMenu->setObjectName(QStringLiteral("otherRessikMenu"));
    otherMenu->setGeometry(427, 1, 98, 58);

    transformWidget = named<QWidget>(headRessik, "transformressikWidget");
    transformWidget->setGeometry(637, 1, 201, 58);
    auto *transformRow = new QHBoxLayout(transformWidget);
    transformRow->setObjectName(QStringLiteral("horizontalLayout_4"));
    turnM = headButton(transformWidget, transformRow, "turnM", "ic_turn_90.png", 30, PlainButtonStyle);
    turnM->setEnabled(true);
    levelM = headButton(transformWidget, transformRow, "levelM", "ic_turn_180.png", 30, PlainButtonStyle);
    returnM = headButton(transformWidget, transformRow, "returnM", "ic_undo.png", 30, PlainButtonStyle);
    recoverM = headButton(transformWidget, transformRow, "recoverM", "ic_restore.png", 30, PlainButtonStyle);
    return headRessik;
}

QWidget *ImgAnalySis::buildCentre(QWidget *parent)
{
    auto *centre = named<QWidget>(parent, "centerRessik");
    centre->setStyleSheet(QStringLiteral("background-color: rgb(246, 247, 252);\nborder-radius: 10px;"));
    auto *row = new QHBoxLayout(centre);
    placeLayout(row, "horizontalLayout_2");

    auto *tools = named<QWidget>(centre, "leftToolRessik");
    tools->setFixedWidth(59);
    tools->setAttribute(Qt::WA_StyledBackground);
    tools->setStyleSheet(QStringLiteral("QWidget#leftToolRessik{\n\tbackground-color: rgb(255, 255, 255);\n"
                                        "\tborder-right: 1px solid rgb(226, 226, 226);\n\tborder-radius:8px;\n}"));
    markMenu = new MenuCentre(tools);
    markMenu->setObjectName(QStringLiteral("markRessikMenu"));
    markMenu->setGeometry(4, 4, 52, 190);
    separator(tools, "label_7")->setGeometry(0, 200, 59, 1);
    toolMenu = new MenuTool(tools);
    toolMenu->setObjectName(QStringLiteral("toolRessikMenu"));
    toolMenu->setGeometry(4, 207, 52, 277);
    separator(tools, "label_8")->setGeometry(0, 492, 59, 1);
    img3DBtn = named<QToolButton>(tools, "img3DBtn");
    img3DBtn->setGeometry(9, 500, 40, 40);
    img3DBtn->setFixedSize(40, 40);
    img3DBtn->setCursor(Qt::ArrowCursor);
    img3DBtn->setIcon(QIcon(resource("ic_3d.png")));
    img3DBtn->setIconSize(QSize(22, 22));
    img3DBtn->setStyleSheet(
        QStringLiteral("QToolButton{\n\tborder: none ;\n\tbackground-color: rgb(255, 255, 255);\n}\n"));
    row->addWidget(tools, 1);

    imageArea = named<QWidget>(centre, "widget");
    imageArea->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    imageArea->setBaseSize(640, 480);
    imageArea->setStyleSheet(QStringLiteral("border-radius: 0px;"));
    auto *mainVLayout = new QVBoxLayout(imageArea);
    mainVLayout->setObjectName(QStringLiteral("mainVLayout"));
    view = new GraphicsView(QSize(640, 480), imageArea);
    view->setStyleSheet(QStringLiteral("QGraphicsView{border:none;background-color:transparent;}"));
    // the picture, turned or not, is shown whole in whatever room the page gives
    view->setFitToView(true);
    mainVLayout->addWidget(view, 1);
    tipLabel = named<QLabel>(imageArea, "tipLabel");
    tipLabel->setFixedHeight(14);
    mainVLayout->addWidget(tipLabel);
    row->addWidget(imageArea, 1);

    funscale = named<FunScale>(centre, "funscale");
    funscale->setFixedWidth(124);
    row->addWidget(funscale, 1);
    return centre;
}

QWidget *ImgAnalySis::buildSidePanel(QWidget *parent)
{
    auto *side = named<QWidget>(parent, "paramRessik");
    sidePanel = side;
    side->setMinimumWidth(220);
    side->setMaximumWidth(262);
    side->setStyleSheet(QStringLiteral(".QWidget{\nbackground: #FFFFFF;\nborder: 1px solid #E2E2E2;\n"
                                       "border-radius: 8px;\n}"));
    auto *column = new QVBoxLayout(side);
    placeLayout(column, "verticalLayout_4");
    column->setContentsMargins(2, 0, 2, 0);
    auto *title = named<QLabel>(side, "label_2");
    title->setFixedHeight(59);
    title->setAlignment(Qt::AlignCenter);
    // a heading longer than the panel is wide goes on to a second line
    title->setWordWrap(true);
    title->setStyleSheet(QStringLiteral("QLabel{\nfont-family: PingFang SC;\nfont-style: normal;\nfont-weight: 500;\n"
                                        "font-size: 16px;\nline-height: 22px;\n}"));
    column->addWidget(title);
    QLabel *line = named<QLabel>(side, "label_3");
    line->setStyleSheet(QStringLiteral("background-color: rgb(226, 226, 226);\nborder:none;"));
    line->setFixedHeight(1);
    column->addWidget(line);

    auto *scroll = named<QScrollArea>(side, "settingScrollArea");
    scroll->setStyleSheet(QStringLiteral("QScrollArea{\n\tborder:none;\n}\n\n"));
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    scroll->setAlignment(Qt::AlignCenter);
    auto *content = named<QWidget>(scroll, "scrollAreaWidgetContents");
    content->setGeometry(0, 0, 202, 872);
    content->setStyleSheet(QStringLiteral("QWidget{\nfont-size: 14px;\nFont-weight:400;\nfont-family: PingFang SC;\n"
                                          "line-height: 43px;\nborder:none;\nborder-radius:0px;\n}\n\n"
                                          ".QWidget{\n\tbackground-color: rgb(255,255,255);\n}"));
    auto *sections = new QVBoxLayout(content);
    placeLayout(sections, "verticalLayout_5");

    sectionRow(content, sections, "horizontalLayout_21", "pushButton_5", "ic_anltemp.png", 18, "label_22",
               "tempShowBtn");
    auto *temps = named<QWidget>(content, "tempeWidget");
    temps->setMinimumWidth(202);
    auto *tempColumn = new QVBoxLayout(temps);
    tempColumn->setObjectName(QStringLiteral("verticalLayout_8"));
    const std::pair<const char *, QLabel **> readouts[] = {{"messC", &messC}, {"messMax", &messMax},
                                                           {"messMin", &messMin}};
    const char *const readoutNames[] = {"centerN", "maxN", "minN"};
    const char *const readoutRows[] = {"horizontalLayout_35", "horizontalLayout_36", "horizontalLayout_37"};
    for (int i = 0; i < 3; ++i) {
        auto *name = named<QLabel>(temps, readoutNames[i]);
        QLabel *value = named<QLabel>(temps, readouts[i].first);
        *readouts[i].second = value;
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        for (QLabel *l : {name, value})
            l->setMaximumHeight(32);
        pairRow(tempColumn, readoutRows[i], name, value);
    }
    sections->addWidget(temps);
    separator(content, "widget_7")->setFixedHeight(1);
    sections->addWidget(content->findChild<QLabel *>(QStringLiteral("widget_7")));

    sectionRow(content, sections, "horizontalLayout_19", "pushButton_4", "ic_anlsetting.png", 16, "label_21",
               "paramShowBtn");
    auto *params = named<QWidget>(content, "paramWidget");
    params->setMinimumWidth(202);
    auto *paramColumn = new QVBoxLayout(params);
    paramColumn->setObjectName(QStringLiteral("verticalLayout_9"));
    messFusionV = named<QSpinBox>(params, "messFusionV");
    messFusionV->setRange(0, 100);
    messFusionV->setValue(50);
    messFusionV->setSuffix(QStringLiteral(" %"));
    messDistanceV = named<QDoubleSpinBox>(params, "messDistanceV");
    messDistanceV->setDecimals(2);
    messDistanceV->setRange(0.15, 4.0);
    messDistanceV->setSingleStep(0.05);
    messDistanceV->setValue(0.15);
    messDistanceV->setSuffix(QStringLiteral(" M"));
    emissivityV = named<QDoubleSpinBox>(params, "emissivityV");
    emissivityV->setDecimals(2);
    emissivityV->setRange(0.01, 1.0);
    emissivityV->setSingleStep(0.01);
    emissivityV->setValue(0.95);
    pairRow(paramColumn, "horizontalLayout_38", paramName(params, "fusionN"), messFusionV);
    pairRow(paramColumn, "horizontalLayout_39", paramName(params, "messDistanceN"), messDistanceV);
    pairRow(paramColumn, "horizontalLayout_40", paramName(params, "emissivityN"), emissivityV);
    for (QAbstractSpinBox *box : std::initializer_list<QAbstractSpinBox *>{messFusionV, messDistanceV, emissivityV})
        styleSpin(box);
    sections->addWidget(params);
    separator(content, "widget_8")->setFixedHeight(1);
    sections->addWidget(content->findChild<QLabel *>(QStringLiteral("widget_8")));

    sectionRow(content, sections, "horizontalLayout_22", "pushButton_7", "ic_vimg.png", 16, "label_24",
               "paramShowBtn_3");
    auto *thumbRow = new QHBoxLayout;
    thumbRow->setObjectName(QStringLiteral("horizontalLayout"));
    thumbRow->setContentsMargins(9, 9, 9, 9);
    vimgLabel = named<ClickLabel>(content, "vimgLabel");
    vimgLabel->setMinimumHeight(150);
    thumbRow->addWidget(vimgLabel);
    sections->addLayout(thumbRow);
    separator(content, "widget_2")->setFixedHeight(1);
    sections->addWidget(content->findChild<QLabel *>(QStringLiteral("widget_2")));

    sectionRow(content, sections, "horizontalLayout_20", "pushButton_6", "ic_chart.png", 16, "label_23",
               "paramShowBtn_2");
    lineChart = named<TemperatureCurve>(content, "lineChartWidget");
    lineChart->setFixedHeight(240);
    sections->addWidget(lineChart);
    separator(content, "widget_4")->setFixedHeight(1);
    sections->addWidget(content->findChild<QLabel *>(QStringLiteral("widget_4")));
    sections->addStretch(1);

    scroll->setWidget(content);
    column->addWidget(scroll, 1);
    return side;
}

void ImgAnalySis::connectAll()
{
    ViewWiring::connectWindow(this, view, panel, undo, worker);
    const auto spinInt = QOverload<int>::of(&QSpinBox::valueChanged);
    const auto spinDouble = QOverload<double>::of(&QDoubleSpinBox::valueChanged);

    connect(transparencySlider, &TransparencySlider::fuseValueChanged, messFusionV, &QSpinBox::setValue);
    connect(markMenu, &MenuCentre::markSignal, panel, [this](uchar type, bool on) { panel->markMenuClicked(type, on); });
    connect(imageMenu, &MenuImage::imageSignal, this, [this](uchar mode) { imgMenuClicked(mode); });
    connect(otherMenu, &MenuAnalysis::colorSignal, panel, [this](uchar index) { panel->colorMenuClicked(index); });
    connect(otherMenu, &MenuAnalysis::colorSignal, worker, [this](uchar index) { worker->updateColorIndex(index); });
    connect(otherMenu, &MenuAnalysis::scaleSignal, panel, [this](uchar index) { panel->scaleMenuClicked(index); });
    connect(toolMenu, &MenuTool::toolSignal, panel, [this](uchar tool) { panel->toolMenuClicked(tool); });
    connect(funscale, &FunScale::changeCScaleMaxMin, worker, &ImageAnalysisThread::changeSeekMaxMin);
    connect(funscale, &FunScale::changeCScaleMaxMin, panel, &ToolPanelController::changeSeekMaxMin);
    connect(funscale, &FunScale::toSaveScaleSeekOpt, undo, &UndoStack::recordScaleSeek);
    connect(view, &GraphicsView::pipRectPosChanged, this, &ImgAnalySis::pipGeoUpdate);
    ViewWiring::connectViewToPanel(view, panel, undo);
    ViewWiring::connectViewToWorker(view, worker);
    connect(worker, &ImageAnalysisThread::updateIrImage, this, &ImgAnalySis::setImageDisplay);
    connect(worker, &ImageAnalysisThread::updateColorMaxMin, funscale, &FunScale::displayColorMaxMin);
    connect(this, &ImgAnalySis::mainMenuScaleSetFocus, otherMenu, &MenuAnalysis::mainMenuScaleSetFocus);
    connect(this, &ImgAnalySis::mainMenuColorSetFocus, otherMenu, &MenuAnalysis::mainMenuColorSetFocus);
    connect(this, &ImgAnalySis::mainMenuImageSetFocus, imageMenu, &MenuImage::mainMenuSetFocus);
    connect(this, &ImgAnalySis::mainMenuMarkSetFocus, markMenu,
            [this](int type, bool on) { markMenu->mainMenuSetFocus(uint32_t(type), on); });
    connect(this, &ImgAnalySis::mainUpdateEmissivity, worker, &ImageAnalysisThread::updateEmissivity);
    connect(this, &ImgAnalySis::mainUpdateTempUint, worker, [this](qint8 unit) { worker->updateTempUint(unit); });
    connect(renderTimer, &QTimer::timeout, worker, &ImageAnalysisThread::ImageAnalysisUpdate);
    connect(emissivityV, spinDouble, this, &ImgAnalySis::messEmissivityValueUpdate);
    connect(messFusionV, spinInt, this, [this](int value) { messFusionValueUpdate(value); });
    connect(messFusionV, spinInt, transparencySlider, &TransparencySlider::setFuseValue);
    connect(messDistanceV, spinDouble, this, &ImgAnalySis::messdistanceValueUpdate);
    connectHeadButtons();
    // A click on the row of the tool already selected selects it in the
    // view again (the controller only passes on a change of selection).
    connect(toolList, &QListWidget::itemPressed, this, [this](QListWidgetItem *item) {
        pressedCurrentTool = item && item->data(Qt::UserRole).toString() == panel->currentToolName();
    });
    connect(toolList, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        if (item && pressedCurrentTool)
            view->setCurSelectTempTool(item->data(Qt::UserRole).toString());
        pressedCurrentTool = false;
    });
    connect(vimgLabel, &ClickLabel::doubleClicked, this, [this] { emit showVimg(visibleImage.copy()); });

    // the controller's and the undo stack's requests
    connect(panel, &ToolPanelController::markFocusRequested, this, &ImgAnalySis::mainMenuMarkSetFocus);
    connect(undo, &UndoStack::renderRequested, worker, &ImageAnalysisThread::requestRender);
    connect(undo, &UndoStack::imageModeRestored, this, [this](int mode) {
        imageMenuSetFocous(mode);
        changePipState(mode);
        setImageDisplay(thermalImage);
    });
    connect(undo, &UndoStack::pipInsetRestored, this, [this](const QRect &inset) {
        pipInnerRect = inset;
        setImageDisplay(thermalImage);
    });
}

void ImgAnalySis::retranslate()
{
    // a language change ends drawing; the tool list and the view stay
    if (view)
        view->setOptModel(GraphicsView::NormalModel);
    tipLabel->clear();
    setWindowTitle(QStringLiteral("Form"));
    const std::pair<QToolButton *, QString> tips[] = {
        {saveM, tr("储存")},   {toSaveM, tr("另存")},      {exportM, tr("导出PDF")}, {excelM, tr("导出Excel")},
        {turnM, tr("翻转")},   {levelM, tr("水平对调")},   {returnM, tr("撤销")},   {recoverM, tr("恢复")},
        {img3DBtn, tr("3D")}};
    for (const auto &tip : tips)
        tip.first->setToolTip(tip.second);
    const std::pair<const char *, QString> texts[] = {
        {"label_2", tr("测温参数")}, {"label_22", tr("温度")},   {"centerN", tr("中心点")},
        {"maxN", tr("高温点")},       {"minN", tr("低温点")},     {"label_21", tr("参数")},
        {"label_24", tr("可见光")},   {"label_23", tr("温度曲线")}, {"fusionN", tr("融合度")},
        {"messDistanceN", tr("距离值")}, {"emissivityN", tr("发射率")}};
    // looked up in the side panel only: the kit's widgets use names such as "label_2" too
    for (const auto &text : texts) {
        if (auto *label = sidePanel->findChild<QLabel *>(QLatin1String(text.first)))
            label->setText(text.second);
        else if (auto *button = sidePanel->findChild<QPushButton *>(QLatin1String(text.first)))
            button->setText(text.second);
    }
}

void ImgAnalySis::resizeEvent(QResizeEvent *event)
{
    AnalysisWindowBase::resizeEvent(event);
    placeOverlays();
}

void ImgAnalySis::placeOverlays()
{
    // the turn, mirror, undo and restore buttons keep to the right edge of
    // the head row, never over the file buttons and menus on its left
    transformWidget->move(qMax(otherMenu->geometry().right() + 1, headRessik->width() - transformWidget->width()), 1);
    transparencySlider->move(0, qMax(0, imageArea->height() - transparencySlider->height()));
}

bool ImgAnalySis::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == imageArea && event->type() == QEvent::MouseMove) {
        // the pointer left the view through its margin: no hover readout
        const auto *move = static_cast<QMouseEvent *>(event);
        const QMargins margins = imageArea->layout()->contentsMargins();
        if (move->pos().x() < margins.left() || move->pos().y() < margins.top())
            view->hideHoverItem();
    }
    if (event->type() == QEvent::Resize && (watched == imageArea || watched == headRessik))
        placeOverlays();
    return AnalysisWindowBase::eventFilter(watched, event);
}

void ImgAnalySis::leaveDrawing()
{
    panel->leaveDrawing(false);
}

// ---------------------------------------------------------------------------
// Loading

float ImgAnalySis::validEmissivity(double value)
{
    return (std::isfinite(value) && value > 0.0 && value <= 1.0) ? float(value) : 0.95f;
}

float ImgAnalySis::emissivity() const
{
    return currentInfo.getEmissivity();
}

void ImgAnalySis::reportLoadFailure(const QString &message)
{
    QWidget *owner = CU::getMainWindow() ? static_cast<QWidget *>(CU::getMainWindow()) : this;
    DialogProvider::critical(owner, tr("分析"), message.isEmpty() ? CameraFileError::damaged() : message);
}

bool ImgAnalySis::loadImageAnalysis(QString path)
{
    if (!path.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive)) {
        reportLoadFailure(CameraFileError::unknownModel());
        return false;
    }
    RessikFile read;
    QString error;
    if (!RessikFile::read(path, &read, &error)) {
        reportLoadFailure(error);
        return false;
    }
    read.emissivity = validEmissivity(read.emissivity);
    read.record.setEmissivity(read.emissivity);
    if (!worker->loadFile(read)) {
        reportLoadFailure(CameraFileError::damaged());
        return false;
    }
    loading = true;
    file = read;
    filePath = path;
    openedFileName = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);

    fileInfo = AnalysisFileInfo();
    fileInfo.notes = read.notes;
    fileInfo.qrCode = read.qrText;
    fileInfo.versionText = read.header.versionText;
    fileInfo.headerText2 = read.header.headerText2;
    fileInfo.deviceName = read.header.deviceName;
    fileInfo.shotTimeRaw = read.header.shotTimeRaw;
    fileInfo.shotTime = QDateTime::fromMSecsSinceEpoch(read.header.shotTimeMs(), Qt::UTC);
    fileInfo.headerText6 = read.header.headerText6;
    fileInfo.humidity = read.header.humidityWithUnit();
    fileInfo.ambientTempText = read.header.ambientTempText;
    fileInfo.irSizeText = read.header.irSizeText;

    // the visible picture is always a whole view-sized picture
    visibleImage = QImage(640, 480, QImage::Format_RGB888);
    visibleImage.fill(Qt::black);
    visibleSource = QImage();
    if (!read.visibleJpeg.isEmpty() && visibleSource.loadFromData(read.visibleJpeg, "JPG"))
        visibleImage = ImageComposer::fitToView(visibleSource).convertToFormat(QImage::Format_RGB888)
                           .copy(0, 0, 640, 480);

    const QString unitText = *CF::GRTE_UnitTemp();
    tempUnit = CU::TempuintStrToEnum(unitText);
    distanceUnit = CU::DistanceuintStrToEnum(*CF::GRTE_UnitDistence());
    view->setTempUnitType(tempUnit);
    panel->setTempUnit(tempUnit);
    worker->updateTempUint(CU::TempConversionStr2Int(unitText));
    funscale->ScaleMenuSignal(0);
    view->restoreView();
    view->clearAllTempTool();
    view->setIRSize(KivDevType(read.devType));

    currentInfo = read.record;
    const MaxMinCenterInfo &extremes = currentInfo.getMaxMinCenterInfo();
    view->initMaxMinCenter(int(extremes.maxPos.x()), int(extremes.maxPos.y()), int(extremes.minPos.x()),
                           int(extremes.minPos.y()), int(extremes.centrePos.x()), int(extremes.centrePos.y()));
    view->setTemperatureFrame(worker->temperatureFrame());
    view->setOptModel(GraphicsView::NormalModel);
    // the frame in the view's orientation before any tool is measured in it
    worker->updateRotateMode(read.viewTransform());
    startWorker();
    applyRecord(currentInfo);
    loadedInfo = currentInfo;
    for (QWidget *w : std::initializer_list<QWidget *>{toolMenu, imageMenu, otherMenu, markMenu, recoverM, turnM,
                                                        levelM, saveM, toSaveM, exportM, excelM, img3DBtn,
                                                        emissivityV, messDistanceV})
        w->setEnabled(true);
    changePipState(currentInfo.getImageMode());
    returnM->setEnabled(false);
    loading = false;
    view->initTransform(read.viewTransform());
    return true;
}

void ImgAnalySis::applyRecord(const ImageInfoRecord &record)
{
    vimgLabel->setImg(visibleImage);
    {
        // shows the value only: the worker's frames already hold it
        const QSignalBlocker blocker(emissivityV);
        emissivityV->setValue(validEmissivity(record.getEmissivity()));
    }
    panel->colorMenuSetFocous(record.getColorIndex());
    funscale->displayColorScale(record.getColorIndex());
    panel->scaleMenuSetFocous(record.getScaleMode());
    const ScaleStateRecord &scale = record.getScaleState();
    FunScaleState state;
    state.colorIndex = 0;
    state.scaleIndex = scale.scaleIndex;
    state.seekMax = scale.seekMax;
    state.seekMin = scale.seekMin;
    state.imgMinTemp = scale.imgMinTemp;
    state.imgMaxTemp = scale.imgMaxTemp;
    funscale->setUn(tempUnit);
    funscale->RecordColorScale(KivDevType(record.getDevType()), &state);
    markMenu->setCentreFlag(record.isShowCenter(), record.isShowMax(), record.isShowMin(), record.isShowValue());
    view->setShowMarkFlag(3, record.isShowValue());
    view->setShowMarkFlag(2, record.isShowMin());
    view->setShowMarkFlag(1, record.isShowMax());
    view->setShowMarkFlag(0, record.isShowCenter());
    panel->restoreToolList(record.getToolList());
    applyFusionGeometry(file.fusion, record.getImageModelInfo().fusionTransparency);
    imageMenuSetFocous(record.getImageMode());
    initPipState(record.getImageMode(), QRectF(record.getImageModelInfo().pipRect));
}

void ImgAnalySis::applyFusionGeometry(const RessikFile::Fusion &fusion, float ratio)
{
    fusionGeometry = fusion;
    fuseRatio = std::clamp(std::isfinite(ratio) ? ratio : 0.5f, 0.0f, 1.0f);
    {
        // the box shows the stored ratio truncated, the blend keeps the ratio
        const QSignalBlocker blocker(messFusionV);
        messFusionV->setValue(int(fuseRatio * 100));
    }
    transparencySlider->setFuseValue(messFusionV->value());
    fuseDistance = RessikComposer::usableDistance(fusion.distanceCm);
    fuseDistanceCm = float(fuseDistance);
    updateFuseDistanceUnit(fuseDistance);
    refreshVisibleCrop();
}

void ImgAnalySis::updateSettingToAanalysis()
{
    tempUnit = CU::TempuintStrToEnum(*CF::GRTE_UnitTemp());
    emit mainUpdateTempUint(CU::TempConversionStr2Int(*CF::GRTE_UnitTemp()));
    view->setTempUnitType(tempUnit);
    // rows, differences, profile and readouts in the new unit
    panel->setTempUnit(tempUnit);
    funscale->setUn(tempUnit);
    distanceUnit = CU::DistanceuintStrToEnum(*CF::GRTE_UnitDistence());
    updateFuseDistanceUnit(int(fuseDistanceCm));
}

void ImgAnalySis::updateVoicePath(const QString &objName, const QString &voicePath)
{
    if (isMyName(objName))
        fileInfo.voicePath = voicePath;
}

// ---------------------------------------------------------------------------
// Image modes, fusion, distance

void ImgAnalySis::refreshVisibleCrop()
{
    visibleCropImage = RessikComposer::visibleCrop(visibleSource, fusionGeometry.visibleScale, fusionGeometry.offsetX,
                                                   fusionGeometry.offsetY, fuseDistance);
}

void ImgAnalySis::setImageDisplay(QImage irImg)
{
    if (irImg.isNull())
        return;
    thermalImage = irImg;
    if (visibleCropImage.isNull()) {
        visibleCropImage = QImage(640, 480, QImage::Format_RGB888);
        visibleCropImage.fill(Qt::black);
    }
    const QImage shown = RessikComposer::compose(currentInfo.getImageMode(), RessikComposer::thermalView(irImg),
                                                 visibleCropImage, fuseRatio, pipInnerRect);
    if (!shown.isNull())
        emit sendDisplayImg(shown);
}

void ImgAnalySis::imgMenuClicked(int mode)
{
    leaveDrawing();
    undo->record(UndoStack::ImageModel, {QString::number(currentInfo.getImageMode())});
    changePipState(mode);
    currentInfo.setImageMode(mode);
    setImageDisplay(thermalImage);
}

void ImgAnalySis::imageMenuSetFocous(int mode)
{
    static const char *const names[] = {"imageHot", "imageWhite", "imageFuse", "imagePip"};
    if (mode >= 0 && mode <= 3)
        emit mainMenuImageSetFocus(QLatin1String(names[mode]));
    currentInfo.setImageMode(mode);
}

void ImgAnalySis::changePipState(int mode)
{
    if (mode < 0 || mode > 3)
        return;
    if (mode == 3)
        view->showPip();
    else
        view->hidePip();
    messFusionV->setEnabled(mode >= 2);
    transparencySlider->setVisible(mode >= 2);
}

void ImgAnalySis::initPipState(int mode, const QRectF &frame)
{
    if (mode < 0 || mode > 3)
        return;
    const QRectF used = mode == 3 ? frame : ImageComposer::defaultPipFrame();
    view->setPipRectF(used);
    pipGeoUpdate(used);
    changePipState(mode);
}

void ImgAnalySis::pipGeoUpdate(QRectF frame)
{
    pipInnerRect = QRect(int(frame.x() + 4), int(frame.y() + 4), int(frame.width() - 8), int(frame.height() - 8));
}

void ImgAnalySis::messFusionValueUpdate(double value)
{
    leaveDrawing();
    fuseRatio = std::clamp(float(value / 100.0), 0.0f, 1.0f);
    setImageDisplay(thermalImage);
}

void ImgAnalySis::updateFuseDistanceUnit(int centimetres)
{
    const QSignalBlocker blocker(messDistanceV);
    if (distanceUnit == DISTANCE_UNIT_FT) {
        messDistanceV->setRange(0.0, 13.0);
        messDistanceV->setSingleStep(1.0);
        messDistanceV->setSuffix(QStringLiteral("ft"));
        messDistanceV->setValue(centimetres * FeetPerCentimetre);
    } else {
        messDistanceV->setRange(0.15, 4.0);
        messDistanceV->setSingleStep(0.05);
        messDistanceV->setSuffix(QStringLiteral("m"));
        messDistanceV->setValue(centimetres / 100.0);
    }
}

void ImgAnalySis::messdistanceValueUpdate(double value)
{
    leaveDrawing();
    const double centimetres = distanceUnit == DISTANCE_UNIT_FT ? value / FeetPerCentimetre : value * 100.0;
    fuseDistanceCm = float(centimetres);
    fuseDistance = int(fuseDistanceCm);
    refreshVisibleCrop();
    setImageDisplay(thermalImage);
}

void ImgAnalySis::messEmissivityValueUpdate(double value)
{
    leaveDrawing();
    const float e = validEmissivity(value);
    emit mainUpdateEmissivity(e);
    currentInfo.setEmissivity(e);
}

void ImgAnalySis::img3dClicked()
{
    leaveDrawing();
    // held while the (modal) 3-D view reads it
    const TemperatureFrame frame = worker ? worker->temperatureFrame() : TemperatureFrame();
    if (!frame)
        return;
    emit sendShow3DImg(objectName(), const_cast<float *>(frame.get()), file.irSize.width(), file.irSize.height(),
                       currentInfo.getColorIndex());
}

// ---------------------------------------------------------------------------
// Undo and restore

void ImgAnalySis::returnMClicked()
{
    leaveDrawing();
    loading = true;
    undo->undo();
    loading = false;
}

void ImgAnalySis::restoreSteps(WaitingBox *)
{
    panel->setDrawingTool(false);
    view->clearAllTempTool();
    currentInfo = loadedInfo;
    restorePause();

    // The box shows two decimals: the worker gets the file's own value, so
    // a file whose emissivity has more is not rescaled by the rounding.
    {
        const QSignalBlocker blocker(emissivityV);
        emissivityV->setValue(validEmissivity(loadedInfo.getEmissivity()));
    }
    emit mainUpdateEmissivity(validEmissivity(loadedInfo.getEmissivity()));
    restorePause();

    emit mainUpdateColorIndex(loadedInfo.getColorIndex());
    restorePause();

    // palette and scale menus, colour bar, marks, tools, fusion, image mode
    applyRecord(loadedInfo);
    restorePause();

    undo->clear();
    returnM->setEnabled(false);
    view->initTransform(file.viewTransform());
    // the worker's frame in the view's orientation follows the view back
    emit mainUpdateRotateMode(view->getTransform());
}

// ---------------------------------------------------------------------------
// Saving

QString ImgAnalySis::openedFile() const
{
    return filePath;
}

void ImgAnalySis::leaveEditing()
{
    leaveDrawing();
}

bool ImgAnalySis::writeFile(const QString &path)
{
    return saveImgFile(path);
}

QString ImgAnalySis::saveAsModelName() const
{
    return CU::getKivdevName(currentInfo.getDevType());
}

namespace {

// Writes an encoded Ressik file through one atomic writer block by block in
// the order of its layout, pausing briefly after the pixel records, the
// notes, each half of the field area, the tool slots and the QR text with
// the camera header, so the waiting box stays live on a slow disk. The
// target changes only at the commit, once every block is written; on any
// failure it is left as it was.
bool writeInSteps(const QString &path, const QByteArray &bytes, int pixelCount, QString *error)
{
    const qint64 pixelBytes = qint64(pixelCount) * 8;
    const qint64 head = bytes.size() - TrailerLayout::StandardSize - pixelBytes;
    if (bytes.isEmpty() || pixelCount <= 0 || head < 0) {
        *error = QStringLiteral("nothing to write");
        return false;
    }
    constexpr int FirstFields = 37 * 4;
    struct Step
    {
        qint64 length;
        bool pauseAfter;
    };
    const Step steps[] = {
        {head, false},   // display picture and visible picture
        {pixelBytes, true},
        {TrailerLayout::NotesBlockSize, true},
        {FirstFields, true},
        {TrailerLayout::ParamFieldAreaSize - FirstFields, true},
        {TrailerLayout::ToolSlotCount * TrailerLayout::ToolSlotSize, true},
        {TrailerLayout::QrBlockSize + TrailerLayout::HeaderSize, true},
        {TrailerLayout::VoiceFlagSize, false},
    };
    AtomicFileWriter writer(path);
    if (!writer.open()) {
        *error = writer.errorString();
        return false;
    }
    qint64 at = 0;
    for (const Step &step : steps) {
        if (!writer.write(bytes.mid(int(at), int(step.length)))) {
            *error = writer.errorString();
            return false;
        }
        at += step.length;
        if (step.pauseAfter)
            WaitingBox::sleep(1);
    }
    Q_ASSERT(at == bytes.size());
    if (!writer.commit()) {
        *error = writer.errorString();
        return false;
    }
    return true;
}

} // namespace

bool ImgAnalySis::saveImgFile(const QString &path)
{
    if (filePath.isEmpty())
        return false;
    RessikFile out = file;
    // an emissivity just set may still be on its way to the worker's frames
    if (isWorkerRunning())
        QMetaObject::invokeMethod(worker, [] {}, Qt::BlockingQueuedConnection);
    const AnalysisWorkerBase::FrameSnapshot frames = worker->snapshot();
    out.temperatures = frames.temperatures;
    // the raw frame as the camera wrote it: rendering never changes it
    out.raw = file.raw;
    out.record = AnalysisSaveRecord::build(currentInfo, view, funscale, diffList, pipInnerRect, fuseRatio);
    out.fusion = fusionGeometry;
    out.fusion.ratio = fuseRatio;
    out.fusion.distanceCm = fuseDistanceCm;
    out.emissivity = validEmissivity(currentInfo.getEmissivity());
    out.record.setEmissivity(out.emissivity);
    ParamBlock toolBlock;
    ParamBlockMapping::toolsToSlots(out.record.getToolList(), &toolBlock);
    for (int i = 0; i < 6; ++i)
        out.toolSlots[i] = toolBlock.tools[i];
    out.notes = fileInfo.notes;
    out.qrText = fileInfo.qrCode;
    out.setViewTransform(view->getTransform());

    QByteArray display;
    {
        QBuffer buffer(&display);
        buffer.open(QIODevice::WriteOnly);
        QImage picture = addColorBar(true);
        if (picture.isNull())
            picture = visibleImage;
        picture.save(&buffer, "JPG", 100);
    }
    QWidget *cover = waitingCover();
    QString error;
    bool ok = false;
    {
        WaitingBox box(cover);
        box.raise();
        box.show();
        WaitingBox::sleep(50);
        ok = writeInSteps(path, RessikFile::encode(out, display), out.temperatures.size(), &error);
        box.close();
    }
    if (!ok) {
        qWarning("saving %s failed: %s", qPrintable(path), qPrintable(error));
        DialogProvider::critical(this, tr("保存"), tr("保存失败") + QLatin1Char('!'));
        return false;
    }
    file.notes = out.notes;
    file.qrText = out.qrText;
    return true;
}

// ---------------------------------------------------------------------------
// Reports

const ReportFamily *ImgAnalySis::reportFamily() const
{
    return &RessikReportFamily::table();
}

int ImgAnalySis::reportDevType() const
{
    return currentInfo.getDevType();
}

QSize ImgAnalySis::reportFrameSize() const
{
    return file.irSize;
}

void ImgAnalySis::fillReport(ReportData *data)
{
    data->humidity = file.header.humidity;
    data->ambientText = CU::TempconverC2FkToStrUint(file.ambientTempC, tempUnit);
    data->thermalImage = thermalImage;
    data->visibleImage = visibleSource.isNull() ? QImage() : visibleImage;
    data->reportPicture = createExportIrImg();
}

QImage ImgAnalySis::createExportIrImg()
{
    return ReportExporter::reportPicture(view, RessikReportFamily::table(), currentInfo.getColorIndex(),
                                         messMax->text(), messMin->text());
}

QImage ImgAnalySis::addColorBar(bool withBar)
{
    return ReportExporter::pictureWithColorBar(view, funscale, RessikReportFamily::table(), currentInfo, tempUnit,
                                               withBar);
}
