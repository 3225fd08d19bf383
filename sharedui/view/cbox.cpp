#include "cbox.h"

#include <QLabel>
#include <QWidget>

namespace {
const char *const ValueNames[] = {"  Max ", "  Min ", "  Avg "};

// The dimmed text colour carries an alpha, which Qt's style sheets accept
// only in rgba().
const QString DimName = QStringLiteral(
    "color: rgba(255, 255, 255,60%);\nfont: 9pt bold;\nbackground-color: rgba(90, 90, 90,60%);");
const QString DimValue = QStringLiteral(
    "color: rgba(255, 255, 255,60%);\nfont: 9pt bold;\nbackground-color: rgba(90, 90, 90,30%);");
const QString BrightName = QStringLiteral(
    "color: rgb(255, 255, 255);\nfont: 9pt bold;\nbackground-color: rgba(180, 180, 180,60%);");
const QString BrightValue = QStringLiteral(
    "color: rgb(255, 255, 255);\nfont: 9pt bold;\nbackground-color: rgba(180, 180, 180,30%);");

QLabel *makeLabel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->hide();
    return label;
}
} // namespace

CBox::CBox(QWidget *parent, signed char kind)
    : m_kind(kind)
{
    if (kind != 0 && kind != 1)
        return;
    m_name = makeLabel(parent);
    const int count = kind == 0 ? 3 : 1;
    for (int i = 0; i < count; ++i)
        m_values.append(makeLabel(parent));
    applyStyle(false);
}

CBox::~CBox() = default;

void CBox::applyStyle(bool highlighted)
{
    if (!m_name)
        return;
    m_name->setStyleSheet(highlighted ? BrightName : DimName);
    for (const QPointer<QLabel> &label : qAsConst(m_values)) {
        if (label)
            label->setStyleSheet(highlighted ? BrightValue : DimValue);
    }
}

void CBox::setName(QString name)
{
    if (!m_name)
        return;
    m_name->setText(name);
    for (int i = 0; i < m_values.size(); ++i) {
        if (m_values.at(i))
            m_values.at(i)->setText(m_kind == 0 ? QLatin1String(ValueNames[i]) + QStringLiteral("Na")
                                                : QStringLiteral("  Val Na"));
    }
}

void CBox::setText(float max, float min, float avg)
{
    if (!m_name)
        return;
    const float values[] = {max, min, avg};
    for (int i = 0; i < m_values.size(); ++i) {
        if (m_values.at(i))
            m_values.at(i)->setText(m_kind == 0
                                        ? QLatin1String(ValueNames[i]) + QString::number(values[i], 'f', 1)
                                        : QStringLiteral("  Val ") + QString::number(max, 'f', 1));
    }
}

void CBox::setPos(int x, int y, int w, int h)
{
    if (!m_name)
        return;
    m_name->setGeometry(x, y, w, h / 4);
    for (int k = 0; k < m_values.size(); ++k) {
        if (m_values.at(k))
            m_values.at(k)->setGeometry(x, y + 20 * (k + 1), w, h / 4);
    }
}

QRect CBox::getPos() const
{
    if (!m_name)
        return QRect();
    QRect rect = m_name->geometry();
    rect.setHeight(rect.height() * (m_kind == 0 ? 4 : 2));
    return rect;
}

QString CBox::getName() const
{
    return m_name ? m_name->text() : QString();
}

void CBox::show()
{
    applyStyle(true);
}

void CBox::hide()
{
    applyStyle(false);
}

void CBox::close()
{
    QList<QPointer<QLabel>> labels = m_values;
    labels.prepend(m_name);
    for (const QPointer<QLabel> &label : qAsConst(labels)) {
        if (!label)
            continue;
        label->clear();
        label->close();
        label->deleteLater();
    }
    m_name = nullptr;
    m_values.clear();
}

RecordState CBox::getRecordState() const
{
    return m_record;
}

void CBox::setRecordState(RecordState rs)
{
    m_record = rs;
}
