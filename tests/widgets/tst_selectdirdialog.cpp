#include "scripteddialogprovider.h"
#include "selectdirdialog.h"

#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <unistd.h>

namespace {
QListWidget *listOf(SelectDirDialog &dialog)
{
    return dialog.findChild<QListWidget *>(QStringLiteral("listWidget"));
}

QStringList rowNames(SelectDirDialog &dialog)
{
    QStringList names;
    QListWidget *list = listOf(dialog);
    for (int i = 0; i < list->count(); ++i)
        names.append(list->item(i)->data(Qt::UserRole).toString());
    return names;
}

QPushButton *button(SelectDirDialog &dialog, const char *name)
{
    return dialog.findChild<QPushButton *>(QString::fromLatin1(name));
}

// Runs exec() with the given user action queued, and a rescue that ends a
// wait that should have ended (so a fault fails instead of hanging).
QString execWith(SelectDirDialog &dialog, std::function<void()> action, bool *rescued = nullptr)
{
    QTimer::singleShot(0, &dialog, std::move(action));
    bool fired = false;
    QTimer rescue;
    rescue.setSingleShot(true);
    QObject::connect(&rescue, &QTimer::timeout, &dialog, [&] {
        fired = true;
        dialog.close();
    });
    rescue.start(5000);
    const QString result = dialog.exec();
    if (rescued)
        *rescued = fired;
    return result;
}
} // namespace

class TestSelectDirDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void listsSubfoldersByNameAndSelectsFirst();
    void unwritableFolderIsNotListed();
    void missingRootIsCreated();
    void uncreatableRootGivesEmptyList();
    void emptyResults_data();
    void emptyResults();
    void refusedNames_data();
    void refusedNames();
    void nameOfFortyCharactersIsAccepted();
    void newFolderIsAppendedUnselected();
    void cancelledNameCreatesNothing();
    void parentSignalsBlockedOnlyWhileOpen();
    void destructorUnblocksParent();
    void closedBeforeExecReturnsAtOnce();
    void followsParentResize();

private:
    QScopedPointer<QTemporaryDir> m_dir;
    QScopedPointer<QWidget> m_window;
};

void TestSelectDirDialog::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    m_window.reset(new QWidget);
    m_window->setObjectName(QStringLiteral("KivDudavez"));
    m_window->resize(900, 640);
    m_window->show();
}

void TestSelectDirDialog::listsSubfoldersByNameAndSelectsFirst()
{
    const QString root = m_dir->path();
    QDir(root).mkdir(QStringLiteral("b"));
    QDir(root).mkdir(QStringLiteral("a"));
    QFile file(root + QStringLiteral("/z.jpg"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    SelectDirDialog dialog(QStringLiteral("下载到"), root, m_window.data());
    QCOMPARE(rowNames(dialog), (QStringList{"a", "b"}));
    QListWidgetItem *first = listOf(dialog)->item(0);
    QCOMPARE(first->data(Qt::UserRole + 1).toString(), root + QStringLiteral("/a"));
    QCOMPARE(first->toolTip(), QStringLiteral("a"));
    QCOMPARE(first->sizeHint(), QSize(154, 40));
    QCOMPARE(first->isSelected(), true);
    QCOMPARE(button(dialog, "btn_ok")->isChecked(), true);

    bool rescued = false;
    const QString chosen = execWith(dialog, [&dialog] { button(dialog, "btn_ok")->click(); }, &rescued);
    QCOMPARE(rescued, false);
    QCOMPARE(chosen, root + QStringLiteral("/a"));
}

void TestSelectDirDialog::unwritableFolderIsNotListed()
{
    const QString root = m_dir->path();
    for (const char *name : {"b", "a", "c"})
        QDir(root).mkdir(QString::fromLatin1(name));
    const QString locked = root + QStringLiteral("/c");
    QVERIFY(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup));
    if (::access(QFile::encodeName(locked).constData(), W_OK) == 0) {
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QSKIP("running with privileges that write into any folder");
    }
    SelectDirDialog dialog(QStringLiteral("下载到"), root, m_window.data());
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(rowNames(dialog), (QStringList{"a", "b"}));
}

void TestSelectDirDialog::missingRootIsCreated()
{
    const QString root = m_dir->path() + QStringLiteral("/Album");
    SelectDirDialog dialog(QStringLiteral("下载到"), root, m_window.data());
    QCOMPARE(QFileInfo(root).isDir(), true);
    QCOMPARE(rowNames(dialog), QStringList());
    QCOMPARE(button(dialog, "btn_ok")->isChecked(), false);
}

void TestSelectDirDialog::uncreatableRootGivesEmptyList()
{
    // Two levels missing: only one level is ever created.
    const QString root = m_dir->path() + QStringLiteral("/missing/Album");
    ScriptedDialogProvider dialogs;
    SelectDirDialog dialog(QStringLiteral("下载到"), root, m_window.data());
    QCOMPARE(QFileInfo::exists(root), false);
    QCOMPARE(rowNames(dialog), QStringList());

    // Without a root nothing is asked and nothing is created anywhere.
    dialog.findChild<QToolButton *>(QStringLiteral("btn_addDir"))->click();
    QCOMPARE(dialogs.questions().size(), 0);
    QCOMPARE(execWith(dialog, [&dialog] { button(dialog, "btn_ok")->click(); }), QString());
}

void TestSelectDirDialog::emptyResults_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("cancel button") << "btn_cancel";
    QTest::newRow("close button") << "btn_close";
    QTest::newRow("OK without a selection") << "btn_ok";
    QTest::newRow("closed by code") << "";
}

void TestSelectDirDialog::emptyResults()
{
    QFETCH(QString, how);
    QDir(m_dir->path()).mkdir(QStringLiteral("a"));
    SelectDirDialog dialog(QStringLiteral("下载到"), m_dir->path(), m_window.data());
    if (how == QLatin1String("btn_ok"))
        listOf(dialog)->clearSelection();
    const QString result = execWith(dialog, [&] {
        if (how.isEmpty())
            dialog.close();
        else
            button(dialog, how.toLatin1().constData())->click();
    });
    QCOMPARE(result, QString());
}

void TestSelectDirDialog::refusedNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    const QString badName = QStringLiteral("名称不能包含空格、“.”或字符 / \\ : *。");
    QTest::newRow("slash") << "a/b" << badName;
    QTest::newRow("backslash") << "a\\b" << badName;
    QTest::newRow("space") << "a b" << badName;
    QTest::newRow("colon") << "a:b" << badName;
    QTest::newRow("asterisk") << "a*b" << badName;
    QTest::newRow("dot") << "a.b" << badName;
    QTest::newRow("parent folder") << ".." << badName;
    QTest::newRow("41 characters") << QString(41, QLatin1Char('x')) << QStringLiteral("文件名太长!");
    QTest::newRow("existing folder") << "a" << QStringLiteral("文件夹已存在!");
}

void TestSelectDirDialog::refusedNames()
{
    QFETCH(QString, name);
    QFETCH(QString, message);
    const QString root = m_dir->path();
    QDir(root).mkdir(QStringLiteral("a"));
    const QStringList before = QDir(root).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    ScriptedDialogProvider dialogs;
    dialogs.answerText(name);
    dialogs.answerButton(QMessageBox::Ok);
    SelectDirDialog dialog(QStringLiteral("下载到"), root, m_window.data());
    dialog.findChild<QToolButton *>(QStringLiteral("btn_addDir"))->click();

    QCOMPARE(dialogs.questions().size(), 2);
    const ScriptedDialogProvider::Question ask = dialogs.questions().at(0);
    QCOMPARE(ask.kind, ScriptedDialogProvider::Kind::Text);
    QCOMPARE(ask.title, QStringLiteral("新建文件夹"));
    QCOMPARE(ask.text, QStringLiteral("请输入:"));
    QCOMPARE(ask.value.toString(), QString());
    const ScriptedDialogProvider::Question refusal = dialogs.questions().at(1);
    QCOMPARE(refusal.kind, ScriptedDialogProvider::Kind::MessageBox);
    QCOMPARE(refusal.icon, QMessageBox::Critical);
    QCOMPARE(refusal.title, QStringLiteral("新建文件夹"));
    QCOMPARE(refusal.text, message);
    QCOMPARE(refusal.buttons.size(), 1);
    QCOMPARE(refusal.answered, true);

    QCOMPARE(rowNames(dialog), QStringList{"a"});
    QCOMPARE(QDir(root).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
}

void TestSelectDirDialog::nameOfFortyCharactersIsAccepted()
{
    const QString name(40, QLatin1Char('n'));
    ScriptedDialogProvider dialogs;
    dialogs.answerText(name);
    SelectDirDialog dialog(QStringLiteral("下载到"), m_dir->path(), m_window.data());
    dialog.findChild<QToolButton *>(QStringLiteral("btn_addDir"))->click();
    QCOMPARE(dialogs.questions().size(), 1);
    QCOMPARE(QFileInfo(m_dir->path() + QLatin1Char('/') + name).isDir(), true);
    QCOMPARE(rowNames(dialog), QStringList{name});
}

void TestSelectDirDialog::newFolderIsAppendedUnselected()
{
    const QString root = m_dir->path();
    QDir(root).mkdir(QStringLiteral("b"));
    QDir(root).mkdir(QStringLiteral("c"));
    ScriptedDialogProvider dialogs;
    dialogs.answerText(QStringLiteral("a2"));
    SelectDirDialog dialog(QStringLiteral("下载到"), root, m_window.data());
    dialog.findChild<QToolButton *>(QStringLiteral("btn_addDir"))->click();

    QCOMPARE(rowNames(dialog), (QStringList{"b", "c", "a2"}));
    QListWidgetItem *added = listOf(dialog)->item(2);
    QCOMPARE(added->data(Qt::UserRole + 1).toString(), root + QDir::separator() + QStringLiteral("a2"));
    QCOMPARE(added->isSelected(), false);
    QCOMPARE(QFileInfo(root + QStringLiteral("/a2")).isDir(), true);
    QCOMPARE(execWith(dialog, [&dialog] { button(dialog, "btn_ok")->click(); }), root + QStringLiteral("/b"));
}

void TestSelectDirDialog::cancelledNameCreatesNothing()
{
    ScriptedDialogProvider dialogs;
    dialogs.answerCancel();
    dialogs.answerText(QString());
    SelectDirDialog dialog(QStringLiteral("下载到"), m_dir->path(), m_window.data());
    auto *add = dialog.findChild<QToolButton *>(QStringLiteral("btn_addDir"));
    add->click();
    add->click();
    QCOMPARE(dialogs.questions().size(), 2);
    QCOMPARE(rowNames(dialog), QStringList());
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

void TestSelectDirDialog::parentSignalsBlockedOnlyWhileOpen()
{
    SelectDirDialog dialog(QStringLiteral("下载到"), m_dir->path(), m_window.data());
    QCOMPARE(m_window->signalsBlocked(), true);
    bool blockedDuringExec = false;
    execWith(dialog, [&] {
        blockedDuringExec = m_window->signalsBlocked();
        button(dialog, "btn_cancel")->click();
    });
    QCOMPARE(blockedDuringExec, true);
    QCOMPARE(m_window->signalsBlocked(), false);
}

void TestSelectDirDialog::destructorUnblocksParent()
{
    {
        SelectDirDialog dialog(QStringLiteral("下载到"), m_dir->path(), m_window.data());
        QCOMPARE(m_window->signalsBlocked(), true);
    }
    QCOMPARE(m_window->signalsBlocked(), false);
}

void TestSelectDirDialog::closedBeforeExecReturnsAtOnce()
{
    QDir(m_dir->path()).mkdir(QStringLiteral("a"));
    SelectDirDialog dialog(QStringLiteral("下载到"), m_dir->path(), m_window.data());
    button(dialog, "btn_ok")->click();
    bool rescued = false;
    const QString result = execWith(dialog, [] {}, &rescued);
    QCOMPARE(rescued, false);
    QCOMPARE(result, m_dir->path() + QStringLiteral("/a"));
}

void TestSelectDirDialog::followsParentResize()
{
    SelectDirDialog dialog(QStringLiteral("下载到"), m_dir->path(), m_window.data());
    auto *panel = dialog.findChild<QWidget *>(QStringLiteral("SelectDirMainForm"));
    QVERIFY(panel);
    QCOMPARE(panel->size(), QSize(540, 380));
    QCOMPARE(dialog.geometry(), QRect(0, 0, 900, 640));
    QCOMPARE(panel->pos(), QPoint(180, 130));

    QRect seenGeometry;
    QPoint seenPanel;
    execWith(dialog, [&] {
        m_window->resize(1200, 800);
        QCoreApplication::processEvents();
        seenGeometry = dialog.geometry();
        seenPanel = panel->pos();
        dialog.close();
    });
    QCOMPARE(seenGeometry, QRect(0, 0, 1200, 800));
    QCOMPARE(seenPanel, QPoint(330, 210));
}

QTEST_MAIN(TestSelectDirDialog)
#include "tst_selectdirdialog.moc"
