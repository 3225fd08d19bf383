#include "qtmaterialtextfield.h"
#include "qtmaterialtextfield_p.h"

#include "qtmaterialtextfieldlabel.h"
#include "qtmaterialtextfieldstatemachine.h"

#include <QPainter>

QtMaterialTextFieldPrivate::QtMaterialTextFieldPrivate(QtMaterialTextField *q)
    : q_ptr(q)
{
}

QtMaterialTextField::QtMaterialTextField(QWidget *parent)
    : QLineEdit(parent)
    , d_ptr(new QtMaterialTextFieldPrivate(this))
{
    Q_D(QtMaterialTextField);
    setFrame(false);
    setAttribute(Qt::WA_Hover);
    setMouseTracking(true);
    setTextMargins(0, 2, 0, 4);
    QPalette pal = palette();
    pal.setColor(QPalette::Base, Qt::transparent);
    setPalette(pal);

    d->stateMachine = new QtMaterialTextFieldStateMachine(this);
    connect(this, &QLineEdit::textChanged, d->stateMachine, &QtMaterialTextFieldStateMachine::setupProperties);
    d->stateMachine->start();
}

QtMaterialTextField::~QtMaterialTextField() = default;

void QtMaterialTextField::setLabel(const QString &label)
{
    Q_D(QtMaterialTextField);
    d->labelText = label;
    if (label.isEmpty()) {
        if (d->label) {
            d->stateMachine->setLabel(nullptr);
            delete d->label;
            d->label = nullptr;
        }
        setTextMargins(0, 2, 0, 4);
        update();
        return;
    }
    if (!d->label) {
        // Room above the text for the floating label.
        setTextMargins(0, 22, 0, 4);
        setMinimumHeight(52);
        d->label = new QtMaterialTextFieldLabel(this);
        d->label->setColor(labelColor());
        const bool floating = !text().isEmpty() || hasFocus();
        d->label->setOffset(floating ? QPointF(0, 38) : QPointF(0, 26));
        d->label->setScale(floating ? 0.75 : 1.0);
        d->label->setGeometry(rect());
        d->label->show();
        d->stateMachine->setLabel(d->label);
    }
    d->label->update();
}

QString QtMaterialTextField::label() const
{
    Q_D(const QtMaterialTextField);
    return d->labelText;
}

bool QtMaterialTextField::hasLabel() const
{
    Q_D(const QtMaterialTextField);
    return d->label != nullptr;
}

QColor QtMaterialTextField::textColor() const
{
    Q_D(const QtMaterialTextField);
    return d->textColor.isValid() ? d->textColor : QColor(0, 0, 0);
}

void QtMaterialTextField::setTextColor(const QColor &color)
{
    Q_D(QtMaterialTextField);
    d->textColor = color;
    setStyleSheet(QStringLiteral("QLineEdit { color: %1; }").arg(color.name()));
    d->stateMachine->setupProperties();
}

QColor QtMaterialTextField::inkColor() const
{
    Q_D(const QtMaterialTextField);
    return d->inkColor.isValid() ? d->inkColor : QColor(0, 188, 212);
}

void QtMaterialTextField::setInkColor(const QColor &color)
{
    Q_D(QtMaterialTextField);
    d->inkColor = color;
    d->stateMachine->setupProperties();
}

QColor QtMaterialTextField::inputLineColor() const
{
    Q_D(const QtMaterialTextField);
    return d->inputLineColor.isValid() ? d->inputLineColor : QColor(224, 224, 224);
}

void QtMaterialTextField::setInputLineColor(const QColor &color)
{
    Q_D(QtMaterialTextField);
    d->inputLineColor = color;
    d->stateMachine->setupProperties();
}

QColor QtMaterialTextField::labelColor() const
{
    Q_D(const QtMaterialTextField);
    return d->labelColor.isValid() ? d->labelColor : QColor(158, 158, 158);
}

void QtMaterialTextField::setLabelColor(const QColor &color)
{
    Q_D(QtMaterialTextField);
    d->labelColor = color;
    d->stateMachine->setupProperties();
}

void QtMaterialTextField::paintEvent(QPaintEvent *event)
{
    Q_D(QtMaterialTextField);
    QLineEdit::paintEvent(event);

    QPainter painter(this);
    const int y = height() - 1;
    painter.setPen(QPen(inputLineColor(), 1));
    painter.drawLine(QLineF(0, y + 0.5, width(), y + 0.5));

    const double progress = d->stateMachine->progress();
    if (progress > 0.0) {
        const double inkWidth = width() * progress;
        painter.setPen(Qt::NoPen);
        painter.setBrush(inkColor());
        painter.drawRect(QRectF((width() - inkWidth) / 2.0, height() - 2, inkWidth, 2));
    }
}

void QtMaterialTextField::resizeEvent(QResizeEvent *event)
{
    Q_D(QtMaterialTextField);
    QLineEdit::resizeEvent(event);
    if (d->label)
        d->label->setGeometry(rect());
}
