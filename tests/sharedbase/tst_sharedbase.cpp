// The common base object: a QObject named "SharedBase" with nothing of its own.

#include <sharedbase.h>

#include <QMetaObject>
#include <QPointer>
#include <QtTest>

// Checks through Qt's meta-object system that SharedBase is a QObject subclass adding only its
// class name. Casts are tried by string and by qobject_cast, the meta-object's counts are compared
// with QObject's, and a child's lifetime is tied to its parent. The tests share no state, so their
// order does not matter.
class TestSharedBase : public QObject
{
    Q_OBJECT

private slots:
    void castsByItsName_data();
    void castsByItsName();
    void addsNothingToQObject();
    void isOwnedByItsParent();
};

void TestSharedBase::castsByItsName_data()
{
    QTest::addColumn<QByteArray>("className");
    QTest::addColumn<bool>("self");
    QTest::newRow("SharedBase") << QByteArray("SharedBase") << true;
    QTest::newRow("QObject") << QByteArray("QObject") << true;
    // Only the string is used, so no widget class has to be linked or created.
    QTest::newRow("other class") << QByteArray("QWidget") << false;
    QTest::newRow("wrong case") << QByteArray("sharedbase") << false;
}

void TestSharedBase::castsByItsName()
{
    QFETCH(QByteArray, className);
    QFETCH(bool, self);
    SharedBase object;
    QObject plain;
    QCOMPARE(object.qt_metacast(className.constData()) == &object, self);
    // other names are answered as QObject answers them
    QCOMPARE(object.qt_metacast(className.constData()) != nullptr,
             plain.qt_metacast(className.constData()) != nullptr || className == "SharedBase");
    QCOMPARE(object.qt_metacast(nullptr), nullptr);
    QCOMPARE(qobject_cast<SharedBase *>(static_cast<QObject *>(&object)), &object);
    // The cast follows the object's real meta-object, so a bare QObject gives null although
    // SharedBase derives from it.
    QCOMPARE(qobject_cast<SharedBase *>(&plain), nullptr);
}

void TestSharedBase::addsNothingToQObject()
{
    const QMetaObject &meta = SharedBase::staticMetaObject;
    QCOMPARE(QByteArray(meta.className()), QByteArray("SharedBase"));
    QCOMPARE(meta.superClass(), &QObject::staticMetaObject);
    QCOMPARE(meta.methodCount(), QObject::staticMetaObject.methodCount());
    // methodOffset() counts inherited methods, so together with the equal totals above it leaves
    // zero methods for SharedBase itself.
    QCOMPARE(meta.methodOffset(), QObject::staticMetaObject.methodCount());
    QCOMPARE(meta.propertyCount(), QObject::staticMetaObject.propertyCount());
    QCOMPARE(meta.enumeratorCount(), QObject::staticMetaObject.enumeratorCount());
    QCOMPARE(meta.classInfoCount(), 0);
    QCOMPARE(meta.constructorCount(), 0);
    SharedBase object;
    QCOMPARE(object.metaObject(), &meta);
    QVERIFY(object.inherits("SharedBase"));
}

void TestSharedBase::isOwnedByItsParent()
{
    // Declared outside the block so that it outlives the parent; QPointer turns null when its
    // object is destroyed, where a raw pointer would dangle.
    QPointer<SharedBase> child;
    {
        QObject parent;
        child = new SharedBase(&parent);
        QCOMPARE(child->parent(), &parent);
    }
    QVERIFY(child.isNull());
}

QTEST_GUILESS_MAIN(TestSharedBase)
#include "tst_sharedbase.moc"
