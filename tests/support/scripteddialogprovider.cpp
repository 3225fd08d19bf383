/*
 * Answers dialogs from a queue instead of a user. The answer methods append to the queue, and each
 * overridden dialog call describes itself in a Question and passes it to take() with the kinds of
 * answer it can use. take() removes one answer, records the question and returns either that
 * answer or a Cancel, which the caller turns into its own cancelled result. Answers must therefore
 * be queued before the code under test asks, in the order of its questions.
 */
#include "scripteddialogprovider.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QDebug>
#include <QDialog>

#include <algorithm>

namespace {
// Removes every ampersand, so "&Yes" becomes "Yes" and a doubled one disappears as well. Texts
// match only because both the queued text and the button's text go through here.
QString withoutMnemonic(QString text)
{
    return text.remove(QLatin1Char('&'));
}
} // namespace

// The earlier provider is read in the initializer list, before this one takes its place. It is
// kept as a plain pointer, so it has to outlive this object; nested providers should end in
// reverse order.
ScriptedDialogProvider::ScriptedDialogProvider()
    : m_previous(DialogProvider::current())
{
    DialogProvider::setCurrent(this);
}

ScriptedDialogProvider::~ScriptedDialogProvider()
{
    // If another provider has been installed since, it stays current.
    if (DialogProvider::current() == this)
        DialogProvider::setCurrent(m_previous);
}

void ScriptedDialogProvider::answerButton(QMessageBox::StandardButton button)
{
    // Stored as an int, which execMessageBox casts back to the enum.
    m_answers.append({AnswerKind::Button, int(button), {}});
}

void ScriptedDialogProvider::answerButtonText(const QString &buttonText)
{
    m_answers.append({AnswerKind::ButtonText, withoutMnemonic(buttonText), {}});
}

void ScriptedDialogProvider::answerEnter()
{
    m_answers.append({AnswerKind::Enter, {}, {}});
}

void ScriptedDialogProvider::answerText(const QString &text)
{
    m_answers.append({AnswerKind::Text, text, {}});
}

void ScriptedDialogProvider::answerFiles(const QStringList &paths)
{
    m_answers.append({AnswerKind::Files, paths, {}});
}

void ScriptedDialogProvider::answerInt(int value)
{
    m_answers.append({AnswerKind::Int, value, {}});
}

void ScriptedDialogProvider::answerDouble(double value)
{
    m_answers.append({AnswerKind::Double, value, {}});
}

void ScriptedDialogProvider::answerDialog(int result, std::function<void(QDialog &)> prepare)
{
    m_answers.append({AnswerKind::Dialog, result, std::move(prepare)});
}

void ScriptedDialogProvider::answerCancel()
{
    m_answers.append({AnswerKind::Cancel, {}, {}});
}

int ScriptedDialogProvider::pendingAnswers() const
{
    return m_answers.size();
}

// Refers to the live list: later questions appear in it and clear() empties it, so copy what has
// to outlast either.
const QList<ScriptedDialogProvider::Question> &ScriptedDialogProvider::questions() const
{
    return m_questions;
}

void ScriptedDialogProvider::clear()
{
    m_answers.clear();
    m_questions.clear();
}

// Uses up one answer per question, whether it fits or not. Cancel fits every question and need not
// be listed in accepted. The question is taken by value because its answered flag is set here
// before it is recorded.
ScriptedDialogProvider::Answer ScriptedDialogProvider::take(Question question,
                                                            std::initializer_list<AnswerKind> accepted)
{
    // Starts as Cancel, the default kind, and stays so when the queue is empty or the answer does
    // not fit.
    Answer answer;
    if (!m_answers.isEmpty()) {
        Answer next = m_answers.takeFirst();
        if (next.kind == AnswerKind::Cancel
            || std::find(accepted.begin(), accepted.end(), next.kind) != accepted.end()) {
            answer = next;
            question.answered = true;
        } else {
            qWarning() << "ScriptedDialogProvider: queued answer does not fit the question" << question.title
                       << question.text;
        }
    } else {
        qWarning() << "ScriptedDialogProvider: no answer queued for" << question.title << question.text;
    }
    m_questions.append(question);
    return answer;
}

// Returns the box's result after a click, or -1 when no button was clicked. A queued button that
// is not on the box counts as a cancel, but with a warning and the question marked unanswered.
int ScriptedDialogProvider::execMessageBox(QMessageBox &box)
{
    Question question;
    question.kind = Kind::MessageBox;
    question.title = box.windowTitle();
    question.text = box.text();
    question.icon = box.icon();
    const QList<QAbstractButton *> buttons = box.buttons();
    for (QAbstractButton *button : buttons)
        question.buttons.append(withoutMnemonic(button->text()));

    const Answer answer = take(question, {AnswerKind::Button, AnswerKind::ButtonText, AnswerKind::Enter});
    if (answer.kind == AnswerKind::Enter) {
        // shown as the user sees it, Enter goes to what has the focus there
        box.show();
        // Activation and the pending events come before the focus is read, since showing the box
        // may still settle which widget has it.
        QApplication::setActiveWindow(&box);
        QCoreApplication::processEvents();
        // With no focus widget the key goes to the box itself. A key that the focused widget
        // ignores is passed on to its parents, so the box can still act on its default button.
        QWidget *focus = box.focusWidget() ? box.focusWidget() : &box;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(focus, &press);
        QApplication::sendEvent(focus, &release);
        // Needed when Enter clicked nothing, as the box would otherwise stay on screen.
        box.hide();
        // Without a clicked button result() tells nothing about a choice, so -1 reports that the
        // box is still undecided.
        return box.clickedButton() ? box.result() : -1;
    }
    QAbstractButton *target = nullptr;
    if (answer.kind == AnswerKind::Button) {
        target = box.button(QMessageBox::StandardButton(answer.value.toInt()));
    } else if (answer.kind == AnswerKind::ButtonText) {
        // If several buttons show the same text, the first in the box's order is clicked.
        for (QAbstractButton *button : buttons) {
            if (withoutMnemonic(button->text()) == answer.value.toString()) {
                target = button;
                break;
            }
        }
    }
    if (!target) {
        // A Cancel gets no warning here: it was either queued on purpose or already reported by
        // take().
        if (answer.kind != AnswerKind::Cancel) {
            qWarning() << "ScriptedDialogProvider: the message box has no such button" << answer.value;
            // take() has just appended this question with answered set to true, so the last entry
            // is the one to correct.
            m_questions.last().answered = false;
        }
        return -1;
    }
    // Clicking a button of a box that is not shown does what the user's click
    // does: the box records clickedButton() and finishes with its exec code.
    target->click();
    return box.result();
}

// The dialog is never executed: prepare works on it directly, then the queued result is set. A
// cancel skips prepare and gives Rejected.
int ScriptedDialogProvider::execDialog(QDialog &dialog)
{
    Question question;
    question.kind = Kind::Dialog;
    question.title = dialog.windowTitle();
    question.className = QString::fromLatin1(dialog.metaObject()->className());
    const Answer answer = take(question, {AnswerKind::Dialog});
    int result = QDialog::Rejected;
    if (answer.kind == AnswerKind::Dialog) {
        if (answer.prepare)
            answer.prepare(dialog);
        result = answer.value.toInt();
    }
    // Keeps dialog.result() equal to the returned value for callers that read it from the dialog.
    // Unlike accept() or done(), setResult() emits no signal.
    dialog.setResult(result);
    return result;
}

// Shared by the questions that expect a single path. A null string stands for cancelled; a Files
// answer does not fit here, even with one path in it.
QString ScriptedDialogProvider::answerFileText(Question question)
{
    const Answer answer = take(question, {AnswerKind::Text});
    return answer.kind == AnswerKind::Text ? answer.value.toString() : QString();
}

QString ScriptedDialogProvider::getOpenFileName(QWidget *, const QString &caption, const QString &dir,
                                                const QString &filter, QString *, QFileDialog::Options)
{
    Question question;
    question.kind = Kind::OpenFileName;
    question.title = caption;
    question.directory = dir;
    question.filter = filter;
    return answerFileText(question);
}

QStringList ScriptedDialogProvider::getOpenFileNames(QWidget *, const QString &caption, const QString &dir,
                                                     const QString &filter, QString *, QFileDialog::Options)
{
    Question question;
    question.kind = Kind::OpenFileNames;
    question.title = caption;
    question.directory = dir;
    question.filter = filter;
    // A Text answer is accepted too and becomes a list of one path; a cancel gives an empty list.
    const Answer answer = take(question, {AnswerKind::Files, AnswerKind::Text});
    if (answer.kind == AnswerKind::Files)
        return answer.value.toStringList();
    if (answer.kind == AnswerKind::Text)
        return {answer.value.toString()};
    return {};
}

QString ScriptedDialogProvider::getSaveFileName(QWidget *, const QString &caption, const QString &dir,
                                                const QString &filter, QString *, QFileDialog::Options)
{
    Question question;
    question.kind = Kind::SaveFileName;
    question.title = caption;
    question.directory = dir;
    question.filter = filter;
    return answerFileText(question);
}

QString ScriptedDialogProvider::getExistingDirectory(QWidget *, const QString &caption, const QString &dir,
                                                     QFileDialog::Options)
{
    Question question;
    question.kind = Kind::ExistingDirectory;
    question.title = caption;
    question.directory = dir;
    return answerFileText(question);
}

QString ScriptedDialogProvider::getText(QWidget *, const QString &title, const QString &label,
                                        QLineEdit::EchoMode, const QString &text, bool *ok, Qt::WindowFlags,
                                        Qt::InputMethodHints)
{
    Question question;
    question.kind = Kind::Text;
    question.title = title;
    question.text = label;
    question.value = text;
    const Answer answer = take(question, {AnswerKind::Text});
    // A queued empty text still counts as accepted: ok tells it apart from a cancel, and the kind
    // of the answer decides, not its content.
    const bool accepted = answer.kind == AnswerKind::Text;
    if (ok)
        *ok = accepted;
    return accepted ? answer.value.toString() : QString();
}

int ScriptedDialogProvider::getInt(QWidget *, const QString &title, const QString &label, int value,
                                   int minValue, int maxValue, int, bool *ok, Qt::WindowFlags)
{
    Question question;
    question.kind = Kind::Int;
    question.title = title;
    question.text = label;
    question.value = value;
    const Answer answer = take(question, {AnswerKind::Int});
    const bool accepted = answer.kind == AnswerKind::Int;
    // Callers may pass a null ok when they do not need to know about a cancel.
    if (ok)
        *ok = accepted;
    // The real dialog's spin box cannot leave the range.
    return accepted ? qBound(minValue, answer.value.toInt(), maxValue) : value;
}

double ScriptedDialogProvider::getDouble(QWidget *, const QString &title, const QString &label, double value,
                                         double minValue, double maxValue, int, bool *ok, Qt::WindowFlags)
{
    Question question;
    question.kind = Kind::Double;
    question.title = title;
    question.text = label;
    question.value = value;
    // A queued whole number fits as well, since the QVariant converts it: answerInt(3) gives 3.0.
    const Answer answer = take(question, {AnswerKind::Double, AnswerKind::Int});
    const bool accepted = answer.kind == AnswerKind::Double || answer.kind == AnswerKind::Int;
    if (ok)
        *ok = accepted;
    // An accepted value is held to the range, so 150 queued for 0 to 100 gives 100. A cancel
    // returns the offered value unchanged.
    return accepted ? qBound(minValue, answer.value.toDouble(), maxValue) : value;
}

QString ScriptedDialogProvider::getItem(QWidget *, const QString &title, const QString &label,
                                        const QStringList &items, int current, bool, bool *ok, Qt::WindowFlags,
                                        Qt::InputMethodHints)
{
    Question question;
    question.kind = Kind::Item;
    question.title = title;
    question.text = label;
    question.items = items;
    // value() gives an empty string for an index outside the list, such as -1, where at() would
    // assert.
    question.value = items.value(current);
    // The text is not compared with items, so a test can also answer with a text that is not among
    // the choices.
    const Answer answer = take(question, {AnswerKind::Text});
    const bool accepted = answer.kind == AnswerKind::Text;
    if (ok)
        *ok = accepted;
    // Cancelling QInputDialog::getItem gives the item offered at first.
    return accepted ? answer.value.toString() : items.value(current);
}

QString ScriptedDialogProvider::selectDir(const QString &title, const QString &rootDir, QWidget *)
{
    Question question;
    question.kind = Kind::SelectDir;
    question.title = title;
    question.directory = rootDir;
    return answerFileText(question);
}
