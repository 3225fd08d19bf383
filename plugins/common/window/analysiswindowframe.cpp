// AnalysisWindowBase: the frame every family window shows, built from the
// one form, named and dressed as the family says, and filled with the
// family's own parts.

#include "analysiswindowbase.h"

#include "funscale.h"
#include "ui_analysisframe.h"

#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QRegularExpression>
#include <QScrollArea>
#include <QToolButton>

void AnalysisWindowBase::buildFrame(const FrameLook &look)
{
    m_frameForm.reset(new Ui::AnalysisFrame);
    Ui::AnalysisFrame *form = m_frameForm.get();
    // the family's own form names the window
    const QString ownName = objectName();
    form->setupUi(this);
    setObjectName(ownName);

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
    const QList<QWidget *> styled = findChildren<QWidget *>();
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
}

void AnalysisWindowBase::fillFrame(const FrameOwn &own)
{
    // children keep their places (the head row and the tool column place
    // their items by hand) and their own shown or hidden state
    const auto moveItems = [](QWidget *holder, QWidget *into) {
        QList<QWidget *> items;
        if (!holder)
            return items;
        items = holder->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
        for (QWidget *item : items)
            item->setParent(into);
        delete holder;
        return items;
    };
    const QList<QWidget *> headItems = moveItems(own.headItems, frame.head);
    const QList<QWidget *> toolItems = moveItems(own.leftToolItems, frame.leftTool);
    if (own.picture)
        static_cast<QBoxLayout *>(frame.center->layout())->insertWidget(1, own.picture);
    if (own.sideContent)
        frame.settingScrollArea->setWidget(own.sideContent);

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
        if (!(widget->focusPolicy() & Qt::TabFocus) || widget->window() != window())
            continue;
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

void AnalysisWindowBase::retranslateFrame()
{
    if (m_frameForm)
        m_frameForm->retranslateUi(this);
}
