/*
 * Draws a small panel with two mutually exclusive entries under a pointer, and reports a clicked
 * entry by its id. A click runs from the button group through delMimgSortMenuClicked to
 * mimgSortTypeSignal; nothing is sorted here. retranslateUi sets the texts and refits the width,
 * at construction and again on a language change.
 */
#include "mimgsortmenu.h"

#include <selectbutton.h>

#include <QButtonGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace {

QString sortButtonStyle(const QString &picture)
{
    return QStringLiteral("QPushButton{\n\tfont-size: 12px;\n\tcolor:rgb(255,255,255);\n\tpadding-left:20px;\t\n"
                          "\tbackground-image: url(%1);\n    background-origin: content;\n"
                          "    background-position: left;\n    background-repeat: no-repeat;\t\n"
                          "\ttext-align: left;\n}\nQPushButton:hover{\n\tbackground-color:rgb(255, 107, 0);\n"
                          "\tborder-radius:4px;\n}")
        .arg(picture);
}

SelectButton *makeSortButton(QWidget *parent, const QString &name, const QString &picture)
{
    auto *button = new SelectButton(parent);
    button->setObjectName(name);
    button->setCheckable(true);
    button->setMinimumHeight(40);
    button->setMaximumHeight(40);
    button->setIconSize(QSize(22, 22));
    button->setStyleSheet(sortButtonStyle(picture));
    return button;
}

} // namespace

MimgSortMenu::MimgSortMenu(QWidget *parent)
    : QWidget(parent)
{
    // MimgSortButton appends "menu" to this name and its event filter compares the result with a
    // literal, so both must change together.
    setObjectName(QStringLiteral("MimgSortMenu"));
    setFixedSize(190, 100);
    setStyleSheet(QStringLiteral("background-color: rgba(255, 255, 255, 0);"));
    auto *horizontalLayout = new QHBoxLayout(this);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    // The 8 pixels on top leave the pointer's tip uncovered; the fixed height is their sum with
    // the panel: 8 + 4 + 40 + 4 + 40 + 4 = 100.
    horizontalLayout->setContentsMargins(0, 8, 0, 0);
    m_imageMenu = new QWidget(this);
    m_imageMenu->setObjectName(QStringLiteral("imageMenu"));
    // The leading dot limits the rule to plain QWidget, so the buttons inside don't take the
    // panel's background from it.
    m_imageMenu->setStyleSheet(
        QStringLiteral(".QWidget{\nbackground-color: rgb(32, 33, 36);\nborder-radius:4px;\n}\n"));
    auto *verticalLayout = new QVBoxLayout(m_imageMenu);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(4);
    verticalLayout->setContentsMargins(4, 4, 4, 4);
    m_dateSortBtn = makeSortButton(m_imageMenu, QStringLiteral("dateSortBtn"), QStringLiteral(":/img/base/ic_date.png"));
    m_nameSortBtn = makeSortButton(m_imageMenu, QStringLiteral("nameSortBtn"),
                                   QStringLiteral(":/img/base/ic_namesort.png"));
    verticalLayout->addWidget(m_dateSortBtn);
    verticalLayout->addWidget(m_nameSortBtn);
    horizontalLayout->addWidget(m_imageMenu);

    m_group = new QButtonGroup(this);
    m_group->addButton(m_dateSortBtn, DateSort);
    m_group->addButton(m_nameSortBtn, NameSort);
    // Checking by code doesn't raise buttonClicked, so the initial choice sends no sort signal.
    m_dateSortBtn->setChecked(true);
    connect(m_group, QOverload<int>::of(&QButtonGroup::buttonClicked), this,
            &MimgSortMenu::delMimgSortMenuClicked);
    retranslateUi();
}

void MimgSortMenu::retranslateUi()
{
    setWindowTitle(QStringLiteral("Form"));
    m_dateSortBtn->setText(tr("日期排序"));
    m_nameSortBtn->setText(tr("名称排序"));
    // as wide as the longer entry needs, within the panel's margins
    int entry = 0;
    for (SelectButton *button : {m_dateSortBtn, m_nameSortBtn}) {
        // Polishing applies the style sheet's font and padding, which the size hint has to
        // include.
        button->ensurePolished();
        entry = qMax(entry, button->sizeHint().width());
    }
    // The 8 are the layout's side margins, 4 each: an entry of 200 gives 208, one of 150 stays at
    // 190.
    setFixedSize(qMax(190, entry + 8), 100);
}

void MimgSortMenu::delMimgSortMenuClicked(int id)
{
    emit mimgSortTypeSignal(id);
}

void MimgSortMenu::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(32, 33, 36));
    // The panel starts at y = 8 and covers the triangle's lower 5 pixels, so the two join without
    // a gap.
    const QPointF pointer[3] = {QPointF(37, 0), QPointF(29, 13), QPointF(45, 13)};
    painter.drawPolygon(pointer, 3);
}

void MimgSortMenu::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}
