// A Lorvan photo whose JSON note is one line of 1,000,000 characters, read
// as the analysis window reads it (LorvanFile::decode, then the record) and
// shown in the side panel's note editor (PlainTextEdit, 300 x 200, drawn
// once, which lays out what it shows). The baseline does the same work on
// the same characters written as lines of 80, each side in an editor of its
// own. The two alternate round by round in one process, in an order that
// alternates from round to round, timed with this thread's processor clock
// (pairedrounds.h): measured_us, baseline_us and ratio, medians over the
// rounds, then over nine repetitions. A note laid out whole on one line
// costs time quadratic in its length; read notes are cut to 10,000
// characters, so the one-line note must cost about what the lines do.

#include "lorvanfile.h"
#include "lorvanfilebuilder.h"
#include "lorvaninforecord.h"
#include "pairedrounds.h"

#include <plaintextedit.h>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPixmap>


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

// One read and show; false when the bytes are not a Lorvan file.
bool loadAndShow(PlainTextEdit &edit, const QByteArray &bytes)
{
    LorvanFile file;
    if (!LorvanFile::decode(bytes, &file))
        return false;
    const LorvanInfoRecord record = LorvanInfoRecord::fromFile(file, 7);
    edit.setPlainText(record.note);
    const QPixmap drawn = edit.grab();
    benchmark::DoNotOptimize(drawn.cacheKey());
    return true;
}

void BM_LongOneLineNote(benchmark::State &state)
{
    static const QByteArray oneLine = fileWithNote(false);
    static const QByteArray inLines = fileWithNote(true);
    PlainTextEdit measuredEdit, baselineEdit;
    measuredEdit.resize(300, 200);
    baselineEdit.resize(300, 200);
    bool ok = true;
    PairedRounds::run(
        state, 1, [&] { ok = loadAndShow(measuredEdit, oneLine) && ok; },
        [&] { ok = loadAndShow(baselineEdit, inLines) && ok; });
    if (!ok)
        state.SkipWithError("not a Lorvan file");
}

} // namespace

BENCHMARK(BM_LongOneLineNote)->Iterations(10)->Repetitions(9)->ReportAggregatesOnly(true);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // the reader says in the log that it cut the note, once per round
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
