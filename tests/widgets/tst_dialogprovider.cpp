#include "qtdialogprovider.h"
#include "scripteddialogprovider.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using Kind = ScriptedDialogProvider::Kind;

class TestDialogProvider : public QObject
{
    Q_OBJECT

private slots:
    void qtDialogsByDefault();
    void scriptedInstallsAndRestores();
    void standardMessageBoxes_data();
    void standardMessageBoxes();
    void customButtonByText();
    void unansweredQuestionIsCancelled();
    void unfittingAnswerIsUsedUp();
    void inputDialogs();
    void fileAndFolderDialogs();
    void otherDialogs();
    void realProviderAsksAndAnswers();
};

void TestDialogProvider::qtDialogsByDefault()
{
    QVERIFY(dynamic_cast<QtDialogProvider *>(DialogProvider::current()));
}

void TestDialogProvider::scriptedInstallsAndRestores()
{
    DialogProvider *original = DialogProvider::current();
    {
        ScriptedDialogProvider outer;
        QCOMPARE(DialogProvider::current(), static_cast<DialogProvider *>(&outer));
        {
            ScriptedDialogProvider inner;
            QCOMPARE(DialogProvider::current(), static_cast<DialogProvider *>(&inner));
        }
        QCOMPARE(DialogProvider::current(), static_cast<DialogProvider *>(&outer));
    }
    QCOMPARE(DialogProvider::current(), original);
}

void TestDialogProvider::standardMessageBoxes_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<int>("icon");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("buttonCount");
    QTest::newRow("question answered yes") << "question" << int(QMessageBox::Question) << int(QMessageBox::Yes) << 2;
    QTest::newRow("question answered no") << "question" << int(QMessageBox::Question) << int(QMessageBox::No) << 2;
    QTest::newRow("critical") << "critical" << int(QMessageBox::Critical) << int(QMessageBox::Ok) << 1;
    QTest::newRow("warning") << "warning" << int(QMessageBox::Warning) << int(QMessageBox::Ok) << 1;
    QTest::newRow("information") << "information" << int(QMessageBox::Information) << int(QMessageBox::Ok) << 1;
}

void TestDialogProvider::standardMessageBoxes()
{
    QFETCH(QString, function);
    QFETCH(int, icon);
    QFETCH(int, answer);
    QFETCH(int, buttonCount);
    ScriptedDialogProvider dialogs;
    dialogs.answerButton(QMessageBox::StandardButton(answer));
    const QString title = QStringLiteral("保存文件");
    const QString text = QStringLiteral("The file changed.");
    QMessageBox::StandardButton result = QMessageBox::NoButton;
    if (function == QLatin1String("question"))
        result = DialogProvider::question(nullptr, title, text);
    else if (function == QLatin1String("critical"))
        result = DialogProvider::critical(nullptr, title, text);
    else if (function == QLatin1String("warning"))
        result = DialogProvider::warning(nullptr, title, text);
    else
        result = DialogProvider::information(nullptr, title, text);
    QCOMPARE(int(result), answer);
    QCOMPARE(dialogs.pendingAnswers(), 0);
    QCOMPARE(dialogs.questions().size(), 1);
    const ScriptedDialogProvider::Question question = dialogs.questions().first();
    QCOMPARE(question.kind, Kind::MessageBox);
    QCOMPARE(int(question.icon), icon);
    QCOMPARE(question.title, title);
    QCOMPARE(question.text, text);
    QCOMPARE(question.buttons.size(), buttonCount);
    QCOMPARE(question.answered, true);
}

void TestDialogProvider::customButtonByText()
{
    ScriptedDialogProvider dialogs;
    dialogs.answerButtonText(QStringLiteral("&Overwrite"));
    QMessageBox box(QMessageBox::Question, QStringLiteral("Save"), QStringLiteral("Replace the file?"));
    QPushButton *keep = box.addButton(QStringLiteral("Keep both"), QMessageBox::RejectRole);
    QPushButton *overwrite = box.addButton(QStringLiteral("Overwrite"), QMessageBox::AcceptRole);
    DialogProvider::current()->execMessageBox(box);
    QCOMPARE(box.clickedButton(), static_cast<QAbstractButton *>(overwrite));
    QVERIFY(box.clickedButton() != keep);
    QCOMPARE(dialogs.questions().first().buttons.contains(QStringLiteral("Keep both")), true);
}

void TestDialogProvider::unansweredQuestionIsCancelled()
{
    ScriptedDialogProvider dialogs;
    QCOMPARE(DialogProvider::question(nullptr, QStringLiteral("t"), QStringLiteral("q")), QMessageBox::Cancel);
    bool ok = true;
    QCOMPARE(DialogProvider::current()->getText(nullptr, QStringLiteral("t"), QStringLiteral("name"), QLineEdit::Normal,
                             QStringLiteral("x"), &ok),
             QString());
    QCOMPARE(ok, false);
    QCOMPARE(dialogs.questions().size(), 2);
    QCOMPARE(dialogs.questions().at(0).answered, false);
    QCOMPARE(dialogs.questions().at(1).answered, false);

    // A button the box does not have counts as no answer either.
    dialogs.answerButton(QMessageBox::Yes);
    QCOMPARE(DialogProvider::critical(nullptr, QStringLiteral("t"), QStringLiteral("c")), QMessageBox::Cancel);
    QCOMPARE(dialogs.questions().at(2).answered, false);
}

void TestDialogProvider::unfittingAnswerIsUsedUp()
{
    ScriptedDialogProvider dialogs;
    dialogs.answerText(QStringLiteral("meant for a text question"));
    dialogs.answerButton(QMessageBox::Ok);
    QCOMPARE(DialogProvider::critical(nullptr, QStringLiteral("t"), QStringLiteral("first")), QMessageBox::Cancel);
    QCOMPARE(DialogProvider::critical(nullptr, QStringLiteral("t"), QStringLiteral("second")), QMessageBox::Ok);
    QCOMPARE(dialogs.questions().at(0).answered, false);
    QCOMPARE(dialogs.questions().at(1).answered, true);
}

void TestDialogProvider::inputDialogs()
{
    ScriptedDialogProvider dialogs;
    DialogProvider *provider = DialogProvider::current();
    dialogs.answerText(QStringLiteral("Room 4"));
    dialogs.answerInt(500);
    dialogs.answerDouble(0.95);
    dialogs.answerCancel();

    bool ok = false;
    QCOMPARE(provider->getText(nullptr, QStringLiteral("New folder"), QStringLiteral("Name:"), QLineEdit::Normal,
                               QString(), &ok),
             QStringLiteral("Room 4"));
    QCOMPARE(ok, true);
    QCOMPARE(provider->getInt(nullptr, QStringLiteral("Count"), QStringLiteral("n"), 5, 1, 20, 1, &ok), 20);
    QCOMPARE(ok, true);
    QCOMPARE(provider->getDouble(nullptr, QStringLiteral("Emissivity"), QStringLiteral("e"), 0.5, 0.01, 1.0, 2, &ok),
             0.95);
    const QStringList items{"℃", "℉", "K"};
    QCOMPARE(provider->getItem(nullptr, QStringLiteral("Unit"), QStringLiteral("u"), items, 1, false, &ok),
             QStringLiteral("℉"));
    QCOMPARE(ok, false);

    QCOMPARE(dialogs.questions().size(), 4);
    QCOMPARE(dialogs.questions().at(0).kind, Kind::Text);
    QCOMPARE(dialogs.questions().at(0).text, QStringLiteral("Name:"));
    QCOMPARE(dialogs.questions().at(1).kind, Kind::Int);
    QCOMPARE(dialogs.questions().at(1).value.toInt(), 5);
    QCOMPARE(dialogs.questions().at(3).kind, Kind::Item);
    QCOMPARE(dialogs.questions().at(3).items, items);
}

void TestDialogProvider::fileAndFolderDialogs()
{
    ScriptedDialogProvider dialogs;
    DialogProvider *provider = DialogProvider::current();
    dialogs.answerText(QStringLiteral("/tmp/report.pdf"));
    dialogs.answerFiles({QStringLiteral("/tmp/a.jpg"), QStringLiteral("/tmp/b.jpg")});
    dialogs.answerText(QStringLiteral("/tmp/c.jpg"));
    dialogs.answerCancel();
    dialogs.answerText(QStringLiteral("/tmp/album/2024"));

    QCOMPARE(provider->getSaveFileName(nullptr, QStringLiteral("Save file"), QStringLiteral("/tmp/x.pdf"),
                                       QStringLiteral("PDF(*.pdf)")),
             QStringLiteral("/tmp/report.pdf"));
    QCOMPARE(provider->getOpenFileNames(nullptr, QStringLiteral("Open")),
             (QStringList{"/tmp/a.jpg", "/tmp/b.jpg"}));
    QCOMPARE(provider->getOpenFileNames(nullptr, QStringLiteral("Open")), QStringList{"/tmp/c.jpg"});
    QCOMPARE(provider->getExistingDirectory(nullptr, QStringLiteral("Folder"), QStringLiteral("/tmp")), QString());
    QCOMPARE(provider->selectDir(QStringLiteral("下载到"), QStringLiteral("/tmp/album"), nullptr),
             QStringLiteral("/tmp/album/2024"));

    const ScriptedDialogProvider::Question save = dialogs.questions().at(0);
    QCOMPARE(save.kind, Kind::SaveFileName);
    QCOMPARE(save.directory, QStringLiteral("/tmp/x.pdf"));
    QCOMPARE(save.filter, QStringLiteral("PDF(*.pdf)"));
    QCOMPARE(dialogs.questions().at(4).kind, Kind::SelectDir);
    QCOMPARE(dialogs.questions().at(4).title, QStringLiteral("下载到"));
    QCOMPARE(dialogs.questions().at(4).directory, QStringLiteral("/tmp/album"));
}

void TestDialogProvider::otherDialogs()
{
    ScriptedDialogProvider dialogs;
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Settings"));
    auto *name = new QLineEdit(&dialog);
    dialogs.answerDialog(QDialog::Accepted, [](QDialog &shown) {
        shown.findChild<QLineEdit *>()->setText(QStringLiteral("ACME"));
    });
    dialogs.answerCancel();
    QCOMPARE(DialogProvider::current()->execDialog(dialog), int(QDialog::Accepted));
    QCOMPARE(name->text(), QStringLiteral("ACME"));
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(DialogProvider::current()->execDialog(dialog), int(QDialog::Rejected));
    QCOMPARE(dialogs.questions().at(0).kind, Kind::Dialog);
    QCOMPARE(dialogs.questions().at(0).className, QStringLiteral("QDialog"));
    QCOMPARE(dialogs.questions().at(0).title, QStringLiteral("Settings"));
}

void TestDialogProvider::realProviderAsksAndAnswers()
{
    // The program's provider shows a real modal box; the user's click (here
    // from the event loop the box runs) is what the caller gets back.
    QVERIFY(dynamic_cast<QtDialogProvider *>(DialogProvider::current()));
    QString shownText;
    QMessageBox::StandardButtons offered;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        shownText = box->text();
        offered = box->standardButtons();
        box->button(QMessageBox::No)->click();
    });
    const QMessageBox::StandardButton answer =
        DialogProvider::question(nullptr, QStringLiteral("Analysis"), QStringLiteral("Load it again?"));
    QCOMPARE(answer, QMessageBox::No);
    QCOMPARE(shownText, QStringLiteral("Load it again?"));
    QCOMPARE(offered, QMessageBox::StandardButtons(QMessageBox::Yes | QMessageBox::No));

    QMessageBox box(QMessageBox::Warning, QStringLiteral("Save"), QStringLiteral("Unsaved changes"),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    QTimer::singleShot(0, [&box] { box.button(QMessageBox::Discard)->click(); });
    QCOMPARE(DialogProvider::current()->execMessageBox(box), int(QMessageBox::Discard));
    QCOMPARE(box.clickedButton(), box.button(QMessageBox::Discard));
}

QTEST_MAIN(TestDialogProvider)
#include "tst_dialogprovider.moc"
