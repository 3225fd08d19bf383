/*
 * Builds the widget tree of the analysis window in code and fills in its texts. setupUi() creates
 * the left part (header, tool column, picture and video pages, scale, tool lists) and the right
 * part (a scrolled column of measured values, parameters, visible picture and curve), and stores
 * the widgets the window needs in the form's fields. Small helpers make the repeated pieces.
 * retranslateUi() runs near the end, because it uses nearly all of those fields, and slots are
 * connected by name last.
 */
#include "fiskelform.h"

#include "fiskelmenus.h"

#include <clicklabel.h>
#include <funscale.h>
#include <playercontrol.h>
#include <showwidget.h>
#include <temperaturecurve.h>

#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QSpacerItem>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// StyleA and StyleB differ in white space only, so a change to the look of the buttons belongs in
// both, and in StyleC too.
const char *const StyleA = "QToolButton{\n\tborder: none ;\n}\nQToolButton::checked{\n\tbackground: #F6F7FC;\n"
                           "\tborder: 1px solid #E2E2E2;\n\tborder-radius: 8px;\n}";
const char *const StyleB = "QToolButton{\n\tborder: none;\t\n}\nQToolButton::checked{\n\tbackground: #F6F7FC;\n"
                           "\tborder: 1px solid #E2E2E2;\n\tborder-radius: 8px;\n}";
// Adds a white background, because the button it is for stands inside centerFiskel, whose sheet
// would otherwise colour it like the centre.
const char *const StyleC = "QToolButton{\n\tborder: none ;\n\tbackground-color: rgb(255, 255, 255);\n}\n"
                           "QToolButton::checked{\n\tbackground: #F6F7FC;\n\tborder: 1px solid #E2E2E2;\n"
                           "\tborder-radius: 8px;\n}";
const char *const DividerStyle = "background-color: rgb(226, 226, 226);";
const char *const L16 = "font-weight: 400;\nfont-size:16px;";
// Not a sheet by itself: it begins inside a rule the caller has opened. With "QSpinBox{" in front,
// the border radius belongs to the spin box, the first closing brace ends that rule, and the arrow
// rules follow as rules of their own.
const char *const SpinArrows =
    "border-radius: 4px;\n"
    "}\n"
    "::up-button{\n\timage: url(:/img/analysis/ic_add.png);\n\twidth: 16px;\n\theight: 21px;\n}\n"
    "::up-button:hover{\n\twidth: 18px;\n\theight: 21px;\n}\n"
    "::down-button{\n\timage: url(:/img/analysis/ic_sub.png);\n\twidth: 16px;\n\theight: 21px;\n}\n"
    "::down-button:hover{\n\twidth: 18px;\n\theight: 21px;\n}";

QIcon fiskelIcon(const char *file)
{
    return QIcon(QStringLiteral(":/fiskelres/") + QLatin1String(file));
}

// Leaves the size to the caller: fixedButton() sets 40 x 40, exportM gets a minimum and superBtn a
// geometry. The object name matters beyond style sheets, since connectSlotsByName() finds the
// button by it.
QToolButton *toolButton(QWidget *parent, const char *name, const char *style, const char *icon, int iconSize)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setCursor(Qt::ArrowCursor);
    button->setStyleSheet(QLatin1String(style));
    button->setIcon(fiskelIcon(icon));
    button->setIconSize(QSize(iconSize, iconSize));
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    return button;
}

QToolButton *fixedButton(QWidget *parent, const char *name, const char *style, const char *icon, int iconSize)
{
    QToolButton *button = toolButton(parent, name, style, icon, iconSize);
    button->setFixedSize(40, 40);
    return button;
}

// A divider: wide is 1 px wide (header), otherwise 1 px high (columns).
QLabel *dividerLabel(QWidget *parent, const char *name)
{
    // The thickness is left to the caller, who sets a geometry where there is no layout and a
    // fixed height of 1 where there is one.
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setStyleSheet(QLatin1String(DividerStyle));
    return label;
}

// Sets its own height, so a column can take it as it is. The pointer is not kept in a field; later
// code can find the line by its object name only.
QWidget *horizontalDivider(QWidget *parent, const char *name)
{
    auto *line = new QWidget(parent);
    line->setObjectName(QLatin1String(name));
    line->setStyleSheet(QLatin1String(DividerStyle));
    line->setFixedHeight(1);
    line->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return line;
}

// The layout is made without a parent and belongs to nobody until the caller adds it to a column
// with addLayout().
QHBoxLayout *row(const char *name)
{
    auto *layout = new QHBoxLayout;
    layout->setObjectName(QLatin1String(name));
    layout->setSpacing(0);
    return layout;
}

// A heading of the side column: an icon-only button and a title.
void heading(QWidget *parent, QVBoxLayout *column, const char *rowName, QPushButton **button, const char *buttonName,
             const char *icon, int iconSize, QLabel **title, const char *titleName, const char *titleStyle)
{
    // Both widgets go back through the pointers, which are fields of the form. The parent has to
    // be the widget that the column lays out, as the layout would otherwise move them to that
    // widget when it is added.
    QHBoxLayout *line = row(rowName);
    *button = new QPushButton(parent);
    (*button)->setObjectName(QLatin1String(buttonName));
    (*button)->setMaximumWidth(36);
    (*button)->setIcon(fiskelIcon(icon));
    (*button)->setIconSize(QSize(iconSize, iconSize));
    *title = new QLabel(parent);
    (*title)->setObjectName(QLatin1String(titleName));
    (*title)->setFixedHeight(32);
    (*title)->setStyleSheet(QLatin1String(titleStyle));
    // The button is at most 36 pixels wide, so the title gets the rest of the line.
    line->addWidget(*button);
    line->addWidget(*title);
    column->addLayout(line);
}

// A name label beside a value label, 3 : 2.
void valueRow(QWidget *parent, QVBoxLayout *column, const char *rowName, QLabel **name, const char *nameName,
              QLabel **value, const char *valueName)
{
    QHBoxLayout *line = row(rowName);
    QFont font(QStringLiteral("PingFang SC"));
    // On the weight scale from 0 to 99, 50 is QFont::Normal.
    font.setWeight(50);
    *name = new QLabel(parent);
    (*name)->setObjectName(QLatin1String(nameName));
    *value = new QLabel(parent);
    (*value)->setObjectName(QLatin1String(valueName));
    (*value)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The sheet of the scrolled contents sets family, size and weight for all widgets below it and
    // wins over setFont(), so a change to the look of these labels has to be made there.
    for (QLabel *label : {*name, *value}) {
        label->setFixedHeight(32);
        label->setFont(font);
    }
    // The stretch factors divide the width: of 200 pixels the name gets 120 and the value 80, as
    // long as both texts fit.
    line->addWidget(*name, 3);
    line->addWidget(*value, 2);
    column->addLayout(line);
}

QPushButton *paramName(QWidget *parent, const char *name)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setMinimumHeight(40);
    // A push button centres its text and has no alignment property, so the sheet is what moves the
    // name to the left edge.
    button->setStyleSheet(QStringLiteral("QPushButton{\ntext-align:left;\n}"));
    return button;
}

QListWidget *toolListWidget(QWidget *parent, const char *name, QSizePolicy::Policy vertical,
                            Qt::ScrollBarPolicy horizontal)
{
    auto *list = new QListWidget(parent);
    list->setObjectName(QLatin1String(name));
    list->setSizePolicy(QSizePolicy::Expanding, vertical);
    // QWIDGETSIZE_MAX means no upper limit, so the layout alone decides the size.
    list->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    list->setFocusPolicy(Qt::StrongFocus);
    list->setStyleSheet(QStringLiteral("QListWidget{\n\tborder:none;\n}"));
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setHorizontalScrollBarPolicy(horizontal);
    list->setAutoScrollMargin(10);
    // Several rows can be selected at once with Ctrl or Shift, so code that reads the selection
    // has to expect more than one.
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setTextElideMode(Qt::ElideNone);
    // Scrolling goes by pixels instead of whole items, so a row taller than the visible part can
    // still be scrolled through.
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    return list;
}

} // namespace

namespace Ui {

// To be called once for a window and before any field is used. A second call would build a second
// set of widgets and overwrite the fields, while Qt refuses a second layout for the same window.
void ImgAnalysisFiskel::setupUi(QWidget *window)
{
    // A name the window already has is kept.
    if (window->objectName().isEmpty())
        window->setObjectName(QStringLiteral("ImgAnalysisFiskel"));
    window->resize(1062, 720);
    auto *verticalLayout = new QVBoxLayout(window);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);

    auto *widgetfiskel = new QWidget(window);
    widgetfiskel->setObjectName(QStringLiteral("widgetfiskel"));
    auto *horizontalLayout = new QHBoxLayout(widgetfiskel);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    verticalLayout->addWidget(widgetfiskel);

    // ---- left part: header, centre, tool lists
    auto *leftfiskel = new QWidget(widgetfiskel);
    leftfiskel->setObjectName(QStringLiteral("leftfiskel"));
    auto *verticalLayout_2 = new QVBoxLayout(leftfiskel);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(0);
    verticalLayout_2->setContentsMargins(0, 0, 0, 0);
    // The parts share the width 4 : 1, within the limits of the right one. At 1062 a fifth would
    // be 212, but the scroll area's minimum of 220 and the two side margins need 222, which leaves
    // 840 for the left part. From 1300 on the right part stays at its maximum of 260.
    horizontalLayout->addWidget(leftfiskel, 4);

    headFiskel = new QWidget(leftfiskel);
    headFiskel->setObjectName(QStringLiteral("headFiskel"));
    headFiskel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    // The children start at y = 1 and are 58 high, which makes 59.
    headFiskel->setFixedHeight(59);
    // A right click emits customContextMenuRequested() instead of opening a menu by itself.
    headFiskel->setContextMenuPolicy(Qt::CustomContextMenu);
    headFiskel->setStyleSheet(QStringLiteral("QWidget{\t\n\tbackground-color: rgb(255, 255, 255);\n}"));
    verticalLayout_2->addWidget(headFiskel);

    auto *fileWidget = new QWidget(headFiskel);
    fileWidget->setObjectName(QStringLiteral("fileLorvanWidget"));
    // The header has no layout, so its blocks are placed by hand from left to right and do not
    // follow the window's width. Making one wider means moving all those to its right.
    fileWidget->setGeometry(0, 1, 211, 58);
    auto *horizontalLayout_3 = new QHBoxLayout(fileWidget);
    horizontalLayout_3->setObjectName(QStringLiteral("horizontalLayout_3"));
    saveM = fixedButton(fileWidget, "saveM", StyleA, "ic_save.png", 22);
    toSaveM = fixedButton(fileWidget, "toSaveM", StyleA, "ic_tosave.png", 22);
    exportM = toolButton(fileWidget, "exportM", StyleA, "ic_pdf.png", 22);
    // The other buttons of this row are fixed at 40 x 40; this one follows its size hint and may
    // become larger.
    exportM->setMinimumSize(40, 40);
    excelM = fixedButton(fileWidget, "excelM", StyleB, "ic_excel.png", 22);
    for (QToolButton *button : {saveM, toSaveM, exportM, excelM})
        horizontalLayout_3->addWidget(button);

    label_5 = dividerLabel(headFiskel, "label_5");
    label_5->setGeometry(217, 1, 1, 58);
    imgModelfiskelMenu = new MenuImageFiskel(headFiskel);
    imgModelfiskelMenu->setObjectName(QStringLiteral("imgModelfiskelMenu"));
    imgModelfiskelMenu->setGeometry(224, 1, 190, 58);
    imgModelDivider = dividerLabel(headFiskel, "imgModelDivider");
    imgModelDivider->setGeometry(420, 1, 1, 58);
    otherfiskelMenu = new MenuAnalysisFiskel(headFiskel);
    otherfiskelMenu->setObjectName(QStringLiteral("otherfiskelMenu"));
    otherfiskelMenu->setGeometry(427, 1, 55, 58);
    auto *widget = new QWidget(headFiskel);
    widget->setObjectName(QStringLiteral("widget"));
    widget->setStyleSheet(QLatin1String(DividerStyle));
    widget->setGeometry(489, 1, 1, 58);
    // Its sheet has no rule for the checked state, unlike those of the other header buttons.
    superBtn = toolButton(headFiskel, "superBtn", "QToolButton{\n\tborder: none;\t\n}", "ic_sr.png", 22);
    superBtn->setGeometry(496, 9, 40, 40);

    transformfiskelWidget = new QWidget(headFiskel);
    transformfiskelWidget->setObjectName(QStringLiteral("transformfiskelWidget"));
    // Ends at 637 + 201 = 838, just inside the 840 pixels the header has at the starting size. In
    // a narrower window its right end is cut off.
    transformfiskelWidget->setGeometry(637, 1, 201, 58);
    auto *horizontalLayout_4 = new QHBoxLayout(transformfiskelWidget);
    horizontalLayout_4->setObjectName(QStringLiteral("horizontalLayout_4"));
    turnM = fixedButton(transformfiskelWidget, "turnM", StyleB, "ic_turn_90.png", 30);
    levelM = fixedButton(transformfiskelWidget, "levelM", StyleB, "ic_turn_180.png", 30);
    returnM = fixedButton(transformfiskelWidget, "returnM", StyleB, "ic_undo.png", 30);
    recoverM = fixedButton(transformfiskelWidget, "recoverM", StyleB, "ic_restore.png", 30);
    for (QToolButton *button : {turnM, levelM, returnM, recoverM})
        horizontalLayout_4->addWidget(button);

    label = dividerLabel(leftfiskel, "label");
    label->setFixedHeight(1);
    verticalLayout_2->addWidget(label);

    auto *centerFiskel = new QWidget(leftfiskel);
    centerFiskel->setObjectName(QStringLiteral("centerFiskel"));
    // Without a selector these rules reach every widget below the centre as well. That is why the
    // tool column names its own background and the video page sets its radius back to 0.
    centerFiskel->setStyleSheet(QStringLiteral("background-color: rgb(246, 247, 252);\nborder-radius: 10px;"));
    auto *horizontalLayout_2 = new QHBoxLayout(centerFiskel);
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->setSpacing(0);
    horizontalLayout_2->setContentsMargins(0, 0, 1, 0);
    verticalLayout_2->addWidget(centerFiskel, 1);

    leftToolFiskel = new QWidget(centerFiskel);
    leftToolFiskel->setObjectName(QStringLiteral("leftToolFiskel"));
    leftToolFiskel->setFixedWidth(59);
    leftToolFiskel->setStyleSheet(QStringLiteral("QWidget#leftToolFiskel{\n\tbackground-color: rgb(255, 255, 255);\n"
                                                 "\tborder-right: 1px solid rgb(226, 226, 226);\n"
                                                 "\tborder-radius: 8px;\n}"));
    horizontalLayout_2->addWidget(leftToolFiskel, 1);
    markfiskelMenu = new MenuCentreFiskel(leftToolFiskel);
    markfiskelMenu->setObjectName(QStringLiteral("markfiskelMenu"));
    // This column has no layout either. Its pieces follow each other down to the 3-D button, which
    // ends at 358 + 40 = 398. The starting height of 720 leaves the centre 720 - 59 - 1 - 1 - 120
    // = 539, so they fit; in a centre lower than 398 the last button is cut off.
    markfiskelMenu->setGeometry(4, 4, 52, 190);
    label_7 = dividerLabel(leftToolFiskel, "label_7");
    label_7->setGeometry(0, 200, 59, 1);
    toolfiskelMenu = new MenuToolFiskel(leftToolFiskel);
    toolfiskelMenu->setObjectName(QStringLiteral("toolfiskelMenu"));
    toolfiskelMenu->setGeometry(4, 207, 52, 136);
    label_8 = dividerLabel(leftToolFiskel, "label_8");
    label_8->setGeometry(0, 350, 59, 1);
    img3DBtn = fixedButton(leftToolFiskel, "img3DBtn", StyleC, "ic_3d.png", 22);
    img3DBtn->setGeometry(10, 358, 40, 40);
    img3DBtn->setShortcut(QKeySequence());

    stackedWidget = new QStackedWidget(centerFiskel);
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    horizontalLayout_2->addWidget(stackedWidget);
    // Made without a parent, as addWidget() hands the page to the stack. The order of the two
    // addWidget() calls fixes the page numbers: 0 for the picture and 1 for the video, the number
    // VideoPane::Parts has as its default.
    imgWidget = new QWidget;
    imgWidget->setObjectName(QStringLiteral("imgWidget"));
    mainVLayout = new QVBoxLayout(imgWidget);
    mainVLayout->setObjectName(QStringLiteral("mainVLayout"));
    stackedWidget->addWidget(imgWidget);
    videoWidget = new QWidget;
    videoWidget->setObjectName(QStringLiteral("videoWidget"));
    videoWidget->setStyleSheet(QStringLiteral("border-radius: 0px;"));
    // The leading :: picks the global class, since inside namespace Ui a class of the same name
    // there would be found first.
    displayWidget = new ::ShowWidget(videoWidget);
    displayWidget->setObjectName(QStringLiteral("displayWidget"));
    // The video page has no layout, so this geometry and the bar's are starting values that hold
    // until other code sets new ones.
    displayWidget->setGeometry(120, 30, 431, 361);
    videoControl = new ::PlayerControl(videoWidget);
    videoControl->setObjectName(QStringLiteral("videoControl"));
    videoControl->setGeometry(80, 430, 521, 80);
    stackedWidget->addWidget(videoWidget);

    funscale = new ::FunScale(centerFiskel);
    funscale->setObjectName(QStringLiteral("funscale"));
    funscale->setFixedWidth(124);
    horizontalLayout_2->addWidget(funscale);

    label_4 = dividerLabel(leftfiskel, "label_4");
    label_4->setFixedHeight(1);
    verticalLayout_2->addWidget(label_4);

    toolBoxFiskel = new QWidget(leftfiskel);
    toolBoxFiskel->setObjectName(QStringLiteral("toolBoxFiskel"));
    toolBoxFiskel->setFixedHeight(120);
    // The selector keeps the white background to the box itself; the lists in it have their own
    // sheet.
    toolBoxFiskel->setStyleSheet(QStringLiteral("QWidget#toolBoxFiskel{\n\tbackground-color: rgb(255, 255, 255);\n}"));
    auto *horizontalLayout_34 = new QHBoxLayout(toolBoxFiskel);
    horizontalLayout_34->setObjectName(QStringLiteral("horizontalLayout_34"));
    horizontalLayout_34->setSpacing(6);
    horizontalLayout_34->setContentsMargins(0, 0, 0, 0);
    // The two lists differ in more than their place: this one never shows a horizontal scroll bar,
    // the other shows one when its rows are too wide.
    tempToolListWidget = toolListWidget(toolBoxFiskel, "tempToolListWidget", QSizePolicy::Expanding,
                                        Qt::ScrollBarAlwaysOff);
    diffToolListWidget = toolListWidget(toolBoxFiskel, "diffToolListWidget", QSizePolicy::Fixed,
                                        Qt::ScrollBarAsNeeded);
    horizontalLayout_34->addWidget(tempToolListWidget);
    horizontalLayout_34->addWidget(diffToolListWidget);
    verticalLayout_2->addWidget(toolBoxFiskel);

    // ---- right part: measurement parameters
    paramfiskel = new QWidget(widgetfiskel);
    paramfiskel->setObjectName(QStringLiteral("paramfiskel"));
    paramfiskel->setMaximumWidth(260);
    // The dot limits the rule to plain QWidgets, so labels and other subclasses get no border from
    // it. Plain QWidgets further down do match, and the sheet of the scrolled contents takes the
    // border off them again.
    paramfiskel->setStyleSheet(
        QStringLiteral(".QWidget{\nbackground: #FFFFFF;\nborder: 1px solid #E2E2E2;\nborder-radius: 8px;\n}"));
    auto *verticalLayout_4 = new QVBoxLayout(paramfiskel);
    verticalLayout_4->setObjectName(QStringLiteral("verticalLayout_4"));
    verticalLayout_4->setSpacing(0);
    verticalLayout_4->setContentsMargins(1, 0, 1, 0);
    horizontalLayout->addWidget(paramfiskel, 1);

    label_2 = new QLabel(paramfiskel);
    label_2->setObjectName(QStringLiteral("label_2"));
    // The same height as the left header, and the line below is 1 pixel high like the one there,
    // so both run on across the window. Change the two sides together.
    label_2->setFixedHeight(59);
    label_2->setAlignment(Qt::AlignCenter);
    // a heading longer than the panel is wide goes on to a second line
    label_2->setWordWrap(true);
    label_2->setStyleSheet(QStringLiteral("QLabel{\nfont-family: PingFang SC;\nfont-style: normal;\nfont-weight: 500;\n"
                                          "font-size: 16px;\nline-height: 22px;\n}"));
    verticalLayout_4->addWidget(label_2);
    label_3 = new QLabel(paramfiskel);
    label_3->setObjectName(QStringLiteral("label_3"));
    label_3->setFixedHeight(1);
    label_3->setStyleSheet(QStringLiteral("background-color: rgb(226, 226, 226);\nborder:none;"));
    verticalLayout_4->addWidget(label_3);

    settingScrollArea = new QScrollArea(paramfiskel);
    settingScrollArea->setObjectName(QStringLiteral("settingScrollArea"));
    settingScrollArea->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // The value boxes inside ask for 202, which leaves 18 pixels for the vertical scroll bar.
    // There is no horizontal bar, so contents wider than the view would be cut off.
    settingScrollArea->setMinimumWidth(220);
    settingScrollArea->setStyleSheet(QStringLiteral("QScrollArea{\n\tborder:none;\n}\n\n"));
    settingScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The contents grow with the view, so the geometry they are given below is a starting size
    // only.
    settingScrollArea->setWidgetResizable(true);
    settingScrollArea->setAlignment(Qt::AlignCenter);
    verticalLayout_4->addWidget(settingScrollArea);

    auto *contents = new QWidget;
    contents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    contents->setGeometry(0, 0, 203, 822);
    // The star reaches every widget in the column, and this sheet wins over that of paramfiskel
    // because it is set nearer to them.
    contents->setStyleSheet(QStringLiteral("*{\nfont-size: 14px;\nfont-weight: 400;\nfont-family: PingFang SC;\n"
                                           "line-height: 43px;\nborder: none;\nborder-radius: 0px;\n}\n"
                                           "QWidget#scrollAreaWidgetContents{\nbackground-color: #FFFFFF;\n}"));
    auto *verticalLayout_3 = new QVBoxLayout(contents);
    verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
    verticalLayout_3->setSpacing(0);
    verticalLayout_3->setContentsMargins(0, 0, 0, 0);

    heading(contents, verticalLayout_3, "horizontalLayout_21", &pushButton_5, "pushButton_5", "ic_anltemp.png", 18,
            &label_22, "label_22", "font-weight: 400;\nfont-size:16px;\n");
    auto *tempeWidget = new QWidget(contents);
    tempeWidget->setObjectName(QStringLiteral("tempeWidget"));
    tempeWidget->setMinimumWidth(202);
    auto *verticalLayout_8 = new QVBoxLayout(tempeWidget);
    verticalLayout_8->setObjectName(QStringLiteral("verticalLayout_8"));
    // The value labels start empty: setupUi() gives them no text, and retranslateUi() writes the
    // names beside them only.
    valueRow(tempeWidget, verticalLayout_8, "horizontalLayout_35", &centerN, "centerN", &messC, "messC");
    valueRow(tempeWidget, verticalLayout_8, "horizontalLayout_36", &maxN, "maxN", &messMax, "messMax");
    valueRow(tempeWidget, verticalLayout_8, "horizontalLayout_37", &minN, "minN", &messMin, "messMin");
    verticalLayout_3->addWidget(tempeWidget);
    verticalLayout_3->addWidget(horizontalDivider(contents, "widget_7"));

    heading(contents, verticalLayout_3, "horizontalLayout_19", &pushButton_4, "pushButton_4", "ic_anlsetting.png",
            16, &label_21, "label_21", L16);
    auto *paramWidget = new QWidget(contents);
    paramWidget->setObjectName(QStringLiteral("paramWidget"));
    paramWidget->setMinimumWidth(202);
    auto *verticalLayout_9 = new QVBoxLayout(paramWidget);
    verticalLayout_9->setObjectName(QStringLiteral("verticalLayout_9"));
    QHBoxLayout *horizontalLayout_42 = row("horizontalLayout_42");
    fusionN = paramName(paramWidget, "fusionN");
    messFusionV = new QSpinBox(paramWidget);
    messFusionV->setObjectName(QStringLiteral("messFusionV"));
    messFusionV->setMinimumHeight(40);
    messFusionV->setContextMenuPolicy(Qt::NoContextMenu);
    messFusionV->setAlignment(Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
    // A typed number is reported when the entry is finished, not at each key: typing 75 gives one
    // change to 75 and none to 7.
    messFusionV->setKeyboardTracking(false);
    messFusionV->setSuffix(QStringLiteral(" %"));
    // The range comes before the value, because setValue() cuts to the range in force. A spin box
    // starts with 0 to 99, which would not allow 100.
    messFusionV->setRange(0, 100);
    messFusionV->setValue(50);
    messFusionV->setStyleSheet(QStringLiteral("QSpinBox{\n") + QLatin1String(SpinArrows));
    horizontalLayout_42->addWidget(fusionN, 3);
    horizontalLayout_42->addWidget(messFusionV, 2);
    verticalLayout_9->addLayout(horizontalLayout_42);
    QHBoxLayout *horizontalLayout_44 = row("horizontalLayout_44");
    emissivityN = paramName(paramWidget, "emissivityN");
    emissivityV = new QDoubleSpinBox(paramWidget);
    emissivityV->setObjectName(QStringLiteral("emissivityV"));
    emissivityV->setMinimumHeight(40);
    emissivityV->setContextMenuPolicy(Qt::NoContextMenu);
    emissivityV->setAlignment(Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
    emissivityV->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    emissivityV->setKeyboardTracking(false);
    // Set before the range and the value, which are rounded to the decimals in force: with one
    // decimal the minimum of 0.01 would become 0. That minimum keeps 0 from being entered.
    emissivityV->setDecimals(2);
    emissivityV->setRange(0.01, 1.0);
    emissivityV->setSingleStep(0.01);
    emissivityV->setValue(0.95);
    emissivityV->setStyleSheet(QStringLiteral("QDoubleSpinBox{\n") + QLatin1String(SpinArrows));
    horizontalLayout_44->addWidget(emissivityN, 3);
    horizontalLayout_44->addWidget(emissivityV, 2);
    verticalLayout_9->addLayout(horizontalLayout_44);
    verticalLayout_3->addWidget(paramWidget);
    verticalLayout_3->addWidget(horizontalDivider(contents, "widget_8"));

    // Heading and picture share this one widget, so hiding it removes both. The line below them
    // belongs to the contents and has to be hidden separately.
    vImgThumbnail = new QWidget(contents);
    vImgThumbnail->setObjectName(QStringLiteral("vImgThumbnail"));
    // The heading takes 32 and the picture at least 150, which leaves 18 for the margins around
    // the picture.
    vImgThumbnail->setMinimumHeight(200);
    auto *verticalLayout_5 = new QVBoxLayout(vImgThumbnail);
    verticalLayout_5->setObjectName(QStringLiteral("verticalLayout_5"));
    verticalLayout_5->setSpacing(0);
    verticalLayout_5->setContentsMargins(0, 0, 0, 0);
    heading(vImgThumbnail, verticalLayout_5, "vImgBoxLayout", &vImgBtn, "vImgBtn", "ic_vimg.png", 16, &vImgTitle,
            "vImgTitle", L16);
    auto *widget_2 = new QWidget(vImgThumbnail);
    widget_2->setObjectName(QStringLiteral("widget_2"));
    auto *verticalLayout_6 = new QVBoxLayout(widget_2);
    verticalLayout_6->setObjectName(QStringLiteral("verticalLayout_6"));
    vimgLabel = new ::ClickLabel(widget_2);
    vimgLabel->setObjectName(QStringLiteral("vimgLabel"));
    vimgLabel->setMinimumHeight(150);
    verticalLayout_6->addWidget(vimgLabel);
    verticalLayout_5->addWidget(widget_2);
    verticalLayout_3->addWidget(vImgThumbnail);
    verticalLayout_3->addWidget(horizontalDivider(contents, "vImgDivider"));

    heading(contents, verticalLayout_3, "horizontalLayout_23", &curveBtn, "curveBtn", "ic_chart.png", 16,
            &curveLabel, "curveLabel", L16);
    lineChartWidget = new ::TemperatureCurve(contents);
    lineChartWidget->setObjectName(QStringLiteral("lineChartWidget"));
    lineChartWidget->setMinimumHeight(240);
    lineChartWidget->setStyleSheet(QStringLiteral("font-size:14px;"));
    verticalLayout_3->addWidget(lineChartWidget);
    verticalLayout_3->addWidget(horizontalDivider(contents, "curveLine"));
    // Takes up the spare height when the view is taller than the column, so the rows stay together
    // at the top.
    verticalLayout_3->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    // Hands the contents to the scroll area, which owns them from here on. It comes after their
    // layout has been set, as contents that get their layout later may not show.
    settingScrollArea->setWidget(contents);

    // Uses the fields without checking them, so every widget it names has to exist by now.
    retranslateUi(window);
    stackedWidget->setCurrentIndex(0);
    // Links slots of the window named on_, object name, _ and signal to the children made above.
    // It has to come last, as it looks the children up by name; a renamed object loses its slot
    // without a compile error. The starting values set above reach no such slot.
    QMetaObject::connectSlotsByName(window);
}

// Changes only texts, tips and the save shortcut, so it can run again after a change of language
// without touching values or pages. The source texts are shown wherever no translation is loaded.
// The context name has to stay the same as in the translation files.
void ImgAnalysisFiskel::retranslateUi(QWidget *window)
{
    window->setWindowTitle(QCoreApplication::translate("ImgAnalysisFiskel", "Form"));
    saveM->setToolTip(QCoreApplication::translate("ImgAnalysisFiskel", "储存"));
    saveM->setShortcut(QKeySequence(QCoreApplication::translate("ImgAnalysisFiskel", "Ctrl+S")));
    toSaveM->setToolTip(QCoreApplication::translate("ImgAnalysisFiskel", "另存"));
    exportM->setToolTip(QCoreApplication::translate("ImgAnalysisFiskel", "导出PDF"));
    excelM->setToolTip(QCoreApplication::translate("ImgAnalysisFiskel", "导出Excel"));
    turnM->setToolTip(QCoreApplication::translate("ImgAnalysisFiskel", "翻转"));
    levelM->setToolTip(QCoreApplication::translate("ImgAnalysisFiskel", "水平对调"));
    returnM->setToolTip(QCoreApplication::translate("ImgAnalysisFiskel", "撤销"));
    recoverM->setToolTip(QCoreApplication::translate("ImgAnalysisFiskel", "恢复"));
    superBtn->setToolTip(QCoreApplication::translate("ImgAnalysisFiskel", "超分"));
    // the 3-D button's tip is the same in every language
    img3DBtn->setToolTip(QStringLiteral("3D"));
    label_2->setText(QCoreApplication::translate("ImgAnalysisFiskel", "测温参数"));
    label_22->setText(QCoreApplication::translate("ImgAnalysisFiskel", "温度"));
    centerN->setText(QCoreApplication::translate("ImgAnalysisFiskel", "中心点"));
    maxN->setText(QCoreApplication::translate("ImgAnalysisFiskel", "高温点"));
    minN->setText(QCoreApplication::translate("ImgAnalysisFiskel", "低温点"));
    label_21->setText(QCoreApplication::translate("ImgAnalysisFiskel", "参数"));
    fusionN->setText(QCoreApplication::translate("ImgAnalysisFiskel", "融合度"));
    emissivityN->setText(QCoreApplication::translate("ImgAnalysisFiskel", "发射率"));
    vImgTitle->setText(QCoreApplication::translate("ImgAnalysisFiskel", "可见光"));
    curveLabel->setText(QCoreApplication::translate("ImgAnalysisFiskel", "温度曲线"));
    // The texts are empty already, so this leaves the Ctrl+S of saveM alone. A setText() that
    // changes a button's text also replaces its shortcut with the one marked in the new text, or
    // with none, so a button given a text needs its shortcut set afterwards.
    for (QToolButton *button : {saveM, toSaveM, exportM, excelM, superBtn, turnM, levelM, returnM, recoverM, img3DBtn})
        button->setText(QString());
    for (QPushButton *button : {pushButton_5, pushButton_4, vImgBtn, curveBtn})
        button->setText(QString());
    for (QLabel *divider : {label_5, imgModelDivider, label, label_7, label_8, label_4, label_3})
        divider->setText(QString());
    vimgLabel->setText(QString());
    vimgLabel->setToolTip(QString());
}

} // namespace Ui
