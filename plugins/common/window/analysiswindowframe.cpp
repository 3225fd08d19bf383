// The frame every family window shows, built from the one form, named and
// dressed as the family says, and filled with the family's own parts.

#include "analysiswindowframe.h"

#include "funscale.h"
#include "menumarkbase.h"
#include "menupalettescalebase.h"
#include "sidepanelfold.h"
#include "toolcolumnflow.h"
#include "ui_analysisframe.h"
#include "ui_analysisframeitems.h"
#include "ui_analysispicture.h"
#include "ui_analysissidepanel.h"

#include <morebelowhint.h>
#include <scrollwhenshort.h>

#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QRegularExpression>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The room between the head row's items and its transform buttons, and
// below the tool column's last item.
constexpr int HeadTransformGap = 6;
constexpr int ToolColumnFoot = 4;

// Moves the children of holder into into and deletes holder; the children
// keep their places (the head row and the tool column place their items by
// hand), their order and their own shown or hidden state.
QList<QWidget *> moveItems(QWidget *holder, QWidget *into)
{
    QList<QWidget *> items;
    if (!holder)
        return items;
    items = holder->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget *item : items)
        item->setParent(into);
    delete holder;
    return items;
}

} // namespace

AnalysisWindowFrame::AnalysisWindowFrame(QWidget *window)
    : m_window(window)
{
}

AnalysisWindowFrame::~AnalysisWindowFrame() = default;

void AnalysisWindowFrame::build(const FrameLook &look, const SideLook &sideLook, const FrameMenus &menus)
{
    m_sideLook = sideLook;
    m_frameForm.reset(new Ui::AnalysisFrame);
    Ui::AnalysisFrame *form = m_frameForm.get();
    // the family's own form names the window
    const QString ownName = m_window->objectName();
    form->setupUi(m_window);
    m_window->setObjectName(ownName);

    frame.img = form->img;
    frame.left = form->left;
    frame.head = form->head;
    frame.fileButtons = form->fileButtons;
    frame.transform = form->transform;
    frame.center = form->center;
    frame.leftTool = form->leftTool;
    frame.toolBox = form->toolBox;
    frame.param = form->param;
    frame.saveM = form->saveM;
    frame.toSaveM = form->toSaveM;
    frame.exportM = form->exportM;
    frame.excelM = form->excelM;
    frame.turnM = form->turnM;
    frame.levelM = form->levelM;
    frame.returnM = form->returnM;
    frame.recoverM = form->recoverM;
    frame.funscale = form->funscale;
    frame.tempToolListWidget = form->tempToolListWidget;
    frame.diffToolListWidget = form->diffToolListWidget;
    frame.heading = form->label_2;
    frame.settingScrollArea = form->settingScrollArea;

    // The parts take the family's names; a style sheet that picks a part by
    // its name follows it.
    const std::pair<QWidget *, QString> names[] = {
        {frame.img, look.img},           {frame.left, look.left},     {frame.head, look.head},
        {frame.fileButtons, look.fileButtons}, {frame.transform, look.transform}, {frame.center, look.center},
        {frame.leftTool, look.leftTool}, {frame.toolBox, look.toolBox}, {frame.param, look.param},
    };
    const QList<QWidget *> styled = m_window->findChildren<QWidget *>();
    for (const auto &entry : names) {
        const QRegularExpression selector(QLatin1Char('#') + QRegularExpression::escape(entry.first->objectName())
                                          + QStringLiteral("\\b"));
        for (QWidget *widget : styled) {
            QString sheet = widget->styleSheet();
            if (sheet.contains(selector))
                widget->setStyleSheet(sheet.replace(selector, QLatin1Char('#') + entry.second));
        }
        entry.first->setObjectName(entry.second);
    }

    if (!look.imgBackground)
        frame.img->setStyleSheet(QString());
    if (look.toolBoxBackground)
        frame.toolBox->setStyleSheet(QStringLiteral("QWidget#%1{\n\tbackground-color: rgb(255, 255, 255);\n}")
                                         .arg(look.toolBox));
    frame.toolBox->layout()->setSpacing(look.toolBoxSpacing);
    for (QListWidget *list : {frame.tempToolListWidget, frame.diffToolListWidget}) {
        if (!look.listsScrollPerPixel)
            list->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
        if (!look.listsHeightLimited)
            list->setMaximumHeight(QWIDGETSIZE_MAX);
    }
    if (look.diffListFixedHeight)
        frame.diffToolListWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    QMargins centre = frame.center->layout()->contentsMargins();
    centre.setRight(look.centerRightMargin);
    frame.center->layout()->setContentsMargins(centre);
    QMargins side = frame.param->layout()->contentsMargins();
    side.setLeft(look.sideMargin);
    side.setRight(look.sideMargin);
    frame.param->layout()->setContentsMargins(side);
    frame.param->setMinimumWidth(look.sideMinWidth);
    frame.param->setMaximumWidth(look.sideMaxWidth);
    frame.settingScrollArea->setMinimumWidth(look.sideScrollMinWidth);
    frame.heading->setWordWrap(look.headingWraps);
    m_headItemsAfterTransform = look.headItemsAfterTransform;

    // The items of the head row and the tool column (analysisframeitems.ui),
    // with the family's menus in their places, are made after the frame has
    // taken its names and looks: made inside the parts before that, they
    // left a renamed part's own style rules unmatched (the tool column lost
    // its background and border). They go into the parts here; fill moves
    // the family's own items in after them.
    // A window lower or narrower than the tool column's or the head row's
    // items scrolls them: none is cut off or laid over another. The parts go
    // into their scroll areas before their items go into them, and the items
    // go into the parts before the menus are made in their places: a widget
    // moved takes every widget in it through the style again.
    scrollWhenShort(frame.head, Qt::Horizontal);
    m_toolArea = scrollWhenShort(frame.leftTool, Qt::Vertical);
    m_itemsForm.reset(new Ui::AnalysisFrameItems);
    Ui::AnalysisFrameItems *items = m_itemsForm.get();
    items->setupUi(m_window);
    m_window->setObjectName(ownName);
    // Each menu stands where its place stood among its neighbours; the place
    // goes (the form's retranslation names none of them).
    const auto makeMenu = [&look](QWidget *place, const FrameMenu &menu) {
        QWidget *made = menu.make(place->parentWidget());
        made->setObjectName(menu.name);
        made->setGeometry(place->geometry());
        if (!look.menusEnabled)
            made->setEnabled(false);
        made->stackUnder(place);
        delete place;
        return made;
    };
    items->otherMenuPlace->resize(look.otherMenuWidth, items->otherMenuPlace->height());
    QRect mark = items->markMenuPlace->geometry();
    mark.setHeight(look.markMenuHeight);
    items->markMenuPlace->setGeometry(mark);
    // the upper divider and the tool menu follow the mark menu
    items->label_7->move(items->label_7->x(), mark.bottom() + 7);
    items->toolMenuPlace->setGeometry(items->toolMenuPlace->x(), items->label_7->y() + 7,
                                      items->toolMenuPlace->width(), look.toolMenuHeight);
    items->label_8->move(items->label_8->x(), look.lowerDividerTop);
    items->img3DBtn->move(look.button3D);
    items->img3DBtn->setIcon(QIcon(look.icons + QLatin1String("ic_3d.png")));
    if (!look.menusEnabled)
        items->img3DBtn->setEnabled(false);
    frame.img3DBtn = items->img3DBtn;
    m_headItems = moveItems(items->headItems, frame.head);
    items->headItems = nullptr;
    m_toolItems = moveItems(items->leftToolItems, frame.leftTool);
    items->leftToolItems = nullptr;
    const auto makeMenuIn = [&makeMenu](QList<QWidget *> &list, QWidget *place, const FrameMenu &menu) {
        const int at = list.indexOf(place);
        QWidget *made = makeMenu(place, menu);
        list[at] = made;
        return made;
    };
    frame.imageMenu = makeMenuIn(m_headItems, items->imageMenuPlace, menus.image);
    frame.otherMenu = makeMenuIn(m_headItems, items->otherMenuPlace, menus.other);
    frame.markMenu = makeMenuIn(m_toolItems, items->markMenuPlace, menus.mark);
    frame.toolMenu = makeMenuIn(m_toolItems, items->toolMenuPlace, menus.tool);
}

AnalysisWindowFrame::Picture AnalysisWindowFrame::buildPicture(const PictureLook &look)
{
    Ui::AnalysisPicture form;
    Picture picture;
    // made in the part whose layout takes it (fill), so that putting it
    // there does not take it through the style again
    picture.area = new QWidget(frame.center);
    form.setupUi(picture.area);
    picture.layout = form.mainVLayout;
    if (look.tipHeight > 0) {
        picture.tip = new QLabel(picture.area);
        picture.tip->setObjectName(QStringLiteral("tipLabel"));
        picture.tip->setMinimumSize(QSize(0, look.tipHeight));
        picture.tip->setMaximumSize(QSize(QWIDGETSIZE_MAX, look.tipHeight));
        picture.layout->addWidget(picture.tip);
    }
    return picture;
}

void AnalysisWindowFrame::fill(const FrameOwn &own)
{
    // the family's own items follow the frame's
    const QList<QWidget *> headItems = m_headItems + moveItems(own.headItems, frame.head);
    const QList<QWidget *> toolItems = m_toolItems + moveItems(own.leftToolItems, frame.leftTool);
    if (own.picture)
        static_cast<QBoxLayout *>(frame.center->layout())->insertWidget(1, own.picture);
    int headExtent = 0;
    for (QWidget *item : frame.head->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (item != frame.transform)
            headExtent = qMax(headExtent, item->geometry().right() + 1);
    }
    if (frame.transform)
        headExtent += HeadTransformGap + frame.transform->width();
    frame.head->setMinimumWidth(headExtent);
    int toolExtent = 0;
    for (QWidget *item : frame.leftTool->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        toolExtent = qMax(toolExtent, item->geometry().bottom() + 1);
    frame.leftTool->setMinimumHeight(toolExtent + ToolColumnFoot);
    // a low window puts the tool column's lower items in a second column
    // beside the first rather than below sight
    if (m_toolArea)
        new ToolColumnFlow(frame.leftTool, m_toolArea, ToolColumnFoot);
    // a narrow window folds the side panel before the head row scrolls
    QWidget *head = frame.head;
    QWidget *param = frame.param;
    new SidePanelFold(param, [head, param] { return head->minimumWidth() + param->minimumWidth(); }, m_window);

    // made after the family's own parts, as its form made it
    buildSidePanel();
    frame.settingScrollArea->setWidget(side.content);
    // a panel taller than the window shows that it goes on below
    MoreBelowHint::attach(frame.settingScrollArea);

    // The keyboard goes through the window as it reads: the head row, the
    // tool column, the picture, the colour bar, the lists, the side panel.
    QList<QWidget *> order;
    const auto add = [&order](QWidget *part) {
        if (!part)
            return;
        order << part;
        order << part->findChildren<QWidget *>();
    };
    add(frame.fileButtons);
    if (!m_headItemsAfterTransform) {
        for (QWidget *item : headItems)
            add(item);
    }
    add(frame.transform);
    if (m_headItemsAfterTransform) {
        for (QWidget *item : headItems)
            add(item);
    }
    for (QWidget *item : toolItems)
        add(item);
    add(own.picture);
    add(frame.funscale);
    add(frame.toolBox);
    add(frame.heading);
    add(frame.settingScrollArea);
    QWidget *previous = nullptr;
    for (QWidget *widget : qAsConst(order)) {
        // a head item's pop-up menu is a window of its own and keeps its
        // own order
        if (!(widget->focusPolicy() & Qt::TabFocus) || widget->window() != m_window->window())
            continue;
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

void AnalysisWindowFrame::retranslate()
{
    if (m_frameForm)
        m_frameForm->retranslateUi(m_window);
    if (m_itemsForm)
        m_itemsForm->retranslateUi(m_window);
    // the form has no text for the readouts: they keep the file's values
    if (m_sideForm)
        m_sideForm->retranslateUi(side.content);
}

void AnalysisWindowFrame::buildSidePanel()
{
    const SideLook &look = m_sideLook;
    m_sideForm.reset(new Ui::AnalysisSidePanel);
    Ui::AnalysisSidePanel *form = m_sideForm.get();
    // made in the scroll area that shows it, so that putting it there does
    // not take the whole panel through the style once more
    side.content = new QWidget(frame.settingScrollArea->viewport());
    form->setupUi(side.content);

    const std::pair<QPushButton *, const char *> icons[] = {
        {form->pushButton_5, "ic_anltemp.png"},
        {form->pushButton_4, "ic_anlsetting.png"},
        {form->vimgBtn, "ic_vimg.png"},
        {form->pushButton_7, "ic_chart.png"},
    };
    for (const auto &entry : icons) {
        entry.first->setIcon(QIcon(look.icons + QLatin1String(entry.second)));
        if (look.flatButtons) {
            entry.first->setFlat(true);
            entry.first->setStyleSheet(QStringLiteral("QPushButton{\nborder:none;\n}"));
        }
    }

    // A row the family has not is taken out whole, so it leaves no room.
    // Its widgets (and the toggles of a family without them) stay alive
    // outside the window: the form's retranslation names every row's caption.
    m_sideSpare.reset(new QWidget);
    const auto dropRow = [this, form](QLayout *row) {
        form->verticalLayout_9->removeItem(row);
        while (QLayoutItem *item = row->takeAt(0)) {
            if (QWidget *widget = item->widget())
                widget->setParent(m_sideSpare.get());
            delete item;
        }
        delete row;
    };
    QList<QHBoxLayout *> rows = {form->horizontalLayout_35, form->horizontalLayout_36, form->horizontalLayout_37,
                                 form->horizontalLayout_44};
    if (look.fusionRow)
        rows << form->horizontalLayout_42;
    if (look.distanceRow)
        rows << form->horizontalLayout_39;
    if (!look.fusionRow)
        dropRow(form->horizontalLayout_42);
    if (!look.distanceRow)
        dropRow(form->horizontalLayout_39);
    const QList<QPushButton *> toggles = {form->tempShowBtn, form->paramShowBtn, form->paramShowBtn_2,
                                          form->paramShowBtn_3};
    for (QPushButton *toggle : toggles) {
        if (!look.headingToggles)
            toggle->setParent(m_sideSpare.get());
        else if (!look.togglesPoint)
            toggle->unsetCursor();
    }

    form->verticalLayout_5->setSpacing(look.spacing);
    form->vImgLayout->setSpacing(look.spacing);
    for (QHBoxLayout *row : qAsConst(rows))
        row->setSpacing(look.rowSpacing);
    if (look.headingTitlesStretch) {
        for (QHBoxLayout *heading : {form->horizontalLayout_21, form->horizontalLayout_19, form->horizontalLayout_20,
                                     form->horizontalLayout_22})
            heading->setStretch(1, 1);
    }

    QList<QLabel *> captions = {form->label_22, form->label_21, form->vimgIcon, form->label_24,
                                form->centerN,  form->messC,    form->maxN,     form->messMax,
                                form->minN,     form->messMin};
    QList<QWidget *> names = {form->emissivityN};
    QList<QAbstractSpinBox *> values = {form->emissivityV};
    if (look.fusionRow) {
        names << form->fusionN;
        values << form->messFusionV;
    }
    if (look.distanceRow) {
        names << form->messDistanceN;
        values << form->messDistanceV;
    }
    if (!look.fixedRowHeights) {
        for (QLabel *caption : qAsConst(captions))
            caption->setMinimumHeight(0);
        for (QWidget *name : qAsConst(names))
            name->setMinimumHeight(0);
    }
    for (QWidget *name : qAsConst(names))
        static_cast<QPushButton *>(name)->setFlat(look.flatButtons);
    for (QAbstractSpinBox *value : qAsConst(values)) {
        value->setEnabled(look.valuesEnabled);
        if (!look.valueSheet.isEmpty())
            value->setStyleSheet(look.valueSheet);
    }
    form->vImgThumbnail->setMinimumHeight(look.pictureMinHeight);
    form->lineChartWidget->setMaximumHeight(look.chartMaxHeight);
    form->spacer->changeSize(look.spacerHint.width(), look.spacerHint.height(), QSizePolicy::Minimum,
                             QSizePolicy::Expanding);
    if (look.spacerStretches)
        form->verticalLayout_5->setStretch(form->verticalLayout_5->count() - 1, 1);

    side.centerN = form->centerN;
    side.maxN = form->maxN;
    side.minN = form->minN;
    side.messC = form->messC;
    side.messMax = form->messMax;
    side.messMin = form->messMin;
    if (look.fusionRow) {
        side.fusionN = form->fusionN;
        side.messFusionV = form->messFusionV;
    }
    if (look.distanceRow)
        side.messDistanceV = form->messDistanceV;
    side.emissivityV = form->emissivityV;
    side.vimgBtn = form->vimgBtn;
    side.vimgIcon = form->vimgIcon;
    side.vimgLabel = form->vimgLabel;
    side.lineChartWidget = form->lineChartWidget;
}

AnalysisToolWiring::Form AnalysisWindowFrame::toolForm(const Frame &frame, const Side &side)
{
    AnalysisToolWiring::Form form;
    form.scaleBar = frame.funscale;
    form.toolList = frame.tempToolListWidget;
    form.diffList = frame.diffToolListWidget;
    form.lineChart = side.lineChartWidget;
    form.centreLabel = side.messC;
    form.maxLabel = side.messMax;
    form.minLabel = side.messMin;
    form.emissivityBox = side.emissivityV;
    form.undoButton = frame.returnM;
    form.markMenu = qobject_cast<MenuMarkBase *>(frame.markMenu);
    form.paletteScaleMenu = qobject_cast<MenuPaletteScaleBase *>(frame.otherMenu);
    return form;
}
