/*
 * Builds the analysis window's widgets in code: a header of buttons and menus, a centre row with
 * tool strip, view host and colour scale, two lists below, and a scrolling side panel on the
 * right. setupUi creates and names the widgets, keeps them in the form's fields and ends by
 * calling retranslateUi, which can run again later to renew the texts. Small helpers make the
 * repeated buttons, lines, headings and readout rows. Qt's parents own the widgets, and object
 * names matter because style sheets and the slot lookup go by them.
 */
#include "imganalysisobranoform.h"

#include "clicklabel.h"
#include "funscale.h"
#include "obranomenus.h"
#include "temperaturecurve.h"

#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Differs from StyleB only in white space, so both give the same look: no border normally, a light
// rounded box when checked.
const char StyleA[] = "QToolButton{\n\tborder: none ;\n}\nQToolButton::checked{\n\tbackground: #F6F7FC;\n"
                      "\tborder: 1px solid #E2E2E2;\n\tborder-radius: 8px;\n}";
const char StyleB[] = "QToolButton{\n\tborder: none;\t\n}\nQToolButton::checked{\n\tbackground: #F6F7FC;\n"
                      "\tborder: 1px solid #E2E2E2;\n\tborder-radius: 8px;\n}";
const char SeparatorStyle[] = "background-color: rgb(226, 226, 226);";
const char GroupTitleStyle[] = "font-weight: 400;\nfont-size:16px;";
// Qt's own largest widget size, 2^24 - 1; as a maximum it means no limit.
const int Unlimited = 16777215;

// Creates a widget and names it in one step. The parent may be null, as for the scroll area's
// contents, which get their owner later.
template <typename T>
T *named(QWidget *parent, const char *name)
{
    auto *w = new T(parent);
    w->setObjectName(QLatin1String(name));
    return w;
}

// An icon-only button of fixed 40 x 40 size. The icon is looked up under the family's resource
// prefix, so callers pass the bare file name; iconSize is 22 or 30 in this form and leaves a
// margin inside the button.
QToolButton *toolButton(QWidget *parent, const char *name, const char *style, const char *icon, int iconSize)
{
    auto *button = named<QToolButton>(parent, name);
    button->setFixedSize(40, 40);
    button->setCursor(Qt::ArrowCursor);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setStyleSheet(QLatin1String(style));
    button->setIcon(QIcon(QStringLiteral(":/obranores/") + QLatin1String(icon)));
    button->setIconSize(QSize(iconSize, iconSize));
    return button;
}

// A line at a fixed place, for parents without a layout. The rectangle gives its direction: 1 wide
// and 58 high is upright, 59 wide and 1 high lies flat.
QLabel *placedSeparator(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *label = named<QLabel>(parent, name);
    label->setGeometry(geometry);
    label->setStyleSheet(QLatin1String(SeparatorStyle));
    return label;
}

// A line for use inside a vertical layout: the height is pinned to 1 while the width follows the
// column. T is a parameter because the form keeps some lines as QLabel fields and uses plain
// widgets for the others.
template <typename T>
T *separator(QWidget *parent, const char *name)
{
    auto *w = named<T>(parent, name);
    w->setMinimumSize(0, 1);
    w->setMaximumSize(Unlimited, 1);
    w->setStyleSheet(QLatin1String(SeparatorStyle));
    return w;
}

// A group heading of the side panel: decoration icon, title, spare button.
void groupHeading(QWidget *parent, QVBoxLayout *column, const char *layoutName, QPushButton **icon,
                  const char *iconName, const char *iconFile, int iconSize, QLabel **title, const char *titleName,
                  const char *titleStyle, QPushButton **spare, const char *spareName)
{
    // Made without a parent; addLayout at the end gives it to the column. The three widgets are
    // passed back through the pointers, so a caller can go on adjusting them, as setupUi does with
    // paramShowBtn.
    auto *row = new QHBoxLayout;
    row->setObjectName(QLatin1String(layoutName));
    row->setSpacing(0);
    *icon = named<QPushButton>(parent, iconName);
    (*icon)->setMaximumSize(36, Unlimited);
    (*icon)->setIcon(QIcon(QStringLiteral(":/obranores/") + QLatin1String(iconFile)));
    (*icon)->setIconSize(QSize(iconSize, iconSize));
    *title = named<QLabel>(parent, titleName);
    (*title)->setFixedHeight(32);
    (*title)->setStyleSheet(QLatin1String(titleStyle));
    *spare = named<QPushButton>(parent, spareName);
    (*spare)->setFixedSize(32, 32);
    (*spare)->setCursor(Qt::PointingHandCursor);
    (*spare)->setStyleSheet(QStringLiteral("QPushButton{\n\tborder:none;\n}"));
    row->addWidget(*icon);
    row->addWidget(*title);
    row->addWidget(*spare);
    column->addLayout(row);
}

// One line of the temperature readouts: caption on the left, value aligned right. The 3 to 2
// stretch gives a 200 pixel row about 120 for the caption and 80 for the value. Neither label gets
// text here; captions come from retranslateUi.
void readoutRow(QWidget *parent, QVBoxLayout *column, const char *layoutName, QLabel **name, const char *nameName,
                QLabel **value, const char *valueName)
{
    auto *row = new QHBoxLayout;
    row->setObjectName(QLatin1String(layoutName));
    row->setSpacing(0);
    QFont font;
    font.setFamily(QStringLiteral("PingFang SC"));
    // 50 is the normal weight on Qt 5's scale of 0 to 99.
    font.setWeight(50);
    *name = named<QLabel>(parent, nameName);
    *value = named<QLabel>(parent, valueName);
    // The list copies the two pointers, so both labels have to be created before this loop.
    for (QLabel *label : {*name, *value}) {
        label->setFixedHeight(32);
        label->setFont(font);
    }
    (*value)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(*name, 3);
    row->addWidget(*value, 2);
    column->addLayout(row);
}

// Settings shared by the two lists under the picture. Texts are not shortened with dots and there
// is no horizontal bar, so rows have to fit the width they get. With verticalBar false the bar is
// hidden, yet the list still scrolls, by wheel for example.
void setList(QListWidget *list, bool verticalBar)
{
    list->setMaximumSize(Unlimited, 120);
    list->setFocusPolicy(Qt::StrongFocus);
    list->setStyleSheet(QStringLiteral("QListWidget{\n\tborder:none;\n}"));
    list->setVerticalScrollBarPolicy(verticalBar ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Keeps the list's size hint independent of its rows, so adding tools does not shift the
    // layout.
    list->setSizeAdjustPolicy(QAbstractScrollArea::AdjustIgnored);
    list->setAutoScrollMargin(10);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setTextElideMode(Qt::ElideNone);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
}

} // namespace

// Creates the whole tree from the outside in. Widgets placed by geometry do not move when a
// neighbour changes size, so their coordinates have to be adapted together; the rest is arranged
// by layouts. The texts are set at the end.
void Ui_ImgAnalysisObrano::setupUi(QWidget *window)
{
    // A name given before this call is kept.
    if (window->objectName().isEmpty())
        window->setObjectName(QStringLiteral("ImgAnalysisObrano"));
    window->resize(1184, 720);

    verticalLayout = new QVBoxLayout(window);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    imgObrano = named<QWidget>(window, "imgObrano");
    // The selector names this widget alone, so the background is not passed on to its children.
    imgObrano->setStyleSheet(QStringLiteral("QWidget#imgObrano{\nbackground-color: rgb(246, 247, 252);\n}"));
    horizontalLayout_5 = new QHBoxLayout(imgObrano);
    horizontalLayout_5->setObjectName(QStringLiteral("horizontalLayout_5"));
    horizontalLayout_5->setSpacing(0);
    horizontalLayout_5->setContentsMargins(0, 0, 0, 0);

    leftObrano = named<QWidget>(imgObrano, "leftObrano");
    verticalLayout_2 = new QVBoxLayout(leftObrano);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(0);
    verticalLayout_2->setContentsMargins(0, 0, 0, 0);

    // header, its children placed by geometry
    headObrano = named<QWidget>(leftObrano, "headObrano");
    headObrano->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    // Minimum and maximum together pin the header at 59. Its children start at y = 1 and are 58
    // high, which ends exactly at 59.
    headObrano->setMinimumSize(0, 59);
    headObrano->setMaximumSize(Unlimited, 59);
    // A right click on the header only emits customContextMenuRequested; Qt opens no menu by
    // itself.
    headObrano->setContextMenuPolicy(Qt::CustomContextMenu);
    headObrano->setStyleSheet(QStringLiteral("QWidget{\t\n\tbackground-color: rgb(255, 255, 255);\n}"));
    fileObranoWidget = named<QWidget>(headObrano, "fileObranoWidget");
    // The header is laid out by hand from left to right: this group ends at 211, the line stands
    // at 217, the image menu covers 224 to 414, the next line is at 420 and the second menu covers
    // 427 to 525. Widening one group means moving those to its right.
    fileObranoWidget->setGeometry(0, 1, 211, 58);
    auto *fileRow = new QHBoxLayout(fileObranoWidget);
    fileRow->setObjectName(QStringLiteral("horizontalLayout_3"));
    saveM = toolButton(fileObranoWidget, "saveM", StyleA, "ic_save.png", 22);
    toSaveM = toolButton(fileObranoWidget, "toSaveM", StyleA, "ic_tosave.png", 22);
    exportM = toolButton(fileObranoWidget, "exportM", StyleA, "ic_pdf.png", 22);
    // Loosens the fixed size from toolButton: 40 x 40 stays the least, but the layout may make
    // this button larger.
    exportM->setMinimumSize(40, 40);
    exportM->setMaximumSize(Unlimited, Unlimited);
    excelM = toolButton(fileObranoWidget, "excelM", StyleB, "ic_excel.png", 22);
    // The order in this list is the order on screen, from left to right.
    for (QToolButton *b : {saveM, toSaveM, exportM, excelM})
        fileRow->addWidget(b);
    label_5 = placedSeparator(headObrano, "label_5", QRect(217, 1, 1, 58));
    transformObranoWidget = named<QWidget>(headObrano, "transformObranoWidget");
    // Covers 637 to 838, which leaves 112 pixels free after the second menu's end at 525.
    transformObranoWidget->setGeometry(637, 1, 201, 58);
    auto *transformRow = new QHBoxLayout(transformObranoWidget);
    transformRow->setObjectName(QStringLiteral("horizontalLayout_4"));
    turnM = toolButton(transformObranoWidget, "turnM", StyleB, "ic_turn_90.png", 30);
    turnM->setEnabled(true);
    levelM = toolButton(transformObranoWidget, "levelM", StyleB, "ic_turn_180.png", 30);
    returnM = toolButton(transformObranoWidget, "returnM", StyleB, "ic_undo.png", 30);
    recoverM = toolButton(transformObranoWidget, "recoverM", StyleB, "ic_restore.png", 30);
    for (QToolButton *b : {turnM, levelM, returnM, recoverM})
        transformRow->addWidget(b);
    imgModelObranoMenu = named<MenuImageObrano>(headObrano, "imgModelObranoMenu");
    imgModelObranoMenu->setGeometry(224, 1, 190, 58);
    label_6 = placedSeparator(headObrano, "label_6", QRect(420, 1, 1, 58));
    otherObranoMenu = named<MenuAnalysisObrano>(headObrano, "otherObranoMenu");
    otherObranoMenu->setGeometry(427, 1, 98, 58);
    verticalLayout_2->addWidget(headObrano);

    label = separator<QLabel>(leftObrano, "label");
    verticalLayout_2->addWidget(label);

    // centre: tool strip, view host, colour-scale bar
    centerObrano = named<QWidget>(leftObrano, "centerObrano");
    centerObrano->setMinimumSize(0, 0);
    // Has no selector, so the background and the rounding also reach child widgets that do not set
    // their own.
    centerObrano->setStyleSheet(QStringLiteral("background-color: rgb(246, 247, 252);\nborder-radius: 10px;"));
    auto *centreRow = new QHBoxLayout(centerObrano);
    centreRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    centreRow->setSpacing(0);
    centreRow->setContentsMargins(0, 0, 0, 0);
    leftToolObrano = named<QWidget>(centerObrano, "leftToolObrano");
    // The strip is pinned to 59 wide; its menus at x = 4 with a width of 52 end at 56 and fit
    // inside.
    leftToolObrano->setMinimumSize(59, 0);
    leftToolObrano->setMaximumSize(59, Unlimited);
    leftToolObrano->setStyleSheet(QStringLiteral("QWidget#leftToolObrano{\n\tbackground-color: rgb(255, 255, 255);\n"
                                                 "\tborder-right: 1px solid rgb(226, 226, 226);\n"
                                                 "\tborder-radius:8px;\n}"));
    markobranoMenu = named<MenuMarkObrano>(leftToolObrano, "markobranoMenu");
    // The strip is stacked by hand: marks from 4 to 148, a line at 154, tools from 161 to 443, a
    // line at 449 and the 3-D button from 460 to 500. A window too low for 500 pixels of strip
    // cuts off the bottom, since nothing here scrolls.
    markobranoMenu->setGeometry(4, 4, 52, 144);
    label_7 = placedSeparator(leftToolObrano, "label_7", QRect(0, 154, 59, 1));
    toolobranoMenu = named<MenuToolObrano>(leftToolObrano, "toolobranoMenu");
    toolobranoMenu->setGeometry(4, 161, 52, 282);
    label_8 = placedSeparator(leftToolObrano, "label_8", QRect(0, 449, 59, 1));
    img3DBtn = toolButton(leftToolObrano, "img3DBtn",
                          "QToolButton{\n\tborder: none ;\n\tbackground-color: rgb(255, 255, 255);\n}", "ic_3d.png", 22);
    img3DBtn->setGeometry(9, 460, 40, 40);
    widget = named<QWidget>(centerObrano, "widget");
    // The expanding policy lets the view host take the spare width, while the strip and the scale
    // beside it are capped at 59 and 124. That is why equal stretch factors below do not give
    // three equal columns.
    widget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    widget->setMinimumSize(0, 0);
    widget->setBaseSize(640, 480);
    // Sets the rounding back to 0, which would otherwise come from the parent's 10 pixel style.
    widget->setStyleSheet(QStringLiteral("border-radius: 0px;"));
    mainVLayout = new QVBoxLayout(widget);
    mainVLayout->setObjectName(QStringLiteral("mainVLayout"));
    funscale = named<FunScale>(centerObrano, "funscale");
    funscale->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    funscale->setMinimumSize(124, 0);
    funscale->setMaximumSize(124, Unlimited);
    centreRow->addWidget(leftToolObrano, 1);
    centreRow->addWidget(widget, 1);
    centreRow->addWidget(funscale, 1);
    verticalLayout_2->addWidget(centerObrano);

    label_4 = separator<QLabel>(leftObrano, "label_4");
    verticalLayout_2->addWidget(label_4);

    toolBoxObrano = named<QWidget>(leftObrano, "toolBoxObrano");
    // Pinned to 120, the same height that setList allows a list; change the two together.
    toolBoxObrano->setMinimumSize(0, 120);
    toolBoxObrano->setMaximumSize(Unlimited, 120);
    auto *listRow = new QHBoxLayout(toolBoxObrano);
    listRow->setObjectName(QStringLiteral("horizontalLayout_34"));
    listRow->setSpacing(0);
    listRow->setContentsMargins(0, 0, 0, 0);
    tempToolListWidget = named<QListWidget>(toolBoxObrano, "tempToolListWidget");
    // Only this list shows a vertical bar when its rows overflow.
    setList(tempToolListWidget, true);
    diffToolListWidget = named<QListWidget>(toolBoxObrano, "diffToolListWidget");
    setList(diffToolListWidget, false);
    listRow->addWidget(tempToolListWidget);
    listRow->addWidget(diffToolListWidget);
    verticalLayout_2->addWidget(toolBoxObrano);
    horizontalLayout_5->addWidget(leftObrano);

    // side panel
    paramObrano = named<QWidget>(imgObrano, "paramObrano");
    // The width may vary between 220 and 262 under the stretch factors set at the end.
    paramObrano->setMinimumSize(220, 0);
    paramObrano->setMaximumSize(262, Unlimited);
    // The leading dot limits the rule to plain QWidget objects, so labels, buttons and other
    // subclasses inside the panel get no frame from it.
    paramObrano->setStyleSheet(QStringLiteral(".QWidget{\nbackground: #FFFFFF;\nborder: 1px solid #E2E2E2;\n"
                                              "border-radius: 8px;\n}"));
    auto *side = new QVBoxLayout(paramObrano);
    side->setObjectName(QStringLiteral("verticalLayout_4"));
    side->setSpacing(0);
    // Two pixels on either side keep the children off the panel's 1 pixel border.
    side->setContentsMargins(2, 0, 2, 0);
    label_2 = named<QLabel>(paramObrano, "label_2");
    label_2->setFixedHeight(59);
    label_2->setStyleSheet(QStringLiteral("QLabel{\nfont-family: PingFang SC;\nfont-style: normal;\nfont-weight: 500;\n"
                                          "font-size: 16px;\nline-height: 22px;\n}"));
    label_2->setAlignment(Qt::AlignCenter);
    // a heading longer than the panel is wide goes on to a second line
    label_2->setWordWrap(true);
    side->addWidget(label_2);
    label_3 = separator<QLabel>(paramObrano, "label_3");
    // Replaces the style that separator has set, which is why the colour is repeated here.
    label_3->setStyleSheet(QStringLiteral("background-color: rgb(226, 226, 226);\nborder:none;"));
    side->addWidget(label_3);
    settingScrollArea = named<QScrollArea>(paramObrano, "settingScrollArea");
    settingScrollArea->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    settingScrollArea->setStyleSheet(QStringLiteral("QScrollArea{\n\tborder:none;\n}\n\n"));
    // Together with the resizable contents this fits them to the panel's width. Contents that need
    // more width would be cut with no way to scroll to them, hence the window's call to
    // keepSidePanelFitting.
    settingScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    settingScrollArea->setWidgetResizable(true);
    settingScrollArea->setAlignment(Qt::AlignCenter);
    // Has no parent until setWidget hands it to the scroll area near the end.
    scrollAreaWidgetContents = named<QWidget>(nullptr, "scrollAreaWidgetContents");
    scrollAreaWidgetContents->setGeometry(0, 0, 216, 776);
    scrollAreaWidgetContents->setStyleSheet(
        QStringLiteral("QWidget{\nfont-size: 14px;\nFont-weight:400;\nfont-family: PingFang SC;\nline-height: 43px;\n"
                       "border:none;\nborder-radius:0px;\n}\n\n.QWidget{\n\tbackground-color: rgb(255,255,255);\n}"));
    QWidget *const c = scrollAreaWidgetContents;
    auto *column = new QVBoxLayout(c);
    column->setObjectName(QStringLiteral("verticalLayout_5"));
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);

    // Each group of the panel follows the same pattern: heading, contents, line. The widgets go
    // into the column in the order of these calls.
    groupHeading(c, column, "horizontalLayout_21", &pushButton_5, "pushButton_5", "ic_anltemp.png", 18, &label_22,
                 "label_22", "font-weight: 400;\nfont-size:16px;\n", &tempShowBtn, "tempShowBtn");
    // Wraps the three readouts in one widget, so that they can be shown or hidden as a block.
    tempeWidget = named<QWidget>(c, "tempeWidget");
    tempeWidget->setMinimumSize(202, 0);
    auto *readouts = new QVBoxLayout(tempeWidget);
    readouts->setObjectName(QStringLiteral("verticalLayout_8"));
    // Centre, highest and lowest, from top to bottom; the window's report key reads its texts from
    // messMax and messMin.
    readoutRow(tempeWidget, readouts, "horizontalLayout_35", &centerN, "centerN", &messC, "messC");
    readoutRow(tempeWidget, readouts, "horizontalLayout_36", &maxN, "maxN", &messMax, "messMax");
    readoutRow(tempeWidget, readouts, "horizontalLayout_37", &minN, "minN", &messMin, "messMin");
    column->addWidget(tempeWidget);
    column->addWidget(separator<QWidget>(c, "widget_7"));

    groupHeading(c, column, "horizontalLayout_19", &pushButton_4, "pushButton_4", "ic_anlsetting.png", 16, &label_21,
                 "label_21", GroupTitleStyle, &paramShowBtn, "paramShowBtn");
    paramShowBtn->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    paramShowBtn->setIconSize(QSize(16, 16));
    paramWidget = named<QWidget>(c, "paramWidget");
    paramWidget->setMinimumSize(202, 0);
    auto *params = new QVBoxLayout(paramWidget);
    params->setObjectName(QStringLiteral("verticalLayout_9"));
    auto *emissivityRow = new QHBoxLayout;
    emissivityRow->setObjectName(QStringLiteral("horizontalLayout_44"));
    emissivityRow->setSpacing(0);
    // A button used as the row's caption, with its text aligned left to line up with the readout
    // captions.
    emissivityN = named<QPushButton>(paramWidget, "emissivityN");
    emissivityN->setMinimumHeight(40);
    emissivityN->setStyleSheet(QStringLiteral("QPushButton{\ntext-align:left;\n}"));
    emissivityN->setIconSize(QSize(30, 30));
    emissivityV = named<QDoubleSpinBox>(paramWidget, "emissivityV");
    emissivityV->setMinimumHeight(40);
    emissivityV->setContextMenuPolicy(Qt::NoContextMenu);
    emissivityV->setStyleSheet(QStringLiteral(
        "QDoubleSpinBox\n{\n\tborder-radius:4px;\n}\n\nQDoubleSpinBox:up-button \n{\n"
        "\timage: url(:/img/analysis/ic_add.png);\n    width: 16px;\n    height: 21px; \n}\n"
        "QDoubleSpinBox:down-button \n{\n\timage:url(:/img/analysis/ic_sub.png);\n    width: 16px;\n"
        "    height: 21px;\n}\nQDoubleSpinBox:up-button:hover\n{\n\timage: url(:/img/analysis/ic_add.png);\n"
        "    width: 18px;\n    height: 21px; \n}\nQDoubleSpinBox:down-button:hover\n{\n"
        "\timage:url(:/img/analysis/ic_sub.png);\n    width: 18px;\n    height: 21px;\n}\n  \n"));
    emissivityV->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    emissivityV->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    // The value is signalled when typing is finished, not at each key, so entering 0.85 does not
    // first send 0.8.
    emissivityV->setKeyboardTracking(false);
    // Set before range and value, because QDoubleSpinBox rounds both to the current number of
    // decimals.
    emissivityV->setDecimals(2);
    // The lower end is one step above 0, so an emissivity of 0 cannot be entered.
    emissivityV->setRange(0.01, 1.0);
    emissivityV->setSingleStep(0.01);
    // Only a start value; applying a loaded photo's state makes the box show the emissivity of
    // that file.
    emissivityV->setValue(0.95);
    // The same 3 to 2 split as in readoutRow, so the values stand under each other.
    emissivityRow->addWidget(emissivityN, 3);
    emissivityRow->addWidget(emissivityV, 2);
    params->addLayout(emissivityRow);
    column->addWidget(paramWidget);
    column->addWidget(separator<QWidget>(c, "widget_8"));

    groupHeading(c, column, "horizontalLayout_20", &pushButton_6, "pushButton_6", "ic_vimg.png", 16, &label_23,
                 "label_23", GroupTitleStyle, &paramShowBtn_2, "paramShowBtn_2");
    auto *thumbRow = new QHBoxLayout;
    thumbRow->setObjectName(QStringLiteral("horizontalLayout"));
    thumbRow->setContentsMargins(9, 9, 9, 9);
    vimgLabel = named<ClickLabel>(c, "vimgLabel");
    // With the row's margins of 9 above and below, the thumbnail takes at least 168 pixels of
    // height.
    vimgLabel->setMinimumHeight(150);
    thumbRow->addWidget(vimgLabel);
    column->addLayout(thumbRow);
    column->addWidget(separator<QWidget>(c, "widget_2"));

    groupHeading(c, column, "horizontalLayout_22", &pushButton_7, "pushButton_7", "ic_chart.png", 16, &label_24,
                 "label_24", GroupTitleStyle, &paramShowBtn_3, "paramShowBtn_3");
    lineChartWidget = named<TemperatureCurve>(c, "lineChartWidget");
    // A least height keeps the curve readable; when the panel is too low, the scroll area scrolls
    // instead of squeezing it.
    lineChartWidget->setMinimumHeight(240);
    column->addWidget(lineChartWidget);
    column->addWidget(separator<QWidget>(c, "widget_3"));
    // Takes up spare height at the bottom, so the groups stay together at the top of a tall
    // window.
    column->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    // Called once the contents have their layout, and it makes the scroll area their owner.
    settingScrollArea->setWidget(scrollAreaWidgetContents);
    side->addWidget(settingScrollArea);
    horizontalLayout_5->addWidget(paramObrano);
    // Four parts to one: at the starting width of 1184 the panel gets about 237, inside its 220 to
    // 262 range. From a width of about 1310 on it stays at 262 and the left side takes the rest.
    horizontalLayout_5->setStretch(0, 4);
    horizontalLayout_5->setStretch(1, 1);
    verticalLayout->addWidget(imgObrano);

    // Needs the widgets it writes to, so it cannot move further up.
    retranslateUi(window);
    // Connects slots called on_name_signal to child widgets by object name, so it has to follow
    // the naming; a renamed widget would lose such a connection.
    QMetaObject::connectSlotsByName(window);
}

// Sets the texts in the current language, both at set-up and again from the window's retranslate.
// It changes no state besides texts, tips and the shortcut, so it can be repeated at any time. The
// context and the source string together are the key to a translation: changing either one here
// loses the translated text until the translation files follow.
void Ui_ImgAnalysisObrano::retranslateUi(QWidget *window)
{
    window->setWindowTitle(QCoreApplication::translate("ImgAnalysisObrano", "imgAnalysisObrano"));
    saveM->setToolTip(QCoreApplication::translate("ImgAnalysisObrano", "储存"));
    // The key sequence goes through the translation too, so a translated entry has to remain one
    // that QKeySequence can parse.
    saveM->setShortcut(QKeySequence(QCoreApplication::translate("ImgAnalysisObrano", "Ctrl+S")));
    toSaveM->setToolTip(QCoreApplication::translate("ImgAnalysisObrano", "另存"));
    exportM->setToolTip(QCoreApplication::translate("ImgAnalysisObrano", "导出PDF"));
    excelM->setToolTip(QCoreApplication::translate("ImgAnalysisObrano", "导出Excel"));
    turnM->setToolTip(QCoreApplication::translate("ImgAnalysisObrano", "翻转"));
    levelM->setToolTip(QCoreApplication::translate("ImgAnalysisObrano", "水平对调"));
    returnM->setToolTip(QCoreApplication::translate("ImgAnalysisObrano", "撤销"));
    recoverM->setToolTip(QCoreApplication::translate("ImgAnalysisObrano", "恢复"));
    img3DBtn->setToolTip(QCoreApplication::translate("ImgAnalysisObrano", "3D"));
    // From here on come the side panel's captions; the measured values beside them are not
    // touched, so a language change leaves the readouts standing.
    label_2->setText(QCoreApplication::translate("ImgAnalysisObrano", "测温参数"));
    label_22->setText(QCoreApplication::translate("ImgAnalysisObrano", "温度"));
    centerN->setText(QCoreApplication::translate("ImgAnalysisObrano", "中心点"));
    maxN->setText(QCoreApplication::translate("ImgAnalysisObrano", "高温点"));
    minN->setText(QCoreApplication::translate("ImgAnalysisObrano", "低温点"));
    label_21->setText(QCoreApplication::translate("ImgAnalysisObrano", "参数"));
    emissivityN->setText(QCoreApplication::translate("ImgAnalysisObrano", "发射率"));
    label_23->setText(QCoreApplication::translate("ImgAnalysisObrano", "可见光"));
    label_24->setText(QCoreApplication::translate("ImgAnalysisObrano", "温度曲线"));
    // These buttons show icons only. A text given to saveM here would replace its Ctrl+S shortcut
    // by whatever shortcut the text defines, or by none.
    for (QToolButton *b : {saveM, toSaveM, exportM, excelM, turnM, levelM, returnM, recoverM, img3DBtn})
        b->setText(QString());
    for (QPushButton *b : {pushButton_4, pushButton_5, pushButton_6, pushButton_7, tempShowBtn, paramShowBtn,
                           paramShowBtn_2, paramShowBtn_3})
        b->setText(QString());
    // These labels are the separator lines, 1 pixel wide or high, so they carry no text.
    for (QLabel *l : {label, label_4, label_3, label_5, label_6, label_7, label_8})
        l->setText(QString());
}
