#pragma once

#include "dialogprovider.h"

#include <QList>
#include <QVariant>

#include <functional>

// Test side of the dialog seam. While it exists it is the current
// DialogProvider (the constructor installs it, the destructor puts back the
// provider that was current before). It never opens a window and never
// waits: every question is recorded and answered at once from a queue the
// test fills beforehand, first answer for the first question.
//
//   ScriptedDialogProvider dialogs;
//   dialogs.answerText("new folder");            // for the next input or file dialog
//   dialogs.answerButton(QMessageBox::Yes);      // for the message box after it
//   ... run the code ...
//   QCOMPARE(dialogs.questions().at(1).text, QString("..."));
//
// A question that finds the queue empty, or an answer of a kind that does not
// fit it, is answered as if the user had cancelled (a null text, ok false,
// no button clicked, QDialog::Rejected) and recorded with answered == false,
// so a test sees unexpected questions in questions(). The unfitting answer is
// used up all the same, so later answers stay in step with later questions.
class ScriptedDialogProvider : public DialogProvider
{
public:
    enum class Kind { MessageBox, Dialog, OpenFileName, OpenFileNames, SaveFileName, ExistingDirectory,
                      Text, Int, Double, Item, SelectDir };

    struct Question
    {
        Kind kind = Kind::MessageBox;
        QString title;            // window title or caption
        QString text;             // message text, input prompt
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QStringList buttons;      // message box: button texts without '&', in the box's order
        QString directory;        // file dialogs: start folder or file; folder chooser: its root
        QString filter;           // file dialogs: name filter
        QVariant value;           // input dialogs: the value offered at first
        QStringList items;        // item dialog: the choices
        QString className;        // other dialogs: class name of the dialog
        bool answered = false;    // false when no fitting answer was queued
    };

    ScriptedDialogProvider();
    ~ScriptedDialogProvider() override;
    ScriptedDialogProvider(const ScriptedDialogProvider &) = delete;
    ScriptedDialogProvider &operator=(const ScriptedDialogProvider &) = delete;

    // Message box: click the standard button (it must be on the box).
    void answerButton(QMessageBox::StandardButton button);
    // Message box: click the button showing this text ('&' ignored).
    void answerButtonText(const QString &buttonText);
    // Text, item, file name, folder and folder-chooser questions.
    void answerText(const QString &text);
    // Open-file-names question (a single text is accepted there too).
    void answerFiles(const QStringList &paths);
    void answerInt(int value);
    void answerDouble(double value);
    // Other dialogs: prepare (if given) runs on the dialog, e.g. to fill its
    // fields, then the dialog's result is set to result and returned.
    void answerDialog(int result, std::function<void(QDialog &)> prepare = {});
    // Message box: the user presses Enter on it, as it is shown (whatever
    // button is its default then, or none).
    void answerEnter();
    // Any question: the user cancelled or closed it.
    void answerCancel();

    int pendingAnswers() const;
    const QList<Question> &questions() const;
    void clear();  // drops queued answers and recorded questions

    int execMessageBox(QMessageBox &box) override;
    int execDialog(QDialog &dialog) override;
    QString getOpenFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter,
                            QString *selectedFilter, QFileDialog::Options options) override;
    QStringList getOpenFileNames(QWidget *parent, const QString &caption, const QString &dir,
                                 const QString &filter, QString *selectedFilter,
                                 QFileDialog::Options options) override;
    QString getSaveFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter,
                            QString *selectedFilter, QFileDialog::Options options) override;
    QString getExistingDirectory(QWidget *parent, const QString &caption, const QString &dir,
                                 QFileDialog::Options options) override;
    QString getText(QWidget *parent, const QString &title, const QString &label, QLineEdit::EchoMode echo,
                    const QString &text, bool *ok, Qt::WindowFlags flags, Qt::InputMethodHints hints) override;
    int getInt(QWidget *parent, const QString &title, const QString &label, int value, int minValue,
               int maxValue, int step, bool *ok, Qt::WindowFlags flags) override;
    double getDouble(QWidget *parent, const QString &title, const QString &label, double value,
                     double minValue, double maxValue, int decimals, bool *ok, Qt::WindowFlags flags) override;
    QString getItem(QWidget *parent, const QString &title, const QString &label, const QStringList &items,
                    int current, bool editable, bool *ok, Qt::WindowFlags flags,
                    Qt::InputMethodHints hints) override;
    QString selectDir(const QString &title, const QString &rootDir, QWidget *parent) override;

private:
    enum class AnswerKind { Button, ButtonText, Enter, Text, Files, Int, Double, Dialog, Cancel };
    struct Answer
    {
        AnswerKind kind = AnswerKind::Cancel;
        QVariant value;
        std::function<void(QDialog &)> prepare;
    };

    // Records the question and hands out the next answer if it is of one of
    // the accepted kinds; otherwise a Cancel answer.
    Answer take(Question question, std::initializer_list<AnswerKind> accepted);
    QString answerFileText(Question question);

    DialogProvider *m_previous;
    QList<Answer> m_answers;
    QList<Question> m_questions;
};
