#include "selectdirdialog.h"

#include "selectdirmainform.h"
#include "sessionloop.h"

#include <QEvent>
#include <QEventLoop>
#include <QPainter>

SelectDirDialog::SelectDirDialog(QString title, QString rootDir, QWidget *parent)
    : QWidget(parent)
{
    if (parent) {
        parent->blockSignals(true);
        m_blockedParent = parent;
        parent->installEventFilter(this);
        m_parentName = parent->objectName();
    }
    setWindowModality(Qt::ApplicationModal);
    m_mainForm = new SelectDirMainForm(title, rootDir, this);
    connect(m_mainForm, &SelectDirMainForm::sendCancel, this, &SelectDirDialog::delCancel);
    connect(m_mainForm, &SelectDirMainForm::sendOk, this, &SelectDirDialog::delOk);
    m_loop = new QEventLoop(this);
    setGeometry(overlayGeometry());
    centrePanel();
}

SelectDirDialog::~SelectDirDialog()
{
    releaseParentSignals();
    if (m_loop->isRunning())
        m_loop->quit();
}

QString SelectDirDialog::exec()
{
    if (m_closed)
        return m_resultPath;
    show();
    raise();
    // the end of the session answers as the Cancel button does
    SessionLoop::exec(*m_loop, "the folder chooser", [this] { delCancel(); });
    return m_resultPath;
}

QRect SelectDirDialog::overlayGeometry() const
{
    if (QWidget *parent = parentWidget())
        return parent->rect();
    return QRect();
}

void SelectDirDialog::delOk()
{
    m_resultPath = m_mainForm->selectedDirPath();
    close();
}

void SelectDirDialog::delCancel()
{
    m_resultPath.clear();
    close();
}

bool SelectDirDialog::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::Close:
        releaseParentSignals();
        m_closed = true;
        m_loop->quit();
        break;
    case QEvent::Resize:
        centrePanel();
        break;
    case QEvent::ParentChange:
        if (parentWidget()) {
            parentWidget()->installEventFilter(this);
            setGeometry(overlayGeometry());
            centrePanel();
        }
        break;
    case QEvent::ParentAboutToChange:
        if (parentWidget())
            parentWidget()->removeEventFilter(this);
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

bool SelectDirDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_parentName.isEmpty() && watched->objectName() == m_parentName
        && (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
        setGeometry(overlayGeometry());
        centrePanel();
    }
    return QWidget::eventFilter(watched, event);
}

void SelectDirDialog::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 100));
    painter.drawRect(rect());
}

void SelectDirDialog::centrePanel()
{
    m_mainForm->move((width() - m_mainForm->width()) / 2, (height() - m_mainForm->height()) / 2);
}

void SelectDirDialog::releaseParentSignals()
{
    if (m_blockedParent) {
        m_blockedParent->blockSignals(false);
        m_blockedParent = nullptr;
    }
}
