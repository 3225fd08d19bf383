#include "qtmaterialtextfieldstatemachine.h"

#include "kitclock.h"
#include "qtmaterialtextfield.h"
#include "qtmaterialtextfieldlabel.h"

#include <QEventTransition>
#include <QPropertyAnimation>
#include <QState>

namespace {
const QPointF kRestingOffset(0, 26);
const QPointF kFloatingOffset(0, 38);
const double kFloatingScale = 0.75;
}

QtMaterialTextFieldStateMachine::QtMaterialTextFieldStateMachine(QtMaterialTextField *parent)
    : QStateMachine(parent)
    , m_textField(parent)
{
    m_normalState = new QState(this);
    m_focusedState = new QState(this);
    setInitialState(m_normalState);

    auto *focusIn = new QEventTransition(parent, QEvent::FocusIn);
    focusIn->setTargetState(m_focusedState);
    m_normalState->addTransition(focusIn);
    auto *focusOut = new QEventTransition(parent, QEvent::FocusOut);
    focusOut->setTargetState(m_normalState);
    m_focusedState->addTransition(focusOut);

    m_normalState->assignProperty(this, "progress", 0.0);
    m_focusedState->assignProperty(this, "progress", 1.0);
    auto *ink = new QPropertyAnimation(this, "progress", this);
    ink->setDuration(KitClock::scaled(310));
    ink->setEasingCurve(QEasingCurve::OutCubic);
    addDefaultAnimation(ink);
}

void QtMaterialTextFieldStateMachine::setLabel(QtMaterialTextFieldLabel *label)
{
    for (QPropertyAnimation *animation : qAsConst(m_labelAnimations)) {
        removeDefaultAnimation(animation);
        delete animation;
    }
    m_labelAnimations.clear();
    m_label = label;
    if (m_label) {
        for (const char *property : {"offset", "color", "scale"}) {
            auto *animation = new QPropertyAnimation(m_label, property, this);
            animation->setDuration(KitClock::scaled(210));
            animation->setEasingCurve(QEasingCurve::OutCubic);
            addDefaultAnimation(animation);
            m_labelAnimations.append(animation);
        }
    }
    setupProperties();
}

double QtMaterialTextFieldStateMachine::progress() const
{
    return m_progress;
}

void QtMaterialTextFieldStateMachine::setProgress(double progress)
{
    m_progress = progress;
    m_textField->update();
}

void QtMaterialTextFieldStateMachine::setupProperties()
{
    if (!m_label)
        return;
    const bool hasText = !m_textField->text().isEmpty();

    m_normalState->assignProperty(m_label, "offset", hasText ? kFloatingOffset : kRestingOffset);
    m_normalState->assignProperty(m_label, "scale", hasText ? kFloatingScale : 1.0);
    m_focusedState->assignProperty(m_label, "offset", kFloatingOffset);
    m_focusedState->assignProperty(m_label, "scale", kFloatingScale);
    m_focusedState->assignProperty(m_label, "color", m_textField->inkColor());
    m_normalState->assignProperty(m_label, "color", m_textField->labelColor());

    // Place the label at once for text set from code and for a new label.
    if (m_label->offset().y() != 0 && hasText) {
        m_label->setOffset(kFloatingOffset);
        m_label->setScale(kFloatingScale);
    } else if (!m_textField->hasFocus() && m_label->offset().y() <= 0 && !hasText) {
        m_label->setOffset(kRestingOffset);
        m_label->setScale(1.0);
    }
    if (!m_textField->hasFocus())
        m_label->setColor(m_textField->labelColor());
    m_textField->update();
}
