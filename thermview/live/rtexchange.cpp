#include "rtexchange.h"

#include "rtcommandreply.h"
#include "rtwait.h"
#include "waitingbox.h"

bool RtExchange::run(const QWidget *page, int waitMs, const std::function<void()> &send)
{
    WaitingBox box(RtWait::coverWindow(page));
    box.raise();
    box.show();
    RtCommandReply::clear();
    send();
    const bool kept = WaitingBox::waitForAnswer(RtCommandReply::accepted, waitMs);
    box.close();
    return kept;
}
