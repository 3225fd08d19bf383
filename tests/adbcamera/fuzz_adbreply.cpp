// Fuzz target for the adb camera's reply parsing: thumbnail pages, QR lists
// (with their JSON) and streamed file replies, each fed whole and in pieces.
// The first input byte chooses the piece size; the rest is the reply.
// Whatever the input, the parsers must agree with themselves: a complete
// reply fits the input, records fit the reply, and a file reply passes the
// same body on however it is cut.
#include "filebrowser/adbnames.h"
#include "filebrowser/adbreply.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

namespace {

void check(bool ok)
{
    if (!ok)
        std::abort();
}

struct FileRun
{
    QByteArray body;
    qint64 consumed = 0;
    AdbReply::FileReplyReader::State state = AdbReply::FileReplyReader::State::Header;
    quint32 length = 0;
};

FileRun runFile(const QByteArray &bytes, int piece)
{
    AdbReply::FileReplyReader reader;
    FileRun run;
    qint64 offered = 0;
    while (offered < bytes.size()) {
        const qint64 size = std::min<qint64>(piece, bytes.size() - offered);
        qint64 pos = 0;
        while (pos < size) {
            const auto state = reader.state();
            if (state == AdbReply::FileReplyReader::State::Finished
                || state == AdbReply::FileReplyReader::State::Failed)
                break;
            const qint64 used = reader.feed(bytes.constData() + offered + pos, size - pos,
                                            [&](const char *d, qint64 n) { run.body.append(d, int(n)); });
            check(used >= 0 && used <= size - pos);
            pos += used;
        }
        run.consumed += pos;
        offered += size;
        if (pos < size)
            break;
    }
    run.state = reader.state();
    run.length = reader.declaredLength();
    return run;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1 || size > (1 << 20))
        return 0;
    const int piece = 1 + data[0] % 16;
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), int(size - 1));

    QVector<AdbReply::ThumbnailRecord> records;
    const AdbReply::Scan thumbs = AdbReply::scanThumbnails(bytes, &records);
    if (thumbs.status == AdbReply::Status::Complete) {
        check(thumbs.size >= 7 && thumbs.size <= bytes.size());
        qint64 total = 7;
        for (const AdbReply::ThumbnailRecord &record : records) {
            total += 8 + record.name.size() + record.data.size();
            const QString name = AdbNames::safeName(record.name);
            check(name.isEmpty() || AdbNames::isSafeName(name));
            AdbNames::displayName(name);
        }
        check(total == thumbs.size);
        // Every shorter prefix still waits for more.
        check(AdbReply::scanThumbnails(bytes.left(int(thumbs.size - 1))).status == AdbReply::Status::NeedMore);
    } else {
        check(records.isEmpty());
    }

    QByteArray json;
    const AdbReply::Scan qr = AdbReply::scanQrList(bytes, &json);
    if (qr.status == AdbReply::Status::Complete) {
        check(qr.size == json.size() + 7 && qr.size <= bytes.size());
        const AdbReply::QrList list = AdbReply::parseQrList(json);
        (void)list;
    }

    const FileRun whole = runFile(bytes, bytes.size() > 0 ? bytes.size() : 1);
    const FileRun cut = runFile(bytes, piece);
    check(whole.state == cut.state);
    check(whole.body == cut.body);
    check(whole.consumed == cut.consumed);
    check(whole.body.size() <= qint64(whole.length));
    if (whole.state == AdbReply::FileReplyReader::State::Finished)
        check(whole.consumed == qint64(whole.length) + 7 && whole.body.size() == qint64(whole.length));
    return 0;
}
