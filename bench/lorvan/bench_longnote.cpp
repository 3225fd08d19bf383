// A Lorvan photo whose JSON note is one line of 1,000,000 characters, read
// as the analysis window reads it (LorvanFile::decode, then the record) and
// shown in the side panel's note editor (PlainTextEdit, 300 x 200, drawn
// once, which lays out what it shows). The baseline does the same work on
// the same characters written as lines of 80. The two run alternately,
// round by round (random interleaving of the repetitions), and the figures
// are medians. A note laid out whole on one line costs time quadratic in
// its length; read notes are cut to 10,000 characters, so the one-line note
// must cost about what the lines do.

#include "lorvanfile.h"
#include "lorvanfilebuilder.h"
#include "lorvaninforecord.h"

#include <plaintextedit.h>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPixmap>

#include <cstring>
#include <vector>

namespace {

constexpr int NoteLength = 1000000;

QByteArray fileWithNote(bool inLines)
{
    QByteArray note(NoteLength, 'a');
    for (int i = 0; i < NoteLength; ++i)
        note[i] = char('a' + i % 26);
    if (inLines) {
        for (int i = 80; i < NoteLength; i += 81)
            note[i] = ' ';
    }
    LorvanFileBuilder::Recipe recipe = LorvanFileBuilder::sample();
    // the JSON text holds "\n" escapes for line breaks; a space stands in
    // for them so that both notes have the same length
    recipe.json = R"({"note":")" + note + R"("})";
    return LorvanFileBuilder::file(recipe);
}

void loadAndShow(benchmark::State &state, const QByteArray &bytes)
{
    PlainTextEdit edit;
    edit.resize(300, 200);
    for (auto _ : state) {
        LorvanFile file;
        if (!LorvanFile::decode(bytes, &file)) {
            state.SkipWithError("not a Lorvan file");
            return;
        }
        const LorvanInfoRecord record = LorvanInfoRecord::fromFile(file, 7);
        edit.setPlainText(record.note);
        const QPixmap drawn = edit.grab();
        benchmark::DoNotOptimize(drawn.cacheKey());
    }
}

void BM_LongOneLineNote(benchmark::State &state)
{
    static const QByteArray bytes = fileWithNote(false);
    loadAndShow(state, bytes);
}

void BM_SameNoteInLines(benchmark::State &state)
{
    static const QByteArray bytes = fileWithNote(true);
    loadAndShow(state, bytes);
}

} // namespace

BENCHMARK(BM_LongOneLineNote)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_SameNoteInLines)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // the reader says in the log that it cut the note, once per round
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    QApplication app(argc, argv);
    // the measured code and the baseline alternate round by round
    std::vector<char *> args(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave);
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
