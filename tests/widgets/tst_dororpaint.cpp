#include "dororbutton.h"
#include "dororlabel.h"

#include <QPushButton>
#include <QtTest>

namespace {
const QString kPingFang = QStringLiteral("PingFang SC");
const QString kWithCaron = QString::fromUtf8("P\u0159e\u0161");  // "Přeš": ends in the split letter
const QColor kOrange(255, 107, 0);

template <typename Button>
QImage render(Button &button, bool hovered = false)
{
    button.setAttribute(Qt::WA_UnderMouse, hovered);
    return button.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

void prepare(QPushButton &button, const QString &family, const QString &text, const QString &styleSheet)
{
    button.setFont(QFont(family));
    button.setText(text);
    button.setStyleSheet(styleSheet);
    button.resize(160, 40);
    button.show();
    button.ensurePolished();
}
} // namespace

class TestDororPaint : public QObject
{
    Q_OBJECT

private slots:
    void buttonLooksLikePushButtonOutsideItsRule_data();
    void buttonLooksLikePushButtonOutsideItsRule();
    void buttonPaintsNormalAndHoverBlocks();
    void buttonHexBackgroundFallsBackToPaletteWindow();
    void buttonDrawsParsedBorder();
    void buttonTakesAlignmentAndIndentFromStyleSheet();
    void buttonIgnoresDoubleColonHoverBlock();
    void labelLooksLikeQLabelOutsideItsRule();
    void labelNegativeIndentCountsZero();
};

void TestDororPaint::buttonLooksLikePushButtonOutsideItsRule_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("styleSheet");
    const QString menuStyle = QStringLiteral(
        "QPushButton{color:black;border:none;font-size:14px;background-color:rgb(255,255,255);}"
        "QPushButton:hover{color:black;font-size:14px;background-color:rgb(255, 107, 0);}");
    const QString borderStyle = QStringLiteral(
        "QPushButton{color:white;border:2px solid rgb(255, 107, 0);border-radius:6px;background:#202124;}");
    QTest::newRow("interface family, plain text, menu style") << kPingFang << "Select all" << menuStyle;
    QTest::newRow("interface family, plain text, bordered style") << kPingFang << "Close" << borderStyle;
    QTest::newRow("interface family, plain text, no style") << kPingFang << "OK" << QString();
    QTest::newRow("other family with the split letter") << "DejaVu Sans" << kWithCaron << menuStyle;
}

void TestDororPaint::buttonLooksLikePushButtonOutsideItsRule()
{
    QFETCH(QString, family);
    QFETCH(QString, text);
    QFETCH(QString, styleSheet);
    DororButton painted;
    QPushButton plain;
    prepare(painted, family, text, styleSheet);
    prepare(plain, family, text, styleSheet);
    QCOMPARE(render(painted), render(plain));
    QCOMPARE(render(painted, true), render(plain, true));
}

void TestDororPaint::buttonPaintsNormalAndHoverBlocks()
{
    DororButton button;
    prepare(button, kPingFang, kWithCaron,
            QStringLiteral("QPushButton{color:black;border:none;font-size:14px;background-color:rgb(255,255,255);}"
                           "QPushButton:hover{color:black;font-size:14px;background-color:rgb(255, 107, 0);}"));
    const QImage normal = render(button);
    // Square corners, no border: the very corner is background.
    QCOMPARE(normal.pixelColor(0, 0), QColor(Qt::white));
    QCOMPARE(normal.pixelColor(80, 2), QColor(Qt::white));
    const QImage hovered = render(button, true);
    QCOMPARE(hovered.pixelColor(80, 2), kOrange);
    // Some text is drawn over the background.
    bool dark = false;
    for (int x = 0; x < normal.width() && !dark; ++x)
        for (int y = 0; y < normal.height() && !dark; ++y)
            dark = qGray(normal.pixel(x, y)) < 100;
    QVERIFY(dark);
}

void TestDororPaint::buttonHexBackgroundFallsBackToPaletteWindow()
{
    // The parser does not read hex colours, so the palette's Window colour is
    // painted; with a style sheet that palette is the one Qt derives from it.
    DororButton hex;
    prepare(hex, kPingFang, kWithCaron, QStringLiteral("QPushButton{background-color:#202124;border:none;}"));
    QCOMPARE(render(hex).pixelColor(80, 2), hex.palette().color(QPalette::Window));

    // Without any background in the sheet the widget's own palette shows.
    DororButton none;
    QPalette palette = none.palette();
    palette.setColor(QPalette::Window, QColor(10, 200, 30));
    none.setPalette(palette);
    prepare(none, kPingFang, kWithCaron, QStringLiteral("QPushButton{border:none;}"));
    QCOMPARE(render(none).pixelColor(80, 2), QColor(10, 200, 30));
}

void TestDororPaint::buttonDrawsParsedBorder()
{
    DororButton button;
    prepare(button, kPingFang, kWithCaron,
            QStringLiteral("QPushButton{background-color:rgb(255,255,255);border:2px solid rgb(255, 107, 0);}"));
    const QImage image = render(button);
    QCOMPARE(image.pixelColor(1, 20), kOrange);
    QCOMPARE(image.pixelColor(80, 1), kOrange);
    QCOMPARE(image.pixelColor(5, 20), QColor(Qt::white));
}

void TestDororPaint::buttonTakesAlignmentAndIndentFromStyleSheet()
{
    DororButton button;
    QCOMPARE(button.alignment(), Qt::AlignHCenter | Qt::AlignVCenter);
    QCOMPARE(button.indent(), 0);
    prepare(button, kPingFang, kWithCaron,
            QStringLiteral("QPushButton{\ncolor:rgb(255,255,255);\ntext-align : left;\npadding-left: 31px;\nborder:none;}"));
    render(button);
    QCOMPARE(button.alignment(), Qt::AlignLeft | Qt::AlignVCenter);
    QCOMPARE(button.indent(), 31);

    // Left-aligned text starts at the indent: nothing is drawn left of it.
    QPalette palette = button.palette();
    palette.setColor(QPalette::Window, Qt::black);
    button.setPalette(palette);
    const QImage image = render(button);
    int firstInk = -1;
    for (int x = 0; x < image.width() && firstInk < 0; ++x)
        for (int y = 0; y < image.height(); ++y)
            if (qGray(image.pixel(x, y)) > 128) {
                firstInk = x;
                break;
            }
    QVERIFY2(firstInk >= 31 && firstInk < 45, qPrintable(QString::number(firstInk)));
}

void TestDororPaint::buttonIgnoresDoubleColonHoverBlock()
{
    DororButton button;
    prepare(button, kPingFang, kWithCaron,
            QStringLiteral("QPushButton{background-color:rgb(255,255,255);border:none;}"
                           "QPushButton::hover{background-color:rgb(255, 107, 0);}"));
    const QImage hovered = render(button, true);
    // No "QPushButton:hover" table: nothing orange is painted on hover.
    QVERIFY(hovered.pixelColor(80, 2) != kOrange);
    QCOMPARE(render(button).pixelColor(80, 2), QColor(Qt::white));
}

void TestDororPaint::labelLooksLikeQLabelOutsideItsRule()
{
    for (const QString &family : {kPingFang, QStringLiteral("DejaVu Sans")}) {
        const QString text = family == kPingFang ? QStringLiteral("Album") : kWithCaron;
        DororLabel painted(text);
        QLabel plain(text);
        for (QLabel *label : {static_cast<QLabel *>(&painted), &plain}) {
            label->setFont(QFont(family));
            label->setAlignment(Qt::AlignCenter);
            label->resize(140, 30);
        }
        QCOMPARE(painted.grab().toImage(), plain.grab().toImage());
    }
}

void TestDororPaint::labelNegativeIndentCountsZero()
{
    DororLabel negative(kWithCaron);
    DororLabel zero(kWithCaron);
    DororLabel indented(kWithCaron);
    const QList<std::pair<DororLabel *, int>> labels = {{&negative, -1}, {&zero, 0}, {&indented, 12}};
    for (const auto &entry : labels) {
        entry.first->setFont(QFont(kPingFang));
        entry.first->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        entry.first->setIndent(entry.second);
        entry.first->resize(140, 30);
    }
    const QImage withNegative = negative.grab().toImage();
    QCOMPARE(withNegative, zero.grab().toImage());
    QVERIFY(withNegative != indented.grab().toImage());
}

QTEST_MAIN(TestDororPaint)
#include "tst_dororpaint.moc"
