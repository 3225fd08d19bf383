#include "temptoolname.h"

const QChar TempToolName::kDiffSeparator = QChar(0x25B3);
const QChar TempToolName::kFileSeparator = QLatin1Char('&');

namespace {

// Length of the kind prefix of a name of the given type.
int prefixLength(int type)
{
    return type == 4 ? 2 : 1;
}

} // namespace

int TempToolName::kindOf(const QString &name)
{
    if (name.isEmpty())
        return -1;
    if (name.startsWith(QLatin1String("Ai")))
        return 4;
    switch (name.at(0).unicode()) {
    case 'P': return 0;
    case 'L': return 1;
    case 'C': return 2;
    case 'R': return 3;
    default: return -1;
    }
}

int TempToolName::numberOf(const QString &name)
{
    const int type = kindOf(name);
    if (type < 0)
        return -1;
    const QString rest = name.mid(prefixLength(type));
    if (rest.isEmpty())
        return -1;
    for (const QChar c : rest) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
    }
    bool ok = false;
    const int number = rest.toInt(&ok, 10);
    return ok ? number : -1;
}

QString TempToolName::toolName(int type, int number)
{
    if (number < 1)
        return QString();
    switch (type) {
    case 0: return QLatin1Char('P') + QString::number(number);
    case 1: return QLatin1Char('L') + QString::number(number);
    case 2: return QLatin1Char('C') + QString::number(number);
    case 3: return QLatin1Char('R') + QString::number(number);
    case 4: return QLatin1String("Ai") + QString::number(number);
    default: return QString();
    }
}

QString TempToolName::diffName(const QString &first, const QString &second)
{
    return first + kDiffSeparator + second;
}

bool TempToolName::splitDiffName(const QString &text, QString *first, QString *second)
{
    const int at = text.indexOf(kDiffSeparator);
    if (at <= 0 || at == text.size() - 1)
        return false;
    if (first)
        *first = text.left(at);
    if (second)
        *second = text.mid(at + 1);
    return true;
}

bool TempToolName::diffInvolves(const QString &text, const QString &toolName)
{
    QString a;
    QString b;
    if (toolName.isEmpty() || !splitDiffName(text, &a, &b))
        return false;
    return a == toolName || b == toolName;
}

bool TempToolName::diffIsPair(const QString &text, const QString &a, const QString &b)
{
    QString first;
    QString second;
    if (!splitDiffName(text, &first, &second))
        return false;
    return (first == a && second == b) || (first == b && second == a);
}

bool TempToolName::sameDiffClass(const QString &a, const QString &b)
{
    const int ka = kindOf(a);
    const int kb = kindOf(b);
    if (ka < 0 || kb < 0 || ka > 3 || kb > 3)
        return false;
    return (ka == 0) == (kb == 0);
}

bool TempToolName::canPair(const QString &a, const QString &b)
{
    return a != b && sameDiffClass(a, b);
}

QString TempToolName::diffNameToFile(const QString &text)
{
    QString out = text;
    const int at = out.indexOf(kDiffSeparator);
    if (at >= 0)
        out[at] = kFileSeparator;
    return out;
}

QString TempToolName::diffNameFromFile(const QString &text)
{
    QString out = text;
    const int at = out.indexOf(kFileSeparator);
    if (at >= 0)
        out[at] = kDiffSeparator;
    return out;
}
