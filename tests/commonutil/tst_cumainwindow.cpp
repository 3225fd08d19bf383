#include "cu.h"

#include <QMainWindow>
#include <QtTest>

#include <memory>

class TestCuMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void noWindowGivesNull();
    void windowUsedAlonePrefersAVisibleMainWindow();
    void registeredWindowWins();
    void destroyedRegisteredWindowIsForgotten();
};

void TestCuMainWindow::cleanup()
{
    CU::registerMainWindow(nullptr);
}

void TestCuMainWindow::noWindowGivesNull()
{
    QCOMPARE(CU::getMainWindow(), static_cast<QMainWindow *>(nullptr));
}

void TestCuMainWindow::windowUsedAlonePrefersAVisibleMainWindow()
{
    QWidget plain; // not a main window
    plain.show();
    QMainWindow hidden;
    QCOMPARE(CU::getMainWindow(), &hidden);

    QMainWindow shown;
    shown.show();
    QCOMPARE(CU::getMainWindow(), &shown);
}

void TestCuMainWindow::registeredWindowWins()
{
    QMainWindow shown;
    shown.show();
    QMainWindow registered; // hidden, but registered
    CU::registerMainWindow(&registered);
    QCOMPARE(CU::getMainWindow(), &registered);
}

void TestCuMainWindow::destroyedRegisteredWindowIsForgotten()
{
    QMainWindow other;
    auto registered = std::make_unique<QMainWindow>();
    CU::registerMainWindow(registered.get());
    registered.reset();
    QCOMPARE(CU::getMainWindow(), &other);
}

QTEST_MAIN(TestCuMainWindow)
#include "tst_cumainwindow.moc"
