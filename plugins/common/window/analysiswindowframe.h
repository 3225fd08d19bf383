#pragma once

#include "analysistoolwiring.h"
#include "plugincommon_global.h"

#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class ClickLabel;
class FunScale;
class QDoubleSpinBox;
class QLabel;
class QListWidget;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QToolButton;
class QVBoxLayout;
class TemperatureCurve;

namespace Ui {
class AnalysisFrame;
class AnalysisFrameItems;
class AnalysisSidePanel;
}

// The frame every family window shows (analysisframe.ui): the head row with
// the file buttons on its left and the transform buttons on its right, the
// centre row (tool column, picture, colour bar), the tool lists under it
// and the side panel, whose heading sits over a scroll area; the head row's
// menus and the tool column's menus, dividers and 3-D button
// (analysisframeitems.ui); the side panel's contents (analysissidepanel.ui).
// A family's own form holds what else goes into it.
//
// It builds its forms over the window it is given (which owns every widget)
// and keeps them for the language change. GUI thread only.
class PLUGINCOMMON_EXPORT AnalysisWindowFrame
{
public:
    // The shared frame (see build): its parts keep the names the family's
    // style sheets and users know; where a family's frame looks different,
    // it says so here.
    struct FrameLook
    {
        QString img, left, head, fileButtons, transform, center, leftTool, toolBox, param;
        // The object names of the family's menus (FrameMenus).
        QString imageMenu, otherMenu, markMenu, toolMenu;
        bool imgBackground = true;        // the grey behind the whole frame
        bool toolBoxBackground = false;   // white behind the tool lists
        int toolBoxSpacing = 0;           // between the two lists; -1: the style's
        bool listsScrollPerPixel = true;  // the lists' vertical scrolling
        bool listsHeightLimited = true;   // each list at most 120 high
        bool diffListFixedHeight = false; // the difference list keeps its own height
        int centerRightMargin = 0;
        int sideMargin = 2;               // left and right of the side panel
        int sideMinWidth = 220;
        int sideMaxWidth = 262;
        int sideScrollMinWidth = 0;
        bool headingWraps = true;         // the side panel's heading
        // The head row's own items stand after the transform buttons in the
        // keyboard's order, rather than between them and the file buttons.
        bool headItemsAfterTransform = false;
        // The head row's items: the image menu, a divider and the other
        // menu, this wide.
        int otherMenuWidth = 98;
        // The tool column, top down: the mark menu, a divider, the tool
        // menu, a divider and the 3-D button; the menus' heights, the lower
        // divider's top and the button's place.
        int markMenuHeight = 190;
        int toolMenuHeight = 277;
        int lowerDividerTop = 490;
        QPoint button3D = QPoint(9, 499);
        bool menusEnabled = true;         // the four menus and the 3-D button before a file is read
        QString icons;                    // the family's folder of the 3-D button's icon, with its final '/'
    };

    // One of the family's four menus: its own class, made by build in its
    // place under the family's name.
    struct FrameMenu
    {
        QString name;
        std::function<QWidget *(QWidget *parent)> make;
    };
    template <class Menu>
    static FrameMenu frameMenu(const QString &name)
    {
        return {name, [](QWidget *parent) -> QWidget * { return new Menu(parent); }};
    }
    // The head row's two menus (image, other) and the tool column's two
    // (mark, tool).
    struct FrameMenus
    {
        FrameMenu image, other, mark, tool;
    };

    // How a family's picture area (see buildPicture) differs.
    struct PictureLook
    {
        // height of the tip row above the picture; 0: no tip row
        int tipHeight = 0;
    };

    // The side panel's contents (see fill): one form for every family,
    // under the same names; where a family's panel looks different, it says
    // so here.
    struct SideLook
    {
        QString icons;                  // the family's folder of the heading icons, with its final '/'
        int spacing = 0;                // between the panel's rows; -1: the style's
        int rowSpacing = 0;             // between a caption and its value; -1: the style's
        bool headingToggles = false;    // an empty button closes each heading
        bool togglesPoint = true;       // ... under the pointing hand
        bool fusionRow = true;          // the fusion value
        bool distanceRow = false;       // the distance value
        bool fixedRowHeights = true;    // captions 32 high, the parameters' names 40 high
        bool flatButtons = false;       // the heading icons and the parameters' names are flat
        bool headingTitlesStretch = false; // a heading's title takes the row's room
        bool valuesEnabled = true;      // the parameter boxes before a file is read
        QString valueSheet;             // the parameter boxes' style sheet; empty: the form's
        int pictureMinHeight = 0;       // the visible picture's part, with its heading
        int chartMaxHeight = QWIDGETSIZE_MAX;
        QSize spacerHint = QSize(20, 40); // the room below the last row
        bool spacerStretches = false;   // ... takes the panel's room before any row
    };
    // The side panel's parts a family reaches (set by fill).
    struct Side
    {
        QWidget *content = nullptr;
        QLabel *centerN = nullptr;
        QLabel *maxN = nullptr;
        QLabel *minN = nullptr;
        QLabel *messC = nullptr;
        QLabel *messMax = nullptr;
        QLabel *messMin = nullptr;
        QPushButton *fusionN = nullptr;      // null without the fusion row
        QSpinBox *messFusionV = nullptr;     // null without the fusion row
        QDoubleSpinBox *messDistanceV = nullptr; // null without the distance row
        QDoubleSpinBox *emissivityV = nullptr;
        QPushButton *vimgBtn = nullptr;
        QLabel *vimgIcon = nullptr;
        ClickLabel *vimgLabel = nullptr;
        TemperatureCurve *lineChartWidget = nullptr;
    };

    // The family's own parts, from its form: items of the head row and of
    // the tool column beyond the frame's (holders whose children keep their
    // places and are moved into the frame after the frame's items; the
    // holders are deleted), the picture between the tool column and the
    // colour bar, and the side panel's content.
    struct FrameOwn
    {
        QWidget *headItems = nullptr;
        QWidget *leftToolItems = nullptr;
        QWidget *picture = nullptr;
    };
    // The frame's widgets (set by build).
    struct Frame
    {
        QWidget *img = nullptr;
        QWidget *left = nullptr;
        QWidget *head = nullptr;
        QWidget *fileButtons = nullptr;
        QWidget *transform = nullptr;
        QWidget *center = nullptr;
        QWidget *leftTool = nullptr;
        QWidget *toolBox = nullptr;
        QWidget *param = nullptr;
        QToolButton *saveM = nullptr;
        QToolButton *toSaveM = nullptr;
        QToolButton *exportM = nullptr;
        QToolButton *excelM = nullptr;
        QToolButton *turnM = nullptr;
        QToolButton *levelM = nullptr;
        QToolButton *returnM = nullptr;
        QToolButton *recoverM = nullptr;
        FunScale *funscale = nullptr;
        QListWidget *tempToolListWidget = nullptr;
        QListWidget *diffToolListWidget = nullptr;
        QLabel *heading = nullptr;
        QScrollArea *settingScrollArea = nullptr;
        // the family's menus (FrameMenus) and the 3-D button
        QWidget *imageMenu = nullptr;
        QWidget *otherMenu = nullptr;
        QWidget *markMenu = nullptr;
        QWidget *toolMenu = nullptr;
        QToolButton *img3DBtn = nullptr;
    };
    // The picture area of a window showing one picture, from the shared
    // form, a child of the frame's centre not yet in its layout (fill's
    // picture):
    // "widget" with its layout "mainVLayout", empty but for the tip row
    // "tipLabel" where the family's look has one.
    struct Picture
    {
        QWidget *area = nullptr;
        QVBoxLayout *layout = nullptr;
        QLabel *tip = nullptr;
    };

    explicit AnalysisWindowFrame(QWidget *window);
    ~AnalysisWindowFrame();
    AnalysisWindowFrame(const AnalysisWindowFrame &) = delete;
    AnalysisWindowFrame &operator=(const AnalysisWindowFrame &) = delete;

    // Builds the frame over the whole window with the family's menus in it;
    // the window keeps its object name.
    void build(const FrameLook &look, const SideLook &sideLook, const FrameMenus &menus);
    Picture buildPicture(const PictureLook &look);
    // Moves the family's own parts into the frame and fills the side panel
    // from the shared form as the side look says; sets the keyboard's order.
    void fill(const FrameOwn &own);
    // The forms' texts again, after a language change; the readouts keep
    // the file's values (the forms have none for them).
    void retranslate();
    // The widgets of a built and filled frame the tool panel works on.
    static AnalysisToolWiring::Form toolForm(const Frame &frame, const Side &side);

    Frame frame;
    Side side;

private:
    void buildSidePanel();

    QWidget *m_window;
    std::unique_ptr<Ui::AnalysisFrame> m_frameForm;
    std::unique_ptr<Ui::AnalysisFrameItems> m_itemsForm;
    std::unique_ptr<Ui::AnalysisSidePanel> m_sideForm;
    std::unique_ptr<QWidget> m_sideSpare; // the side rows the family has not
    SideLook m_sideLook;
    bool m_headItemsAfterTransform = false;
    // the items form's items, in the head row and the tool column since
    // build, in the form's order with the menus in their places
    QList<QWidget *> m_headItems;
    QList<QWidget *> m_toolItems;
    QScrollArea *m_toolArea = nullptr; // the tool column's, when it has one
};
