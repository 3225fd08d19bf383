#include "menuwidget.h"

#include "dororbutton.h"

#include <QButtonGroup>
#include <QDebug>

namespace {
const char *const kEntryStyle = "QPushButton{\ncolor:rgb(255,255,255);\ntext-align: left;\npadding-left:10px;\n"
                                "border:none;}\nQPushButton:hover{\nbackground-color: rgb(255, 107, 0);\n"
                                "border-radius: 4px;border:none;}";
}

MenuWidget::MenuWidget(QWidget *parent, int width)
    : QWidget(parent)
    , m_width(width)
    , m_buttonWidth(width - 18)
{
    m_panel = new QWidget(this);
    m_panel->setStyleSheet(QStringLiteral("background: #202124;border:none;border-radius:8px;"));
    m_panel->setGeometry(0, 0, m_width, m_topInset + m_bottomInset);
    m_group = new QButtonGroup(this);
    setMinimumWidth(m_width);
    setMinimumHeight(m_topInset + m_bottomInset);

    connect(m_group, &QButtonGroup::idClicked, this, [this](int id) {
        if (id >= 0 && id < m_actionNames.size())
            emit actionClicked(m_actionNames.at(id));
        else
            qWarning() << "btnId out of array";
    });
}

void MenuWidget::addActionName(const QString &actionName, const QString &text)
{
    auto *button = new DororButton(text, m_panel);
    button->setGeometry(m_nextX, m_nextY, m_buttonWidth, m_buttonHeight);
    button->setStyleSheet(QString::fromLatin1(kEntryStyle));
    m_group->addButton(button, m_count);
    ++m_count;
    m_actionNames.append(actionName);
    button->show();

    const int bottom = m_nextY + m_buttonHeight;
    m_nextY = bottom + m_spacing;
    setMinimumHeight(bottom + m_bottomInset);
    m_panel->setGeometry(0, 0, m_width, bottom + m_bottomInset);
}

void MenuWidget::clearActionNames()
{
    while (!m_group->buttons().isEmpty()) {
        QAbstractButton *button = m_group->buttons().first();
        m_group->removeButton(button);
        button->close();
        button->deleteLater();
    }
    m_actionNames.clear();
    m_count = 0;
    m_nextX = m_leftInset;
    m_nextY = m_topInset;
    setMinimumHeight(m_topInset + m_bottomInset);
    m_panel->setGeometry(0, 0, m_width, m_topInset + m_bottomInset);
}

void MenuWidget::updateActionName(const QString &actionName, const QString &text)
{
    const int id = m_actionNames.indexOf(actionName);
    if (id < 0)
        return;
    if (QAbstractButton *button = m_group->button(id))
        button->setText(text);
}

