#include "custombox.h"

#include "cbox.h"

#include <QWidget>

CustomBox::CustomBox(QWidget *parent)
    : m_parent(parent)
{
}

CustomBox::~CustomBox()
{
    qDeleteAll(m_rows);
}

int CustomBox::indexOf(const QString &name) const
{
    for (int i = 0; i < m_rows.size(); ++i) {
        if (m_rows.at(i)->getName() == name)
            return i;
    }
    return -1;
}

void CustomBox::append(RecordState rs, signed char kind)
{
    if (m_rows.size() < MaxRows) {
        auto *box = new CBox(m_parent, kind);
        box->setName(rs.name);
        box->setRecordState(rs);
        m_rows.append(box);
        updataPos();
    }
    emit CustomAppend(rs.name);
}

void CustomBox::close(QString name)
{
    const int index = indexOf(name);
    if (index >= 0) {
        if (m_highlighted == index)
            m_highlighted = 0;
        CBox *box = m_rows.takeAt(index);
        box->close();
        delete box;
        updataPos();
    }
    emit CustomClose(name);
}

QString CustomBox::row(signed char i)
{
    QString name = i >= 0 && i < m_rows.size() ? m_rows.at(i)->getName() : QString();
    emit CustomRow(i, name);
    return name;
}

signed char CustomBox::rowShow()
{
    qint8 num = 0;
    emit CustomRowShow(num);
    return m_highlighted;
}

int CustomBox::size()
{
    qint8 num = qint8(m_rows.size());
    emit CustomSize(num);
    return num;
}

void CustomBox::show(QString name)
{
    for (int i = 0; i < m_rows.size(); ++i) {
        if (m_rows.at(i)->getName() == name) {
            m_rows.at(i)->show();
            m_highlighted = static_cast<signed char>(i);
        } else {
            m_rows.at(i)->hide();
        }
    }
    emit CustomShow(name);
}

void CustomBox::setText(QString name, float max, float min, float avg)
{
    const int index = indexOf(name);
    if (index >= 0)
        m_rows.at(index)->setText(max, min, avg);
    emit CustomSetText(name, max, min, avg);
}

void CustomBox::setRecordState(RecordState rs)
{
    // The cached row is used only while it still holds that name: closing
    // rows moves the others up.
    if (rs.name == m_cachedName && m_cachedIndex >= 0 && m_cachedIndex < m_rows.size()
        && m_rows.at(m_cachedIndex)->getName() == rs.name) {
        m_rows.at(m_cachedIndex)->setRecordState(rs);
    } else {
        const int index = indexOf(rs.name);
        if (index >= 0) {
            m_rows.at(index)->setRecordState(rs);
            m_cachedName = rs.name;
            m_cachedIndex = index;
        }
    }
    emit CustomSetRecordState(rs);
}

RecordState CustomBox::getRecordState(signed char i)
{
    RecordState rs = i >= 0 && i < m_rows.size() ? m_rows.at(i)->getRecordState() : RecordState();
    emit CustomGetRecordState(i, rs);
    return rs;
}

void CustomBox::updataPos()
{
    int previousBottom = 0;
    for (int i = 0; i < m_rows.size(); ++i) {
        CBox *box = m_rows.at(i);
        const int x = i < 4 ? 20 : 125;
        const int y = (i == 0 || i == 4) ? 60 : previousBottom + 5;
        box->setPos(x, y, 100, 80);
        box->hide();
        const QRect pos = box->getPos();
        previousBottom = pos.y() + pos.height();
    }
}
