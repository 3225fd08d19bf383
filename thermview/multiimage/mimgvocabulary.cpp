/*
 * Holds the texts and colours that the multi-image tables, chart and reports look up by position,
 * so the order of the entries is part of their meaning. The lists are filled during static
 * initialisation, with the captions as written here. retranslateMimgVocabulary() then replaces the
 * leading entries in place and can be called again after each language change.
 */
#include "mimgvocabulary.h"

#include <QCoreApplication>

// Value v of SImgInfo stands in column v + 4. For example, rectangle 2 has its maximum at value 3
// * 2 + 9 = 15, so R2(H) is column 19; the last, C6(A), is value 47 in column 51.
QStringList mimgTableHeaders = {
    QStringLiteral("编号"), QStringLiteral("图片名称"), QStringLiteral("日期"), QStringLiteral("时间"),
    QStringLiteral("最高温"), QStringLiteral("最低温"), QStringLiteral("中心点"), QStringLiteral("P1"),
    QStringLiteral("P2"), QStringLiteral("P3"), QStringLiteral("P4"), QStringLiteral("P5"),
    QStringLiteral("P6"), QStringLiteral("L(H)"), QStringLiteral("L(L)"), QStringLiteral("L(A)"),
    QStringLiteral("R1(H)"), QStringLiteral("R1(L)"), QStringLiteral("R1(A)"), QStringLiteral("R2(H)"),
    QStringLiteral("R2(L)"), QStringLiteral("R2(A)"), QStringLiteral("R3(H)"), QStringLiteral("R3(L)"),
    QStringLiteral("R3(A)"), QStringLiteral("R4(H)"), QStringLiteral("R4(L)"), QStringLiteral("R4(A)"),
    QStringLiteral("R5(H)"), QStringLiteral("R5(L)"), QStringLiteral("R5(A)"), QStringLiteral("R6(H)"),
    QStringLiteral("R6(L)"), QStringLiteral("R6(A)"), QStringLiteral("C1(H)"), QStringLiteral("C1(L)"),
    QStringLiteral("C1(A)"), QStringLiteral("C2(H)"), QStringLiteral("C2(L)"), QStringLiteral("C2(A)"),
    QStringLiteral("C3(H)"), QStringLiteral("C3(L)"), QStringLiteral("C3(A)"), QStringLiteral("C4(H)"),
    QStringLiteral("C4(L)"), QStringLiteral("C4(A)"), QStringLiteral("C5(H)"), QStringLiteral("C5(L)"),
    QStringLiteral("C5(A)"), QStringLiteral("C6(H)"), QStringLiteral("C6(L)"), QStringLiteral("C6(A)"),
};

// Averages have no series, so series and value indices agree only up to 10, L(L). R1(H) is series
// 11 but value 12; from there rectangle n starts at series 2n + 9 and circle n at 2n + 21.
QVector<QString> mimgChartKeyNames = {
    QStringLiteral("最高温"), QStringLiteral("最低温"), QStringLiteral("中心点"), QStringLiteral("P1"),
    QStringLiteral("P2"), QStringLiteral("P3"), QStringLiteral("P4"), QStringLiteral("P5"),
    QStringLiteral("P6"), QStringLiteral("L(H)"), QStringLiteral("L(L)"), QStringLiteral("R1(H)"),
    QStringLiteral("R1(L)"), QStringLiteral("R2(H)"), QStringLiteral("R2(L)"), QStringLiteral("R3(H)"),
    QStringLiteral("R3(L)"), QStringLiteral("R4(H)"), QStringLiteral("R4(L)"), QStringLiteral("R5(H)"),
    QStringLiteral("R5(L)"), QStringLiteral("R6(H)"), QStringLiteral("R6(L)"), QStringLiteral("C1(H)"),
    QStringLiteral("C1(L)"), QStringLiteral("C2(H)"), QStringLiteral("C2(L)"), QStringLiteral("C3(H)"),
    QStringLiteral("C3(L)"), QStringLiteral("C4(H)"), QStringLiteral("C4(L)"), QStringLiteral("C5(H)"),
    QStringLiteral("C5(L)"), QStringLiteral("C6(H)"), QStringLiteral("C6(L)"),
};

const QVector<QColor> mimgChartColors = []() {
    const QRgb rgb[] = {
        0x0780CF, 0x765005, 0xFA6D1D, 0x0E2C82, 0xB6B51F, 0xDA1F18, 0x701866,
        0xF47A75, 0x009DB2, 0x024B51, 0xF9E264, 0x314976, 0x3682BE, 0x45A776,
        0xF05326, 0xEED777, 0x334F65, 0xB3974E, 0x38CB7D, 0xDDAE33, 0x844BB3,
        0x93C555, 0x5F6694, 0xDF3881, 0x9489FA, 0xF06464, 0xF7AF59, 0xF0DA49,
        0x71C16F, 0x2AAAEF, 0x5690DD, 0xBD88F5, 0x45C8DC, 0x854CFF, 0x5F45FF,
        0x47AEE3, 0xD5D6D8, 0xBB60B2, 0xC90444, 0xBF19FF, 0x2455A4,
    };
    QVector<QColor> colors;
    // The table holds only red, green and blue; the top byte makes the colour opaque, so 0x0780CF
    // becomes 0xFF0780CF.
    for (QRgb c : rgb)
        colors.append(QColor::fromRgb(c | 0xFF000000u));
    return colors;
}();

const QString mimgNoReading = QStringLiteral("--");

void retranslateMimgVocabulary()
{
    // The macro only marks the texts for translation and leaves the literals as they are. Looking
    // up from these sources, not from the current entries, lets a second language replace the
    // first. A text without a translation comes back as its source.
    const char *const targets[] = {QT_TRANSLATE_NOOP("QObject", "高温点"), QT_TRANSLATE_NOOP("QObject", "低温点"),
                                   QT_TRANSLATE_NOOP("QObject", "中心点")};
    const char *const headers[] = {QT_TRANSLATE_NOOP("QObject", "编号"),   QT_TRANSLATE_NOOP("QObject", "图片名称"),
                                   QT_TRANSLATE_NOOP("QObject", "日期"),   QT_TRANSLATE_NOOP("QObject", "时间"),
                                   QT_TRANSLATE_NOOP("QObject", "高温点"), QT_TRANSLATE_NOOP("QObject", "低温点"),
                                   QT_TRANSLATE_NOOP("QObject", "中心点")};
    // The limits 3 and 7 are the lengths of the two arrays above and must grow with them. The size
    // checks keep the writes inside the lists, which other code can change.
    for (int i = 0; i < 3 && i < mimgChartKeyNames.size(); ++i)
        mimgChartKeyNames[i] = QCoreApplication::translate("QObject", targets[i]);
    // Headers 4 to 6 name the same targets as series 0 to 2, so their source texts must stay the
    // same in both arrays.
    for (int i = 0; i < 7 && i < mimgTableHeaders.size(); ++i)
        mimgTableHeaders[i] = QCoreApplication::translate("QObject", headers[i]);
}
