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
    WaitingBox::sleep(unsigned(waitMs));
    const bool kept = RtCommandReply::accepted();
    box.close();
    return kept;
}
