#pragma once

// One long Qt Test program run as several CTest entries (tv_add_test's
// SHARDS): entry K of N starts the program with "-shard K/N" and runs only
// the rows of each data table whose place in it, counted from 0, leaves K-1
// when divided by N. Together the entries run every row once, however the
// table grows. Without the argument the program runs every row.
//
//   int main(int argc, char **argv)
//   {
//       TestShard::takeArgument(argc, argv);
//       QApplication app(argc, argv);
//       ...
//   }
//   void Test::check_data()
//   {
//       TestShard rows;
//       for (...)
//           if (rows.takesNext())
//               QTest::newRow(...) << ...;
//       TESTSHARD_SKIP_IF_EMPTY(rows);
//   }

#include <QByteArray>
#include <QList>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

class TestShard
{
public:
    // Removes "-shard K/N" from the arguments (Qt Test refuses options it
    // does not know) and keeps K and N for every table. A malformed
    // argument ends the program with a message: no entry may quietly run
    // all rows, or none.
    static void takeArgument(int &argc, char **argv)
    {
        for (int i = 1; i < argc; ++i) {
            if (qstrcmp(argv[i], "-shard") != 0)
                continue;
            const QList<QByteArray> parts = i + 1 < argc ? QByteArray(argv[i + 1]).split('/') : QList<QByteArray>();
            bool okIndex = false, okCount = false;
            const int index = parts.size() == 2 ? parts.at(0).toInt(&okIndex) : 0;
            const int count = parts.size() == 2 ? parts.at(1).toInt(&okCount) : 0;
            if (!okIndex || !okCount || count < 1 || index < 1 || index > count) {
                std::fprintf(stderr, "-shard wants K/N with 1 <= K <= N\n");
                std::exit(2);
            }
            s_index = index - 1;
            s_count = count;
            for (int j = i + 2; j <= argc; ++j)
                argv[j - 2] = argv[j];   // argv[argc] is the null pointer
            argc -= 2;
            return;
        }
    }

    // Whether the table's next row is this entry's; each call is one row.
    bool takesNext()
    {
        const bool mine = m_seen++ % s_count == s_index;
        m_taken += mine ? 1 : 0;
        return mine;
    }
    int taken() const { return m_taken; }

    static int index() { return s_index; }
    static int count() { return s_count; }

private:
    static inline int s_index = 0;
    static inline int s_count = 1;
    int m_seen = 0;
    int m_taken = 0;
};

// A table with no row here would still run its test once, without data:
// the test function is skipped in this entry instead.
#define TESTSHARD_SKIP_IF_EMPTY(rows)                                                                         \
    do {                                                                                                      \
        if ((rows).taken() == 0)                                                                              \
            QSKIP("no row of this table in this shard");                                                      \
    } while (false)
